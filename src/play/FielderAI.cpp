/*
 * Takes a fielder from an order to the end of the play. The GoTo methods set his targets and mode
 * through SwitchMode, and OnPhysicsStep runs the logic of that mode. A chase or a wait leads to
 * GoToCollect_A or GoToCatch, which start a timed routine, and ThrowOrCelebrate settles the ball
 * as thrown or caught. Fielders share the ball's state through Controller and the active fielder,
 * the chaser count and the multiplayer word through FielderManager.
 */
#include "play/FielderAI.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "data/PlayerCharacteristics.h"
#include "match/Controller.h"
#include "match/PerBallData.h"
#include "multiplayer/PF_NetworkController.h"
#include "multiplayer/RTM_MatchSynchronizer.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "play/BatsmanCharacteristics.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingAnimationKeys.h"
#include "play/BattingShotSelection.h"
#include "play/FielderManager.h"
#include "play/WicketKeeperControl.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/PF_SoundManager.h"

namespace {
// A ball lower than this is within his reach on the ground or at the waist.
constexpr float kReachHeight = 2.25f;
// Ground distance at which he counts as being at his target. A physics step longer than twice this
// could carry him across the circle without ever stopping in it.
constexpr float kPointReached = 0.4f;
// Above this ball speed he collects from where he stands at his target instead of running at the
// ball.
constexpr float kFastBall = 15.0f;
constexpr float kSameDirectionDegrees = 40.0f;

constexpr const char* kClearedTriggers[] = {"Idle",      "Wait",      "Run",         "Walk",        "Catch_Low",
                                            "Catch_Mid", "Catch_High", "Collect_Low", "Collect_Mid", "Collect_High"};

platform::SceneObject* StrikerModel() {
  const BattingShotSelection* pair = Controller::BattingPair();
  const BatsmanRunnerControl* striker = pair ? pair->brControl : nullptr;
  return striker && striker->shotAnimator ? &striker->shotAnimator->object() : nullptr;
}

std::shared_ptr<PF_Player> StrikerPlayer() {
  const BattingShotSelection* pair = Controller::BattingPair();
  const BatsmanRunnerControl* striker = pair ? pair->brControl : nullptr;
  return striker && striker->batsmanCharacteristics ? striker->batsmanCharacteristics->batsmanPlayerData : nullptr;
}

PerBallData* CurrentBall() {
  MatchController* match = MatchController::Instance();
  return match ? match->CurrentBallDataStats.get() : nullptr;
}

void SetBallState(Controller::BallState state) {
  if (Controller* controller = Controller::Instance()) controller->ChangeBallState(state);
}

bool BouncedThisPlay() {
  const Controller* controller = Controller::Instance();
  // With no controller the ball counts as not bounced, which makes CollectOrCatch choose the
  // catch.
  return controller && controller->bouncedThisPlay;
}
}  // namespace

const char* FielderAI::HeightName(BallHeight height) {
  switch (height) {
    case BallHeight::Low:
      return "Low";
    case BallHeight::Mid:
      return "Mid";
    case BallHeight::High:
      return "High";
  }
  return "Low";
}

void FielderAI::RegisterMethods(platform::MethodTable& table) const {
  // GoToWalkAndStop schedules this method by its name, and SwitchMode and ResetPosition cancel it
  // by the same name, so the strings have to agree.
  table.Add("GoToIdle", &FielderAI::GoToIdle);
  table.Add("GoToCollect", &FielderAI::GoToCollect);
  table.Add("CelebrateIfNotCelebrating", &FielderAI::CelebrateIfNotCelebrating);
}

void FielderAI::OnStart() {
  runSpeed = kRunSpeed;
  defaultPosition = object().position();
  FaceStriker();
  if (ballRenderer) ballRenderer->SetActive(false);
  // runSpeed is the distance covered in one physics step; dividing by the step's length gives
  // units per second, comparable with the ball's speed. For example, 0.1 a step at 0.02 s is 5 a
  // second.
  fielderVelocity = runSpeed / runtime().fixedDeltaTime();
  if (!MyCharacteristics) MyCharacteristics = object().GetComponentInChildren<PlayerCharacteristics>(true);
  if (!animator) animator = object().GetComponentInChildren<platform::Animator>(true);
}

// ---- orders ----

void FielderAI::GoToChase(glm::vec3 targetPos, float dropTime, platform::SceneObject* ball,
                          platform::SceneObject* ballGhost, bool catchable) {
  // A live chase writes its verdict into the replay record. A replay ignores the argument and
  // reads the record instead, so that it ends the way the live ball did.
  isCatch = catchable;
  if (ActionReplayManager* replay = ActionReplayManager::instance()) {
    if (replay->isInReplayMode)
      isCatch = replay->field_Parameters.isCatchBool;
    else
      replay->field_Parameters.isCatchBool = catchable;
  }
  interceptPoint = targetPosition = targetPos;
  // The extra 0.2 keeps the first InterceptPointPassed test from firing too early: a ball 10 away
  // starts at 10.2, and a first reading of 10 still counts as approaching.
  iDist = (ball ? glm::distance(ball->position(), targetPos) : 0.0f) + 0.2f;
  interceptPassed = false;
  drop_Time = dropTime;
  targetBall = ball;
  // A null ghost leaves the earlier one in use.
  if (ballGhost) targetBallGhost = ballGhost;
  SwitchMode(FielderMode::fm_Chase);
  PlayIfNotIn("Run");
}

void FielderAI::GoToWaitForBall(platform::SceneObject* ball, platform::SceneObject* ballGhost) {
  if (ball) targetBall = ball;
  if (ballGhost) targetBallGhost = ballGhost;
  // Both targets are needed for the estimate below; if one is missing, his mode stays as it was.
  if (!targetBall || !targetBallGhost) return;
  SwitchMode(FielderMode::fm_WaitForBall);
  const glm::vec3 estimate = GetNonCatchTimeDifference_Height_FrameSpeed();
  // Only a negative look-ahead lead gives a negative estimate: he collects at once.
  StartRoutine(DelayedCollect(std::max(estimate.x, 0.0f), 1.0f, estimate.y));
}

void FielderAI::GoToChaseBall(platform::SceneObject* ball, platform::SceneObject* ballGhost) {
  // Null arguments keep the present targets, which is how ChaseLogic turns a run to a point into a
  // run after the ball.
  if (ball) targetBall = ball;
  if (ballGhost) targetBallGhost = ballGhost;
  SwitchMode(FielderMode::fm_ChaseBall);
  PlayIfNotIn("Run");
}

void FielderAI::GoToIdle() {
  // A latched trigger such as Run would otherwise pull him out of idle again.
  ClearFielderTriggers();
  targetPosition = glm::vec3(0.0f);
  targetBall.reset();
  SwitchMode(FielderMode::fm_Idle);
  PlayIfNotIn("Idle");
}

void FielderAI::GoToWalkAndStop() {
  targetBall.reset();
  // A repeated order must not queue a second GoToIdle, but it has still dropped the ball above.
  if (fielderMode == FielderMode::fm_WalkToStop) return;
  // Standing idle already, he has nowhere to walk to.
  if (InState("Idle")) {
    if (fielderMode != FielderMode::fm_Idle) GoToIdle();
    return;
  }
  SwitchMode(FielderMode::fm_WalkToStop);
  // The slow speeds have to follow SwitchMode, which resets both runSpeed and the animator to
  // their normal values.
  runSpeed = kWalkToStopSpeed;
  if (animator) animator->speed = 0.5f;
  // If a new order arrives before the time is up, SwitchMode cancels this call, so it cannot stop
  // him in the middle of the next chase.
  Invoke("GoToIdle", kWalkToStopSeconds);
}

void FielderAI::ResetPosition() {
  object().SetPosition(defaultPosition);
  FaceStriker();
  if (ballRenderer) ballRenderer->SetActive(false);
  minBallDis = 0.5f;
  // Routines and the pending idle belong to the last ball and must not act on the next one. The
  // two flags have to go with them: left set, movedOnToCollectFromWait would keep WaitForBallLogic
  // from starting a collect, and inDelayedCatch would keep GoToCatch from starting its routine.
  StopAllRoutines();
  CancelInvoke("GoToIdle");
  movedOnToCollectFromWait = false;
  inDelayedCatch = false;
}

void FielderAI::AssignIntercept(glm::vec3 i, glm::vec3 initP) {
  interceptPoint = i;
  interceptPassed = false;
  // InterceptPointPassed measures from the ball, so initP has to be the ball's position at this
  // moment; the 0.2 is the same margin as in GoToChase.
  iDist = glm::distance(initP, i) + 0.2f;
}

void FielderAI::SetIdleAnimationStateOfCurrentFielder() {
  if (animator) animator->SetBool("FielderReadyToCatch", isInsideRing);
}

void FielderAI::SetStraightIdleAnimationStateOfCurrentFielder() {
  if (animator) animator->SetBool("FielderReadyToCatch", false);
}

void FielderAI::RotateTowards(glm::vec3 position) {
  const glm::vec3 flat(position.x - object().position().x, 0.0f, position.z - object().position().z);
  // Directly above or below him there is no heading to take, so he keeps the one he has. Otherwise
  // the turn is immediate and level.
  if (glm::length(flat) <= 0.0f) return;
  object().SetRotation(glm::angleAxis(std::atan2(flat.x, flat.z), glm::vec3(0, 1, 0)));
}

float FielderAI::VectorDistanceXZ(glm::vec3 a, glm::vec3 b) {
  // Height is left out, so callers that must rule out a ball over his head test its y separately.
  return glm::distance(glm::vec3(a.x, 0.0f, a.z), glm::vec3(b.x, 0.0f, b.z));
}

void FielderAI::ClearFielderTriggers() {
  if (!animator) return;
  for (const char* trigger : kClearedTriggers) animator->ResetTrigger(trigger);
}

void FielderAI::BallReachedHandsOfFielder() {
  if (FielderManager* field = FielderManager::Instance()) field->isBallInHandOfFielder = true;
}

void FielderAI::CelebrateIfNotCelebrating() {
  if (InState("Celebrate")) return;
  ClearFielderTriggers();
  PlayIfNotIn("Celebrate");
}

bool FielderAI::BallSettled() {
  const Controller* controller = Controller::Instance();
  if (!controller) return false;
  using State = Controller::BallState;
  // In these states the play already has its result. ThrowOrCelebrate then does nothing, which
  // keeps one ball from giving two wickets or two throws.
  switch (controller->ballState) {
    case State::bs_Boundary:
    case State::bs_Caught:
    case State::bs_Thrown:
    case State::bs_Collected:
    case State::bs_BallDead:
      return true;
    default:
      return false;
  }
}

bool FielderAI::AwaitsTheBattingPhonesWord() {
  FielderManager* field = FielderManager::Instance();
  // The wait applies to the bowling side of a live multiplayer match, and until the word has come;
  // in other cases he decides at once.
  if (!field || field->mp_FielderCallReceived || !PF_NetworkController::MultiplayerBowling() ||
      ActionReplayManager::Running())
    return false;
  // Further calls by the same fielder keep waiting without starting another timer.
  if (field->currentActiveFielder_mp != this) {
    field->currentActiveFielder_mp = this;
    StartRoutine(FieldOnHisOwnSight());
  }
  return true;
}

// A word lost with the connection must not hold the ball for ever.
platform::Routine FielderAI::FieldOnHisOwnSight() {
  co_await platform::Wait::RealSeconds(kWordWaitSeconds);
  FielderManager* field = FielderManager::Instance();
  // If another fielder has taken over the wait, or the entry has been cleared, this timer has
  // nothing left to do.
  if (!field || field->currentActiveFielder_mp != this) co_return;
  platform::Log::Warning("fielder: no word from the batting phone after {} s; he fields on his own sight",
                         kWordWaitSeconds);
  field->currentActiveFielder_mp = nullptr;
  // Has to be set before the call below, which would otherwise find no word received and begin a
  // new wait.
  field->mp_FielderCallReceived = true;
  ThrowOrCelebrate();
}

void FielderAI::ThrowOrCelebrate() {
  if (ActionReplayManager::Skipped() || BallSettled()) return;
  // Whether the ball bounced before his hands is the batting phone's to say: he waits for its word.
  if (AwaitsTheBattingPhonesWord()) return;
  if (FielderManager* field = FielderManager::Instance()) field->currentActiveFielder = this;
  if (const WicketKeeperControl* keeper = WicketKeeperControl::Instance()) RotateTowards(keeper->object().position());
  MatchController* match = MatchController::Instance();
  PerBallData* current = CurrentBall();
  const bool noBall = current && current->ball == MatchController::BallType::noBall;
  const bool freeHit = match && match->NextBallFreeHit;
  // A catch needs a ball that has not bounced, is not a no-ball and is not a free hit. A ball
  // taken straight from the bat on a free hit is therefore thrown in.
  throwOrCelebrate = BouncedThisPlay() || noBall || freeHit ? "Throw" : "Celebrate";
  const std::shared_ptr<PF_Player> me = MyCharacteristics ? MyCharacteristics->player : nullptr;
  if (current) current->FielderInvolved = me;
  ClearFielderTriggers();
  if (animator) {
    animator->speed = 1;
    animator->SetTrigger(throwOrCelebrate);
  }
  ActionReplayManager* replay = ActionReplayManager::instance();
  if (throwOrCelebrate == "Celebrate") {
    // Once the state is set, BallSettled is true, and a second call for the same ball returns at
    // the top.
    SetBallState(Controller::BallState::bs_Caught);
    if (replay && replay->isReplaysEnabled && !replay->isInReplayMode) replay->Save_RunParameters_Replay();
    if (match) match->Out(MatchController::WicketType::CatchOut, StrikerPlayer(), me);
  } else {
    SetBallState(Controller::BallState::bs_Thrown);
    // Roughly half of the throws bring a word of praise from the commentary.
    if (platform::Random::Range(0, 50) <= 24)
      if (PF_SoundManager* sound = PF_SoundManager::GetInstance())
        sound->PlayCommentarySequence(PF_SoundManager::CommentarySequenceTypes::c_GoodFielding);
  }
  const PF_NetworkController* network = PF_NetworkController::Instance();
  // The batting phone sends the word that the bowling phone's fielder waits for in
  // AwaitsTheBattingPhonesWord. A replay sends none, as its ball was decided live.
  if (network && network->IsMultiplayerAndBatting() && !ActionReplayManager::Running())
    if (RTM_MatchSynchronizer* sync = RTM_MatchSynchronizer::Instance()) sync->CallFielderHasFielded();
}

// ---- the physics step ----

void FielderAI::SwitchMode(FielderMode mode) {
  // The pending idle belongs to the walk to a stop.
  if (fielderMode == FielderMode::fm_WalkToStop && mode != FielderMode::fm_WalkToStop) CancelInvoke("GoToIdle");
  fielderMode = mode;
  // Both speeds return to normal on each change of mode, so an order that wants others has to set
  // them afterwards.
  if (animator) animator->speed = 1;
  runSpeed = kRunSpeed;
  // Going idle counts too: whichever fielder changed mode last is the manager's active one.
  if (FielderManager* field = FielderManager::Instance()) field->currentActiveFielder = this;
}

bool FielderAI::SameDirection(const platform::SceneObject* target, const platform::SceneObject* self) {
  return self && SameDirection(target, self, self->forward());
}

bool FielderAI::SameDirection(const platform::SceneObject* target, const platform::SceneObject* self,
                              glm::vec3 direction) {
  if (!target || !self) return false;
  const glm::vec3 to = target->position() - self->position();
  const float lengths = glm::length(to) * glm::length(direction);
  // A target at his own position, or a direction of zero length such as a resting ball's velocity,
  // has no angle and counts as not the same.
  if (lengths <= 0.0f) return false;
  // Rounding can push the cosine just past 1, where acos gives no number.
  const float cosine = std::clamp(glm::dot(to, direction) / lengths, -1.0f, 1.0f);
  // Facing along z, a target 1 to the side and 2 ahead lies at about 27 degrees and passes; one 2
  // to the side and 1 ahead lies at about 63 and fails.
  return glm::degrees(std::acos(cosine)) < kSameDirectionDegrees;
}

// Compares the ball's distance to the intercept point with that of the previous call: 10, 9.5, 9
// is approaching, and the first reading that does not shrink reports a pass. Since iDist is
// overwritten here, it must be called once per physics step; a second call would compare the
// distance with itself and report a pass. A ball at rest reports one as well.
bool FielderAI::InterceptPointPassed() {
  const platform::SceneObject* ball = targetBall.get();
  if (!ball) return false;
  const float d = glm::distance(ball->position(), interceptPoint);
  const bool passed = d >= iDist;
  iDist = d;
  return passed;
}

void FielderAI::OnPhysicsStep() {
  const platform::SceneObject* ball = targetBall.get();
  // The reach is worked out again each step before the mode logic reads it. It is 0.5 by default;
  // for an active ball outside the cone in front of him it grows with speed, as a fast ball covers
  // more ground per step: 0.35 at speed 3, 1.25 at speed 30.
  minBallDis = 0.5f;
  if (ball && ball->activeInHierarchy() && Body(*ball) && !SameDirection(ball, &object()))
    minBallDis = Speed(ball) / 30.0f + 0.25f;
  interceptPassed = InterceptPointPassed();
  switch (fielderMode) {
    case FielderMode::fm_Chase:
      ChaseLogic();
      return;
    case FielderMode::fm_ChaseBall:
      ChaseLogicBall();
      return;
    case FielderMode::fm_WaitForBall:
      WaitForBallLogic();
      return;
    case FielderMode::fm_Catch:
      CatchBallLogic();
      return;
    case FielderMode::fm_WalkToStop:
      WalkAndStopLogic();
      return;
    default:
      return;
  }
}

void FielderAI::MoveForward() {
  // No frame time is applied, because runSpeed is already the distance for one physics step;
  // calling this from a frame update would tie his pace to the frame rate.
  object().SetPosition(object().position() + object().forward() * runSpeed);
}

void FielderAI::ChaseLogic() {
  platform::SceneObject* ball = targetBall.get();
  const platform::SceneObject* ghost = targetBallGhost.get();
  const glm::vec3 at = object().position();
  if (VectorDistanceXZ(at, targetPosition) > kPointReached) {
    if (ghost && VectorDistanceXZ(ghost->position(), at) < 0.5f && ghost->position().y < kReachHeight)
      GoToCollect_A(SameDirection(ball, &object(), Velocity(ball)));
    // A ball slower than a quarter of his own running speed, and nearer than the target point, is
    // not going to reach that point soon, so he goes for the ball itself. If he runs at 8, that
    // means a ball below 2.
    if (ball && Speed(ball) < fielderVelocity * 0.25f &&
        glm::distance(ball->position(), at) < glm::distance(targetPosition, at)) {
      GoToChaseBall();
      return;
    }
    RotateTowards(targetPosition);
    MoveForward();
    return;
  }
  if (!ball) {
    GoToIdle();
    return;
  }
  // Tested before the catch: once the ball has gone past the point, there is nothing left to catch
  // there.
  if (interceptPassed) {
    GoToChaseBall();
    // ThinChasers reads this count, so he has to be included before it runs.
    if (FielderManager* field = FielderManager::Instance()) ++field->fieldersChasingBall;
    ThinChasers();
    return;
  }
  if (isCatch) {
    GoToCatch(0);
    return;
  }
  const float toBall = VectorDistanceXZ(ball->position(), at);
  if (toBall <= minBallDis) {
    GoToCollect_A(false);
    return;
  }
  if (!ghost) return;
  // Near means closer to him than to its ghost, within 1.5 on the ground and below reach height.
  const bool near = toBall < VectorDistanceXZ(ball->position(), ghost->position()) && toBall < 1.5f &&
                    ball->position().y < kReachHeight;
  // A ball near him, or too fast to run at, is taken where he stands.
  if (near || Speed(ball) > kFastBall) {
    GoToCollect_A(false);
    return;
  }
  GoToChaseBall();
}

void FielderAI::ThinChasers() {
  FielderManager* field = FielderManager::Instance();
  if (!field) return;
  const std::vector<FielderAI*> chasers = field->activeFielders;
  // A missing entry anywhere in the list calls the thinning off, since the comparisons below use
  // the entries unchecked.
  for (const FielderAI* chaser : chasers)
    if (!chaser) return;
  const int chasing = field->fieldersChasingBall;
  // With two on the chase, the first two in the list are compared and the one with the larger
  // iDist stops: of 3 and 5 the second walks. When equal, the first does.
  if ((chasers.size() == 2 || chasers.size() == 3) && chasing == 2) {
    (chasers[1]->iDist > chasers[0]->iDist ? chasers[1] : chasers[0])->GoToWalkAndStop();
    return;
  }
  if (chasers.size() != 3 || chasing != 3) return;
  for (std::size_t keep = 0; keep < 3; ++keep) {
    const float d = chasers[keep]->iDist;
    // The comparison is strict, so the nearest has to be nearer than both others. With 2, 4 and 5
    // the first keeps running and the rest stop; with 2, 2 and 5 no one is picked and all three
    // run on.
    const bool smallest = d < chasers[(keep + 1) % 3]->iDist && d < chasers[(keep + 2) % 3]->iDist;
    if (!smallest) continue;
    for (std::size_t i = 0; i < 3; ++i)
      if (i != keep) chasers[i]->GoToWalkAndStop();
    return;
  }
}

void FielderAI::ChaseLogicBall() {
  platform::SceneObject* ball = targetBall.get();
  const platform::SceneObject* ghost = targetBallGhost.get();
  if (!ball || !ghost) {
    GoToIdle();
    return;
  }
  const glm::vec3 at = object().position();
  if (VectorDistanceXZ(ghost->position(), at) < 0.5f && ghost->position().y < kReachHeight) {
    // The angle is taken between the ball's velocity and the line from him to the ball. A small
    // angle means the ball is running away from him, and then it is stopped at his feet; a ball
    // coming towards him is left to arrive.
    GoToCollect_A(SameDirection(ball, &object(), Velocity(ball)));
    return;
  }
  // Catches the case where the ghost is elsewhere but the ball itself is at his feet: it is
  // stopped whichever way it moves.
  if (VectorDistanceXZ(ball->position(), at) < 0.25f && ball->position().y < 1.4f) {
    GoToCollect_A(true);
    return;
  }
  // The aim is renewed each step, so he follows a ball that changes direction.
  RotateTowards(ball->position());
  MoveForward();
}

void FielderAI::WaitForBallLogic() {
  platform::SceneObject* ball = targetBall.get();
  const platform::SceneObject* ghost = targetBallGhost.get();
  if (!ball || !ghost) return;
  const glm::vec3 at = object().position();
  if (!movedOnToCollectFromWait && VectorDistanceXZ(ghost->position(), at) < minBallDis) {
    // GoToCollect_A keeps him in fm_WaitForBall, so this logic runs again on the next step;
    // setting the flag first lets a wait start its collect or catch once.
    movedOnToCollectFromWait = true;
    CollectOrCatch();
  }
  if (ball->activeInHierarchy() && VectorDistanceXZ(ball->position(), at) < minBallDis) {
    HoldBall(*ball);
    // The ball can arrive without the ghost having come within reach, and then the ball itself
    // starts the collect.
    if (!movedOnToCollectFromWait) {
      movedOnToCollectFromWait = true;
      CollectOrCatch();
    }
  }
}

void FielderAI::CollectOrCatch() {
  if (BouncedThisPlay())
    GoToCollect_A(false);
  else
    GoToCatch(0);
}

void FielderAI::CatchBallLogic() {
  platform::SceneObject* ball = targetBall.get();
  if (!ball || !targetBallGhost) return;
  // This step just takes the ball out of play when it reaches him; the end of the catch is left to
  // the DelayedCatch routine.
  if (VectorDistanceXZ(ball->position(), object().position()) < minBallDis) HoldBall(*ball);
}

void FielderAI::WalkAndStopLogic() {
  MoveForward();
}

void FielderAI::StopBall(platform::SceneObject& ball) const {
  if (platform::Rigidbody* body = Body(ball)) body->SetVelocity(glm::vec3(0.0f));
  const glm::vec3 at = object().position();
  // The ball is moved onto him along the ground but keeps its height.
  ball.SetPosition(glm::vec3(at.x, ball.position().y, at.z));
}

void FielderAI::HoldBall(platform::SceneObject& ball) const {
  // Stopped before it is hidden, so it carries no old velocity when it is shown again.
  StopBall(ball);
  ball.SetActive(false);
}

// ---- collect and catch ----

bool FielderAI::IgnoredInReplay() const {
  const PerBallData* current = CurrentBall();
  // In the replay of a four or a six the ball has to reach the boundary again, so a fielder in its
  // way neither collects nor catches it.
  return ActionReplayManager::ReplayPlaying() && current && (current->isFour || current->isSix);
}

void FielderAI::GoToCollect_A(bool stopBall) {
  if (IgnoredInReplay()) return;
  FaceStriker();
  // From here the ball is his; the others are called off so that two fielders do not go for it.
  if (FielderManager* field = FielderManager::Instance()) field->DeActivateOtherFielders(this);
  platform::SceneObject* ball = targetBall.get();
  if (!ball || !targetBallGhost) return;
  if (stopBall) StopBall(*ball);
  // In this mode WaitForBallLogic keeps running beside the routine and takes the ball when it
  // comes within reach.
  SwitchMode(FielderMode::fm_WaitForBall);
  const CollectTiming timing = CollectTimingNow();
  StartRoutine(DelayedCollectABC(timing.wait, timing.speed, targetBallGhost->position().y));
}

void FielderAI::GoToCatch(float) {
  if (IgnoredInReplay()) return;
  if (FielderManager* field = FielderManager::Instance()) field->DeActivateOtherFielders(this);
  FaceStriker();
  SwitchMode(FielderMode::fm_Catch);
  const glm::vec3 t = GetTimeDifference_FrameTime_RealTime(static_cast<int>(GetBallHeight(0)));
  float wait = t.x, speed = 1;
  // A negative x means there is not enough time left: he starts at once and plays the catch
  // faster. With y at 1.2 and z at 0.8 the speed is 1.5; otherwise he waits x and plays at normal
  // speed.
  if (t.x < 0) {
    wait = 0;
    speed = t.y / t.z;
  }
  if (wait > 0) PlayIfNotIn("Wait");
  // A catch already under way is left to finish, as a second routine would play it twice.
  if (!inDelayedCatch) StartRoutine(DelayedCatch(wait, speed));
}

// ---- small helpers ----

bool FielderAI::InState(std::string_view state) const {
  if (!animator) return false;
  const std::string& now = animator->CurrentStateName();
  // Accepts the state itself or a variant with something after an underscore: Idle matches Idle
  // and Idle_2, but not Idle_ or IdleLong.
  return now == state || (now.size() > state.size() + 1 && now.starts_with(state) && now[state.size()] == '_');
}

void FielderAI::PlayIfNotIn(std::string_view state) {
  // Setting the trigger of a state he is already in would leave it latched and could replay the
  // state later; his animation speed is not touched in that case either.
  if (!animator || InState(state)) return;
  animator->speed = 1;
  animator->SetTrigger(state);
}

void FielderAI::FaceStriker() {
  // Without a striker he keeps the way he is facing.
  if (const platform::SceneObject* striker = StrikerModel()) RotateTowards(striker->position());
}

void FielderAI::MarkFielderInvolved() const {
  // Replaces whoever was noted before, with null if he has no characteristics.
  if (PerBallData* current = CurrentBall()) current->FielderInvolved = MyCharacteristics ? MyCharacteristics->player : nullptr;
}
