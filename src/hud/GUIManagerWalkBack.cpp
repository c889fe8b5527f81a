/*
 * Switches the display between the bowler's walk back, when the skip control is up, and play, and
 * changes it over to a spin or fast bowler. The skip methods share one state, whether skipWalk is
 * active: EnableSkip does nothing while it is shown, DisableSkip and Skip do nothing while it is
 * hidden. SwitchBowler picks the kind, and the method for that kind can end the walk first, then
 * stores the kind, redraws the badges and loads the player.
 */
#include "data/MatchData.h"
#include "data/PF_Player.h"
#include "hud/GUIManager.h"
#include "hud/ScreenParts.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "platform/PlainPrefs.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "play/BattingInputManager.h"
#include "presentation/ActionReplayManager.h"

namespace {
bool Shown(const platform::SceneObject* object) {
  return object && object->activeSelf();
}
}  // namespace

void GUIManager::EnableSkipInitial(bool batting) {
  // The user's side changes with the innings even when the last walk-back left the skip shown.
  MatchController* match = MatchController::Get();
  Controller* delivery = Controller::Instance();
  BattingInputManager* input = BattingInputManager::Instance();
  if (batting) {
    if (delivery) delivery->DisableUserBowlingInputs();
    if (input) input->EnableUserBattingInputs();
  } else {
    if (delivery) delivery->EnableUserBowlingInputs();
    if (input) input->DisableUserBattingInputs();
  }
  if (match)
    match->myInningType = batting ? MatchController::InningType::Batting : MatchController::InningType::Bowling;
  // The inputs and the side above are set on every call; the rest is left out when the skip is
  // already up, so SetupGround does not run again.
  if (Shown(skipWalk)) return;
  runtime().SetTimeScale(1);
  ScreenParts::Show(batsmanUIPanel, false);
  ScreenParts::Show(skipWalk, true);
  ScreenParts::Show(testSelectionPanel, false);
  ScreenParts::Show(TossUIPanel, false);
  if (match) match->SetupGround();
}

void GUIManager::EnableSkip() {
  if (Shown(skipWalk)) return;
  ScreenParts::Show(batsmanUIPanel, false);
  ScreenParts::Show(skipWalk, true);
  ScreenParts::Show(spinFastPanel, true);
}

void GUIManager::DisableSkip() {
  if (!Shown(skipWalk)) return;
  const Controller* delivery = Controller::Instance();
  if (delivery && !delivery->enableUserInput) EnableBatsmanUI();
  ScreenParts::Show(skipWalk, false);
  ScreenParts::Show(spinFastPanel, false);
}

// Skip tests skipWalk when it runs, so a delayed call that comes after the walk has ended does
// nothing.
void GUIManager::InvokeSkip(float time) {
  Invoke("Skip", time);
}

void GUIManager::Skip() {
  if (!Shown(skipWalk)) return;
  if (ActionReplayManager* replay = ActionReplayManager::instance()) replay->isSkippedReplay = false;
  if (Controller* delivery = Controller::Instance()) delivery->BowlerSkipToStart();
  DisableSkip();
  if (MatchData* board = MatchData::Instance()) board->_ButtonClick(false);
}

void GUIManager::SwitchBowler(const std::shared_ptr<PF_Player>& bowler, const std::string& team,
                              const std::string& player, bool skip) {
  // A type value of 4 counts as spin and 3 as fast; a null bowler is treated as fast.
  const bool spinner = bowler && static_cast<int>(bowler->playerBowlingData.bowlerType) > 3;
  if (spinner)
    SwitchToSpin(skip, team, player);
  else
    SwitchToFast(skip, team, player);
}

namespace {
void RememberBowlerKind(bool spin) {
  const int stored = spin ? 1 : 0;
  // The preferences are written and saved only when the kind changes.
  if (platform::PlainPrefs::GetInt(GUIManager::kSpinPref) == stored) return;
  platform::PlainPrefs::SetInt(GUIManager::kSpinPref, stored);
  platform::PlainPrefs::Save();
}

void LoadBowler(const std::string& team, const std::string& player) {
  const MatchController* match = MatchController::Get();
  Controller* delivery = Controller::Instance();
  // The player loaded is match->bowler, not the bowler given to SwitchBowler, so the match must
  // hold the new one before the switch.
  if (match && delivery) delivery->LoadCurrentBowlerPlayerData(match->bowler, team, player);
}
}  // namespace

void GUIManager::ShowBowlerKind(bool spin) {
  if (spinB) {
    spinB->SetSprite(spin ? spinOn : spinOff);
    spinB->object().SetActive(spin);
  }
  if (fastB) {
    fastB->SetSprite(spin ? fastOff : fastOn);
    fastB->object().SetActive(!spin);
  }
}

void GUIManager::SwitchToSpin(bool skip, const std::string& team, const std::string& player) {
  if (skip) Skip();
  RememberBowlerKind(true);
  ShowBowlerKind(true);
  LoadBowler(team, player);
}

void GUIManager::SwitchToFast(bool skip, const std::string& team, const std::string& player) {
  if (skip) Skip();
  RememberBowlerKind(false);
  ShowBowlerKind(false);
  LoadBowler(team, player);
}
