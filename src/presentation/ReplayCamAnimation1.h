#pragma once
// A replay point's slow rise: restarted for each view from a drawn height towards a drawn higher
// one; a ground point used after the hit rises several times faster than a bowler's point.
#include <glm/vec3.hpp>

#include "platform/Component.h"

class ReplayCamAnimation1 : public platform::Component {
 public:
  glm::vec3 initialPosition{0.0f};
  glm::vec3 finalPosition{0.0f};
  float initialHeight = 1;
  float finalHeight = 2;
  float animSpeed = 0.5f;
  bool isAfterHitCam = false;

  void ResetAndInitialize();

 protected:
  void OnFrame() override;
};
