/*
 * Turns radius, height and axis into a capsule in world units for the object's current scale.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/SceneObject.h"

namespace platform {

// Shape indexes the scale with the direction, so it has to stay within 0 to 2.
CapsuleCollider::CapsuleCollider(float radius, float height, int direction, glm::vec3 center)
    : Collider(center), radius_(radius), height_(height), direction_(std::clamp(direction, 0, 2)) {}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

ColliderShape CapsuleCollider::Shape() const {
  const glm::vec3 s = glm::abs(object().lossyScale());
  // A capsule's cross-section is round, so the larger scale across the axis counts: scale (2, 1,
  // 3) along y gives 3.
  float across = 0.0f;
  for (int i = 0; i < 3; ++i)
    if (i != direction_) across = std::max(across, s[i]);
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Capsule;
  shape.axis = direction_;
  shape.radius = std::abs(radius_) * across;
  // With that scale, radius 0.5 and height 2 become radius 1.5 and height max(2, 3) = 3, a sphere.
  shape.height = std::max(std::abs(height_) * s[direction_], 2.0f * shape.radius);
  return shape;
}

}  // namespace platform
