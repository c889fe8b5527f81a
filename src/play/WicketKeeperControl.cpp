#include "play/WicketKeeperControl.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "data/PF_Player.h"
#include "data/PlayerCharacteristics.h"
#include "match/Ball.h"
#include "match/Controller.h"
#include "data/CurrentMatchTeam.h"
#include "match/MatchController.h"
#include "match/ThrowBall.h"
#include "match/WicketsManager.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CharacterMover.h"
#include "presentation/ActionReplayManager.h"

namespace {

constexpr const char* kResetTriggers[] = {"wk_MoveLeft", "wk_MoveRight", "wk_SitIdle", "wk_StandWait", "wk_Walk",
                                          "wk_Run"};

float Sign(float v) {
  return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f);
}

float StepSeconds() {
  return platform::Runtime::kFixedDeltaTime;
}

float Yaw(glm::vec3 direction) {
  return std::atan2(direction.x, direction.z);
}

glm::quat YawRotation(float yaw) {
  return glm::angleAxis(yaw, glm::vec3(0, 1, 0));
}

void SkipReceivingThrow() {
  if (ActionReplayManager* replay = ActionReplayManager::instance()) replay->isNotAllowToRecieveThrow = false;
}

}  // namespace

const char* WicketKeeperControl::StyleName(KeepingCollectStyle style) {
  switch (style) {
    case KeepingCollectStyle::Low:
      return "Low";
    case KeepingCollectStyle::Mid:
      return "Mid";
    case KeepingCollectStyle::High:
      return "High";
    case KeepingCollectStyle::Jump:
      return "Jump";
  }
  return "Low";
}

std::string WicketKeeperControl::CollectTrigger(KeepingCollectStyle style) {
  return std::string("wk_Collect") + StyleName(style);
}

void WicketKeeperControl::OnCreate() {
  ClaimInstance();
  if (!characterController) characterController = GetComponent<platform::CharacterMover>();
}

void WicketKeeperControl::EnableKeeper() {
  if (platform::SceneObject* holder = keeperAnimator ? keeperAnimator->object().parent() : nullptr) {
    holder->SetActive(true);
    return;
  }
  object().SetActive(true);
}

void WicketKeeperControl::DisableKeeper() {
  if (platform::SceneObject* holder = keeperAnimator ? keeperAnimator->object().parent() : nullptr) {
    holder->SetActive(false);
    return;
  }
  object().SetActive(false);
}

platform::SceneObject* WicketKeeperControl::SpotForCurrentBowler() const {
  const Controller* controller = Controller::Instance();
  const PF_Player* bowler = controller ? controller->currentBowlerPlayerData.get() : nullptr;
  if (!bowler) return nullptr;
  const int type = static_cast<int>(bowler->playerBowlingData.bowlerType);
  if (type < 0 || type >= static_cast<int>(keeperPositions.size())) return nullptr;
  return keeperPositions[static_cast<std::size_t>(type)];
}

void WicketKeeperControl::ResetKeeper() {
  closestBallPos = -1;
  if (const platform::SceneObject* spot = SpotForCurrentBowler()) object().SetPosition(spot->position());
}

void WicketKeeperControl::PlayIfNotIn(const std::string& state) {
  if (!keeperAnimator || keeperAnimator->IsInState(state)) return;
  keeperAnimator->speed = 1;
  keeperAnimator->SetTrigger(state);
}

void WicketKeeperControl::ResetKeeperTriggers() {
  if (!keeperAnimator) return;
  for (const char* trigger : kResetTriggers) keeperAnimator->ResetTrigger(trigger);
  keeperAnimator->ResetTrigger(CollectTrigger(keepingStyle));
}

void WicketKeeperControl::ActivateKeeper() {
  ++activations;
  const Controller* controller = Controller::Instance();
  Ball* delivered = controller ? controller->ball : nullptr;
  if (!delivered || delivered->ballPath.empty()) return;
  ball = delivered;
  const std::vector<glm::vec3>& path = delivered->ballPath;
  const int last = std::min(delivered->totalPointsOnPath, static_cast<int>(path.size())) - 1;
  const glm::vec3 at = object().position();
  int closest = std::clamp(delivered->maxPointsOnPath, 0, last);
  for (int i = closest; i <= last; ++i)
    if (std::abs(at.z - path[static_cast<std::size_t>(i)].z) <
        std::abs(at.z - path[static_cast<std::size_t>(closest)].z))
      closest = i;
  closestBallPos = closest;
  const glm::vec3 point = path[static_cast<std::size_t>(closest)];

  float best = 99;
  for (int k = 0; k < kStyles; ++k) {
    const float difference = std::abs(point.y - yHeightForStyle[static_cast<std::size_t>(k)]);
    if (difference >= best) continue;
    best = difference;
    keepingStyle = static_cast<KeepingCollectStyle>(k);
  }

  keeperMoveState = KeeperMoveStates::kms_LeftRight;
  dist = at.x - point.x;
  const float collectSteps = animFramesForStyle[static_cast<std::size_t>(keepingStyle)] / 60.0f / StepSeconds();
  // However late the ball, the shuffle takes at least one step: never a division by zero or a
  // step away from the line.
  const float steps = std::max(1.0f, static_cast<float>(closestBallPos - delivered->ballMovePoints) - collectSteps);
  deltaT = std::abs(dist / steps) * Sign(dist);
  if (keeperAnimator) keeperAnimator->speed = 1;
  ResetKeeperTriggers();
  if (keeperAnimator) keeperAnimator->SetTrigger(dist > 0 ? "wk_MoveLeft" : "wk_MoveRight");
  movDirInitial = glm::vec3(Sign(dist), 0, 0);
}

void WicketKeeperControl::KeeperMove() {
  const Ball* delivered = ball.get();
  if (!delivered || closestBallPos < 0 || closestBallPos >= static_cast<int>(delivered->ballPath.size())) {
    keeperMoveState = KeeperMoveStates::kms_None;
    return;
  }
  const float lineX = delivered->ballPath[static_cast<std::size_t>(closestBallPos)].x;
  glm::vec3 at = object().position();
  if ((at.x - lineX) * movDirInitial.x > 0) {
    at.x -= deltaT;
    object().SetPosition(at);
    return;
  }
  keeperMoveState = KeeperMoveStates::kms_None;
  at.x = lineX;
  object().SetPosition(at);
  // A ball sooner than the collect needs is met by playing the collect faster.
  const float ballSeconds = static_cast<float>(closestBallPos - delivered->ballMovePoints) * StepSeconds();
  const float animSeconds = animFramesForStyle[static_cast<std::size_t>(keepingStyle)] / 60.0f;
  collectSpeed_ = ballSeconds > 0 && ballSeconds < animSeconds
                      ? std::min(animSeconds / ballSeconds, kMaxCollectSpeed)
                      : 1.0f;
  if (keeperAnimator) keeperAnimator->speed = 1;
  ResetKeeperTriggers();
  if (!keeperAnimator) return;
  keeperAnimator->SetTrigger(CollectTrigger(keepingStyle));
  keeperAnimator->speed = collectSpeed_;
}

void WicketKeeperControl::MoveToWickets() {
  if (!runOutPosition) return;
  keeperMoveState = KeeperMoveStates::kms_GoToWicket;
  target = runOutPosition->position();
  if (keeperAnimator) keeperAnimator->speed = 1;
  ResetKeeperTriggers();
  if (keeperAnimator) keeperAnimator->SetTrigger("wk_Run");
  speed = kRunSpeed;
}

void WicketKeeperControl::KeeperWalk() {
  const platform::SceneObject* spot = SpotForCurrentBowler();
  if (!spot) {
    keeperMoveState = KeeperMoveStates::kms_None;
    return;
  }
  keeperMoveState = KeeperMoveStates::kms_BackToStart;
  target = spot->position();
  if (keeperAnimator) keeperAnimator->speed = 1;
  ResetKeeperTriggers();
  if (keeperAnimator) keeperAnimator->SetTrigger("wk_Walk");
  speed = kWalkSpeed;
}

void WicketKeeperControl::MoveToTarget() {
  const glm::vec3 to = target - object().position();
  const float length = glm::length(to);
  if (length <= 0) return;
  const glm::vec3 displacement = to / length * speed * StepSeconds();
  if (characterController && characterController->IsActiveAndEnabled()) {
    characterController->Move(displacement);
    return;
  }
  object().SetPosition(object().position() + displacement);
}

void WicketKeeperControl::RotateTowards(glm::vec3 position) {
  const glm::vec3 flat(position.x - object().position().x, 0.0f, position.z - object().position().z);
  if (glm::length(flat) < 0.1f) return;
  const glm::quat turned = glm::slerp(object().rotation(), YawRotation(Yaw(flat)), StepSeconds() * 10.0f);
  object().SetRotation(YawRotation(Yaw(turned * glm::vec3(0, 0, 1))));
}

void WicketKeeperControl::ArriveAtWickets() {
  keeperMoveState = KeeperMoveStates::kms_AtWickets;
  object().SetRotation(glm::quat(1, 0, 0, 0));
  ResetKeeperTriggers();
  if (keeperAnimator) keeperAnimator->SetTrigger("wk_StandWait");
  if (throwBallReceivedFlag) CollectThrowInternal(throwBallReceived.get());
}

void WicketKeeperControl::ArriveBackAtSpot() {
  keeperMoveState = KeeperMoveStates::kms_None;
  object().SetRotation(glm::quat(1, 0, 0, 0));
  ResetKeeper();
  ResetKeeperTriggers();
  if (keeperAnimator) keeperAnimator->SetTrigger("wk_SitIdle");
}

void WicketKeeperControl::OnPhysicsStep() {
  switch (keeperMoveState) {
    case KeeperMoveStates::kms_LeftRight:
      KeeperMove();
      return;
    case KeeperMoveStates::kms_GoToWicket:
    case KeeperMoveStates::kms_BackToStart:
      if (glm::distance(object().position(), target) > kArrivalDistance) {
        MoveToTarget();
        RotateTowards(target);
      } else if (keeperMoveState == KeeperMoveStates::kms_GoToWicket) {
        ArriveAtWickets();
      } else {
        ArriveBackAtSpot();
      }
      return;
    case KeeperMoveStates::kms_AtWickets: {
      if (const ThrowBall* thrown = throwBallReceived.get()) {
        RotateTowards(thrown->object().position());
        return;
      }
      const Controller* controller = Controller::Instance();
      const WicketsManager* stumps = controller ? controller->wicketManager : nullptr;
      if (stumps && stumps->wickets1.size() > 1 && stumps->wickets1[1]) RotateTowards(stumps->wickets1[1]->position());
      return;
    }
    case KeeperMoveStates::kms_None:
      return;
  }
}

void WicketKeeperControl::CollectThrowExternal(ThrowBall* tBall) {
  if (ActionReplayManager::Skipped()) {
    SkipReceivingThrow();
    return;
  }
  throwBallReceived = tBall;
  if (keeperMoveState == KeeperMoveStates::kms_AtWickets) {
    CollectThrowInternal(tBall);
    return;
  }
  throwBallReceivedFlag = true;
}

void WicketKeeperControl::CollectThrowInternal(ThrowBall* tBall) {
  if (ActionReplayManager::Skipped()) {
    SkipReceivingThrow();
    return;
  }
  throwBallReceivedFlag = false;
  const int left = tBall ? static_cast<int>(tBall->ballPath.size()) - tBall->ballMovePoints : 0;
  const float a = StepSeconds() * static_cast<float>(left);
  const float b = static_cast<float>(collectThrowFrame) / 60.0f;
  float wait = 0, animSpeed = 1;
  if (a > b)
    wait = a - b;
  else if (a > 0)
    animSpeed = b / a;
  StopRoutine(receiveRoutine_);
  receiveRoutine_ = StartRoutine(GoToReceiveThrow(wait, animSpeed));
}

platform::Routine WicketKeeperControl::GoToReceiveThrow(float wait, float animSpeed) {
  co_await platform::Wait::Seconds(wait);
  if (ActionReplayManager::Skipped()) {
    SkipReceivingThrow();
    co_return;
  }
  ResetKeeperTriggers();
  if (!keeperAnimator) co_return;
  keeperAnimator->speed = animSpeed;
  keeperAnimator->SetTrigger("wk_ReceiveThrow");
}

void WicketKeeperControl::SetKeeperPlayerCharacterstics() {
  const MatchController* match = MatchController::Get();
  const CurrentMatchTeam* fielding = match ? match->BowlingTeam().get() : nullptr;
  PlayerCharacteristics* looks = keeperAnimator ? keeperAnimator->GetComponent<PlayerCharacteristics>() : nullptr;
  if (!fielding || !looks) return;
  for (const std::shared_ptr<PF_Player>& player : fielding->Playing11) {
    if (!player || !player->isWicketKeeper) continue;
    looks->SetAllPlayerCharacteristics(player);
    return;
  }
}

void WicketKeeperControl::ThrowReceived() {
  throwBallReceived.reset();
  if (Controller* controller = Controller::Instance())
    controller->ChangeBallState(Controller::BallState::bs_Collected);
}

void WicketKeeperControl::StumpsCheckEvent() {}

void WicketKeeperControl::WicketsHitEvent() {}

bool WicketKeeperControl::CheckStumpOut() {
  return false;
}

void WicketKeeperControl::ForceStumpOut() {}

bool WicketKeeperControl::CheckRunOut() {
  return false;
}

void WicketKeeperControl::ForceRunOut() {}

void WicketKeeperControl::MP_CheckStumpOut(bool) {}

void WicketKeeperControl::MP_CheckRunOut(bool, int) {}

BatsmanRunnerControl* WicketKeeperControl::RunnerAtKeepersEnd() const {
  return nullptr;
}
