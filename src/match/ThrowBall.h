#pragma once
// The thrown ball: moves one point of its path per physics step and hides itself when the path
// is used up.
#include <glm/vec3.hpp>
#include <vector>

#include "platform/Component.h"

class ThrowBall : public platform::Component {
 public:
  std::vector<glm::vec3> ballPath;
  int ballMovePoints = 0;

  // Restarts on `path`, shows the ball and puts it on point 0 (when the path has points).
  void ThrowBallNow(const std::vector<glm::vec3>& path);

 protected:
  void OnPhysicsStep() override;
};
