#pragma once
// One hit of a ray or sphere cast. The normal faces back along the cast; for a sphere cast the
// point is where the sphere touches and distance is how far its centre travelled.
#include <glm/vec3.hpp>

namespace platform {

class Collider;
class SceneObject;

struct RaycastHit {
  SceneObject* object = nullptr;
  Collider* collider = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
};

}  // namespace platform
