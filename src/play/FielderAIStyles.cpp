// The fielder's collect and catch styles by ball height, their timings and the delayed routines
// that finally set the style's trigger.
#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "match/Controller.h"
#include "match/PerBallData.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingAnimationKeys.h"
#include "play/BattingShotSelection.h"
#include "play/FielderAI.h"
#include "play/FielderManager.h"
#include "presentation/ActionReplayManager.h"

namespace {
constexpr float kFramesPerSecond = 60.0f;

// The clock comes from the striker's shot animator. Without a pair, a striker or an animator it
// reads 0, and a catch is then timed as if the ball had only just left the bat.
float SecondsSinceLaunch() {
  const BattingShotSelection* pair = Controller::BattingPair();
  const BatsmanRunnerControl* striker = pair ? pair->brControl : nullptr;
  return striker && striker->shotAnimator ? striker->shotAnimator->testTime : 0.0f;
}

// Seconds to the contact frame of style `index` in a frame table.
float FrameSeconds(const std::array<float, 3>& frames, int index) {
  // Clamping keeps an index outside 0 to 2 on the nearest end of the table. Frame 45 gives 45 / 60
  // = 0.75 s.
  return frames[static_cast<std::size_t>(std::clamp(index, 0, 2))] / kFramesPerSecond;
}

float LookAheadLead() {
  const FielderManager* field = FielderManager::Instance();
  return field ? field->ghostTime : 0.0f;
}
}  // namespace

platform::Rigidbody* FielderAI::Body(const platform::SceneObject& ball) {
  return ball.GetComponent<platform::Rigidbody>();
}

glm::vec3 FielderAI::Velocity(const platform::SceneObject* ball) {
  const platform::Rigidbody* body = ball ? Body(*ball) : nullptr;
  return body ? body->velocity() : glm::vec3(0.0f);
}

float FielderAI::Speed(const platform::SceneObject* ball) {
  return glm::length(Velocity(ball));
}

float FielderAI::ClampSpeed(float animSpeed) {
  return std::clamp(animSpeed, kMinAnimSpeed, kMaxAnimSpeed);
}

// The nearest table entry wins, and a tie keeps the lower style because the comparison is strict.
// `isCatch` must be set beforehand, since it picks the table: with the default values a height of
// 0.52 is Mid for a collect (0.43 from 0.95) but Low for a catch (0.47 from 0.05).
FielderAI::BallHeight FielderAI::GetBallHeight(float height) const {
  const std::array<float, 3>& table = isCatch ? catchYForBallHeight : collectYForBallHeight;
  std::size_t best = 0;
  for (std::size_t i = 1; i < table.size(); ++i)
    if (std::abs(height - table[i]) < std::abs(height - table[best])) best = i;
  return static_cast<BallHeight>(best);
}

glm::vec3 FielderAI::GetTimeDifference_FrameTime_RealTime(int ballHeightIndex) const {
  const platform::SceneObject* ball = targetBall.get();
  const float speed = Speed(ball);
  // A missing or resting ball gets 0.01 s, which avoids dividing by zero and keeps the time
  // positive.
  const float ballTime =
      ball && speed > 0 ? glm::distance(ball->position(), object().position()) / speed : 0.01f;
  const float frameTime = FrameSeconds(catchFrameForBallHeight, ballHeightIndex);
  // The first value is the time to spare before the catch must start. With `drop_Time` 3, 1 s gone
  // and style 2 (frame 42, 0.7 s) it is 1.3 s; below zero, less time is left than the animation
  // needs at speed 1.
  return {drop_Time - SecondsSinceLaunch() - frameTime, frameTime, ballTime};
}

glm::vec3 FielderAI::GetNonCatchTimeDifference_Height_FrameSpeed() const {
  const platform::SceneObject* ball = targetBall.get();
  const platform::SceneObject* ghost = targetBallGhost.get();
  if (!ball || !ghost) return glm::vec3(0.0f);
  const glm::vec3 at = object().position();
  const float b = VectorDistanceXZ(ball->position(), ghost->position());
  const float f = VectorDistanceXZ(ball->position(), at);
  const float g = VectorDistanceXZ(at, ghost->position());
  const float lead = LookAheadLead();
  float estimate = 0, height = 0;
  if (SameDirection(ball, &object(), Velocity(ball)) && SameDirection(ghost, &object(), Velocity(ghost))) {
    // The gap `b` between the balls stands for `lead` seconds of travel, so other distances are
    // scaled by it. With lead 0.5, b 4 and g 2 the estimate is 0.5 + 0.25 = 0.75 s. Balls in the
    // same place give 0 instead of a division by zero.
    estimate = b > 0 ? lead + (g / b) * lead : 0.0f;
    height = ghost->position().y;
  } else {
    estimate = g > 0 ? (f / g) * lead : 0.0f;
    height = std::abs(ball->position().y - ghost->position().y);
  }
  const float frameTime = FrameSeconds(catchFrameForBallHeight, static_cast<int>(GetBallHeight(height)));
  return {estimate, height, frameTime};
}

FielderAI::CollectTiming FielderAI::CollectTimingNow() {
  const platform::SceneObject* ball = targetBall.get();
  const platform::SceneObject* ghost = targetBallGhost.get();
  const float speeds = Speed(ball) + Speed(ghost);
  // Testing the sum lets one moving ball be enough for an estimate. With either ball missing, or
  // both at rest, the answer is no wait at speed 1.
  if (!ball || !ghost || speeds <= 0) return {};
  const float ballTime = glm::distance(ball->position(), object().position()) / (speeds * 0.5f);
  const float frameTime =
      FrameSeconds(collectFrameForBallHeight, static_cast<int>(GetBallHeight(ghost->position().y)));
  const float difference = ballTime - frameTime;
  // The ball arrives before the contact frame would, so the animation is sped up to meet it: 0.5 s
  // of ball time against 0.75 s of animation gives speed 1.5.
  if (difference < 0) return {0, ballTime > 0 ? frameTime / ballTime : kMaxAnimSpeed};
  // With time to spare he plays "Wait", and the surplus becomes the delay: a ball 2 s away and a
  // contact frame at 0.75 s leave 1.25 s.
  if (difference > 0) PlayIfNotIn("Wait");
  return {difference, 1};
}

platform::Routine FielderAI::DelayedCatch(float s, float animSpeed) {
  inDelayedCatch = true;
  co_await platform::Wait::Seconds(s);
  const platform::SceneObject* ghost = targetBallGhost.get();
  // The style is picked after the wait, from the look-ahead ball's height at that moment; without
  // that ball the height counts as 0.
  const std::string style = std::string("Catch_") + HeightName(GetBallHeight(ghost ? ghost->position().y : 0.0f));
  if (InState(style)) {
    ThrowOrCelebrate();
    co_return;
  }
  if (animator) {
    animator->speed = ClampSpeed(animSpeed);
    animator->SetTrigger(style);
  }
  inDelayedCatch = false;
}

platform::Routine FielderAI::DelayedCollectABC(float s, float animSpeed, float height) {
  MarkFielderInvolved();
  // Only a fifth of `s` is waited, and a negative `s` counts as none: 2 s becomes 0.4 s.
  // DelayedCollect waits the whole of `s`.
  co_await platform::Wait::Seconds(std::max(s, 0.0f) / 5);
  SetCollectStyle(animSpeed, height);
}

platform::Routine FielderAI::DelayedCollect(float s, float animSpeed, float height) {
  MarkFielderInvolved();
  co_await platform::Wait::Seconds(s);
  SetCollectStyle(animSpeed, height);
}

void FielderAI::SetCollectStyle(float animSpeed, float height) {
  // This has to be asked after the caller's wait, since the ball's outcome may have been settled
  // in the meantime.
  if (BallSettled()) return;
  const BallHeight style = GetBallHeight(height);
  const std::string state = std::string("Collect_") + HeightName(style);
  // A collect already playing, in whichever variant, is neither triggered again nor reported as
  // fielded a second time.
  if (InState(state)) return;
  if (animator) {
    animator->speed = ClampSpeed(animSpeed);
    animator->SetTrigger(state);
  }
  if (style == BallHeight::Low) ChooseLowCollectVariant();
  if (Controller* controller = Controller::Instance()) controller->ChangeBallState(Controller::BallState::bs_Fielded);
}

void FielderAI::ChooseLowCollectVariant() {
  int n = Controller::SelectRandomFrom(1, 2, 3);
  // Live play saves the drawn number and a replay overwrites its own draw with the saved one, so
  // both show the same pick-up.
  if (ActionReplayManager* replay = ActionReplayManager::instance()) {
    if (replay->isInReplayMode)
      n = replay->field_Parameters.collectLowRandomAnimNumberForReplay;
    else
      replay->Save_FieldParameters(n);
  }
  if (animator) animator->SetInteger("CollectBallLowAnimNum", n);
}

void FielderAI::GoToCollect(const std::string& collectHeight) {
  // The mode changes even if the animation is already playing or there is no animator.
  // `collectHeight` becomes part of the trigger name, so its spelling must match exactly.
  SwitchMode(FielderMode::fm_Collect);
  const std::string state = "Collect_" + collectHeight;
  if (InState(state) || !animator) return;
  animator->speed = 1;
  animator->SetTrigger(state);
  if (collectHeight == "Low") ChooseLowCollectVariant();
}
