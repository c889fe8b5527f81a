/*
 * Ends a ball: clears the field, decides between a replay and counting the ball, then resets the
 * state that would leak into the next delivery. NextBallInvoke schedules NextBall_i, which runs
 * the other steps in a fixed order. A replay already running stops it right after the field is
 * cleared; a ball given to a replay skips the walk back and the count but still gets the resets.
 * Managers are fetched at each step and skipped when absent. BallCleared is published last, once
 * the resets and any milestone scene have been handled.
 */
#include "match/Controller.h"

#include "data/CurrentMatchTeam.h"
#include "hud/GUIManager.h"
#include "match/BallDetections.h"
#include "match/ControllerInternal.h"
#include "match/MatchEvents.h"
#include "match/PerBallData.h"
#include "match/WicketsManager.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingAnimationKeys.h"
#include "play/BattingInputManager.h"
#include "play/BattingShotSelection.h"
#include "play/BowlingAnimationKeys.h"
#include "play/BowlerMovement.h"
#include "play/FielderManager.h"
#include "play/WicketKeeperControl.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/CutSceneManager.h"

using namespace controller_internal;

// ---- the end of a ball ----

void Controller::NextBallInvoke(float secs) {
  // Cancelling first means a later call replaces the pending one, so a ball is not ended twice by
  // two timers. During bs_Runup only the cancel takes effect, and no end is scheduled for a ball
  // not yet bowled.
  CancelInvoke("NextBall_i");
  if (ballState != BallState::bs_Runup) Invoke("NextBall_i", secs);
}

void Controller::NextBall_i() {
  ClearTheField();
  const BallEnd end = ReplayForTheBall();
  // Leaves the ball state, the boundary flag and the shot and runner state as they are, and
  // publishes no BallCleared.
  if (end == BallEnd::ReplayRunning) return;
  if (end == BallEnd::Count) WalkBackAndCount();
  // Set after the counting step, so the walk back and BallIncrement start with the state in which
  // the ball ended.
  ballState = BallState::bs_BallDead;
  boundary = false;
  if (BattingInputManager* batting = BattingInputManager::Instance()) batting->didTakeRunThisBall = false;
  if (GUIManager* display = GUIManager::Instance()) display->DisableRunnerUI();
  ResetTheStrikersShot();
  if (BallDetections* detections = BallDetections::GetInstance()) detections->ballHitBoundry = false;
  if (FielderManager* field = FielderManager::Instance()) ClearTheFieldersBall(*field);
  mp_iswide = false;
  mp_wideCalled = false;
  if (UserBowlsOnline()) mp_BallBounce = false;
  if (WicketKeeperControl* keeper = WicketKeeperControl::Instance(); keeper && Multiplayer()) keeper->ResetVerdicts();
  ResetTheBallsClocks();
  ResetTheRunners();
  ShowMilestone();
  MatchEvents::Publish(match_events::BallCleared{});
}

void Controller::EnableBowlerEndStumps() {
  if (!wicketManager) return;
  for (platform::SceneObject* piece : wicketManager->wickets2) {
    auto* collider = piece ? piece->GetComponent<platform::Collider>() : nullptr;
    if (!collider) {
      platform::Log::Warning("a piece of the bowler's-end stumps has no collider to switch on");
      continue;
    }
    collider->SetEnabled(true);
  }
}

void Controller::ClearTheField() {
  EnableBowlerEndStumps();
  MP_LockBallBounce = false;
  if (battingShotSelection && battingShotSelection->brControl &&
      battingShotSelection->brControl->shotAnimator)
    battingShotSelection->brControl->shotAnimator->BallsDestroy();
  if (ballOnPitchPosition) ballOnPitchPosition->SetActive(false);
  if (FielderManager* field = FielderManager::Instance()) {
    field->ResetFielders();
    field->currentActiveFielder = nullptr;
  }
}

// The first two resets apply to every match; those after the early return concern only the state
// shared with the other phone.
void Controller::ClearTheFieldersBall(FielderManager& field) const {
  field.isBallInHandOfFielder = false;
  if (field.ballDropMarker) field.ballDropMarker->SetActive(false);
  if (!Multiplayer()) return;
  field.mp_FielderCallReceived = false;
  field.mp_IsCatchOut = false;
  field.currentActiveFielder_mp = nullptr;
  field.mp_ActivateFielder.clear();
  field.mp_BowlerSentToChase = false;
}

// The order of the checks matters. Disabled or skipped replays and autoplay count the ball at
// once; a replay chosen for this ball is honoured before the test for one already running; only
// then are the runs looked at. A ball with 6 runs starts a replay, while one with 5, or one
// without a record, is counted.
Controller::BallEnd Controller::ReplayForTheBall() {
  MatchController* match = Match();
  ActionReplayManager* replay = ActionReplayManager::instance();
  if (!replay || !replay->isReplaysEnabled || replay->isSkippedReplay || !match || match->Autoplay)
    return BallEnd::Count;
  if (replay->showReplayForCurrentBall) return BallEnd::Replay;
  if (replay->isInReplayMode) return BallEnd::ReplayRunning;
  if (replay->replayIteration) {
    // The flag is spent here: this pass counts the ball even if it went for four or six, and a
    // later ball can start a replay again.
    replay->replayIteration = false;
    return BallEnd::Count;
  }
  const PerBallData* current = match->CurrentBallDataStats.get();
  if (!current || (current->runsScored != 4 && current->runsScored != 6)) return BallEnd::Count;
  replay->ShowReplay();
  return BallEnd::Replay;
}

// Runs only for a counted ball. BallDead is published before BallIncrement, so the announcement
// precedes the change of count, and shots are allowed again only after it.
void Controller::WalkBackAndCount() {
  BowlerWalk();
  MatchEvents::Publish(match_events::BallDead{});
  if (WicketKeeperControl* keeper = WicketKeeperControl::Instance()) keeper->KeeperWalk();
  if (MatchController* match = Match()) match->BallIncrement();
  if (BattingInputManager* batting = BattingInputManager::Instance()) batting->AllowToPlayShot = true;
}

void Controller::ResetTheStrikersShot() {
  if (!battingShotSelection) return;
  battingShotSelection->hitSuccess = false;
  if (battingShotSelection->brControl && battingShotSelection->brControl->shotAnimator)
    battingShotSelection->brControl->shotAnimator->ShotDistance = 0;
  if (Multiplayer()) battingShotSelection->MP_ResetShotParameters();
}

// With no movement for the current bowler index, or no animation keys on it, only the batting
// timers are reset.
void Controller::ResetTheBallsClocks() {
  if (BowlerMovement* movement = CurrentMovement(); movement && movement->BowlerAnimKeys) {
    movement->BowlerAnimKeys->ballDeliveredTimer = 0;
    movement->BowlerAnimKeys->ballDeliveredTimerCheck = false;
  }
  if (BattingInputManager* batting = BattingInputManager::Instance()) batting->ResetBallTimers();
}

void Controller::ResetTheRunners() {
  if (!battingShotSelection) return;
  const MatchController* match = Match();
  // When the ball has just been counted, its record is read as the previous one here, while
  // ReplayForTheBall, which runs before the count, reads the current one.
  const PerBallData* previous = match ? match->PreviousBallDataStats.get() : nullptr;
  const bool runOut = previous && previous->wicket == MatchController::WicketType::RunOut;
  for (BatsmanRunnerControl* runner : battingShotSelection->strinkerNonStriker) {
    if (!runner) continue;
    if (runOut) runner->runCount = 0;
    runner->ResetRunningTrigger();
  }
  BatsmanRunnerControl* striker = battingShotSelection->brControl;
  if (striker && striker->runnerState == BatsmanRunnerControl::RunnerState::rs_GetBackInCrease)
    striker->BackinCreaseToIdle();
  if (GUIManager* display = GUIManager::Instance()) display->HideBackToCrease();
  // A second pass, so that ResetRunningTrigger and BackinCreaseToIdle have both been called before
  // the flag is cleared on either runner.
  for (BatsmanRunnerControl* runner : battingShotSelection->strinkerNonStriker)
    if (runner) runner->triedToTakeRun = false;
}

// A milestone the striker reached on this ball, inside an over of a match still going on.
void Controller::ShowMilestone() {
  const MatchController* match = Match();
  const CurrentMatchTeam* batting = match ? match->BattingTeam().get() : nullptr;
  // A multiple of six means the over has just ended or no ball has been faced: at 12 balls nothing
  // is shown, at 13 a milestone can be. The winner's text "null" stands for a match still
  // undecided.
  if (!batting || batting->BallsFaced % 6 == 0 || match->WinnerIs != "null") return;
  const int milestone = match->TFH_Info;
  if (milestone != 30 && milestone != 50 && milestone != 100) return;
  MatchEvents::Publish(match_events::MilestoneReached{milestone});
  using Style = CutSceneManager::CutSceneStyle;
  // The check above leaves only 30, 50 and 100, so the last branch can only mean 100. The event
  // goes out even when there is no cutscene manager to play the scene.
  const Style style = milestone == 30   ? Style::cs_BatsmanCelebMilestoneT
                      : milestone == 50 ? Style::cs_BatsmanCelebMilestoneF
                                        : Style::cs_BatsmanCelebMilestoneH;
  if (CutSceneManager* scenes = CutSceneManager::Instance()) scenes->EnableCutScene(style);
}
