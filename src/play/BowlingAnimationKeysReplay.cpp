/*
 * Plays a recorded ball's inputs back at their recorded times. ScheduleReplayInputs runs at the
 * release, clears the runners' state, slows the replay and queues an Invoke for the shot and for
 * each recorded running input. The handlers then pass the inputs on to the batting input manager,
 * the striker or the display, and the shot handler returns the replay to normal speed.
 */
#include "hud/GUIManager.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "multiplayer/PF_NetworkController.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingInputManager.h"
#include "play/BattingShotSelection.h"
#include "play/BowlingAnimationKeys.h"
#include "presentation/ActionReplayManager.h"

namespace {
bool UserBats() {
  const MatchController* match = MatchController::Get();
  return match && match->myInningType == MatchController::InningType::Batting;
}
}  // namespace

void BowlingAnimationKeys::ScheduleReplayInputs() {
  ActionReplayManager* replay = ActionReplayManager::instance();
  if (!replay) return;
  replay->replaySpeed = ReplaySpeed::Slowest;
  if (BattingShotSelection* pair = Controller::BattingPair())
    for (BatsmanRunnerControl* runner : pair->strinkerNonStriker)
      if (runner) {
        // The runners start the replay with no runs and no run-out, so that the replayed inputs do
        // not add to an earlier count.
        runner->PlayerRunOut = false;
        runner->runCount = 0;
      }
  BatAnimParameters& shot = replay->bat_anim_parameters;
  if (PF_NetworkController* network = PF_NetworkController::Instance();
      network && network->IsMultiplayerAndBowling())
    shot.ballDeliveredTimerVal += 0.1f;
  // Queued even when no shot was recorded, because the handler is also what ends the slowest
  // speed.
  Invoke("callbattingshotplay", shot.ballDeliveredTimerVal);
  const RunScoreParameters& runs = replay->runScore_Parameters;
  for (float t : runs.runPressedTimer) Invoke("TakeRun_ForReplay", t);
  for (float t : runs.cancelRunPressedTimer) Invoke("CancelRun_ForReplay", t);
  for (float t : runs.getBackToCreaseTimer) Invoke("GetBackToCrease_ForReplay", t);
}

void BowlingAnimationKeys::callbattingshotplay() {
  ActionReplayManager* replay = ActionReplayManager::instance();
  if (!replay) return;
  // Set ahead of the returns below, so the speed recovers even when the batsman offered no shot.
  replay->replaySpeed = ReplaySpeed::Normal;
  const bool computerBatted = !UserBats() && !PF_NetworkController::MultiplayerMatch();
  // The computer's shot is replayed whether or not shotInputGiven is set; for the user or a
  // multiplayer match the flag decides.
  if (!computerBatted && !replay->bat_anim_parameters.shotInputGiven) return;
  if (BattingInputManager* input = BattingInputManager::Instance()) input->ShotPlayForReplay();
}

void BowlingAnimationKeys::TakeRun_ForReplay() {
  if (BattingInputManager* input = BattingInputManager::Instance()) input->Take_Run();
}

void BowlingAnimationKeys::CancelRun_ForReplay() {
  // A person's cancel goes through the input manager, while the computer's goes straight to the
  // striker's runner.
  if (UserBats() || PF_NetworkController::MultiplayerMatch()) {
    if (BattingInputManager* input = BattingInputManager::Instance()) input->Cancel_Run();
    return;
  }
  if (BattingShotSelection* pair = Controller::BattingPair(); pair && pair->brControl)
    pair->brControl->CancelRun();
}

void BowlingAnimationKeys::GetBackToCrease_ForReplay() {
  if (GUIManager* display = GUIManager::Instance()) display->GetBackinCrease();
}
