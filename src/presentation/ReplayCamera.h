#pragma once
// The replay camera's easing: each frame its field of view and its depth under its point move
// towards their targets at their rates, on the scaled clock, so the easing slows with the replay.
#include "platform/Component.h"

namespace platform {
class Camera;
}

class ReplayCamera : public platform::Component {
 public:
  platform::Camera* mCameraComponent = nullptr;
  platform::SceneObject* focusPoint = nullptr;
  float currentFOV = 50;
  float zoomSpeed_FOV = 1;
  float current_zPosition = 0;
  float zoomSpeed_zPos = 1;
  bool canUpdateTransform = true;

 protected:
  void OnFrame() override;
};
