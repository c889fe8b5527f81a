#pragma once
// Refreshes the star entries of an eleven screen: every active TopElevenPlayerDataSetter at or
// below parentObj, each with the name its own text shows.
#include "platform/Component.h"
#include "platform/SceneObject.h"

class TopElevenPlayerDataController : public platform::Component {
 public:
  platform::SceneObject* parentObj = nullptr;

  void SetChildren();
};
