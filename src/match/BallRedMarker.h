#pragma once
// A marker sprite that faces the camera after every frame's updates; with `setSize` it starts
// at zero scale when enabled.
#include "platform/Component.h"

class BallRedMarker : public platform::Component {
 public:
  platform::SceneObject* targetCam = nullptr;
  bool setSize = false;

 protected:
  void OnEnable() override;
  void OnLateFrame() override;
};
