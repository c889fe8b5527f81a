#pragma once
// A bowler model's run-up and walk back. A state starts the animation trigger of its name on the
// model's animator; the run-up clip's events release the ball (BowlerAnimKeys) and the walk clip's
// end event "BowlerWalkEnd" starts the next ball.
#include <cstdint>
#include <vector>

#include "platform/Component.h"

class BowlerAnimKeys;
namespace platform {
class Animator;
}

class BowlerMovement : public platform::Component {
 public:
  enum class BowlerState : std::int32_t {
    bs_Idle = 0,
    bs_RunupIdle = 1,
    bs_Runup = 2,
    bs_Walk = 3,
    bs_Run = 4
  };

  BowlerState bowlerState = BowlerState::bs_Idle;
  ::BowlerAnimKeys* BowlerAnimKeys = nullptr;
  // Run-up start positions per action variant.
  std::vector<platform::SceneObject*> target_RunUpStartList;
  std::vector<platform::SceneObject*> target_RunUpStartListLeft;

  void SwitchState(BowlerState state);
  void ResetBowlerTriggers();
  // Puts the bowler at his run-up start at once.
  void SkipToStart();
  void BowlerWalkEnd();
  static const char* StateName(BowlerState state);

 protected:
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  platform::Animator* Animator() const;
};
