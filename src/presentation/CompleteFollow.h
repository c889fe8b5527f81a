#pragma once
// The overlay camera that rides on whichever camera is live: re-attached on every switch, it sits
// on that camera with no offset and takes its field of view once, when attached.
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/render/Camera.h"

class CompleteFollow : public platform::Component {
 public:
  platform::Handle<platform::Camera> targetCamera;

  void ChangeTarget(platform::Camera* cam);
};
