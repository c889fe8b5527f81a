/*
 * Builds a sphere shape scaled by its object and reports radius changes through ShapeChanged.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/SceneObject.h"

namespace platform {

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

ColliderShape SphereCollider::Shape() const {
  const glm::vec3 s = object().lossyScale();
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Sphere;
  // Signs are dropped: radius 0.5 under scale (1, -3, 2) gives 1.5.
  shape.radius = std::abs(radius_) * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
  return shape;
}

}  // namespace platform
