#pragma once
// Follows only the depth of its target: each frame its own x and y stay and z becomes the
// target's. The delivery controller points it at the bowler of the moment.
#include "platform/Component.h"

class ZFollow : public platform::Component {
 public:
  platform::SceneObject* target = nullptr;

 protected:
  void OnFrame() override;
};
