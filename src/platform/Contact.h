#pragma once
// What a contact callback receives about the other body.
#include <glm/vec3.hpp>

namespace platform {

class SceneObject;

struct Contact {
  SceneObject* other = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  glm::vec3 relativeVelocity{0.0f};
};

}  // namespace platform
