/*
 * Represents one collider as a Bullet object, static, kinematic or dynamic, and keeps it in line
 * with its scene object. Build makes the shape and the object from the collider's current
 * settings. FollowObject carries scene moves into Bullet, BeginStep applies drag and notes speeds
 * before a step, and WriteBack carries a dynamic body's simulated pose out again. The synced
 * centre, rotation and version record the last pose both sides agreed on, which is how outside
 * moves are told from the body's own.
 */
#include "platform/physics/PhysicsBody.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace platform {
namespace {
// Keeps shapes of zero size from reaching Bullet as degenerate ones.
constexpr float kMinExtent = 1e-4f;
// Bullet rounds a box's edges by its margin; 1 cm keeps casts near the true edges (Bullet's
// default is 4 cm), never more than a quarter of a thin box.
constexpr float kBoxMargin = 0.01f;
// Below these for two seconds a body sleeps; a rolling cricket ball stops at about 2 cm/s.
constexpr float kSleepLinear = 0.02f;
constexpr float kSleepAngular = 0.5f;

// Expects the bits for x, y and z side by side from firstBit up. A factor of 0 blocks motion on
// that axis: frozen 0b101 with firstBit 1 gives (0, 1, 0).
btVector3 AxisFactors(std::uint32_t frozen, std::uint32_t firstBit) {
  btVector3 f(1, 1, 1);
  for (int i = 0; i < 3; ++i)
    if (frozen & (firstBit << i)) f[i] = 0;
  return f;
}
}  // namespace

PhysicsBody::~PhysicsBody() { Release(); }

bool PhysicsBody::isTrigger() const { return collider_->isTrigger(); }

btConvexShape* PhysicsBody::convexShape() const {
  // The wall is a triangle mesh, not a convex shape, so the cast below would be wrong for it. A
  // new kind built from a non-convex shape needs the same exit.
  if (shape_.kind == ColliderShape::Kind::Wall) return nullptr;
  return static_cast<btConvexShape*>(btShape_.get());
}

std::unique_ptr<btCollisionShape> PhysicsBody::MakeShape() {
  using K = ColliderShape::Kind;
  mesh_.reset();
  switch (shape_.kind) {
    case K::Box: {
      const glm::vec3 half = glm::max(shape_.halfExtents, glm::vec3(kMinExtent));
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      // A box with a smallest half extent of 0.02 gets 0.005 instead of the full 0.01.
      box->setMargin(std::min(kBoxMargin, 0.25f * std::min({half.x, half.y, half.z})));
      return box;
    }
    case K::Sphere: return std::make_unique<btSphereShape>(std::max(shape_.radius, kMinExtent));
    case K::Capsule: {
      const float r = std::max(shape_.radius, kMinExtent);
      // Bullet wants the distance between the cap centres, not the full height: height 2 and
      // radius 0.5 give 1.
      const float core = std::max(0.0f, shape_.height - 2.0f * r);
      if (shape_.axis == 0) return std::make_unique<btCapsuleShapeX>(r, core);
      if (shape_.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, core);
      return std::make_unique<btCapsuleShape>(r, core);
    }
    case K::Wall: {
      mesh_ = std::make_unique<btTriangleMesh>();
      const float r = std::max(shape_.radius, kMinExtent);
      const float top = std::max(shape_.height, kMinExtent) * 0.5f;
      for (int i = 0; i < shape_.segments; ++i) {
        // Panel i spans the angles a0 to a1; with four segments, panel 0 runs from 0 to 90
        // degrees. Its two triangles share the diagonal from lo0 to hi1.
        const float a0 = glm::two_pi<float>() * i / shape_.segments;
        const float a1 = glm::two_pi<float>() * (i + 1) / shape_.segments;
        const btVector3 lo0(r * std::cos(a0), -top, r * std::sin(a0)), hi0(lo0.x(), top, lo0.z());
        const btVector3 lo1(r * std::cos(a1), -top, r * std::sin(a1)), hi1(lo1.x(), top, lo1.z());
        mesh_->addTriangle(lo0, lo1, hi1);
        mesh_->addTriangle(lo0, hi1, hi0);
      }
      // Bullet's mesh shape refers to the triangle mesh without copying it, so mesh_ has to live
      // as long as this shape is used.
      return std::make_unique<btBvhTriangleMeshShape>(mesh_.get(), true);
    }
  }
  return nullptr;
}

void PhysicsBody::Build(Kind kind, Rigidbody* rigidbody, glm::vec3 gravity) {
  // Must come first: it reads the velocities from the old Bullet body under the old kind_. The old
  // object then goes before the shape it points to is replaced.
  Release();
  object_.reset();
  kind_ = kind;
  shape_ = collider_->Shape();
  builtScale_ = collider_->object().lossyScale();
  btShape_ = MakeShape();
  const btTransform pose = ObjectPose();
  syncedCenter_ = collider_->worldCenter();
  syncedRotation_ = collider_->worldRotation();
  syncedVersion_ = collider_->object().transformVersion();

  if (kind == Kind::Static) {
    object_ = std::make_unique<btCollisionObject>();
    object_->setCollisionShape(btShape_.get());
  } else {
    // Bullet takes mass 0 to mean immovable, so a dynamic body needs a mass above 0, while a
    // kinematic one uses exactly 0.
    const float mass = kind == Kind::Dynamic ? std::max(rigidbody->mass(), 1e-6f) : 0.0f;
    btVector3 inertia(0, 0, 0);
    if (kind == Kind::Dynamic) btShape_->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, btShape_.get(), inertia);
    info.m_startWorldTransform = pose;
    auto body = std::make_unique<btRigidBody>(info);
    if (kind == Kind::Kinematic) {
      body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      body->setActivationState(DISABLE_DEACTIVATION);
    } else {
      // Otherwise adding the body to a Bullet world would overwrite the gravity set by
      // ApplyGravity. Bullet's damping is off because BeginStep applies drag itself.
      body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
      body->setDamping(0, 0);
      body->setSleepingThresholds(kSleepLinear, kSleepAngular);
    }
    object_ = std::move(body);
  }
  object_->setWorldTransform(pose);
  object_->setInterpolationWorldTransform(pose);
  // Leads from a Bullet object back to this body, so this must stay at the same address while the
  // object exists.
  object_->setUserPointer(this);
  if (collider_->isTrigger())
    object_->setCollisionFlags(object_->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  const auto& m = collider_->material();
  object_->setFriction(m.friction);
  object_->setRestitution(m.restitution);
  object_->setRollingFriction(m.rollingResistance);

  // Set before the calls below, which read it.
  rigidbody_ = rigidbody;
  if (kind != Kind::Dynamic) return;
  ApplyGravity(gravity);
  ApplyConstraints();
  // Restores the velocities that Release saved, so a rebuild does not stop a moving body.
  rigid()->setLinearVelocity(ToBt(rigidbody->velocity_));
  rigid()->setAngularVelocity(ToBt(rigidbody->angularVelocity_));
}

void PhysicsBody::Release() {
  // Also makes a second call harmless, as when the destructor follows an earlier Release.
  if (!rigidbody_) return;
  // If the Rigidbody already points to another body, its velocities and link belong to that one
  // and stay untouched.
  if (rigidbody_->body_ == this) {
    if (kind_ == Kind::Dynamic) {
      rigidbody_->velocity_ = ToGlm(rigid()->getLinearVelocity());
      rigidbody_->angularVelocity_ = ToGlm(rigid()->getAngularVelocity());
    }
    rigidbody_->body_ = nullptr;
  }
  rigidbody_ = nullptr;
}

void PhysicsBody::ApplyGravity(glm::vec3 gravity) {
  btRigidBody* body = rigid();
  if (kind_ != Kind::Dynamic || !body) return;
  body->setGravity(rigidbody_->useGravity() ? ToBt(gravity) : btVector3(0, 0, 0));
}

void PhysicsBody::ApplyConstraints() {
  btRigidBody* body = rigid();
  if (kind_ != Kind::Dynamic || !body) return;
  const std::uint32_t frozen = rigidbody_->constraints();
  body->setLinearFactor(AxisFactors(frozen, Rigidbody::FreezePositionX));
  body->setAngularFactor(AxisFactors(frozen, Rigidbody::FreezeRotationX));
}

btTransform PhysicsBody::ObjectPose() const {
  return btTransform(ToBt(collider_->worldRotation()), ToBt(collider_->worldCenter()));
}

bool PhysicsBody::Unmoved() const { return collider_->object().transformVersion() == syncedVersion_; }

bool PhysicsBody::ScaleChanged() const { return collider_->object().lossyScale() != builtScale_; }

bool PhysicsBody::FollowObject() {
  const glm::vec3 center = collider_->worldCenter();
  const glm::quat rotation = collider_->worldRotation();
  // Stored even when the pose turns out equal, so a version change that left centre and rotation
  // alone is not examined again.
  syncedVersion_ = collider_->object().transformVersion();
  if (center == syncedCenter_ && rotation == syncedRotation_) return false;
  syncedCenter_ = center;
  syncedRotation_ = rotation;
  const btTransform pose(ToBt(rotation), ToBt(center));
  object_->setWorldTransform(pose);
  // A kinematic body keeps its previous pose there, from which Bullet works out its velocity.
  if (kind_ != Kind::Kinematic) object_->setInterpolationWorldTransform(pose);
  // A sleeping body would otherwise stay asleep at its new place.
  if (kind_ == Kind::Dynamic) object_->activate(true);
  return true;
}

void PhysicsBody::Rest(bool still) {
  if (kind_ == Kind::Dynamic) return;
  const btRigidBody* body = rigid();
  // A kinematic body may still hold velocity from its last move; it stays awake until that is
  // zero.
  const bool stopped = !body || (body->getLinearVelocity().isZero() && body->getAngularVelocity().isZero());
  if (still && stopped)
    object_->forceActivationState(ISLAND_SLEEPING);
  else
    object_->forceActivationState(kind_ == Kind::Kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
}

bool PhysicsBody::WriteBack() {
  if (kind_ != Kind::Dynamic) return false;
  SceneObject& o = collider_->object();
  const btTransform& pose = object_->getWorldTransform();
  const glm::quat rotation = ToGlm(pose.getRotation());
  // Bullet's pose is that of the collider's centre. With centre (0, 1, 0), scale 2 and no turn, a
  // body at (5, 3, 0) puts the object at (5, 1, 0).
  const glm::vec3 offset = rotation * (collider_->center() * o.lossyScale());
  o.SetRotation(rotation);
  o.SetPosition(ToGlm(pose.getOrigin()) - offset);
  // Read back from the object, as FollowObject compares exactly and rounding in the round trip
  // would look like a move.
  syncedCenter_ = collider_->worldCenter();
  syncedRotation_ = collider_->worldRotation();
  syncedVersion_ = o.transformVersion();
  return true;
}

void PhysicsBody::BeginStep(float dt) {
  btRigidBody* body = rigid();
  stepped_ = kind_ == Kind::Dynamic && body->isActive();
  acceleration_ = glm::vec3(0.0f);
  approach_ = glm::vec3(0.0f);
  if (!stepped_) return;
  // Dividing keeps the direction however large drag x dt is: speed 10 with drag 0.5 and dt 0.02
  // becomes 10 / 1.01, about 9.9.
  body->setLinearVelocity(body->getLinearVelocity() / (1.0f + rigidbody_->drag() * dt));
  body->setAngularVelocity(body->getAngularVelocity() / (1.0f + rigidbody_->angularDrag() * dt));
  // Bullet applies the linear factor to forces as they are added, so here gravity alone needs it
  // to respect frozen axes.
  acceleration_ = ToGlm(body->getGravity() * body->getLinearFactor() + body->getTotalForce() * body->getInvMass());
  approach_ = ToGlm(body->getLinearVelocity());
}

void PhysicsBody::NoteKinematicVelocity() {
  // Has to run after BeginStep, which clears approach_, and once Bullet has derived the velocity
  // from the change of pose.
  if (kind_ == Kind::Kinematic) approach_ = ToGlm(rigid()->getLinearVelocity());
}

}  // namespace platform
