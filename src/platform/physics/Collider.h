#pragma once
// A shape on a scene object that takes part in physics while enabled. Without a Rigidbody on its
// object it is static: it follows its object's world pose at each step but is never pushed. The
// object's layer selects it in cast masks and its tag tells callbacks what was touched.
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/Component.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicMaterial.h"

namespace platform {

class PhysicsBody;
class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
 public:
  explicit Collider(glm::vec3 center = glm::vec3(0.0f)) : center_(center) {}

  // A trigger reports overlaps and never blocks.
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  // Offset of the shape's centre in the object's own frame.
  glm::vec3 center() const { return center_; }
  void SetCenter(glm::vec3 center);
  const PhysicMaterial& material() const { return material_; }
  void SetMaterial(const PhysicMaterial& material);
  // The layers (bit 1 << layer) of the colliders it may touch or overlap; two colliders meet only
  // when each one's layers hold the other's. Casts are not affected.
  std::uint32_t pairLayers() const { return pairLayers_; }
  void SetPairLayers(std::uint32_t layers);

  // The shape in world units for the object's current scale.
  virtual ColliderShape Shape() const = 0;
  glm::vec3 worldCenter() const;
  glm::quat worldRotation() const;
  // World-space box around the shape.
  Bounds bounds() const;
  glm::vec3 ClosestPointOnBounds(glm::vec3 point) const { return bounds().ClosestPoint(point); }
  // The body that simulates this collider, or nullptr when it is static.
  Rigidbody* attachedRigidbody() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Subclasses call this after changing their size.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;

  PhysicsBody* body_ = nullptr;  // owned by the world while registered
  glm::vec3 center_;
  bool isTrigger_ = false;
  std::uint32_t pairLayers_ = 0xFFFFFFFFu;
  PhysicMaterial material_;
};

}  // namespace platform
