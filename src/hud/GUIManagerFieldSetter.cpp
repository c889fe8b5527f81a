/*
 * Opens, steps through and closes the field setter, and keeps the other phone in step when the
 * user bowls online. EnableFieldSetter checks who may open it and when, then hides the rest of the
 * display; DisableFieldSetter applies the chosen field and brings the display back. A batting user
 * only views the field, with time stopped, so each opening must be followed by DisableFieldSetter
 * to start time again. NextField and PreviousField also raise changeFieldCommentryPlay, which
 * DisableFieldSetter uses up.
 */
#include "hud/GUIManager.h"
#include "hud/GameplayTutorial.h"
#include "hud/ScreenParts.h"
#include "data/CurrentMatchTeam.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "multiplayer/PF_NetworkController.h"
#include "multiplayer/RTM_MatchSynchronizer.h"
#include "platform/SecurePrefs.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "play/BattingShotSelection.h"
#include "play/FielderManager.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/PF_SoundManager.h"

namespace {
using BallState = Controller::BallState;

platform::SceneObject* TimingPanel(const platform::ui::Slider* timing) {
  return timing ? timing->object().parent() : nullptr;
}

bool Online() {
  return PF_NetworkController::MultiplayerMatch();
}

// Guards the outgoing field calls, so neither the batting phone nor a replay sends one.
bool BowlsOnline() {
  const PF_NetworkController* network = PF_NetworkController::Instance();
  return network && network->IsMultiplayerAndBowling() && !ActionReplayManager::Running();
}

// The tutorial's own switch while it is in the scene, else the stored one.
bool TutorialOn(bool batting) {
  if (const GameplayTutorial* tutorial = GameplayTutorial::Instance())
    return batting ? tutorial->ShowBattingTutorial : tutorial->ShowBowlingTutorial;
  const char* key = batting ? GameplayTutorial::kBattingTutorial : GameplayTutorial::kBowlingTutorial;
  return platform::SecurePrefs::GetString(key, "On") == "On";
}

// An unset entry reads as "False", so a new user counts as not having completed the tutorial.
bool TutorialNeverCompleted(bool batting) {
  const char* key = batting ? GameplayTutorial::kBattingTutOnce : GameplayTutorial::kBowlingTutOnce;
  return platform::SecurePrefs::GetString(key, "False") == "False";
}

// Who may open the setter: a bowler without the tutorial, a batsman without it once the innings
// has faced a ball offline, anyone in a two-phone match.
bool MayOpen(bool userBats) {
  if (Online()) return true;
  if (!userBats) return !TutorialOn(false);
  const MatchController* match = MatchController::Get();
  const auto side = match ? match->BattingTeam() : nullptr;
  return !TutorialOn(true) && side && side->BallsFaced > 0;
}

bool OpenState(BallState state) {
  return state == BallState::bs_Runup || state == BallState::bs_Boundary || state == BallState::bs_Collected ||
         state == BallState::bs_BallDead;
}
}  // namespace

void GUIManager::EnableFieldSetter() {
  const MatchController* match = MatchController::Get();
  const Controller* delivery = Controller::Instance();
  if (!match || !delivery) return;
  const bool userBats = match->myInningType == MatchController::InningType::Batting;
  if (!MayOpen(userBats) || !OpenState(delivery->ballState)) return;
  // Offline, switching the tutorial off is not enough: it must also have been completed once.
  if (!Online() && TutorialNeverCompleted(userBats)) return;
  if (userBats) {
    // OpenState admits four states, but a batsman gets the setter only in bs_BallDead. This check
    // comes before time is stopped, so a refused opening cannot leave the match frozen.
    if (delivery->ballState != BallState::bs_BallDead) return;
    runtime().SetTimeScale(0);
    ScreenParts::Show(FieldSetterOKBtn, !Online());
    ScreenParts::Show(FieldSetterNextBtn, false);
    ScreenParts::Show(FieldSetterPreviousBtn, false);
  } else {
    ScreenParts::Show(FieldSetterNextBtn, true);
    ScreenParts::Show(FieldSetterPreviousBtn, true);
  }
  ScreenParts::Show(bowlerUIPanel, false);
  ScreenParts::Show(PauseBtn, false);
  ScreenParts::Show(GameplayTutorialGO, false);
  ScreenParts::Show(TimingPanel(earlyLateBatsman), false);
  ScreenParts::Show(ScoreCardsGO, false);
  ScreenParts::Show(fieldSetterPanel, true);
  const BattingShotSelection* pair = Controller::BattingPair();
  const bool lefty = pair && pair->StrikerIsLefty();
  // Off and leg swap sides for a left-hander: the left label reads "OFF SIDE" for a right-hander
  // and "LEG SIDE" for a left-hander.
  if (LeftBattingSide) LeftBattingSide->SetText(lefty ? "LEG SIDE" : "OFF SIDE");
  if (RightBattingSide) RightBattingSide->SetText(lefty ? "OFF SIDE" : "LEG SIDE");
  if (BowlsOnline())
    if (RTM_MatchSynchronizer* sync = RTM_MatchSynchronizer::Instance()) sync->CallEnableFieldSetterRPC(true);
}

void GUIManager::DisableFieldSetter() {
  FielderManager* field = FielderManager::Instance();
  if (field) field->SetField(field->fieldIndex, true);
  const MatchController* match = MatchController::Get();
  const bool userBats = match && match->myInningType == MatchController::InningType::Batting;
  if (userBats) {
    runtime().SetTimeScale(1);
    ScreenParts::Show(TimingPanel(earlyLateBatsman), true);
  } else {
    ScreenParts::Show(bowlerUIPanel, true);
    // Offline, the timing panel stays hidden from a bowling user; online it returns.
    ScreenParts::Show(TimingPanel(earlyLateBatsman), Online());
    if (BowlsOnline())
      if (RTM_MatchSynchronizer* sync = RTM_MatchSynchronizer::Instance()) {
        sync->CallEnableFieldSetterRPC(false);
        // The final index is sent as well as the earlier steps, so the other phone is told which
        // field was settled on. Without a FielderManager, index 0 is sent.
        sync->CallFieldApplyRPC(field ? field->fieldIndex : 0);
      }
  }
  ScreenParts::Show(PauseBtn, true);
  ScreenParts::Show(GameplayTutorialGO, true);
  ScreenParts::Show(ScoreCardsGO, true);
  ScreenParts::Show(fieldSetterPanel, false);
  if (!changeFieldCommentryPlay) return;
  // Cleared before the draw, so a change of field gets one chance of commentary. A draw of 2 plays
  // it, a draw of 7 does not.
  changeFieldCommentryPlay = false;
  if (platform::Random::Range(0, 10) > 3) return;
  if (PF_SoundManager* sound = PF_SoundManager::GetInstance())
    sound->PlayCommentarySequence(PF_SoundManager::CommentarySequenceTypes::c_FieldChange);
}

void GUIManager::NextField() {
  if (FielderManager* field = FielderManager::Instance()) field->NextFieldSetting();
  // Only the direction is sent, true for next and false for previous, so both phones must start
  // from the same index to show the same field.
  if (BowlsOnline())
    if (RTM_MatchSynchronizer* sync = RTM_MatchSynchronizer::Instance()) sync->CallFieldChangeRPC(true);
  changeFieldCommentryPlay = true;
}

void GUIManager::PreviousField() {
  if (FielderManager* field = FielderManager::Instance()) field->PreviousFieldSetting();
  if (BowlsOnline())
    if (RTM_MatchSynchronizer* sync = RTM_MatchSynchronizer::Instance()) sync->CallFieldChangeRPC(false);
  changeFieldCommentryPlay = true;
}

// Opening with true shows the panel with its buttons hidden, for viewing only. Passing false hides
// the panel and switches the buttons back on for later use. Time is not stopped here.
void GUIManager::mp_FieldSetter(bool isActive) {
  ScreenParts::Show(fieldSetterPanel, isActive);
  ScreenParts::Show(FieldSetterNextBtn, !isActive);
  ScreenParts::Show(FieldSetterPreviousBtn, !isActive);
  ScreenParts::Show(FieldSetterOKBtn, !isActive);
}
