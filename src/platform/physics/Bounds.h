#pragma once
// An axis-aligned box in world space.
#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace platform {

struct Bounds {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};

  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 size() const { return max - min; }
  bool Contains(glm::vec3 p) const { return glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max)); }
  // The point itself when inside, else the nearest point of the box's surface.
  glm::vec3 ClosestPoint(glm::vec3 p) const { return glm::clamp(p, min, max); }
};

}  // namespace platform
