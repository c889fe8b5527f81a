/*
 * Describes the ring wall in world units and requests a rebuild when its radius or height changes.
 */
#include "platform/physics/CylinderWall.h"

#include <algorithm>
#include <cmath>

#include "platform/SceneObject.h"

namespace platform {

// Fewer than three panels cannot enclose an area.
CylinderWall::CylinderWall(float radius, float height, int segments, glm::vec3 center)
    : Collider(center), radius_(radius), height_(height), segments_(std::max(segments, 3)) {}

void CylinderWall::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CylinderWall::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

ColliderShape CylinderWall::Shape() const {
  const glm::vec3 s = object().lossyScale();
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Wall;
  // The ring stays round under uneven scale by taking the larger of x and z: radius 70 at scale
  // (2, 1, 3) becomes 210.
  shape.radius = std::abs(radius_) * std::max(std::abs(s.x), std::abs(s.z));
  shape.height = std::abs(height_ * s.y);
  shape.segments = segments_;
  return shape;
}

}  // namespace platform
