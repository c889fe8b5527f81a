#pragma once
// The Bullet side of one registered collider (internal to the physics folder): its shape and its
// collision object, a rigid body when it is kinematic or dynamic. The world owns it and adds it
// to and removes it from the Bullet world.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "platform/physics/ColliderShape.h"

namespace platform {

class Collider;
class Rigidbody;

inline btVector3 ToBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) {
  return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline btQuaternion ToBt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) {
  return {static_cast<float>(q.w()), static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z())};
}

class PhysicsBody {
 public:
  enum class Kind { Static, Kinematic, Dynamic };

  PhysicsBody(std::uint64_t id, Collider& collider) : id_(id), collider_(&collider) {}
  PhysicsBody(const PhysicsBody&) = delete;
  PhysicsBody& operator=(const PhysicsBody&) = delete;
  ~PhysicsBody();

  std::uint64_t id() const { return id_; }
  Collider& collider() const { return *collider_; }
  Rigidbody* rigidbody() const { return rigidbody_; }
  Kind kind() const { return kind_; }
  bool isTrigger() const;
  const ColliderShape& shape() const { return shape_; }
  btCollisionObject& object() const { return *object_; }
  btRigidBody* rigid() const { return btRigidBody::upcast(object_.get()); }
  btConvexShape* convexShape() const;
  bool inWorld() const { return inWorld_; }
  void SetInWorld(bool in) { inWorld_ = in; }

  // Makes the Bullet objects from the collider's current state, outside any Bullet world. A
  // dynamic body takes its velocities from the rigidbody.
  void Build(Kind kind, Rigidbody* rigidbody, glm::vec3 gravity);
  // Copies the velocities into the rigidbody and lets go of it.
  void Release();
  // Whether the object's transform is untouched since the body last looked at it.
  bool Unmoved() const;
  // Whether the object's scale changed since the build (the shape must be rebuilt).
  bool ScaleChanged() const;
  // Moves the Bullet pose to the object's when the object moved since the last sync; true if so.
  bool FollowObject();
  // A body that is not dynamic sleeps while `still` (a kinematic one once its velocity is zero):
  // Bullet then neither works out its velocity and box again nor tests a pair of two sleepers.
  void Rest(bool still);
  // Dynamic only: the object takes the body's pose; false (nothing done) for other kinds.
  bool WriteBack();
  void ApplyGravity(glm::vec3 gravity);
  void ApplyConstraints();

  // Per-step values of a dynamic body, set before the Bullet step.
  void BeginStep(float dt);
  bool stepped() const { return stepped_; }
  glm::vec3 stepAcceleration() const { return acceleration_; }
  // The velocity the body brought into the step (after it for kinematic bodies).
  glm::vec3 approachVelocity() const { return approach_; }
  void NoteKinematicVelocity();

  // The world step in which the body last moved or was built: a pair of bodies neither of which
  // moved since its last collision pass would find the same touch again.
  std::uint64_t movedAt() const { return movedAt_; }
  void MarkMoved(std::uint64_t step) { movedAt_ = step; }

 private:
  btTransform ObjectPose() const;
  std::unique_ptr<btCollisionShape> MakeShape();

  std::uint64_t id_;
  Collider* collider_;
  Rigidbody* rigidbody_ = nullptr;
  Kind kind_ = Kind::Static;
  bool inWorld_ = false;
  ColliderShape shape_;
  glm::vec3 builtScale_{1.0f};
  glm::vec3 syncedCenter_{0.0f};
  glm::quat syncedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  std::uint64_t syncedVersion_ = 0;  // the object's transform version the pose above was read at
  bool stepped_ = false;
  std::uint64_t movedAt_ = 0;
  glm::vec3 acceleration_{0.0f};
  glm::vec3 approach_{0.0f};
  std::unique_ptr<btTriangleMesh> mesh_;  // the wall's triangles, read by its shape
  std::unique_ptr<btCollisionShape> btShape_;
  std::unique_ptr<btCollisionObject> object_;
};

}  // namespace platform
