/*
 * Drives the test-match set-up from the choice of opponent to the hand-over. Enabling the screen
 * loads the user's line-up and the teams on offer, then fills the carousel and both sides'
 * strengths; starting sets the default overs, difficulty, pitch and stadium. The user's team name
 * is read from the front of myTeam, so that list must be loaded before anything that shows or
 * skips the own team. The button handlers store their picks in the Selected fields, which Choices
 * gathers for the match. A play press ends in CreatTestMatch, which writes the hand-over and then
 * confirms, refuses or pays.
 */
#include "menus/TestMatchScreenController.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/PF_Player.h"
#include "data/TeamStrength.h"
#include "economy/CurrencyManager.h"
#include "hud/ScreenParts.h"
#include "menus/GameMenuManager.h"
#include "menus/PopUpsManager.h"
#include "menus/SetUpParts.h"
#include "platform/MethodTable.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// The name is the text on the entry's first child; a missing entry, child or text component gives
// an empty name.
std::string EntryName(const platform::SceneObject* entry) {
  const platform::SceneObject* name = entry ? entry->GetChild(0) : nullptr;
  const auto* text = name ? name->GetComponent<platform::ui::Text>() : nullptr;
  return text ? text->text() : std::string();
}

}  // namespace

// LoadNextScene is registered under a string, so that string has to stay in step with whoever
// looks the method up.
void TestMatchScreenController::RegisterMethods(platform::MethodTable& table) const {
  table.Add("LoadNextScene", &TestMatchScreenController::LoadNextScene);
}

const std::vector<int>& TestMatchScreenController::OversOffered() {
  static const std::vector<int> kOvers{30, 60, 90};
  return kOvers;
}

// The strength is clamped to the row first, so 120 gives five full stars and a negative value
// none. 70 is 3.5 stars, which gives fills of 1, 1, 1, 0.5 and 0.
std::array<float, TestMatchScreenController::kStarsPerRow> TestMatchScreenController::StarFills(float combinedStrength) {
  std::array<float, kStarsPerRow> fills{};
  const float stars = std::clamp(combinedStrength / kStrengthPerStar, 0.0f, static_cast<float>(kStarsPerRow));
  const auto whole = static_cast<std::size_t>(std::floor(stars));
  for (std::size_t i = 0; i < whole; ++i) fills[i] = 1;
  // At full strength whole is 5, one past the last star, so there is no partial star to write.
  if (whole < fills.size()) fills[whole] = stars - static_cast<float>(whole);
  return fills;
}

std::array<TestMatchScreenController::Shade, 2> TestMatchScreenController::Compare(int mine, int theirs) {
  if (mine == theirs) return {Shade::Equal, Shade::Equal};
  return mine > theirs ? std::array{Shade::Larger, Shade::Smaller} : std::array{Shade::Smaller, Shade::Larger};
}

// Tries each position once at most, so it ends even when every team is the own one. With teams A,
// B, C, own team B and index 0, a step of +1 passes over 1 and gives 2. When only one other team
// exists, the walk comes round to it again.
std::size_t TestMatchScreenController::StepOpponent(std::size_t index, int step, const std::vector<std::string>& teams,
                                                    const std::string& own) {
  const std::size_t count = teams.size();
  if (count == 0) return index;
  std::size_t at = index % count;
  for (std::size_t tried = 0; tried < count; ++tried) {
    // Adding count - 1 steps back without taking the unsigned index below zero: from 0 of 4 it
    // gives 3.
    at = step < 0 ? (at + count - 1) % count : (at + 1) % count;
    if (teams[at] != own) return at;
  }
  return index;
}

// The first player's team name stands for the whole line-up; an empty line-up gives an empty name.
std::string TestMatchScreenController::OwnTeam() const { return myTeam.empty() ? std::string() : myTeam.front()->teamName; }

void TestMatchScreenController::OnEnable() {
  // The line-up comes first because OwnTeam reads it below. Without a menu manager the previous
  // line-up stays.
  if (const GameMenuManager* menu = GameMenuManager::instance()) myTeam = GameMenuManager::LineUpOrder(menu->myTopEleven);
  enemyTeams = SetUpParts::AvailableTeams();
  for (std::size_t i = 0; i < enemy_TeamButtonPanelChildren.size(); ++i)
    if (Object* entry = enemy_TeamButtonPanelChildren[i]) {
      const bool offered = i < enemyTeams.size();
      if (offered) ScreenParts::Write(entry->GetChild(0)->GetComponent<platform::ui::Text>(), enemyTeams[i]);
      ScreenParts::Show(entry, offered && enemyTeams[i] != OwnTeam());
    }
  ScreenParts::Write(MyTeamName, OwnTeam());
  if (MyTeamFlag) MyTeamFlag->SetSprite("RectangularFlags/" + OwnTeam());
  SetOpponentTeam();
  RefreshStadiumTiles();
  ShowStrengths(OwnTeam(), overallPower, batingPower, bowlingPower, fieldingPower, myStars);
  // SetOpponentTeam has already shaded once, but before the own side's numbers were written, so
  // the colours are worked out again now that both sides are up to date.
  ShadeStrengths();
}

// The defaults go through the same handlers as the buttons, so the stored picks and the marked
// buttons agree from the start.
void TestMatchScreenController::OnStart() {
  SetMatchPrice(kFee);
  ChooseOverClicked(DefaultNumOfOvers);
  // Overs take two calls: the one above gets the number of overs, this one the position of the
  // button to mark.
  SelectOverBtn(0);
  ChooseDifficultyClicked(static_cast<int>(DefaultDifficulty));
  ChoosePitchConditionClicked(static_cast<int>(DefaultPitch));
  ChooseStadiumClicked(static_cast<int>(DefaultStadium));
}

// Position 0 is kept unless the own team stands there; with the own team first and another second,
// the carousel starts at 1.
void TestMatchScreenController::SetOpponentTeam() {
  opponentTeamIndex = 0;
  if (!enemyTeams.empty() && enemyTeams.front() == OwnTeam())
    opponentTeamIndex = StepOpponent(0, +1, enemyTeams, OwnTeam());
  ShowOpponent();
}

void TestMatchScreenController::StepTeam(int step) {
  opponentTeamIndex = StepOpponent(opponentTeamIndex, step, enemyTeams, OwnTeam());
  ShowOpponent();
}

// The index counts through both enemyTeams and the panel entries, so the two must keep the same
// order. An index past the entries leaves them all hidden and enemyTeam as it was.
void TestMatchScreenController::ShowOpponent() {
  for (Object* entry : enemy_TeamButtonPanelChildren) ScreenParts::Show(entry, false);
  if (opponentTeamIndex >= enemy_TeamButtonPanelChildren.size()) return;
  Object* entry = enemy_TeamButtonPanelChildren[opponentTeamIndex];
  ScreenParts::Show(entry, true);
  // The name comes back from the label that OnEnable wrote, and the opponent's line-up, strengths
  // and stars all follow from it.
  const std::string opponent = EntryName(entry);
  enemyTeam = GameMenuManager::LineUpOrder(MatchHandOver::DefaultSlots(opponent));
  ShowStrengths(opponent, enemyOverallPower, enemyBatingPower, enemybowlingPower, enemyfieldingPower, enemyStars);
  ShadeStrengths();
}

void TestMatchScreenController::ShowStrengths(const std::string& team, platform::ui::Text* overall,
                                              platform::ui::Text* batting, platform::ui::Text* bowling,
                                              platform::ui::Text* fielding,
                                              const std::vector<platform::ui::Image*>& stars) {
  const float combined = TeamStrength::GetTeamCombinedStrength(team);
  // The labels drop the fraction while the stars keep it: a combined 79.6 reads 79 but fills the
  // fourth star to 0.98.
  const auto whole = [](float value) { return std::to_string(static_cast<int>(value)); };
  ScreenParts::Write(overall, whole(combined));
  ScreenParts::Write(batting, whole(TeamStrength::GetTeamBattingStrength(team)));
  ScreenParts::Write(bowling, whole(TeamStrength::GetTeamBowlingStrength(team)));
  ScreenParts::Write(fielding, whole(TeamStrength::GetTeamFielingStrength(team)));
  const auto fills = StarFills(combined);
  for (std::size_t i = 0; i < stars.size(); ++i) {
    const float fill = i < fills.size() ? fills[i] : 0;
    ScreenParts::ShowWidget(stars[i], fill > 0);
    // A hidden star goes back to a full fill, so no fraction from the previous team stays on it.
    if (stars[i]) stars[i]->SetFillAmount(fill > 0 ? fill : 1);
  }
}

// Compares the numbers as displayed, read back from the labels, so 79.9 against 79.1 counts as
// equal because both read 79. Both sides must have been through ShowStrengths first; a missing
// label counts as 0.
void TestMatchScreenController::ShadeStrengths() {
  const auto number = [](const platform::ui::Text* text) { return text ? std::atoi(text->text().c_str()) : 0; };
  const std::array<std::array<platform::ui::Text*, 2>, 4> pairs{{{overallPower, enemyOverallPower},
                                                                 {batingPower, enemyBatingPower},
                                                                 {bowlingPower, enemybowlingPower},
                                                                 {fieldingPower, enemyfieldingPower}}};
  for (const auto& pair : pairs) {
    const auto shades = Compare(number(pair[0]), number(pair[1]));
    for (std::size_t side = 0; side < 2; ++side) {
      if (!pair[side]) continue;
      const Shade shade = shades[side];
      pair[side]->SetColor(shade == Shade::Equal    ? equivalentValueColor
                           : shade == Shade::Larger ? largerValueColor
                                                    : smallerValueColor);
    }
  }
}

void TestMatchScreenController::ChooseOverClicked(int overs) { OversSelected = overs; }

void TestMatchScreenController::SelectOverBtn(int index) { SetUpParts::MarkChosen(OversButtons, index); }

// The number is both the enum value and the button's position, so DifficultyButtons must follow
// the enum's order. Pitch works the same way.
void TestMatchScreenController::ChooseDifficultyClicked(int difficulty) {
  DifficultySelected = static_cast<QuickMatchOfflineController::MatchDifficulty>(difficulty);
  SetUpParts::MarkChosen(DifficultyButtons, difficulty);
}

void TestMatchScreenController::ChoosePitchConditionClicked(int pitch) {
  PitchSelected = static_cast<QuickMatchOfflineController::PitchCondition>(pitch);
  SetUpParts::MarkChosen(PitchButtons, pitch);
}

// Picking a stadium that is not bought hides the play button and leaves StadiumSelected on the
// last bought pick.
void TestMatchScreenController::ChooseStadiumClicked(int stadium) {
  // The default stadium is marked as bought before the ownership test below, not after, so that
  // the test can take it into account.
  if (stadium == static_cast<int>(DefaultStadium)) SetUpParts::MarkStadiumBought(stadium);
  const bool bought = SetUpParts::StadiumBought(stadium);
  ScreenParts::Show(tickBtn, bought);
  if (bought) StadiumSelected = static_cast<Stadium>(stadium);
}

void TestMatchScreenController::SetMatchPrice(int price) {
  // Stored before the refresh, because the tiles write matchPrice.
  matchPrice = price;
  RefreshStadiumTiles();
  CurrencyManager* wallet = CurrencyManager::GetInstance();
  ScreenParts::Write(priceTxt, SetUpParts::FeeLine(price, wallet ? wallet->myWallet.GetBalls() : 0));
}

// A block's position in the list is its stadium number, so the blocks must follow the order of
// Stadium.
void TestMatchScreenController::RefreshStadiumTiles() {
  for (std::size_t i = 0; i < stadiumBlocks.size(); ++i) {
    ScreenParts::Show(stadiumBlocks[i].priceObj, false);
    ScreenParts::Show(stadiumBlocks[i].lockedObj, !SetUpParts::StadiumBought(static_cast<int>(i)));
    ScreenParts::Write(stadiumBlocks[i].priceTxt, std::to_string(matchPrice));
  }
}

void TestMatchScreenController::ShowChooseTeamPanel() {
  ScreenParts::Show(chooseTeamPanel, true);
  ScreenParts::Show(otherSettingsPanel, false);
}

void TestMatchScreenController::ShowOtherSettingsPanel() {
  ScreenParts::Show(chooseTeamPanel, false);
  ScreenParts::Show(otherSettingsPanel, true);
  // Setting the same price again re-reads the ball balance and the stadium locks, which may have
  // changed since they were last shown.
  SetMatchPrice(matchPrice);
}

// Goes back one level at a time: from the settings to the team panel, and from there to the main
// menu. It does nothing while this screen is not active.
void TestMatchScreenController::BackToMainMenu() {
  if (!TestMatchScreen || !TestMatchScreen->activeInHierarchy()) return;
  if (otherSettingsPanel && otherSettingsPanel->activeInHierarchy()) {
    ShowChooseTeamPanel();
    return;
  }
  if (GameMenuManager* menu = GameMenuManager::instance()) menu->BackToMainMenu();
  ScreenParts::Show(TestMatchScreen, false);
}

void TestMatchScreenController::ChangeDefaultTeam() {
  SetUpParts::ChangeTeam(GameMenuManager::MenuState::TestMatchScreen);
  ScreenParts::Show(TestMatchScreen, false);
}

MatchHandOver::Choices TestMatchScreenController::Choices() const {
  MatchHandOver::Choices choices;
  choices.mode = MatchMode::TestMatch;
  choices.myTeamName = OwnTeam();
  choices.myTeam = myTeam;
  choices.enemyTeamName = enemyTeam.empty() ? std::string() : enemyTeam.front()->teamName;
  choices.enemyTeam = enemyTeam;
  choices.overs = OversSelected;
  // The casts here and for the pitch carry only the number across, so both enums of each pair must
  // give the same value to the same choice.
  choices.difficulty = static_cast<::MatchDifficulty>(DifficultySelected);
  choices.stadium = StadiumSelected;
  choices.pitch = static_cast<::PitchCondition>(PitchSelected);
  choices.dayTime = DayTime::Day;
  return choices;
}

void TestMatchScreenController::CreatTestMatch() {
  // The hand-over is written on each press, before the step is decided, so the confirming press
  // carries the latest picks. An empty side or a failed write stops here, before any fee is taken.
  if (myTeam.empty() || enemyTeam.empty() || !MatchHandOver::Write(Choices())) return;
  const PopUpsManager* popUps = PopUpsManager::Instance();
  CurrencyManager* wallet = CurrencyManager::GetInstance();
  QuickMatchOfflineController::PlayState state;
  state.stadiumPageShowing = true;
  // The open confirmation panel tells the second press from the first; without a pop-up manager or
  // panel it counts as closed.
  state.confirmationShowing = popUps && popUps->matchInfoPopUpPanel && popUps->matchInfoPopUpPanel->activeInHierarchy();
  state.balls = wallet ? wallet->myWallet.GetBalls() : 0;
  state.fee = matchPrice;
  switch (QuickMatchOfflineController::NextPlayStep(state)) {
    case QuickMatchOfflineController::PlayStep::OpenConfirmation:
      SetUpParts::OpenConfirmation(
          {"OVERS / DAY", &stadiumBlocks, StadiumSelected, OversSelected,
           std::string(EnumNames<QuickMatchOfflineController::MatchDifficulty>::Name(DifficultySelected)),
           std::string(EnumNames<QuickMatchOfflineController::PitchCondition>::Name(PitchSelected)), DayTime::Day,
           matchPrice});
      return;
    case QuickMatchOfflineController::PlayStep::RefuseFee:
      SetUpParts::RefuseFee();
      return;
    case QuickMatchOfflineController::PlayStep::StartMatch:
      SetUpParts::PayAndStart(*this, matchPrice, {loadingScreen, loadingText, loadingSlider});
      return;
    default:
      return;
  }
}

void TestMatchScreenController::ShowLoading() { SetUpParts::ShowLoading(loadingScreen, loadingText, loadingSlider); }

// The loading display goes up before the gameplay load is asked for.
void TestMatchScreenController::LoadNextScene() {
  ShowLoading();
  MatchHandOver::LoadGameplay();
}
