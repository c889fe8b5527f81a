#pragma once
// One of the two running batsmen. The run input starts, extends and cancels runs on both runners
// together; each runner then moves by himself every frame through his character mover, turns past
// the far crease, walks back and settles facing the bowler (at the batting end) or the keeper (at
// the bowler's end). runCount is the runs he completed on this ball: its parity tells his end.
//
// Choices worth knowing:
// - The two runners use opposite lanes: the lane of a run follows the bowler's side of the pitch.
// - A runner without crease points or mover (a bare test model) stands still and counts nothing.
// - shotAnimator is the batting animation events component the stroke is played through; animator
//   is the model's animation controller, found among the object's descendants when the scene starts.
// - The striker's step back into his crease ends within 1.15 of getBackInCreaseZ, a scene value.
#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "data/EnumNames.h"
#include "platform/Component.h"

class BatsmanCharacteristics;
class BattingAnimationKeys;
namespace platform {
class Animator;
class CharacterMover;
}  // namespace platform

class BatsmanRunnerControl : public platform::Component {
 public:
  enum class RunnerState : std::int32_t {
    rs_BatsmanIdle = 0,
    rs_Running = 1,
    rs_RunnerIdle = 2,
    rs_RunFollowThrough = 3,
    rs_Cancelled = 4,
    rs_WalkBack = 5,
    rs_WalkBack2 = 6,
    rs_GetBackInCrease = 7
  };
  static constexpr float kFollowThroughDist = 5.0f;
  static constexpr float kHeight = 0.02f;
  // The step back into the crease stops this near its target.
  static constexpr float kGetBackStop = 1.15f;

  // Scene values.
  platform::CharacterMover* controller = nullptr;
  platform::SceneObject* immediateParent = nullptr;
  BatsmanCharacteristics* batsmanCharacteristics = nullptr;
  BattingAnimationKeys* shotAnimator = nullptr;
  platform::SceneObject* bowlerLeftCreasePoint = nullptr;
  platform::SceneObject* bowlerRightCreasePoint = nullptr;
  platform::SceneObject* batsmanLeftCreasePoint = nullptr;
  platform::SceneObject* batsmanRightCreasePoint = nullptr;
  float getBackInCreaseZ = -6.25f;

  platform::Animator* animator = nullptr;
  bool isStriker = true;
  bool PlayerRunOut = false;
  bool CancelledRunout = false;
  RunnerState runnerState = RunnerState::rs_BatsmanIdle;
  RunnerState oldState = RunnerState::rs_BatsmanIdle;
  // The crease point of the current run, and where he is moving now.
  platform::SceneObject* target = nullptr;
  glm::vec3 targetPos{0.0f};
  const float followThroughDist = kFollowThroughDist;
  float runSpeed = 5;
  float walkSpeed = 1;
  float speed = 5;
  float dist = 0;
  float fullDist = 0;
  float compareDist = 1.2f;
  float rotationSpeed = 1;
  // Runs completed on this ball.
  std::int32_t runCount = 0;
  float totalDist = 0;
  glm::vec3 runEndP{0.0f}, runStartP{0.0f};
  float fullTotalDist = 0;
  bool takeAnother = false;
  bool triedToTakeRun = false;
  float cancelDist = 0, fullCancelDist = 0;

  // Runs, both runners together: the run input calls each on the striker, then the non-striker.
  void InitiateRunning();
  void TakeRun();
  void TakeAnotherRun() { TakeRun(); }
  void CancelRun();
  bool CanTakeRun() const;
  bool CanCancelRun() const;
  bool CanTakeAnother() const;
  // The run slider's value for this runner, 0..1 along the run.
  float GetRunProgress() const;
  float GetRunProgress2() const;

  void ChangeRunnerState(RunnerState state);
  // The striker steps back into his crease after advancing; idle again after 4 s.
  void BackToCreaseAnim();
  void BackinCreaseToIdle();
  void GoToOnCreaseAnim();
  void ForceSetIdleAnim();
  void ForceSetRunnerIdle();
  void ResetRunningTrigger();
  void ResetAllTriggers();
  // The ball's running state, once the strike change has been decided.
  void ResetVars();
  void RotateTowards(glm::vec3 position);
  void RotateTowards2(glm::vec3 position);

  // Speed and target for the state just entered.
  void UpdateTarget(RunnerState state, RunnerState previous);
  // The lane tables: the crease point a run now goes to, the one he came from, and the point of
  // targetPos's lane at the other end (targetPos itself when it is no crease point).
  platform::SceneObject* RunTargetPoint() const;
  platform::SceneObject* UpdateTargetInverse() const;
  glm::vec3 GetOppositPointToTargetPos() const;
  // He stands (or will settle) at the batting end: the striker after even runs, the non-striker
  // after odd ones.
  bool AtBattingEnd() const;
  bool IsBattingEndPoint(const platform::SceneObject* point) const;

  // "<state> runs <n>", and ", on strike" for the striker.
  std::string Describe() const override;

 protected:
  void OnStart() override;
  void OnFrame() override;
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  void MoveTowardsTarget(float deltaTime);
  void Arrive();
  void Settle();
  void StepBackIntoCrease(float deltaTime);
  void Move(glm::vec3 displacement);
  void Fire(const char* trigger) const;
  void Clear(const char* trigger) const;
  bool InAnimationState(const char* state) const;
};

template <>
struct EnumEntries<BatsmanRunnerControl::RunnerState> {
  using S = BatsmanRunnerControl::RunnerState;
  static constexpr std::array<std::pair<S, std::string_view>, 8> values{{
      {S::rs_BatsmanIdle, "rs_BatsmanIdle"}, {S::rs_Running, "rs_Running"}, {S::rs_RunnerIdle, "rs_RunnerIdle"},
      {S::rs_RunFollowThrough, "rs_RunFollowThrough"}, {S::rs_Cancelled, "rs_Cancelled"},
      {S::rs_WalkBack, "rs_WalkBack"}, {S::rs_WalkBack2, "rs_WalkBack2"},
      {S::rs_GetBackInCrease, "rs_GetBackInCrease"},
  }};
};
