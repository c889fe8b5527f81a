#pragma once
// Keeps a camera rig on a target; so far only the target the delivery controller sets.
#include "platform/Component.h"

class ZFollow : public platform::Component {
 public:
  platform::SceneObject* target = nullptr;
};
