#pragma once
// A bowler model's small state machine: idle at his mark, running up by the root animation's root
// motion, walking back. The walk back brings him to the start of his run-up and, on arrival,
// decides whether he starts the next ball. The body model takes the state triggers; the root
// animation controller takes the bowling action ("_Left" for a left-arm bowler, who is mirrored).
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/Component.h"

class BowlingAnimationKeys;
class PlayerCharacteristics;
namespace platform {
class Animator;
class CharacterMover;
}  // namespace platform

class BowlerMovement : public platform::Component {
 public:
  enum class BowlerState : std::int32_t {
    bs_Idle = 0,
    bs_RunupIdle = 1,
    bs_Runup = 2,
    bs_Walk = 3,
    bs_Run = 4
  };

  platform::Animator* bowlerAnimator = nullptr;
  ::BowlingAnimationKeys* BowlerAnimKeys = nullptr;
  BowlerState bowlerState = BowlerState::bs_Idle;
  glm::vec3 target{0.0f};
  // A brisk walk back, so the next ball follows the last without a wait.
  float walkSpeed = 5.5f;
  float speed = 0;
  platform::CharacterMover* characterController = nullptr;
  platform::Animator* animator = nullptr;
  platform::SceneObject* target_RunUpEnd = nullptr;
  // Run-up start points per action variant; the second list serves left-arm bowlers.
  std::vector<platform::SceneObject*> target_RunUpStartList;
  std::vector<platform::SceneObject*> target_RunUpStartListLeft;
  platform::SceneObject* BowlerGOMaster = nullptr;
  PlayerCharacteristics* playerCharacteristics = nullptr;

  // Switching to the current state fires its trigger again.
  void SwitchState(BowlerState state);
  void ResetBowlerTriggers();
  // Puts the bowler at the start of his run-up at once, the ball in his hand.
  void SkipToStart();
  void CelebrateIfNotCelebrating();
  void SetSpeed(float value) { speed = value; }
  void SetTarget(glm::vec3 point) { target = point; }
  void MoveToTarget();
  void RotateTowards(glm::vec3 position);
  static const char* StateName(BowlerState state);
  // Ends a walk back without arriving: the ball it followed asks for no next one.
  void EndWalk();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  bool IsLeftArm() const;
  int ActionVariant() const;
  platform::SceneObject* StartPoint() const;
  std::string ActionTrigger() const;
  // One frame of the walk back: wait, arrive at the mark, or walk on.
  enum class WalkStep { Hold, Arrive, Walk };
  static WalkStep NextWalkStep(float distanceToMark, bool held);
  void WalkBackStep();
  void Arrived();
};
