#pragma once
// Keeps its object turned towards `lookTarget`, when one is set.
#include "platform/Component.h"
#include "platform/Handle.h"

class LookAt : public platform::Component {
 public:
  platform::Handle<platform::SceneObject> lookTarget;

 protected:
  void OnFrame() override;
};
