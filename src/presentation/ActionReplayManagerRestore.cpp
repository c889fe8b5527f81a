// The end of a replay: the dismissal is counted, and batsmen, bowler, keeper, fielders, ball and
// cameras are put back into the between-balls state before the match goes on.
#include "data/CurrentMatchTeam.h"
#include "hud/GUIMenuBlockers.h"
#include "match/Ball.h"
#include "match/BallAfterHit.h"
#include "match/Controller.h"
#include "match/PerBallData.h"
#include "match/ThrowBallPath.h"
#include "match/WicketsManager.h"
#include "menus/MenuModesController.h"
#include "platform/Random.h"
#include "platform/Routine.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingShotSelection.h"
#include "play/BowlerMovement.h"
#include "play/BowlingAnimationKeys.h"
#include "play/FielderManager.h"
#include "play/WicketKeeperControl.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/CameraManager.h"
#include "presentation/CutSceneAnimationKeys.h"
#include "presentation/CutSceneManager.h"

namespace {
using Wicket = MatchController::WicketType;
using State = Controller::BallState;

void Trigger(platform::Animator* animator, const char* name, bool set = true) {
  if (!animator || !animator->controller()) return;
  if (set)
    animator->SetTrigger(name);
  else
    animator->ResetTrigger(name);
}

void SetBool(platform::Animator* animator, const char* name, bool value) {
  if (animator && animator->controller()) animator->SetBool(name, value);
}

void ShowGameplayPanel() {
  if (GUIMenuBlockers* gates = GUIMenuBlockers::Instance()) gates->EnableGameplayPanel();
}

// What follows the dismissal: the next batsman or the over's end, or the innings end.
void BatsmanOutContinuation() {
  CutSceneManager* scenes = CutSceneManager::Instance();
  if (CutSceneAnimationKeys* keys =
          scenes ? scenes->KeysOf(CutSceneManager::CutSceneStyle::cs_BatsmanGoingOut) : nullptr)
    keys->DismissalReplayRestored();
}

// The ball's end, scheduled with the restore, counts the ball a frame later; only then does the
// batsman's walk-off know whether the over is complete, and a last innings' all-out its result, as
// they do when no replay is shown.
platform::Routine BatsmanOutOnceCounted(std::weak_ptr<PerBallData> restored, platform::Runtime& clock) {
  const double giveUp = clock.time() + 2.0;
  co_await platform::Wait::Until([&] {
    const MatchController* match = MatchController::Get();
    return !match || match->CurrentBallDataStats != restored.lock() || restored.expired() ||
           clock.time() > giveUp;
  });
  BatsmanOutContinuation();
}

void KeeperToSitIdle() {
  WicketKeeperControl* keeper = WicketKeeperControl::Instance();
  if (!keeper) return;
  keeper->ResetKeeperTriggers();
  keeper->ResetKeeper();
  keeper->keeperMoveState = WicketKeeperControl::KeeperMoveStates::kms_None;
  Trigger(keeper->keeperAnimator, "wk_SitIdle");
}

// The ball's own pieces of a skipped replay, by where the re-run ball stood.
void ClearTheSkippedBall(Controller& delivery, State state) {
  switch (state) {
    case State::bs_BallDead:
    case State::bs_Runup:
      delivery.CancelAllInvokes();
      delivery.StopAllRoutines();
      break;
    case State::bs_Bowled:
      if (delivery.ball) delivery.ball->DestroyBall();
      delivery.CancelAllInvokes();
      if (BattingShotSelection* pair = delivery.battingShotSelection; pair && pair->brControl)
        Trigger(pair->brControl->animator, "IdleAfterShotPlay");
      break;
    case State::bs_InPlay:
    case State::bs_Boundary:  // it may have crossed the rope while the outro ran
      if (delivery.ballAfterHit) {
        platform::SceneObject& struck = delivery.ballAfterHit->object();
        (struck.parent() ? *struck.parent() : struck).SetActive(false);
      }
      break;
    case State::bs_Thrown:
      if (const FielderManager* field = FielderManager::Instance();
          field && field->throwBallPath && field->throwBallPath->thrownBallPrefab)
        field->throwBallPath->thrownBallPrefab->SetActive(false);
      break;
    default:
      break;
  }
  if (state == State::bs_Caught || state == State::bs_Bowled)
    if (const BowlerMovement* bowler = delivery.CurrentMovement(); bowler && bowler->BowlerGOMaster)
      for (std::size_t i = 0; i < 2; ++i)
        if (platform::SceneObject* part = bowler->BowlerGOMaster->GetChild(i)) part->SetActive(true);
}
}  // namespace

void ActionReplayManager::ReplayComplete() {
  if (!isReplayBall) return;
  OnlyReplayCamera = showReplayForCurrentBall = replayIteration = replayIterationOut = false;
  MatchController* match = MatchController::Get();
  const PerBallData* ball = match ? match->CurrentBallDataStats.get() : nullptr;
  const Wicket wicket = ball ? ball->wicket : Wicket::None;
  if (wicket != Wicket::None)
    if (const auto batting = match->BattingTeam()) batting->WicketsLost += 1;
  ResetRunParameters_Replay();
  replaySpeed = ReplaySpeed::Normal;
  DisableReplayCamera();
  // The match's draws go on from where the live ball left them.
  platform::Random::Attach();

  if (isSkippedReplay)
    RestoreSkipped(wicket);
  else
    RestoreWatched(wicket);

  Controller* delivery = Controller::Instance();
  BattingShotSelection* pair = delivery ? delivery->battingShotSelection : nullptr;
  const bool ran = pair && pair->brControl && pair->brControl->triedToTakeRun;
  if (ran || bat_anim_parameters.advance) Invoke("AnimationsAdjustments", kRunnersSettle);
  isInReplayMode = isReplayBall = false;
  ResetRunParameters_Replay();
  runtime().SetTimeScale(1);
  replaySpeed = ReplaySpeed::Normal;
  if (delivery) delivery->inPlay = false;
  ShowGameplayPanel();
  if (const BowlerMovement* bowler = delivery ? delivery->CurrentMovement() : nullptr;
      bowler && bowler->BowlerAnimKeys && bowler->BowlerAnimKeys->BallRenderer)
    bowler->BowlerAnimKeys->BallRenderer->SetActive(false);
  Invoke("ReplaySkippedFalse", kSkippedCooling);
  Invoke("AlittleDelayTasks", kLastWicketCheck);
}

void ActionReplayManager::RestoreSkipped(Wicket wicket) {
  Controller* delivery = Controller::Instance();
  if (!delivery) return;
  delivery->mp_OtherReady = false;
  BowlerMovement* bowler = delivery->CurrentMovement();
  if (bowler && bowler->BowlerAnimKeys) bowler->BowlerAnimKeys->CancelInvoke();
  BattingShotSelection* pair = delivery->battingShotSelection;
  if (wicket == Wicket::RunOut && pair)
    for (BatsmanRunnerControl* runner : pair->strinkerNonStriker)
      if (runner) runner->triedToTakeRun = true;
  const State state = delivery->ballState;
  ClearTheSkippedBall(*delivery, state);
  if (state == State::bs_BallDead) isNotAllowedToBowl = isNotAllowToRecieveThrow = false;

  ResetFielders();
  if (bowler) {
    bowler->ResetBowlerTriggers();
    Trigger(bowler->bowlerAnimator, "bs_RunupIdle", false);
    // The action cut short, straight to standing: a trigger left latched would cut the next run-up.
    if (bowler->animator && bowler->animator->controller()) bowler->animator->Play("Stand");
  }
  delivery->ChangeBallState(State::bs_BallDead);
  if (FielderManager* field = FielderManager::Instance()) field->SetStraightIdleAnimationStateOfAllFielders();
  if (CameraManager* cameras = CameraManager::Instance())
    cameras->SelectCamera(CameraManager::CameraStyle::c_BowlerCam, false, false, nullptr, false);
  KeeperToSitIdle();
  if (pair) {
    for (BatsmanRunnerControl* runner : pair->strinkerNonStriker) {
      if (!runner) continue;
      runner->ResetRunningTrigger();
      runner->runnerState = BatsmanRunnerControl::RunnerState::rs_RunnerIdle;
      SetBool(runner->animator, "IdleToMove", false);
    }
    if (pair->brControl) {
      platform::Animator* striker = pair->brControl->animator;
      Trigger(striker, "Advance", false);
      // Latched while he stands idle already, it would cut his next stroke before its hit.
      if (striker && !striker->IsInState("Idle")) Trigger(striker, "Idle");
    }
    pair->ResetBattingPositions();
  }
  delivery->NextBallInvoke(0);
  if (wicket == Wicket::None) return;
  SendTheBatsmanOff();
  if (delivery->wicketManager) delivery->wicketManager->object().SetActive(true);
  if (const CameraManager* cameras = CameraManager::Instance(); cameras && cameras->transitionCam)
    if (platform::SceneObject& flyer = cameras->transitionCam->object(); flyer.activeSelf())
      flyer.SetActive(false);
}

void ActionReplayManager::RestoreWatched(Wicket wicket) {
  Controller* delivery = Controller::Instance();
  const State state = delivery ? delivery->ballState : State::bs_BallDead;
  if (state == State::bs_Boundary) {
    delivery->NextBallInvoke(0);
    isInReplayMode = false;
    ShowGameplayPanel();
  } else if (state == State::bs_Caught || state == State::bs_Bowled || state == State::bs_Collected) {
    delivery->NextBallInvoke(0);
    // A re-run that ended without the dismissal it was shown for has no batsman to send off.
    if (wicket != Wicket::None) SendTheBatsmanOff();
    isInReplayMode = false;
    ShowGameplayPanel();
  } else {
    // Still on its way (a run-out's throw, a ball in the air): wound up as a skip would, or the
    // match would stand still.
    RestoreSkipped(wicket);
  }
  // The ball-end step that follows must not start the replay again.
  isSkippedReplay = true;
}

void ActionReplayManager::SendTheBatsmanOff() {
  const MatchController* match = MatchController::Get();
  StartRoutine(BatsmanOutOnceCounted(match ? match->CurrentBallDataStats : nullptr, runtime()));
}

void ActionReplayManager::AnimationsAdjustments() {
  BattingShotSelection* pair = Controller::BattingPair();
  if (!pair) return;
  for (BatsmanRunnerControl* runner : pair->strinkerNonStriker) {
    if (!runner) continue;
    runner->runnerState = BatsmanRunnerControl::RunnerState::rs_RunnerIdle;
    runner->ResetAllTriggers();
    Trigger(runner->animator, "RunnerIdle");
  }
}

void ActionReplayManager::AlittleDelayTasks() {
  const MatchController* match = MatchController::Get();
  const auto batting = match ? match->BattingTeam() : nullptr;
  if (!batting || batting->WicketsLost < 10 || !MenuModesController::FiveDayMatch()) return;
  if (GUIMenuBlockers* gates = GUIMenuBlockers::Instance()) gates->DisableGameplayPanel();
  if (CameraManager* cameras = CameraManager::Instance())
    cameras->SelectCamera(CameraManager::CameraStyle::c_MatchStart, false, false, nullptr, false);
}
