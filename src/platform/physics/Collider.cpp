/*
 * Links a collider to the physics world: enabling adds it, disabling removes it, and a setter
 * stores its value before asking for a rebuild. The order matters because the body reads the
 * collider's fields while it is being built. World pose and bounds are worked out from the object
 * on request, so they hold no state that could go stale.
 */
#include "platform/physics/Collider.h"

#include <glm/common.hpp>
#include <glm/mat3x3.hpp>

#include "platform/Runtime.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

void Collider::SetTrigger(bool trigger) {
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider::SetPairLayers(std::uint32_t layers) {
  pairLayers_ = layers;
  ShapeChanged();
}

void Collider::SetCenter(glm::vec3 center) {
  center_ = center;
  ShapeChanged();
}

void Collider::SetMaterial(const PhysicMaterial& material) {
  material_ = material;
  ShapeChanged();
}

glm::vec3 Collider::worldCenter() const { return object().TransformPoint(center_); }

glm::quat Collider::worldRotation() const { return object().rotation(); }

Bounds Collider::bounds() const {
  const glm::mat3 turn = glm::mat3_cast(worldRotation());
  glm::mat3 reach;
  // Absolute entries add up the reach of every local axis along a world axis: a unit half cube
  // turned 45 degrees about y reaches 0.707 + 0.707 = 1.414 along x.
  for (int c = 0; c < 3; ++c) reach[c] = glm::abs(turn[c]);
  const glm::vec3 half = reach * Shape().LocalHalfExtents();
  const glm::vec3 mid = worldCenter();
  return {mid - half, mid + half};
}

Rigidbody* Collider::attachedRigidbody() const { return body_ ? body_->rigidbody() : nullptr; }

void Collider::OnEnable() { runtime().GetSystem<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
  // Looks the world up without requiring it, so disabling also works when there is none.
  if (auto* world = runtime().FindSystem<PhysicsWorld>()) world->Remove(*this);
}

void Collider::ShapeChanged() {
  // Without a body there is nothing to rebuild; the new value waits in its field for the next
  // build.
  if (!body_) return;
  if (auto* world = runtime().FindSystem<PhysicsWorld>()) world->Rebuild(*this);
}

}  // namespace platform
