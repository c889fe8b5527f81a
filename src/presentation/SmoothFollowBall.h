#pragma once
// A ball follow tethered to a pivot: within `pivotMax` of the pivot it trails the ball `distance`
// behind along its own facing, easing to `height` above it, and holds its default field of view;
// beyond two thirds of that it starts zooming in (to 30 degrees at most), and beyond `pivotMax`
// it stops moving and only zooms. It stands still for a lost ball and while a boundary is shown.
#include <glm/vec3.hpp>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/render/Camera.h"

class SmoothFollowBall : public platform::Component {
 public:
  platform::Handle<platform::SceneObject> target;
  float distance = 10;
  float height = 5;
  float heightDamping = 2;
  // Tuning values the scene keeps; no step reads them.
  float rotationDamping = 3;
  float smooth = 0.3f;
  float rotationSpeed = 30;
  float followDistance = 15;
  float pivotMax = 45;
  platform::Handle<platform::SceneObject> pivot;
  float defaultFOV = 60;
  platform::Camera* camera = nullptr;
  float wantedRotationAngle = 0;
  float smoothTime = 0.3f;
  glm::vec3 velocity{0.0f};

  // Follows `followTarget` with the default field of view back on.
  void DefaultSettings(platform::SceneObject* followTarget);
  void Follow(float dt);

 protected:
  void OnCreate() override { TakeCamera(); }
  void OnLateFrame() override;

 private:
  void TakeCamera();
};
