#pragma once
// The top bar's two reward animations, gold balls and trophies, under one parent object. An
// animation plays while its object is shown: playing one shows it and its parent, and hides both
// animations 1.3 s later, so credits close together share one showing.
#include "platform/Component.h"

namespace platform {
class SceneObject;
}

class UIRewardElementController : public platform::Component {
 public:
  static constexpr double kShowSeconds = 1.3;

  platform::SceneObject* AnimatorParentObject = nullptr;
  platform::SceneObject* ballAnimator = nullptr;
  platform::SceneObject* trophieAnimator = nullptr;

  void PlayBallAnimation();
  void PlayTrophieAnimation();
  void CloseAnimation();

 protected:
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  void Play(platform::SceneObject* animator);
};
