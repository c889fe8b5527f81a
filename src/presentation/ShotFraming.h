#pragma once
// Widens the shot view's field of view so that the fielder nearest the followed ball stays in the
// frame with it: the follow camera looks at the ball, and this opens its view (up to a limit, and
// never below the camera's own default) until the fielder fits inside a margin of the edges,
// easing there and back. It changes no camera but its own camera's field of view.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/Component.h"

namespace platform {
class Camera;
}

class ShotFraming : public platform::Component {
 public:
  static constexpr float kWidest = 75.0f;
  // The share of the half-view a framed point may take.
  static constexpr float kMargin = 0.8f;
  // How fast the view eases to what it needs, per second.
  static constexpr float kEasing = 3.0f;

  platform::Camera* camera = nullptr;
  // The follow camera's own field of view, the narrowest this sets.
  float defaultFOV = 45;

  // The vertical field of view (degrees) a camera at `eye` turned by `rotation` needs to show
  // `point` inside the margin on a screen of the aspect, between `least` and `most`; `least` for a
  // point behind the camera.
  static float FieldOfViewFor(glm::vec3 eye, glm::quat rotation, glm::vec3 point, float aspect, float least,
                              float most);

 protected:
  void OnEnable() override;
  void OnLateFrame() override;
};
