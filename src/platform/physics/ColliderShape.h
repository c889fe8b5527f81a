#pragma once
// A collider's shape in world units (the object's scale applied), in the collider's own frame:
// centred on the collider's centre and turned with its object.
#include <glm/vec3.hpp>

namespace platform {

struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Wall };

  Kind kind = Kind::Box;
  glm::vec3 halfExtents{0.5f};  // Box
  float radius = 0.5f;          // Sphere, Capsule, Wall
  float height = 2.0f;          // Capsule: end to end, caps included; Wall: bottom to top
  int axis = 1;                 // Capsule: its long axis, 0 x, 1 y, 2 z
  int segments = 0;             // Wall: flat panels around the circle

  // Half the size of the box around the shape, in its own frame.
  glm::vec3 LocalHalfExtents() const;
  // Whether a point of the shape's frame lies inside the solid (a hollow wall contains nothing).
  bool Contains(glm::vec3 local) const;
  // The radius a body of this shape rolls on (0 for a wall).
  float RollingRadius() const;
};

}  // namespace platform
