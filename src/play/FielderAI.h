#pragma once
// One fielder's behaviour. The field gives him one order per struck ball (run to a point, wait for
// the ball, go idle, walk and stop); from then on each physics step he runs, chases the ball once it
// has gone past, and collects it from the ground or catches it, timed by the ball's height so that
// the animation's contact frame meets the ball. When the collect or catch ends he throws to the
// keeper or, for a ball that never touched the ground, celebrates the catch.
//
// Choices worth knowing:
// - Walking to a stop schedules one call to go idle 1.25 s on; it belongs to the walk, so leaving
//   the walk (a reset, a new order) cancels it and a quick next ball never idles a chasing fielder.
// - A fielder already standing idle when told to walk and stop stays where he is.
// - A waiting fielder whose arrival estimate comes out negative collects at once at speed 1.
// - A collect or catch still pending when the ball is already settled (over the rope, caught or
//   thrown in) plays nothing and ends nothing: a ball ends once.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"

class PlayerCharacteristics;
namespace platform {
class Animator;
class Rigidbody;
}  // namespace platform

class FielderAI : public platform::Component {
 public:
  enum class FielderMode : std::int32_t {
    fm_Idle = 0,
    fm_Chase = 1,
    fm_ChaseBall = 2,
    fm_WaitForBall = 3,
    fm_WalkBack = 4,
    fm_Collect = 5,
    fm_Catch = 6,
    fm_Throw = 7,
    fm_WalkToStop = 8
  };
  enum class BallHeight : std::int32_t { Low = 0, Mid = 1, High = 2 };
  static const char* HeightName(BallHeight height);

  // Distance per physics step.
  static constexpr float kRunSpeed = 0.12f;
  static constexpr float kWalkToStopSpeed = 0.06f;
  static constexpr float kWalkToStopSeconds = 1.25f;
  static constexpr float kMinAnimSpeed = 0.1f;
  static constexpr float kMaxAnimSpeed = 8.0f;

  // Scene values.
  int MyFieldIndex = 0;
  bool isBowler = false;
  // The model's animation controller and the ball shown in his hand.
  platform::Animator* animator = nullptr;
  platform::SceneObject* ballRenderer = nullptr;

  FielderMode fielderMode = FielderMode::fm_Idle;
  bool isInsideRing = false;
  float runSpeed = kRunSpeed;
  glm::vec3 targetPosition{0.0f};
  // The struck ball and the look-ahead ball.
  platform::Handle<platform::SceneObject> targetBall;
  platform::Handle<platform::SceneObject> targetBallGhost;
  glm::vec3 defaultPosition{0.0f};
  glm::vec3 interceptPoint{0.0f};
  // Ball heights and contact frames (60 a second) per BallHeight.
  std::array<float, 3> collectYForBallHeight{0.05f, 0.95f, 1.8f};
  std::array<float, 3> collectFrameForBallHeight{45, 30, 28};
  std::array<float, 3> catchYForBallHeight{0.05f, 1.05f, 1.8f};
  std::array<float, 3> catchFrameForBallHeight{50, 50, 42};
  // Units per second.
  float fielderVelocity = 0;
  PlayerCharacteristics* MyCharacteristics = nullptr;
  float minBallDis = 0.5f;
  bool interceptPassed = false;
  float iDist = 0;
  bool isCatch = false;
  float drop_Time = 0;
  bool movedOnToCollectFromWait = false;
  bool inDelayedCatch = false;
  // "Throw" or "Celebrate".
  std::string throwOrCelebrate;

  // Orders.
  void GoToChase(glm::vec3 targetPos, float dropTime, platform::SceneObject* ball, platform::SceneObject* ballGhost,
                 bool catchable);
  // A missing ball keeps the one he had.
  void GoToWaitForBall(platform::SceneObject* ball, platform::SceneObject* ballGhost);
  void GoToChaseBall(platform::SceneObject* ball = nullptr, platform::SceneObject* ballGhost = nullptr);
  void GoToIdle();
  void GoToWalkAndStop();
  // Back on his spot facing the striker, the hand ball hidden, every pending collect or catch stopped.
  void ResetPosition();
  void AssignIntercept(glm::vec3 i, glm::vec3 initP);
  void SetIdleAnimationStateOfCurrentFielder();
  void SetStraightIdleAnimationStateOfCurrentFielder();
  // Faces `position`, turning about the vertical only.
  void RotateTowards(glm::vec3 position);
  static float VectorDistanceXZ(glm::vec3 a, glm::vec3 b);
  // Every trigger but "Throw" and "Celebrate".
  void ClearFielderTriggers();
  void BallReachedHandsOfFielder();
  // The end of a collect or catch: a throw to the keeper, or a celebrated catch. On the bowling
  // phone it waits for the batting phone's word that its fielder has fielded (it follows any
  // bounce that phone saw), or kWordWaitSeconds without it.
  void ThrowOrCelebrate();
  static constexpr float kWordWaitSeconds = 10;
  void CelebrateIfNotCelebrating();

  // Styles and timings.
  BallHeight GetBallHeight(float height) const;
  // (time difference, animation time, ball time) of a catch in style `ballHeightIndex`.
  glm::vec3 GetTimeDifference_FrameTime_RealTime(int ballHeightIndex) const;
  // (arrival estimate, height, animation time) of a fielder waiting in the ball's line.
  glm::vec3 GetNonCatchTimeDifference_Height_FrameSpeed() const;
  platform::Routine DelayedCatch(float s, float animSpeed);
  bool AwaitsTheBattingPhonesWord();
  platform::Routine FieldOnHisOwnSight();
  platform::Routine DelayedCollectABC(float s, float animSpeed, float height);
  platform::Routine DelayedCollect(float s, float animSpeed, float height);
  // "Low", "Mid" or "High": the collect at once, without a wait or a change of the ball's state.
  void GoToCollect(const std::string& collectHeight);

  void SwitchMode(FielderMode mode);
  // `target` lies within 40 degrees of where `self` faces (or of `direction`, when given).
  static bool SameDirection(const platform::SceneObject* target, const platform::SceneObject* self);
  static bool SameDirection(const platform::SceneObject* target, const platform::SceneObject* self,
                            glm::vec3 direction);
  bool InterceptPointPassed();
  void GoToCollect_A(bool stopBall);
  void GoToCatch(float catchHeight);

 protected:
  void OnStart() override;
  void OnPhysicsStep() override;
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  // The wait before a collect and its animation speed.
  struct CollectTiming {
    float wait = 0;
    float speed = 1;
  };
  // The ball's outcome is settled (over the rope, caught, thrown in or dead): a collect or catch
  // still pending takes nothing more.
  static bool BallSettled();
  static platform::Rigidbody* Body(const platform::SceneObject& ball);
  static glm::vec3 Velocity(const platform::SceneObject* ball);
  static float Speed(const platform::SceneObject* ball);
  static float ClampSpeed(float animSpeed);

  // The base layer plays `state` or one of its variants ("Collect_Low_2" is a "Collect_Low").
  bool InState(std::string_view state) const;
  // Speed 1 and the trigger, unless the animation is already in the state of that name.
  void PlayIfNotIn(std::string_view state);
  void FaceStriker();
  void ChaseLogic();
  void ChaseLogicBall();
  void WaitForBallLogic();
  void CatchBallLogic();
  void WalkAndStopLogic();
  void MoveForward();
  // A ball that has bounced is collected, one that has not is caught.
  void CollectOrCatch();
  void ThinChasers();
  void HoldBall(platform::SceneObject& ball) const;
  void StopBall(platform::SceneObject& ball) const;
  // Sets "Wait" when he has time to spare.
  CollectTiming CollectTimingNow();
  void SetCollectStyle(float animSpeed, float height);
  // One of the three low collects; a replay plays the one its live pass drew.
  void ChooseLowCollectVariant();
  void MarkFielderInvolved() const;
  bool IgnoredInReplay() const;
};
