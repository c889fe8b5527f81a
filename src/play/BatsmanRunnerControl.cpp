/*
 * Moves one batsman between the creases as a small state machine. TakeRun and CancelRun enter a
 * state, ChangeRunnerState derives speed and targetPos from it, OnFrame moves him there, and
 * Arrive picks the next state until Settle leaves him idle. A normal run goes Running,
 * RunFollowThrough, WalkBack, idle, with WalkBack2 added when the ball has been collected. The
 * parity of runCount picks the end and the bowler's side picks the lane, so a change to runCount
 * turns the next run's target round.
 */
#include "play/BatsmanRunnerControl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "hud/GUIManager.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "match/MatchEvents.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/MethodTable.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CharacterMover.h"
#include "play/BatsmanCharacteristics.h"
#include "play/BattingInputManager.h"
#include "play/BattingShotSelection.h"
#include "play/WicketKeeperControl.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/CameraManager.h"

namespace {
using State = BatsmanRunnerControl::RunnerState;
using BallState = Controller::BallState;

// Share of the run that must still lie ahead for a cancel: of 20 units, more than 13.
constexpr float kCancelWindow = 0.65f;
// Largest remaining distance, as a share of totalDist, at which another run may be asked for: 7
// units after a run of 20.
constexpr double kAnotherRunShare = 0.35;
constexpr float kBackToIdleSeconds = 4.0f;
// The computer batsman asks for another run while the nearest chasing fielder is this far away.
constexpr float kAiAnotherRunDistance = 3.0f;
constexpr float kMinTurn = 0.25f;

// Without a controller the ball counts as in the run-up, which is not live, so CanTakeRun then
// refuses outside a replay.
BallState CurrentBallState() {
  const Controller* c = Controller::Instance();
  return c ? c->ballState : BallState::bs_Runup;
}

bool BallLive() {
  const BallState s = CurrentBallState();
  return s == BallState::bs_InPlay || s == BallState::bs_Fielded || s == BallState::bs_Thrown;
}

bool Moving(State s) {
  return s == State::rs_Running || s == State::rs_RunFollowThrough || s == State::rs_Cancelled ||
         s == State::rs_WalkBack || s == State::rs_WalkBack2;
}

// Null unless exactly two runners are listed. Entry 0 is used as the striker; the entries
// themselves may be null, so callers check them.
const std::vector<BatsmanRunnerControl*>* Pair() {
  const BattingShotSelection* shots = Controller::BattingPair();
  return shots && shots->strinkerNonStriker.size() == 2 ? &shots->strinkerNonStriker : nullptr;
}

glm::vec3 PositionOf(const platform::SceneObject* point, glm::vec3 otherwise) {
  return point ? point->position() : otherwise;
}
}  // namespace

// compareDist is overwritten here, so neither its default nor a value set earlier survives the
// start. The animator has to be found before Fire, which does nothing without one.
void BatsmanRunnerControl::OnStart() {
  compareDist = 1.25f;
  animator = object().GetComponentInChildren<platform::Animator>(true);
  if (!isStriker) Fire("RunnerIdle");
}

void BatsmanRunnerControl::RegisterMethods(platform::MethodTable& table) const {
  // BackToCreaseAnim passes this same string to Invoke, so the two must stay alike.
  table.Add("BackinCreaseToIdle", &BatsmanRunnerControl::BackinCreaseToIdle);
}

std::string BatsmanRunnerControl::Describe() const {
  return std::string(EnumNames<RunnerState>::Name(runnerState)) + " runs " + std::to_string(runCount) +
         (isStriker ? ", on strike" : "");
}

// ---- Lanes ----

bool BatsmanRunnerControl::AtBattingEnd() const {
  // For the striker, 0 or 2 runs give true and 1 gives false; for the non-striker it is the
  // reverse.
  return ((runCount & 1) == 0) == isStriker;
}

bool BatsmanRunnerControl::IsBattingEndPoint(const platform::SceneObject* point) const {
  return point && (point == batsmanLeftCreasePoint || point == batsmanRightCreasePoint);
}

namespace {
// The striker runs in the right lane when the bowler is on side 1, the non-striker in the other.
bool RightLane(bool striker) {
  // With the bowler on side 1 the striker gets true and the non-striker false; on the other side,
  // or without a controller, the answers swap. The two therefore never share a lane.
  const Controller* c = Controller::Instance();
  const bool side1 = c && c->GetBowlerPitchSide() == Controller::PitchSide::ps_Right;
  return side1 == striker;
}
}  // namespace

platform::SceneObject* BatsmanRunnerControl::RunTargetPoint() const {
  const bool right = RightLane(isStriker);
  if (AtBattingEnd()) return right ? bowlerRightCreasePoint : bowlerLeftCreasePoint;
  return right ? batsmanRightCreasePoint : batsmanLeftCreasePoint;
}

// Same lane as RunTargetPoint but the near end. It relies on runCount not having been raised
// during the run, which holds because Arrive counts only at the far crease.
platform::SceneObject* BatsmanRunnerControl::UpdateTargetInverse() const {
  const bool right = RightLane(isStriker);
  if (AtBattingEnd()) return right ? batsmanRightCreasePoint : batsmanLeftCreasePoint;
  return right ? bowlerRightCreasePoint : bowlerLeftCreasePoint;
}

glm::vec3 BatsmanRunnerControl::GetOppositPointToTargetPos() const {
  const std::array<std::pair<platform::SceneObject*, platform::SceneObject*>, 4> lanes{{
      {bowlerLeftCreasePoint, batsmanLeftCreasePoint},
      {batsmanLeftCreasePoint, bowlerLeftCreasePoint},
      {bowlerRightCreasePoint, batsmanRightCreasePoint},
      {batsmanRightCreasePoint, bowlerRightCreasePoint},
  }};
  // Exact comparison of positions works because targetPos was copied from a crease point. Once it
  // has been shifted, as in the follow-through, it is normally no longer found and is returned
  // itself.
  for (const auto& [point, opposite] : lanes)
    if (point && opposite && point->position() == targetPos) return opposite->position();
  return targetPos;
}

// ---- State changes ----

void BatsmanRunnerControl::ChangeRunnerState(RunnerState state) {
  oldState = runnerState;
  runnerState = state;
  // The previous state is passed along because runnerState has already been overwritten.
  UpdateTarget(state, oldState);
  if (GUIManager* display = GUIManager::Instance()) display->UpdateSliderRunState(static_cast<int>(state));
}

void BatsmanRunnerControl::UpdateTarget(RunnerState state, RunnerState previous) {
  // Every state change goes back to running speed first; the two walking states then lower it.
  speed = runSpeed;
  const glm::vec3 here = object().position();
  switch (state) {
    case State::rs_RunFollowThrough:
      // The target stays the crease point and only targetPos moves 5 units behind it, against the
      // point's own forward axis. WalkBack can then return to the same target, but the point's
      // orientation in the scene matters.
      if (target) targetPos = target->position() - followThroughDist * target->forward();
      return;
    case State::rs_WalkBack:
      speed = walkSpeed;
      targetPos = PositionOf(target, targetPos);
      return;
    // The second walk takes the striker's end to the batting stance, which differs for a
    // left-hander, and the bowler's end to the crease point on the other side from the bowler.
    case State::rs_WalkBack2: {
      speed = walkSpeed;
      const BattingShotSelection* shots = Controller::BattingPair();
      if (IsBattingEndPoint(target) && shots) {
        const bool lefty = BattingShotSelection::BatsLeftHanded(this);
        targetPos = lefty && shots->strikerStartPosLefty ? shots->strikerStartPosLefty->position()
                                                         : shots->strikerStartPos;
      } else {
        const bool side1 = RightLane(true);
        targetPos = PositionOf(side1 ? bowlerLeftCreasePoint : bowlerRightCreasePoint, targetPos);
      }
      return;
    }
    default:
      break;
  }
  if (previous == State::rs_Cancelled) {
    target = UpdateTargetInverse();
    targetPos = PositionOf(target, targetPos);
    return;
  }
  if (state == State::rs_GetBackInCrease) {
    // Only z changes, so he steps straight back along the pitch without drifting sideways.
    targetPos = glm::vec3(here.x, here.y, getBackInCreaseZ);
    return;
  }
  // The idle states come through here too, so a settled runner's target already names the crease
  // of his next run.
  target = RunTargetPoint();
  targetPos = PositionOf(target, targetPos);
}

// ---- Runs ----

void BatsmanRunnerControl::InitiateRunning() {
  // The distances of the previous run are cleared first. With dist at 0, CanCancelRun stays false
  // until a frame has measured the new run.
  takeAnother = false;
  dist = 0;
  totalDist = 0;
  fullTotalDist = 0;
  TakeRun();
  Clear("IdleAfterShotPlay");
}

void BatsmanRunnerControl::TakeRun() {
  // Must come first: it sets the targetPos that the distances below are measured to.
  ChangeRunnerState(State::rs_Running);
  if (!isStriker) Clear("RunnerIdle");
  Fire("TakeRun");
  const glm::vec3 here = object().position();
  totalDist = glm::distance(here, targetPos);
  triedToTakeRun = true;
  if (GUIManager* display = GUIManager::Instance(); display && display->GetBackInCreaseBtn)
    display->GetBackInCreaseBtn->SetActive(false);
  const glm::vec3 away = here - targetPos;
  // Normalizing a zero vector would give NaN, so a runner already on the target gets no direction
  // and runEndP equals targetPos.
  const glm::vec3 back = glm::length(away) > 0 ? glm::normalize(away) : glm::vec3(0.0f);
  // The end lies beyond the crease: running from z 10 to z -10, back points to +z and runEndP is
  // at z -15. With runStartP at z 10, fullTotalDist is 25.
  runEndP = targetPos - followThroughDist * back;
  runStartP = GetOppositPointToTargetPos();
  fullTotalDist = glm::distance(runStartP, runEndP);
}

void BatsmanRunnerControl::CancelRun() {
  ChangeRunnerState(State::rs_Cancelled);
  // ChangeRunnerState has just aimed at the far crease again, since the state before was not
  // rs_Cancelled; this turns him to the end he came from.
  target = UpdateTargetInverse();
  targetPos = PositionOf(target, targetPos);
  // The abandoned run's length is saved before totalDist is replaced by the way back.
  // GetRunProgress divides by fullCancelDist while he is cancelled, to keep the scale of the run
  // he broke off.
  cancelDist = totalDist;
  fullCancelDist = totalDist + followThroughDist;
  const glm::vec3 here = object().position();
  totalDist = glm::distance(here, targetPos);
  const auto towardsMe = [&here](glm::vec3 from) {
    const glm::vec3 d = here - from;
    return glm::length(d) > 0 ? glm::normalize(d) : glm::vec3(0.0f);
  };
  runEndP = targetPos + followThroughDist * towardsMe(targetPos);
  const glm::vec3 opposite = GetOppositPointToTargetPos();
  runStartP = opposite + followThroughDist * towardsMe(opposite);
  fullTotalDist = glm::distance(runStartP, runEndP);
}

bool BatsmanRunnerControl::CanTakeRun() const {
  return ActionReplayManager::Running() || BallLive();
}

bool BatsmanRunnerControl::CanCancelRun() const {
  if (ActionReplayManager::Running()) return false;
  // dist is what remains, not what has been covered, so this allows a cancel in roughly the first
  // third of the run.
  return runnerState == State::rs_Running && dist > kCancelWindow * totalDist;
}

bool BatsmanRunnerControl::CanTakeAnother() const {
  if (ActionReplayManager::Running() || !BallLive() || runnerState == State::rs_Cancelled) return false;
  if (!(kAnotherRunShare * static_cast<double>(totalDist) >= static_cast<double>(dist))) return false;
  const auto* pair = Pair();
  if (!pair) return false;
  // Both runners must have crossed their creases, so one who is still running or has begun to walk
  // back rules it out for the pair.
  for (const BatsmanRunnerControl* runner : *pair)
    if (!runner || runner->runnerState != State::rs_RunFollowThrough) return false;
  // While the ball is still in play there is no limit on further runs. Once it is fielded or
  // thrown, a computer side with at most one run completed gets another only in a multiplayer
  // match.
  if (CurrentBallState() == BallState::bs_InPlay) return true;
  const MatchController* match = MatchController::Get();
  const bool computerBats = match && match->myInningType == MatchController::InningType::Bowling;
  if ((*pair)[0]->runCount <= 1 && computerBats) return PF_NetworkController::MultiplayerMatch();
  return true;
}

float BatsmanRunnerControl::GetRunProgress() const {
  const float whole = runnerState == State::rs_Cancelled ? fullCancelDist : fullTotalDist;
  if (!(whole > 0)) return 1;
  // Both runners count as forwards on the striker's way to the bowler's end, and both as backwards
  // on the next run, so their values move together. With 20 of 25 units left, the first run gives
  // 0.8 and the second 0.2.
  const bool forwards = isStriker ? (target && !IsBattingEndPoint(target)) : IsBattingEndPoint(target);
  return forwards ? dist / whole : 1 - dist / whole;
}

// Measures to runEndP instead of the crease, so the follow-through is included. No case for a
// cancelled run is needed, as CancelRun recomputes fullTotalDist.
float BatsmanRunnerControl::GetRunProgress2() const {
  if (!(fullTotalDist > 0)) return 1;
  const bool forwards = isStriker ? (target && !IsBattingEndPoint(target)) : IsBattingEndPoint(target);
  return forwards ? fullDist / fullTotalDist : 1 - fullDist / fullTotalDist;
}

// With runCount at 0, AtBattingEnd equals isStriker, so isStriker must by then match the end he
// really stands at.
void BatsmanRunnerControl::ResetVars() {
  CancelledRunout = false;
  takeAnother = false;
  runCount = 0;
  totalDist = 0;
  dist = 0;
}

// ---- Each frame ----

void BatsmanRunnerControl::OnFrame() {
  const float dt = runtime().deltaTime();
  if (Moving(runnerState)) {
    MoveTowardsTarget(dt);
  } else if (runnerState == State::rs_GetBackInCrease) {
    StepBackIntoCrease(dt);
  }
}

void BatsmanRunnerControl::Move(glm::vec3 displacement) {
  if (controller) {
    controller->Move(displacement);
  } else {
    object().SetPosition(object().position() + displacement);
  }
}

void BatsmanRunnerControl::MoveTowardsTarget(float deltaTime) {
  if (!target) return;
  const glm::vec3 here = object().position();
  dist = glm::distance(here, targetPos);
  fullDist = glm::distance(here, runEndP);
  // Checked before moving, so the frame that arrives changes state without a step. At speed 5 and
  // 60 frames a second a step is about 0.08, well inside the 1.25 radius. The distance includes
  // height, so a crease point must lie near kHeight to be reached.
  if (!(dist > compareDist)) {
    Arrive();
    return;
  }
  RotateTowards2(targetPos);
  Move(object().forward() * deltaTime * speed);
  // Read again after the move, because the mover may not have covered the whole displacement. The
  // fixed height then overrides any vertical change it made.
  glm::vec3 at = object().position();
  at.y = kHeight;
  object().SetPosition(at);
  if (runnerState != State::rs_RunFollowThrough && runnerState != State::rs_WalkBack &&
      runnerState != State::rs_WalkBack2)
    return;
  // A request is held until he is past the crease, where runCount has been raised and TakeRun aims
  // at the opposite end. The flag is cleared first so that one request starts one run.
  if (takeAnother) {
    takeAnother = false;
    TakeRun();
    return;
  }
  BattingInputManager* input = BattingInputManager::Instance();
  if (!input || !input->aiEnabled || ActionReplayManager::Running()) return;
  if (BattingInputManager::ClosestChaserDistance() > kAiAnotherRunDistance) input->TakeOrCancelRun();
}

void BatsmanRunnerControl::Arrive() {
  switch (runnerState) {
    case State::rs_Running:
      ChangeRunnerState(State::rs_RunFollowThrough);
      Fire("ReachCrease");
      // A run-out batsman, or one arriving on a dead ball, still runs through but scores nothing.
      // Counting after the state change is harmless, as the follow-through uses the stored target
      // and not the parity.
      if (!PlayerRunOut && CurrentBallState() != BallState::bs_BallDead) {
        ++runCount;
        // Both runners arrive and count, but only the one that is the pair's brControl announces
        // it, so a run is published once.
        if (const BattingShotSelection* pair = Controller::BattingPair(); pair && pair->brControl == this)
          MatchEvents::Publish(match_events::RunCompleted{runCount});
      }
      return;
    // No run is counted, so the parity still names the end he has returned to.
    case State::rs_Cancelled:
      ChangeRunnerState(State::rs_RunFollowThrough);
      Fire("ReachCrease");
      if (PlayerRunOut) CancelledRunout = true;
      return;
    case State::rs_RunFollowThrough:
      ChangeRunnerState(State::rs_WalkBack);
      Fire("WalkBack");
      return;
    case State::rs_WalkBack:
      if (CurrentBallState() == BallState::bs_Collected) {
        ChangeRunnerState(State::rs_WalkBack2);
        return;
      }
      Settle();
      return;
    case State::rs_WalkBack2:
      Settle();
      return;
    default:
      return;
  }
}

// The end comes from the parity of runCount, not from target. If the bowler or keeper to look at
// is absent he keeps his heading and still goes idle.
void BatsmanRunnerControl::Settle() {
  if (AtBattingEnd()) {
    const Controller* c = Controller::Instance();
    const int at = c ? c->currentBowlerIndex : -1;
    if (c && at >= 0 && at < static_cast<int>(c->bowlerAnimators.size()) && c->bowlerAnimators[at])
      RotateTowards2(c->bowlerAnimators[at]->object().position());
    ChangeRunnerState(State::rs_BatsmanIdle);
    Fire("IdleAfterShotPlay");
    return;
  }
  const WicketKeeperControl* keeper = WicketKeeperControl::Instance();
  if (keeper && keeper->keeperAnimator) RotateTowards2(keeper->keeperAnimator->object().position());
  ChangeRunnerState(State::rs_RunnerIdle);
  Fire("RunnerIdle");
}

void BatsmanRunnerControl::StepBackIntoCrease(float deltaTime) {
  // He backs away without turning, at 1 unit a second whatever speed holds: from 4 units off he
  // stops after about 2.85 seconds. The state itself lasts until BackinCreaseToIdle ends it.
  if (glm::distance(object().position(), targetPos) > kGetBackStop) Move(-object().forward() * deltaTime);
}

void BatsmanRunnerControl::RotateTowards(glm::vec3 position) {
  glm::vec3 flat = position - object().position();
  flat.y = 0;
  if (glm::length(flat) < kMinTurn) return;
  const glm::quat look = glm::angleAxis(std::atan2(flat.x, flat.z), glm::vec3(0, 1, 0));
  // Covers a share of the remaining angle, so the turn slows as it nears the goal; the clamp stops
  // a long frame from overshooting.
  const float share = std::clamp(rotationSpeed * runtime().deltaTime(), 0.0f, 1.0f);
  glm::quat blended = glm::slerp(object().rotation(), look, share);
  // Upright: only the turn about the vertical is kept.
  const glm::vec3 f = blended * glm::vec3(0, 0, 1);
  blended = glm::angleAxis(std::atan2(f.x, f.z), glm::vec3(0, 1, 0));
  object().SetRotation(blended);
}

void BatsmanRunnerControl::RotateTowards2(glm::vec3 position) {
  const glm::vec3 d = position - object().position();
  // Directly above or below there is no heading, and atan2(0, 0) would swing him round to face +z.
  if (d.x == 0 && d.z == 0) return;
  object().SetRotation(glm::angleAxis(std::atan2(d.x, d.z), glm::vec3(0, 1, 0)));
}

// ---- Idle, on-crease and back-to-crease animations ----

void BatsmanRunnerControl::BackToCreaseAnim() {
  Clear("Idle");
  if (!InAnimationState("BackToCrease")) Fire("BackToCrease");
  Invoke("BackinCreaseToIdle", kBackToIdleSeconds);
}

void BatsmanRunnerControl::BackinCreaseToIdle() {
  const auto* pair = Pair();
  // The state change goes to the striker of the pair, while the animation trigger below goes to
  // this runner.
  BatsmanRunnerControl* striker = pair ? (*pair)[0] : this;
  // A striker who set off on a run since stepping back keeps running.
  if (striker && !Moving(striker->runnerState)) striker->ChangeRunnerState(State::rs_BatsmanIdle);
  if (InAnimationState("BackToCrease")) Fire("Idle");
}

void BatsmanRunnerControl::GoToOnCreaseAnim() {
  Clear("Idle");
  if (!InAnimationState("OnCrease")) Fire("OnCrease");
}

void BatsmanRunnerControl::ForceSetIdleAnim() {
  Clear("OnCrease");
  const CameraManager* cameras = CameraManager::Instance();
  const bool sideCam = cameras && cameras->currentCameraStyle == CameraManager::CameraStyle::c_BatsmanSideCam;
  if (!InAnimationState("Idle") && !sideCam) {
    Clear("IdleAfterShotPlay");
    Fire("Idle");
  }
  // Written directly, so oldState, the target and the run slider stay as they were, unlike with
  // ChangeRunnerState.
  runnerState = State::rs_BatsmanIdle;
}

void BatsmanRunnerControl::ForceSetRunnerIdle() {
  if (!InAnimationState("RunnerIdle")) Fire("RunnerIdle");
  runnerState = State::rs_RunnerIdle;
}

void BatsmanRunnerControl::ResetRunningTrigger() {
  for (const char* trigger : {"RunnerIdle", "ReachCrease", "WalkBack", "TakeRun"}) Clear(trigger);
}

void BatsmanRunnerControl::ResetAllTriggers() {
  ResetRunningTrigger();
  for (const char* trigger : {"Idle", "OnCrease", "BackToCrease"}) Clear(trigger);
}

void BatsmanRunnerControl::Fire(const char* trigger) const {
  // Trigger names double as animation state names. Skipping one whose state is already playing
  // keeps it from staying set and replaying the clip later.
  if (!animator || !animator->controller() || InAnimationState(trigger)) return;
  animator->speed = 1;
  animator->SetTrigger(trigger);
}

void BatsmanRunnerControl::Clear(const char* trigger) const {
  if (animator && animator->controller()) animator->ResetTrigger(trigger);
}

bool BatsmanRunnerControl::InAnimationState(const char* state) const {
  return animator && animator->IsInState(state);
}
