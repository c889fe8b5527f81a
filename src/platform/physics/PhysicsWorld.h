#pragma once
// Rigid-body physics on Bullet (double precision), stepped exactly once per runtime physics step
// with its fixed step (no substeps, no interpolation); metres, gravity 9.81 m/s^2 down y. Before a
// step static and kinematic colliders take their objects' world poses (a dynamic body too when
// code moved its object); after it dynamic bodies write their poses back, then contact and trigger
// enter/exit callbacks go to every live component on both objects: exits first, then enters, each
// pair in collider creation order and the older collider's object first. A pair is found by the
// step's collision pass, which sees the poses the step started from (a fast body already carried
// to the surface it hits), so an overlap begun by a step's motion is reported in the next step.
// A fast body that passes right through a trigger within one step gets the enter and the exit in
// that step, after the other events, in the order it met the triggers.
// A world at rest (no dynamic body, nothing moved, added or rebuilt since the step before) skips
// Bullet's step: it would find the same touches again and report nothing. Likewise, within a step,
// a pair of bodies that are not dynamic and did not move since its last collision pass keeps the
// touch that pass found, and a body that is not dynamic sleeps while it stands still (its box and
// velocity are not worked out again) and wakes when its object moves.
//
// - Free flight is exact for constant acceleration: a body touching nothing moves by
//   v dt + a dt^2 / 2 per step, so a ball without drag follows the closed-form parabola.
// - Continuous collision: a fast body (moving more than half its smallest extent per step) sweeps
//   its shape along the step; on a hit it is first carried to the surface, so it neither tunnels
//   through thin colliders nor loses its bounce, and the triggers it sweeps through on the way count.
// - Contacts are reported for pairs with at least one dynamic body; trigger overlaps for any pair
//   with a trigger and at least one collider that is not static (a dynamic or kinematic body or a
//   character mover). Two colliders pair only when each one's pair layers hold the other's layer. A collider disabled or destroyed while touching leaves without an exit call.
// - Contact.normal points from the other collider towards the receiver, Contact.point is the
//   deepest touching point, Contact.relativeVelocity the receiver's velocity minus the other's
//   before the step; exits carry only the velocity.
// - Casts skip triggers unless asked, and skip what the cast starts inside: a ray does not report a
//   collider whose solid contains its origin, a sphere cast none that the sphere overlaps at its
//   start (Bullet alone would be inconsistent there). Layer masks select objects by their layer
//   0..31 (bit 1 << layer). Results come in distance order, one hit per collider (its nearest).
//   Casts see objects moved since the last step. Distances are capped at kMaxCastDistance.
#include <cstdint>
#include <glm/vec3.hpp>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/RuntimeSystem.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class CharacterMover;
class Collider;
class PhysicsBody;
class Rigidbody;
class Runtime;
class SceneObject;

enum class QueryTriggers { Ignore, Collide };

inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

class PhysicsWorld : public RuntimeSystem {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr float kMaxCastDistance = 100000.0f;

  explicit PhysicsWorld(Runtime& runtime);
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld() override;

  // The live runtime's world, created on first use: PhysicsWorld::Current().Raycast(...).
  static PhysicsWorld& Current();

  glm::vec3 gravity() const { return gravity_; }
  void SetGravity(glm::vec3 gravity);

  void Simulate(float fixedDeltaTime) override;

  // Queries. A zero direction or a negative distance finds nothing.
  std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfinity,
                                    std::uint32_t layerMask = kAllLayers,
                                    QueryTriggers triggers = QueryTriggers::Ignore);
  std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfinity,
                                     std::uint32_t layerMask = kAllLayers,
                                     QueryTriggers triggers = QueryTriggers::Ignore);
  std::optional<RaycastHit> SphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                       float maxDistance = kInfinity, std::uint32_t layerMask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Ignore);
  std::vector<RaycastHit> SphereCastAll(glm::vec3 origin, float radius, glm::vec3 direction,
                                        float maxDistance = kInfinity, std::uint32_t layerMask = kAllLayers,
                                        QueryTriggers triggers = QueryTriggers::Ignore);
  // The point of the collider's world bounding box nearest to point (point itself when inside).
  glm::vec3 ClosestPoint(const Collider& collider, glm::vec3 point) const;

  // Number of registered colliders (for tests and dumps).
  std::size_t colliderCount() const { return bodies_.size(); }

 private:
  friend class Collider;
  friend class Rigidbody;
  friend class CharacterMover;

  struct Bullet;
  using PairKey = std::pair<std::uint64_t, std::uint64_t>;  // lower id first
  struct Touch;
  struct Event;
  struct Crossing {
    std::uint64_t body;  // the fast body
    std::uint64_t trigger;
    float fraction;  // where along the body's sweep it met the trigger
  };

  // Registration, called by the components.
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Rebuild(Collider& collider);
  void RebuildObject(SceneObject& object);
  // Syncs with Bullet and gathers the solid colliders a mover may meet in one move while its
  // centre stays within reach of where it stands, leaving out its own object and its children.
  void BeginMove(const CharacterMover& mover, float reach);
  // The nearest of those the last BeginMove's mover meets moving by displacement with its centre
  // at fromCenter; only surfaces it moves into count. It sees the poses of that BeginMove, as
  // nothing it may meet moves while it moves.
  std::optional<RaycastHit> SweepMover(glm::vec3 fromCenter, glm::vec3 displacement);

  PhysicsBody* BodyOf(std::uint64_t id) const;
  void Build(PhysicsBody& body);
  void Unlink(PhysicsBody& body);
  // Bullet takes the poses of the objects that moved since they were last taken; `pass` is the
  // collision pass that sees them first.
  void SyncToBullet(std::uint64_t pass);
  // Before a query between steps: a move it takes is one the next step's pass has not seen.
  void SyncForQuery();
  bool AnyDynamic() const;
  // Carries fast bodies to the surface they would pass and gives the triggers they sweep through.
  std::vector<Crossing> SweepFastBodies(float dt);
  // Fills touches_ from the step's manifolds.
  void CollectTouches();
  void CorrectFreeFlight(float dt);
  void WriteBack();
  void ReportEvents(const std::vector<Crossing>& crossings);
  std::vector<Event> CrossedTriggers(const std::vector<Crossing>& crossings) const;
  bool Overlapping(const PhysicsBody& a, const PhysicsBody& b) const;
  void Deliver(const Event& event);
  std::vector<RaycastHit> CastAll(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                                  std::uint32_t layerMask, QueryTriggers triggers);

  std::unique_ptr<Bullet> bullet_;
  glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
  std::vector<std::unique_ptr<PhysicsBody>> bodies_;  // by id, so in creation order
  // Sorted by key, one entry a key; kept between steps so their storage is reused.
  template <class V>
  using PairTable = std::vector<std::pair<PairKey, V>>;
  PairTable<Touch> touches_;       // this step's touching pairs
  PairTable<bool> touching_;       // the pairs reported as touching; true for triggers
  PairTable<bool> nextTouching_;   // touching_ being rebuilt
  std::vector<std::uint64_t> resting_;
  std::uint64_t nextId_ = 1;
  // Whether a body moved, came, went or was rebuilt since the last step began.
  bool changed_ = true;
  // Whether the last step began with nothing changed and no dynamic body.
  bool settled_ = false;
};

}  // namespace platform
