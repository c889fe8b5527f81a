/*
 * Scales the box's edge lengths into world half extents and requests a rebuild when they change.
 */
#include "platform/physics/BoxCollider.h"

#include <glm/common.hpp>

#include "platform/SceneObject.h"

namespace platform {

void BoxCollider::SetSize(glm::vec3 size) {
  size_ = size;
  ShapeChanged();
}

ColliderShape BoxCollider::Shape() const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Box;
  // A mirrored scale must not give negative extents: size 2 at scale -3 yields 3.
  shape.halfExtents = glm::abs(size_ * object().lossyScale()) * 0.5f;
  return shape;
}

}  // namespace platform
