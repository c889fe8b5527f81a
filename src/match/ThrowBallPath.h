#pragma once
// A fielder's return throw as a precomputed path, announced to the keeper: beyond 25 m an arc to
// three quarters of the way (landing at height 0) and then a straight run to the keeper; otherwise
// one straight segment.
// Each segment of length d has 2 x floor(d) points (none under 1 m).
//
// Worth knowing: a segment that does not move along z (a throw along x) has
// no slope to follow; its points then run straight from start to end in plan instead of dividing
// by zero.
#include <glm/vec3.hpp>
#include <vector>

#include "platform/Component.h"

class ThrowBall;

class ThrowBallPath : public platform::Component {
 public:
  std::vector<glm::vec3> ballPath;
  // The thrown-ball object, carrying a ThrowBall.
  platform::SceneObject* thrownBallPrefab = nullptr;
  platform::SceneObject* drawab = nullptr;

  // Builds the path from `startP` (the ball in hand) to `endP` (the keeper's receiving point) and throws.
  void CreatePath(glm::vec3 startP, glm::vec3 endP);
  void AddPathPoints(glm::vec3 startPosition, glm::vec3 endPosition, bool applyCos);
  void ThrowBall();
  // One marker per path point, each removed after 3 s.
  void DrawPath();
};
