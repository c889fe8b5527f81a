#pragma once
// Animation events of a fielder's model: the ball reaching his hands, the end of the collect or
// catch, and the release of his throw to the keeper's receiving point.
#include "platform/Component.h"

class FielderAI;
namespace platform {
class Animator;
}

class FielderAnimationKeys : public platform::Component {
 public:
  // The ball in his hand, shown while he holds it.
  platform::SceneObject* ballRenderer = nullptr;

  void BallCollected();
  void CollectComplete();
  void ThrowBall();
  void ThrowComplete() {}

 protected:
  void OnCreate() override;
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  void ResetSpeed() const;
  platform::Animator* animator_ = nullptr;
  FielderAI* fielder_ = nullptr;
};
