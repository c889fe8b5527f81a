#pragma once
// The field-setting camera's hooks, on the camera switcher's object. The field setter is shown
// over the live view, so opening and closing it moves no camera.
#include "platform/Component.h"
#include "platform/render/Camera.h"

class FieldCamManager : public platform::Component {
 public:
  platform::Camera* fieldCamera = nullptr;

  void SetCameraAtCenterPosition() {}
  void SetCameraAtCornerPosition() {}
};
