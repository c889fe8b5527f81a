/*
 * Answers size, containment and rolling questions by the kind of shape, with points given in the
 * shape's own frame.
 */
#include "platform/physics/ColliderShape.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace platform {

glm::vec3 ColliderShape::LocalHalfExtents() const {
  switch (kind) {
    case Kind::Box: return halfExtents;
    case Kind::Sphere: return glm::vec3(radius);
    case Kind::Capsule: {
      glm::vec3 half(radius);
      // Half the height already includes the cap: radius 0.5 and height 2 along y give (0.5, 1,
      // 0.5). The radius is the least reach, as for a sphere.
      half[axis] = std::max(radius, height * 0.5f);
      return half;
    }
    case Kind::Wall: return {radius, height * 0.5f, radius};
  }
  return glm::vec3(0.0f);
}

bool ColliderShape::Contains(glm::vec3 local) const {
  switch (kind) {
    case Kind::Box: return glm::all(glm::lessThanEqual(glm::abs(local), halfExtents));
    case Kind::Sphere: return glm::dot(local, local) <= radius * radius;
    case Kind::Capsule: {
      // Half the length of the core segment between the cap centres, 1 - 0.5 = 0.5 for that
      // capsule; 0 leaves a sphere.
      const float reach = std::max(0.0f, height * 0.5f - radius);
      glm::vec3 core(0.0f);
      // The core point nearest to local. For local (0, 0.8, 0) it is (0, 0.5, 0), and 0.3 squared
      // is 0.09, within 0.25, so the point is inside.
      core[axis] = std::clamp(local[axis], -reach, reach);
      const glm::vec3 off = local - core;
      return glm::dot(off, off) <= radius * radius;
    }
    case Kind::Wall: return false;
  }
  return false;
}

float ColliderShape::RollingRadius() const {
  switch (kind) {
    case Kind::Box: return std::min({halfExtents.x, halfExtents.y, halfExtents.z});
    case Kind::Sphere:
    case Kind::Capsule: return radius;
    case Kind::Wall: return 0.0f;
  }
  return 0.0f;
}

}  // namespace platform
