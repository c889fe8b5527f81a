#pragma once
// The real "Gameplay" scene with a match under way, for driving the fielders: the struck ball and
// the look-ahead ball put in flight by hand, and stepping by physics steps.
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "match/DeliveryScene.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "play/BattingAnimationKeys.h"
#include "play/FielderAI.h"
#include "play/FielderManager.h"
#include "play/WicketKeeperControl.h"

namespace testing_support {

class FielderScene : public DeliveryScene {
 public:
  static constexpr float kGravity = 9.81f;

  // The field shown as when the match's first ball comes: the fielders (started, on the first
  // preset) and the keeper.
  FielderScene() {
    NewMatch();
    Field().EnableAllFielders();
    WicketKeeperControl::Instance()->EnableKeeper();
    runtime.Step();
  }

  FielderAI& Fielder(int i) const {
    return *runtime.Find("FielderManager/Fielder_" + std::to_string(i))->GetComponent<FielderAI>();
  }
  FielderManager& Field() const { return *FielderManager::Instance(); }
  BattingAnimationKeys& Keys() const { return *controller().battingShotSelection->brControl->shotAnimator; }
  platform::SceneObject& Struck() const { return controller().ballAfterHit->object(); }
  platform::SceneObject& Ghost() const { return *Keys().ballPrefGhost; }
  PerBallData& CurrentBall() const { return *MatchController::Instance()->CurrentBallDataStats; }

  // The velocity that carries a ball from `from` to `to` in `seconds` under gravity.
  static glm::vec3 Lob(glm::vec3 from, glm::vec3 to, float seconds) {
    const glm::vec3 d = to - from;
    return {d.x / seconds, (d.y + 0.5f * kGravity * seconds * seconds) / seconds, d.z / seconds};
  }

  // The struck ball struck from `from` with `velocity` (the shot's clock restarted), and the
  // look-ahead ball on the same flight `lead` seconds ahead; the keeper runs to the stumps.
  void Strike(glm::vec3 from, glm::vec3 velocity, float lead = 0.2f) {
    WicketKeeperControl::Instance()->MoveToWickets();
    Struck().SetActive(true);
    Launch(from, velocity);
    Keys().shotStarted = true;
    Keys().testTime = 0;
    const glm::vec3 gravity(0, -kGravity, 0);
    Place(Ghost(), from + velocity * lead + 0.5f * gravity * lead * lead, velocity + gravity * lead);
  }

  // The same, and the field chooses its fielders from the stroke's predicted path, as a stroke
  // launched with `velocity` from `from` has them chosen.
  void StrikeAndChoose(glm::vec3 from, glm::vec3 velocity, float lead = 0.1f) {
    const glm::vec3 flat = glm::normalize(glm::vec3(velocity.x, 0, velocity.z));
    const float climb = glm::degrees(std::atan2(velocity.y, glm::length(glm::vec2(velocity.x, velocity.z))));
    Keys().shotAngle = glm::degrees(std::atan2(flat.x, flat.z));
    Strike(from, velocity, lead);
    platform::Rigidbody& body = *Struck().GetComponent<platform::Rigidbody>();
    Keys().TrajectoryCalculations(body, velocity * body.mass(), flat, from, climb, flat);
  }

  // Shows `ball` at `at` moving with `velocity`.
  static void Place(platform::SceneObject& ball, glm::vec3 at, glm::vec3 velocity = glm::vec3(0.0f)) {
    if (ball.parent()) ball.parent()->SetActive(true);
    ball.SetActive(true);
    ball.SetPosition(at);
    ball.GetComponent<platform::Rigidbody>()->SetVelocity(velocity);
  }

  // Frames until one more physics step has run.
  void StepPhysics() {
    const auto steps = runtime.physicsStepCount();
    while (runtime.physicsStepCount() == steps) runtime.Step();
  }

  static const std::string& State(const FielderAI& fielder) { return fielder.animator->CurrentStateName(); }
};

}  // namespace testing_support
