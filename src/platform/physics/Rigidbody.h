#pragma once
// Makes the first enabled collider on its object a simulated body (further colliders there follow
// the object like static ones). Dynamic: moved by gravity, forces, impulses and contacts, its pose
// written back to the object after each step. Kinematic: follows its object's pose, pushes dynamic
// bodies and is never pushed. Without a collider on its object it does nothing.
// Drag d scales the velocity by 1 / (1 + d x step) each step (angular drag the same for spin).
// Continuous collision (on by default) stops a fast body tunnelling through thin colliders.
#include <cstdint>
#include <glm/vec3.hpp>

#include "platform/Component.h"

namespace platform {

class PhysicsBody;
class PhysicsWorld;

class Rigidbody : public Component {
 public:
  // Axes a dynamic body may not move along or turn about; combine with |.
  enum Constraint : std::uint32_t {
    None = 0,
    FreezePositionX = 1u << 0,
    FreezePositionY = 1u << 1,
    FreezePositionZ = 1u << 2,
    FreezeRotationX = 1u << 3,
    FreezeRotationY = 1u << 4,
    FreezeRotationZ = 1u << 5,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
  };

  explicit Rigidbody(float mass = 1.0f) : mass_(mass) {}

  float mass() const { return mass_; }
  void SetMass(float mass);
  float drag() const { return drag_; }
  void SetDrag(float drag) { drag_ = drag < 0 ? 0 : drag; }
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag) { angularDrag_ = drag < 0 ? 0 : drag; }
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  bool isKinematic() const { return isKinematic_; }
  // Switching rebuilds the body at once: a body made dynamic starts at rest and can take an impulse.
  void SetKinematic(bool kinematic);
  std::uint32_t constraints() const { return constraints_; }
  void SetConstraints(std::uint32_t constraints);
  bool continuousCollision() const { return continuous_; }
  void SetContinuousCollision(bool on) { continuous_ = on; }

  glm::vec3 velocity() const;
  void SetVelocity(glm::vec3 velocity);
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(glm::vec3 radiansPerSecond);
  // A force acts through the next physics step only; an impulse changes the velocity at once by
  // impulse / mass. Both act at the centre and do nothing to a kinematic body.
  void AddForce(glm::vec3 force);
  void AddImpulse(glm::vec3 impulse);
  void AddTorque(glm::vec3 torque);
  // A body at rest long enough sleeps (velocity zero) until touched, pushed or moved.
  bool IsSleeping() const;
  void WakeUp();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class PhysicsBody;

  void Changed();

  PhysicsBody* body_ = nullptr;  // set by the world while a collider is simulated by this
  float mass_;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool continuous_ = true;
  std::uint32_t constraints_ = None;
  glm::vec3 velocity_{0.0f};         // kept while no body exists
  glm::vec3 angularVelocity_{0.0f};
};

}  // namespace platform
