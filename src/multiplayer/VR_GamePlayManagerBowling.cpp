// The bowling desk's choices before and during a ball: overs, the bowling card and its bowler,
// the side, then the pad, the power bar and the release.
#include <array>

#include "hud/ScreenParts.h"
#include "multiplayer/BallPointerManager.h"
#include "multiplayer/PF_NetworkController.h"
#include "multiplayer/VR_GamePlayManager.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// Null when the entry, the child or its Text is missing, so LookEntry and SelectBowler test the
// result before using it.
platform::ui::Text* EntryText(platform::SceneObject* entry, int index) {
  platform::SceneObject* child = entry ? entry->GetChild(static_cast<std::size_t>(index)) : nullptr;
  return child ? child->GetComponent<platform::ui::Text>() : nullptr;
}

void SetPicture(platform::SceneObject* object, const std::string& sprite) {
  if (auto* image = object ? object->GetComponent<platform::ui::Image>() : nullptr) image->SetSprite(sprite);
}

}  // namespace

// ---- Overs ----

void VR_GamePlayManager::SetOvers(int overs) {
  // The choice is only local so far: SendOversSettings later passes it to the VR side and copies
  // it to max_overs for the score card.
  totalOvers = overs;
  SetSelectedOverButtonSprite(overs);
}

void VR_GamePlayManager::SetSelectedOverButtonSprite(int overs) {
  const std::size_t chosen = OverButtonIndex(overs);
  for (std::size_t i = 0; i < allOverButtonsImage.size(); ++i)
    if (allOverButtonsImage[i]) allOverButtonsImage[i]->SetSprite(i == chosen ? selectedOverSprite : normalSprite);
}

void VR_GamePlayManager::SendOversSettings() {
  if (Comms* channel = Channel()) {
    channel->SendOversSettings(totalOvers);
    channel->RequestMatchStartData();
  }
  // The score card reads max_overs, so the copy must precede the redraw. This and the panel change
  // happen even when there is no channel to send on.
  max_overs = totalOvers;
  RefreshScoreCard();
  ShowSelectBowlerPanel();
}

// ---- The bowling card ----

void VR_GamePlayManager::LookEntry(Object* entry, const std::string& sprite, platform::Color colour, int texts) {
  if (!entry) return;
  SetPicture(entry, sprite);
  for (int i = 0; i < texts; ++i)
    if (platform::ui::Text* text = EntryText(entry, i)) text->SetColor(colour);
}

void VR_GamePlayManager::ResetBowlingCard() {
  // Only the look of the highlighted row is undone; Bowler itself still points at it afterwards.
  LookEntry(Bowler, BatsmanScoreCardNormalSprite, platform::Color::Black(), kEntryTexts);
  static const std::array<const char*, kEntryTexts> kBlank{"", "", "0.0", "0", "0", "0", "0", ""};
  for (Object* entry : BowlingteamEntriesGO) {
    for (int i = 0; i < kEntryTexts; ++i) ScreenParts::Write(EntryText(entry, i), kBlank[static_cast<std::size_t>(i)]);
    ScreenParts::Show(entry, false);
  }
  if (!BowlingTeamCard) return;
  // The card head: flag, name, then the totals.
  static const std::array<const char*, 3> kTotals{"0", "0.0", "0/0"};
  // Children 0 and 1 are the flag and the name, so the three totals go to children 2, 3 and 4.
  for (std::size_t i = 0; i < kTotals.size(); ++i) ScreenParts::Write(EntryText(BowlingTeamCard, static_cast<int>(i) + 2), kTotals[i]);
}

void VR_GamePlayManager::FillPlayerBowlingTeam(CurrentMatchTeam& team, Object* card, const std::vector<Object*>& entries) {
  // The reset blanks and hides every known row, so a team with fewer bowlers than the last one
  // leaves no old names showing.
  ResetBowlingCard();
  if (card) {
    SetPicture(card->GetChild(0), "Flags/" + team.TeamName);
    ScreenParts::Write(EntryText(card, 1), team.TeamName);
  }
  team.BowlersList.clear();
  totalBowlerTeamHas = 0;
  for (const std::size_t at : BowlingCardOrder(team.Playing11)) {
    // The counter is both the next free row and the number of bowlers placed: after six bowlers,
    // rows 0 to 5 are in use and it reads 6. Bowlers beyond the last row are dropped, from
    // BowlersList too.
    if (static_cast<std::size_t>(totalBowlerTeamHas) >= entries.size()) break;
    const std::shared_ptr<PF_Player>& player = team.Playing11[at];
    Object* entry = entries[static_cast<std::size_t>(totalBowlerTeamHas)];
    ScreenParts::Write(EntryText(entry, 0), player->GetPlayerNameToDisplay());
    ScreenParts::Write(EntryText(entry, 1), BowlerTypeText(player->playerBowlingData.bowlerType));
    ScreenParts::Show(entry, true);
    team.BowlersList.push_back(player);
    ++totalBowlerTeamHas;
  }
}

void VR_GamePlayManager::SelectBowler(Object* entry) {
  constexpr int kLookedTexts = 7;
  // The old row loses its highlight before Bowler is replaced, as nothing would point to it
  // afterwards. Picking the same row again just turns it black and then white.
  LookEntry(Bowler, BatsmanScoreCardNormalSprite, platform::Color::Black(), kLookedTexts);
  Bowler = entry;
  LookEntry(Bowler, BatsmanScoreCardHighlightingSprite, platform::Color::White(), kLookedTexts);
  const platform::ui::Text* name = EntryText(entry, 0);
  // Cleared first, so a name that matches nobody leaves no bowler, and SetBall and SetBowlingSide
  // then do nothing. The search does not stop at a match: of two players with the same display
  // name, the later one is taken.
  NextBowlerSelected = nullptr;
  if (networkController && name)
    for (const auto& player : networkController->my_team)
      if (player && player->GetPlayerNameToDisplay() == name->text()) NextBowlerSelected = player;
  if (!NextBowlerSelected) return;
  const BowlerLook look = LookOf(NextBowlerSelected->playerBowlingData.bowlerType);
  bowler_Stance = look.stance;
  bowler_Type = look.type;
  // NormalSprites works from NextBowlerSelected, so the pad can be redrawn only once the new
  // bowler is set.
  SetPadPictures(NormalSprites());
  // The side picture follows the new bowler's arm.
  SetBowlingSide(bowling_Side == Comms::BowlingSide::AroundTheWicket ? 1 : -1);
}

// ---- The side ----

void VR_GamePlayManager::SetBowlingSide(int side) {
  // The marker and the non-striker depend on bowler_Stance, which SelectBowler sets for the
  // selected bowler.
  if (!NextBowlerSelected) return;
  // 1 means around the wicket and -1 over it; any other number leaves the side and its picture
  // unchanged.
  if (side != 1 && side != -1) return;
  bowling_Side = side == 1 ? Comms::BowlingSide::AroundTheWicket : Comms::BowlingSide::OverTheWicket;
  ScreenParts::Show(roundTheWicketButtonOutline, side == 1);
  ScreenParts::Show(overTheWicketButtonOutline, side == -1);
  const SidePicture picture = SidePictureOf(bowler_Stance, bowling_Side);
  if (bowlerPositionDot) {
    const glm::vec3 at = bowlerPositionDot->localPosition();
    // Only x follows the side; the height is kept and the depth is set to 0.
    bowlerPositionDot->SetLocalPosition({picture.markerX, at.y, 0});
    // The screen places the marker by its rect: the same x from the picture's middle.
    if (auto* dot = bowlerPositionDot->GetComponent<platform::ui::Image>())
      dot->SetAnchoredPosition({picture.markerX, dot->anchoredPosition().y});
  }
  ScreenParts::Show(rightNonStriker, picture.rightNonStrikerShown);
  ScreenParts::Show(leftNonStriker, !picture.rightNonStrikerShown);
}

void VR_GamePlayManager::SendBowlerData() {
  if (Comms* channel = Channel()) {
    channel->SendBowlerStance(bowler_Stance);
    channel->SendBowlerType(bowler_Type);
    channel->SendBowlingSide(bowling_Side);
  }
  ShowGamePlayPanel();
}

// ---- One delivery ----

const VR_GamePlayManager::BowlerUISprite& VR_GamePlayManager::NormalSprites() const {
  // The pad follows the selected player's own bowling type, with the fast pictures standing in
  // while nobody is selected. SelectedSprites goes by bowler_Type instead, the value sent to the
  // VR side.
  const PadKind pad = NextBowlerSelected ? LookOf(NextBowlerSelected->playerBowlingData.bowlerType).pad : PadKind::Fast;
  switch (pad) {
    case PadKind::MediumFast: return mediumFastBowler_NormalSprites;
    case PadKind::LegSpinner: return legSpinnerBowler_NormalSprites;
    case PadKind::OffSpinner: return offSpinnerBowler_NormalSprites;
    case PadKind::Fast: break;
  }
  return fastBowler_NormalSprites;
}

const VR_GamePlayManager::BowlerUISprite& VR_GamePlayManager::SelectedSprites() const {
  switch (bowler_Type) {
    case Comms::BowlerType::Fast: return fastBowler_SelectedSprites;
    case Comms::BowlerType::LegSpin: return legSpinnerBowler_SelectedSprites;
    case Comms::BowlerType::OffSpin: return offSpinnerBowler_SelectedSprites;
    // Medium fast leaves the switch and gets the pictures returned below it, as would any value
    // not listed.
    case Comms::BowlerType::MediumFast: break;
  }
  return mediumFastBowler_SelectedSprites;
}

void VR_GamePlayManager::SetPadPictures(const BowlerUISprite& sprites) {
  // The pairs hold pointers to the caller's strings, which is enough because they are used only
  // within this call.
  const std::array<std::pair<platform::ui::Button*, const std::string*>, 4> pad{
      {{upButton, &sprites.upSprite}, {downButton, &sprites.downSprite}, {rightButton, &sprites.rightSprite},
       {leftButton, &sprites.leftSprite}}};
  for (const auto& [button, sprite] : pad)
    if (button) SetPicture(&button->object(), *sprite);
}

void VR_GamePlayManager::ShowBallTypeSelectorPanel() {
  // Each ball starts again from here: the pad loses any earlier marking, the pointer returns for a
  // new pitch point, and the power bar, bowl button and stream go away.
  SetPadPictures(NormalSprites());
  if (ballPointer) ScreenParts::Show(&ballPointer->object(), true);
  ScreenParts::Show(ballTypeSelectorPanel, true);
  ScreenParts::Show(ballSpeedSelectorPanel, false);
  ScreenParts::Show(bowlButton, false);
  ScreenParts::Show(streamScreen, false);
}

void VR_GamePlayManager::SetBall(PadButton button) {
  // A press counts only on the gameplay panel with a bowler chosen, because the ball's numbers are
  // drawn from that bowler's data.
  if (activePanel != AllUIPanels::gamePlay_panel || !NextBowlerSelected) return;
  const Ball ball = BallFor(button, bowler_Type, NextBowlerSelected->playerBowlingData,
                            [](float a, float b) { return platform::Random::Range(a, b); });
  speed = ball.speed;
  swing = ball.swing;
  spin = ball.spin;
  const BowlerUISprite& chosen = SelectedSprites();
  // The order must match PadButton, whose value is the index: Right is 2 and picks rightSprite.
  const std::array<const std::string*, 4> pictures{&chosen.upSprite, &chosen.downSprite, &chosen.rightSprite,
                                                   &chosen.leftSprite};
  if (selectedBall) selectedBall->SetSprite(*pictures[static_cast<std::size_t>(button)]);
  ShowBallSpeedSelectorPanel();
}

void VR_GamePlayManager::ShowBallSpeedSelectorPanel() {
  // The clock restarts with the fill; otherwise OnFrame would carry the bar on from where the last
  // ball left it.
  powerBarTime_ = 0.0f;
  powerBarAnim = true;
  if (powerBarImg) powerBarImg->SetFillAmount(0.0f);
  if (ballPointer) {
    // The pitch point is fixed at this moment, before the pointer is hidden, and BowlNow sends
    // these stored values later.
    const glm::vec2 at = ballPointer->LockPointerPosition();
    Xvalue = at.x;
    Yvalue = at.y;
    ScreenParts::Show(&ballPointer->object(), false);
  }
  ScreenParts::Show(ballTypeSelectorPanel, false);
  ScreenParts::Show(ballSpeedSelectorPanel, true);
  // Showing the button is also what arms BowlNow, which returns at once while it is hidden.
  ScreenParts::Show(bowlButton, true);
}

void VR_GamePlayManager::StopPowerBarAt(float fill) {
  // With the animation still on, the next OnFrame would overwrite the fill, and BowlNow takes the
  // power from that fill.
  powerBarAnim = false;
  if (powerBarImg) powerBarImg->SetFillAmount(fill);
}

void VR_GamePlayManager::BowlNow() {
  // The button is hidden at the end of a release, so a second press for the same ball stops here.
  if (!bowlButton || !bowlButton->activeInHierarchy()) return;
  powerBarAnim = false;
  // The bar has been stopped, so its fill is the power at the press. Without a bar image the power
  // counts as 0.
  const Release release = ReleaseFor(powerBarImg ? powerBarImg->fillAmount() : 0.0f);
  ballSpeedMultiplier = release.multiplier;
  Comms* channel = Channel();
  // A no ball is announced ahead of the delivery, and the delivery is still sent.
  if (release.noBall && channel) channel->TriggerNoBall();
  // The speed is scaled in place: 0.9 with a multiplier of 0.5 becomes 0.45. It must run once per
  // ball, since only SetBall gives a fresh speed.
  speed *= ballSpeedMultiplier;
  if (channel) channel->SendBowlingData(Xvalue, Yvalue, speed, swing, spin);
  if (ballPointer) ScreenParts::Show(&ballPointer->object(), false);
  ScreenParts::Show(ballTypeSelectorPanel, false);
  ScreenParts::Show(ballSpeedSelectorPanel, false);
  ScreenParts::Show(bowlButton, false);
  // The stream stays up until ShowBallTypeSelectorPanel or a panel change hides it.
  ScreenParts::Show(streamScreen, true);
}
