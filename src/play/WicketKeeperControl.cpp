/*
 * Moves the wicket-keeper through a ball as a small state machine that OnPhysicsStep advances once
 * per physics step. ActivateKeeper picks the meeting point and collect style from the ball's path,
 * and KeeperMove then shuffles him into line and times the collect. HeadFor starts the run to the
 * stumps or the walk back, and the two arrival methods end them. A throw is held in
 * throwBallReceived until he stands at the stumps, where a routine times the catch. Times come
 * from counting path points, one per physics step, against animation frames at 60 a second.
 */
#include "play/WicketKeeperControl.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "data/CurrentMatchTeam.h"
#include "data/PF_Player.h"
#include "data/PlayerCharacteristics.h"
#include "hud/GUIManager.h"
#include "hud/ScreenParts.h"
#include "match/Ball.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "match/ThrowBall.h"
#include "match/WicketsManager.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CharacterMover.h"
#include "platform/ui/Button.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingShotSelection.h"
#include "presentation/ActionReplayManager.h"

namespace {

constexpr const char* kResetTriggers[] = {"wk_MoveLeft",  "wk_MoveRight", "wk_SitIdle",
                                          "wk_StandWait", "wk_Walk",      "wk_Run"};

// Zero gives zero, and KeeperMove relies on it: with no sideways distance movDirInitial is zero
// and he counts as in line at once.
float Sign(float v) {
  return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f);
}

float StepSeconds() {
  return platform::Runtime::kFixedDeltaTime;
}

// Angle about the vertical axis measured from +z, so +x gives a quarter turn; YawRotation turns +z
// back to that direction.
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
  // A mover assigned in the scene is kept; the lookup only fills an empty field.
  if (!characterController) characterController = GetComponent<platform::CharacterMover>();
}

void WicketKeeperControl::EnableKeeper() {
  ShowKeeper(true);
}

void WicketKeeperControl::DisableKeeper() {
  ShowKeeper(false);
}

// The object holding his model; without a model, his own.
void WicketKeeperControl::ShowKeeper(bool show) {
  platform::SceneObject* holder = keeperAnimator ? keeperAnimator->object().parent() : nullptr;
  (holder ? *holder : object()).SetActive(show);
}

platform::SceneObject* WicketKeeperControl::SpotForCurrentBowler() const {
  const Controller* controller = Controller::Instance();
  const PF_Player* bowler = controller ? controller->currentBowlerPlayerData.get() : nullptr;
  if (!bowler) return nullptr;
  const int type = static_cast<int>(bowler->playerBowlingData.bowlerType);
  // A type beyond the list of spots gives nullptr, which callers take as having nowhere to go.
  if (type < 0 || type >= static_cast<int>(keeperPositions.size())) return nullptr;
  return keeperPositions[static_cast<std::size_t>(type)];
}

void WicketKeeperControl::ResetKeeper() {
  // With -1 here KeeperMove drops out of the shuffle, so an index from the last ball is not used
  // on a new path.
  closestBallPos = -1;
  if (const platform::SceneObject* spot = SpotForCurrentBowler()) object().SetPosition(spot->position());
}

// The trigger and the state it leads to must share one name. When he is already in that state, the
// speed is left alone too.
void WicketKeeperControl::PlayIfNotIn(const std::string& state) {
  if (!keeperAnimator || keeperAnimator->IsInState(state)) return;
  keeperAnimator->speed = 1;
  keeperAnimator->SetTrigger(state);
}

void WicketKeeperControl::ResetKeeperTriggers() {
  if (!keeperAnimator) return;
  for (const char* trigger : kResetTriggers) keeperAnimator->ResetTrigger(trigger);
  // Every style's collect, so that none set for an earlier ball is left over.
  for (int k = 0; k < kStyles; ++k)
    keeperAnimator->ResetTrigger(CollectTrigger(static_cast<KeepingCollectStyle>(k)));
}

void WicketKeeperControl::ActivateKeeper() {
  ++activations;
  const Controller* controller = Controller::Instance();
  Ball* delivered = controller ? controller->ball : nullptr;
  const BattingShotSelection* pair = Controller::BattingPair();
  // Once the ball is struck he is off to the stumps.
  if (!delivered || delivered->ballPath.empty() || (pair && pair->hitSuccess)) return;
  ball = delivered;
  const std::vector<glm::vec3>& path = delivered->ballPath;
  // The last usable index is held by both the path's own point total and the size of the vector.
  const int last = std::min(delivered->totalPointsOnPath, static_cast<int>(path.size())) - 1;
  const glm::vec3 at = object().position();
  // The search for the point level with him in z starts at maxPointsOnPath, so earlier points are
  // never chosen. On a tie the earlier point stays.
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
    // The nearest height wins and a tie keeps the lower style. A ball at y = 1.0 is 0.75, 0.3,
    // 0.75 and 1.1 away from the four default heights, so Mid is chosen.
    if (difference >= best) continue;
    best = difference;
    keepingStyle = static_cast<KeepingCollectStyle>(k);
  }

  keeperMoveState = KeeperMoveStates::kms_LeftRight;
  dist = at.x - point.x;
  // The collect's lead time in physics steps, taken off the steps available for the shuffle. With
  // a step of 0.02 s, Mid's 22 frames last 0.367 s or 18.3 steps; a ball 60 points away leaves
  // 41.7 steps to cover dist.
  const float collectSteps =
      animFramesForStyle[static_cast<std::size_t>(keepingStyle)] / 60.0f / StepSeconds();
  // However late the ball, the shuffle takes at least one step: never a division by zero or a
  // step away from the line.
  const float steps =
      std::max(1.0f, static_cast<float>(closestBallPos - delivered->ballMovePoints) - collectSteps);
  deltaT = std::abs(dist / steps) * Sign(dist);
  ResetKeeperTriggers();
  PlayIfNotIn(dist > 0 ? "wk_MoveLeft" : "wk_MoveRight");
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
  // Multiplying by the starting direction makes one test serve both sides: the product is positive
  // until he reaches the line. From x = 0.5 to a line at 0.2 with deltaT 0.2, he goes to 0.3 and
  // then, as 0.1 would be past it, to exactly 0.2.
  if ((at.x - lineX) * movDirInitial.x > 0) {
    // The last step stops on the line rather than beyond it.
    at.x = (at.x - deltaT - lineX) * movDirInitial.x > 0 ? at.x - deltaT : lineX;
    object().SetPosition(at);
    return;
  }
  // In line: the collect starts when the ball is as far off as its contact frame, or at once
  // (played faster) when the ball is already nearer.
  const float ballSeconds = static_cast<float>(closestBallPos - delivered->ballMovePoints) * StepSeconds();
  const float animSeconds = animFramesForStyle[static_cast<std::size_t>(keepingStyle)] / 60.0f;
  // Half a step of tolerance starts the collect on the step nearest the ideal moment. With 0.02 s
  // steps and a 0.367 s collect, he waits at 0.38 s and starts at 0.36 s.
  if (ballSeconds > animSeconds + StepSeconds() / 2) return;
  keeperMoveState = KeeperMoveStates::kms_None;
  // Never slower than normal. A 0.367 s collect with 0.1 s left plays at 3.67 times; with 0.04 s
  // left it would need 9.2 and is held to 8. A ball already there takes the maximum, which also
  // avoids dividing by zero.
  const float collectSpeed =
      ballSeconds > 0 ? std::clamp(animSeconds / ballSeconds, 1.0f, kMaxCollectSpeed) : kMaxCollectSpeed;
  ResetKeeperTriggers();
  PlayIfNotIn(CollectTrigger(keepingStyle));
  // Must follow PlayIfNotIn, which sets the speed back to 1.
  if (keeperAnimator) keeperAnimator->speed = collectSpeed;
}

void WicketKeeperControl::MoveToWickets() {
  if (runOutPosition)
    HeadFor(KeeperMoveStates::kms_GoToWicket, runOutPosition->position(), "wk_Run", kRunSpeed);
}

void WicketKeeperControl::KeeperWalk() {
  // A throw still announced when the ball ends is not taken on the next one.
  throwBallReceived.reset();
  throwBallReceivedFlag = false;
  // A catch still waiting for its moment would otherwise fire its trigger during the walk. This is
  // done before the spot is looked up, so it holds even when there is none.
  StopRoutine(receiveRoutine_);
  const platform::SceneObject* spot = SpotForCurrentBowler();
  if (!spot) {
    keeperMoveState = KeeperMoveStates::kms_None;
    return;
  }
  HeadFor(KeeperMoveStates::kms_BackToStart, spot->position(), "wk_Walk", kWalkSpeed);
}

void WicketKeeperControl::HeadFor(KeeperMoveStates state, glm::vec3 to, const char* trigger,
                                  float unitsPerSecond) {
  // Only sets the course; OnPhysicsStep does the moving, and the state decides which arrival
  // method runs.
  keeperMoveState = state;
  target = to;
  ResetKeeperTriggers();
  PlayIfNotIn(trigger);
  speed = unitsPerSecond;
}

void WicketKeeperControl::MoveToTarget() {
  const glm::vec3 to = target - object().position();
  const float length = glm::length(to);
  // Standing exactly on the target leaves no direction, and normalising would divide by zero.
  if (length <= 0) return;
  // The step is not shortened near the target; kArrivalDistance ends the move first. At 4 units a
  // second a step of 0.02 s covers 0.08, well inside the radius of 0.2.
  const glm::vec3 displacement = to / length * speed * StepSeconds();
  if (characterController && characterController->IsActiveAndEnabled()) {
    characterController->Move(displacement);
    return;
  }
  object().SetPosition(object().position() + displacement);
}

void WicketKeeperControl::RotateTowards(glm::vec3 position) {
  const glm::vec3 flat(position.x - object().position().x, 0.0f, position.z - object().position().z);
  // Height is ignored, and a point this close gives no steady direction to face.
  if (glm::length(flat) < 0.1f) return;
  // Covers a fraction of the remaining angle each step, a fifth of it if a step is 0.02 s, so the
  // turn slows as it nears the end. Rebuilding the rotation from its yaw then keeps him upright.
  const glm::quat turned = glm::slerp(object().rotation(), YawRotation(Yaw(flat)), StepSeconds() * 10.0f);
  object().SetRotation(YawRotation(Yaw(turned * glm::vec3(0, 0, 1))));
}

void WicketKeeperControl::ArriveAtWickets() {
  keeperMoveState = KeeperMoveStates::kms_AtWickets;
  object().SetRotation(glm::quat(1, 0, 0, 0));
  ResetKeeperTriggers();
  PlayIfNotIn("wk_StandWait");
  // The throw may have ended since it was announced; CollectThrowInternal accepts the null pointer
  // and plays the catch at once.
  if (throwBallReceivedFlag) CollectThrowInternal(throwBallReceived.get());
}

void WicketKeeperControl::ArriveBackAtSpot() {
  keeperMoveState = KeeperMoveStates::kms_None;
  object().SetRotation(glm::quat(1, 0, 0, 0));
  // Puts him exactly on the spot, removing the up to 0.2 units left on arrival.
  ResetKeeper();
  ResetKeeperTriggers();
  PlayIfNotIn("wk_SitIdle");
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
      // He follows an announced throw with his eyes; once ThrowReceived or the walk back clears
      // the handle, he turns to the stumps instead.
      if (const ThrowBall* thrown = throwBallReceived.get()) {
        RotateTowards(thrown->object().position());
        return;
      }
      const Controller* controller = Controller::Instance();
      const WicketsManager* stumps = controller ? controller->wicketManager : nullptr;
      if (stumps && stumps->wickets1.size() > 1 && stumps->wickets1[1])
        RotateTowards(stumps->wickets1[1]->position());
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
  // Stored before the state is checked, because ArriveAtWickets picks it up from here when he is
  // still running.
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
  // Points the thrown ball has yet to pass, and so physics steps until it arrives; zero without a
  // ball.
  const int left = tBall ? static_cast<int>(tBall->ballPath.size()) - tBall->ballMovePoints : 0;
  const float a = StepSeconds() * static_cast<float>(left);
  const float b = static_cast<float>(collectThrowFrame) / 60.0f;
  float wait = 0, animSpeed = 1;
  // The catch needs 25 frames, or 0.417 s, before contact. With 0.02 s steps, 40 points left give
  // 0.8 s, so he waits 0.383 s; 10 points give 0.2 s, so he starts now at 2.08 times the speed.
  // With no time left he starts now at normal speed.
  if (a > b)
    wait = a - b;
  else if (a > 0)
    animSpeed = b / a;
  // Only one catch is pending at a time; a newer throw replaces the wait for the earlier one.
  StopRoutine(receiveRoutine_);
  receiveRoutine_ = StartRoutine(GoToReceiveThrow(wait, animSpeed));
}

platform::Routine WicketKeeperControl::GoToReceiveThrow(float wait, float animSpeed) {
  co_await platform::Wait::Seconds(wait);
  // Checked again because the replay may have been skipped during the wait.
  if (ActionReplayManager::Skipped()) {
    SkipReceivingThrow();
    co_return;
  }
  ResetKeeperTriggers();
  if (keeperAnimator) {
    // Triggered directly, since PlayIfNotIn would set the speed to 1 and do nothing if the state
    // were already playing.
    keeperAnimator->speed = animSpeed;
    keeperAnimator->SetTrigger("wk_ReceiveThrow");
  }
  // After a run the ball is about to be dead in his gloves: no further run or cancel is offered.
  const BattingShotSelection* pair = Controller::BattingPair();
  GUIManager* display = GUIManager::Instance();
  if (pair && pair->brControl && pair->brControl->runCount > 0 && display) {
    ScreenParts::ShowWidget(display->takeRun, false);
    ScreenParts::ShowWidget(display->cancelRun, false);
  }
}

void WicketKeeperControl::SetKeeperPlayerCharacterstics() {
  const MatchController* match = MatchController::Get();
  const CurrentMatchTeam* fielding = match ? match->BowlingTeam().get() : nullptr;
  PlayerCharacteristics* looks =
      keeperAnimator ? keeperAnimator->GetComponent<PlayerCharacteristics>() : nullptr;
  if (!fielding || !looks) return;
  // The first flagged player in the eleven gives the model its looks; with none flagged the model
  // stays as it is.
  for (const std::shared_ptr<PF_Player>& player : fielding->Playing11) {
    if (!player || !player->isWicketKeeper) continue;
    looks->SetAllPlayerCharacteristics(player);
    return;
  }
}

void WicketKeeperControl::ThrowReceived() {
  // Forgetting the throw comes first and does not depend on a controller being there.
  throwBallReceived.reset();
  if (Controller* controller = Controller::Instance())
    controller->ChangeBallState(Controller::BallState::bs_Collected);
}
