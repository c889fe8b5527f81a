#pragma once
// Trails a target: `distance` behind it along its heading and `height` above it, easing the
// heading along the shorter arc and the height, then looking at it. The bowler cameras run it
// after the frame's other updates (`lateUpdate`), once the bowler has moved.
#include "platform/Component.h"
#include "platform/Handle.h"

class SmoothFollow_Update : public platform::Component {
 public:
  platform::Handle<platform::SceneObject> target;
  float distance = 10;
  float height = 5;
  float heightDamping = 2;
  float rotationDamping = 3;
  bool lateUpdate = false;

  // One step of `dt` scaled seconds; nothing without a target.
  void Follow(float dt);

 protected:
  void OnFrame() override;
  void OnLateFrame() override;
};
