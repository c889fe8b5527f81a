/*
 * Keeps a body's settings and velocities on the component and passes changes to the Bullet body
 * when there is one. Velocity, force, impulse and torque calls go through Awake, so they reach a
 * dynamic body only and wake it. Mass and kinematic changes go through Changed, which has the
 * world rebuild the collider's body, while enabling or disabling rebuilds the whole object.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {
namespace {
btRigidBody* Dynamic(PhysicsBody* body) {
  return body && body->kind() == PhysicsBody::Kind::Dynamic ? body->rigid() : nullptr;
}

// The dynamic body, woken for a change made to it.
btRigidBody* Awake(PhysicsBody* body) {
  btRigidBody* b = Dynamic(body);
  if (b) b->activate(true);
  return b;
}
}  // namespace

void Rigidbody::SetMass(float mass) {
  mass_ = mass;
  Changed();
}

void Rigidbody::SetUseGravity(bool use) {
  useGravity_ = use;
  if (!body_) return;
  body_->ApplyGravity(runtime().GetSystem<PhysicsWorld>().gravity());
  WakeUp();
}

void Rigidbody::SetKinematic(bool kinematic) {
  // Setting the same value again must not clear the velocities below.
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  velocity_ = glm::vec3(0.0f);
  angularVelocity_ = glm::vec3(0.0f);
  Changed();
}

void Rigidbody::SetConstraints(std::uint32_t constraints) {
  constraints_ = constraints;
  if (body_) body_->ApplyConstraints();
}

// The Bullet body's value wins while there is one, since simulation changes it without updating
// the stored copy.
glm::vec3 Rigidbody::velocity() const {
  if (body_ && body_->rigid()) return ToGlm(body_->rigid()->getLinearVelocity());
  return velocity_;
}

void Rigidbody::SetVelocity(glm::vec3 velocity) {
  velocity_ = velocity;
  if (btRigidBody* b = Awake(body_)) b->setLinearVelocity(ToBt(velocity));
}

glm::vec3 Rigidbody::angularVelocity() const {
  if (body_ && body_->rigid()) return ToGlm(body_->rigid()->getAngularVelocity());
  return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(glm::vec3 radiansPerSecond) {
  angularVelocity_ = radiansPerSecond;
  if (btRigidBody* b = Awake(body_)) b->setAngularVelocity(ToBt(radiansPerSecond));
}

// With no dynamic body the force is dropped, not kept for later as a velocity is.
void Rigidbody::AddForce(glm::vec3 force) {
  if (btRigidBody* b = Awake(body_)) b->applyCentralForce(ToBt(force));
}

void Rigidbody::AddImpulse(glm::vec3 impulse) {
  if (btRigidBody* b = Awake(body_)) b->applyCentralImpulse(ToBt(impulse));
}

void Rigidbody::AddTorque(glm::vec3 torque) {
  if (btRigidBody* b = Awake(body_)) b->applyTorque(ToBt(torque));
}

// False for a kinematic or missing body too.
bool Rigidbody::IsSleeping() const {
  const btRigidBody* b = Dynamic(body_);
  return b && !b->isActive();
}

void Rigidbody::WakeUp() { Awake(body_); }

void Rigidbody::OnEnable() { runtime().GetSystem<PhysicsWorld>().RebuildObject(object()); }

void Rigidbody::OnDisable() {
  // An object being destroyed is not rebuilt, and the world may already be gone, hence FindSystem
  // and the null check.
  if (object().IsDestroyed()) return;
  if (auto* world = runtime().FindSystem<PhysicsWorld>()) world->RebuildObject(object());
}

void Rigidbody::Changed() {
  if (!body_) return;
  if (auto* world = runtime().FindSystem<PhysicsWorld>()) world->Rebuild(body_->collider());
}

}  // namespace platform
