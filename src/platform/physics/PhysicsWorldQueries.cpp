// The physics world's queries: rays and sphere casts, and a character mover's capsule swept
// against what is near it.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <optional>

#include "platform/physics/CharacterMover.h"
#include "platform/physics/ClosedFormSweep.h"
#include "platform/physics/PhysicsWorldBullet.h"

namespace platform {
namespace {

using namespace physics_world;

// A hit counts only when the motion goes into the surface by at least this cosine.
constexpr float kIntoSurface = 1e-3f;

// Walks up the parents starting at object itself, so an object counts as lying within itself; ends
// false once the root has no parent.
bool Between(const SceneObject& object, const SceneObject& ancestor) {
  for (const SceneObject* o = &object; o; o = o->parent())
    if (o == &ancestor) return true;
  return false;
}

// Which registered collider a query may report.
struct QueryFilter {
  std::uint32_t layerMask = kAllLayers;
  QueryTriggers triggers = QueryTriggers::Ignore;

  // Rejects, in turn, objects with no PhysicsBody behind them, triggers when they are ignored, and
  // layers outside the mask. A mask of 4 takes layer 2 only: (4 >> 2) & 1 is 1.
  bool Accepts(const btCollisionObject* o) const {
    const PhysicsBody* body = BodyFrom(o);
    if (!body) return false;
    if (body->isTrigger() && triggers == QueryTriggers::Ignore) return false;
    const int layer = body->collider().object().layer();
    // A 32-bit mask has no bit for such a layer, and shifting by it would be undefined. So even
    // kAllLayers does not find these colliders here, whereas SolidPairFilter lets them pair under
    // a full mask.
    if (layer < 0 || layer > 31) return false;
    return (layerMask >> layer) & 1u;
  }
};

struct RayCollector : btCollisionWorld::AllHitsRayResultCallback {
  RayCollector(const btVector3& from, const btVector3& to, QueryFilter f)
      : AllHitsRayResultCallback(from, to), filter(f) {}
  // Replaces Bullet's own group and mask test, so the layer mask and trigger choice alone decide
  // what the ray is tested against.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  QueryFilter filter;
};

// The colliders a shape overlaps where it stands.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  explicit OverlapCollector(QueryFilter f) : filter(f) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // A negative distance means penetration; shapes that merely touch are not overlapped and can
    // still be hit by the sweep.
    if (cp.getDistance() >= 0) return 0;
    // The probe may be on either side of the pair. It carries no user pointer, so BodyFrom gives
    // null for it and only the other collider is recorded. A collider with several contact points
    // is listed several times, which does not matter to a membership test.
    for (const btCollisionObjectWrapper* w : {a, b})
      if (PhysicsBody* body = BodyFrom(w->getCollisionObject())) overlapped.push_back(body);
    return 0;
  }
  QueryFilter filter;
  std::vector<PhysicsBody*> overlapped;
};

// Turns a fraction of the cast into a distance: 0.25 of a cast 8 long is 2. The normal is flipped
// if it points along the cast, so callers can rely on it facing back. The direction must be the
// one the cast used.
RaycastHit ToHit(const RawHit& h, glm::vec3 direction, float length) {
  glm::vec3 normal = ToGlm(h.normal);
  if (glm::dot(normal, direction) > 0) normal = -normal;
  Collider& c = h.body->collider();
  return {&c.object(), &c, ToGlm(h.point), normal, h.fraction * length};
}

}  // namespace

// ---- Queries ----

std::vector<RaycastHit> PhysicsWorld::CastAll(glm::vec3 origin, float radius, glm::vec3 direction,
                                              float maxDistance, std::uint32_t layerMask, QueryTriggers triggers) {
  const float dirLength = glm::length(direction);
  // Written as negated comparisons so that NaN fails them too; a zero or infinite direction would
  // not survive the division below.
  if (!(dirLength > 0.0f) || !(maxDistance >= 0.0f) || !std::isfinite(dirLength)) return {};
  const glm::vec3 dir = direction / dirLength;
  const float length = std::min(maxDistance, kMaxCastDistance);
  if (length <= 0.0f) return {};
  // Brings the Bullet world up to date before anything is tested, and only once the arguments are
  // known to need a test.
  SyncForQuery();
  const QueryFilter filter{layerMask, triggers};
  const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  std::vector<RawHit> raw;

  // A radius of zero or less makes the cast a plain ray, for the sphere cast methods as well.
  if (radius <= 0.0f) {
    RayCollector rays(from, to, filter);
    bullet_->world.rayTest(from, to, rays);
    // Bullet fills these arrays in step, so one index describes one hit. They are in no useful
    // order and may name a collider more than once; NearestPerBody settles both below.
    for (int i = 0; i < rays.m_collisionObjects.size(); ++i) {
      PhysicsBody* body = BodyFrom(rays.m_collisionObjects[i]);
      const Collider& c = body->collider();
      // The origin in the collider's own frame, which is where its shape can tell whether it
      // contains a point.
      const glm::vec3 local = glm::inverse(c.worldRotation()) * (origin - c.worldCenter());
      // A ray that starts inside a collider does not report it, not even where it leaves through
      // the far side.
      if (body->shape().Contains(local)) continue;
      raw.push_back({body, static_cast<float>(rays.m_hitFractions[i]), rays.m_hitPointWorld[i],
                     rays.m_hitNormalWorld[i]});
    }
  } else {
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), from));
    // Colliders the sphere overlaps at its start are gathered first and then kept out of the
    // sweep, matching the ray's rule for colliders it starts in. The sweep's filter holds
    // references to start and filter, so both must outlive it.
    OverlapCollector start(filter);
    bullet_->world.contactTest(&probe, start);
    SweepCollector sweep([&](const btCollisionObject* o) {
      return filter.Accepts(o) &&
             std::find(start.overlapped.begin(), start.overlapped.end(), BodyFrom(o)) == start.overlapped.end();
    });
    const btQuaternion still = btQuaternion::getIdentity();
    bullet_->world.convexSweepTest(&sphere, btTransform(still, from), btTransform(still, to), sweep);
    raw = std::move(sweep.hits);
  }
  std::vector<RaycastHit> hits;
  for (const RawHit& h : NearestPerBody(std::move(raw))) hits.push_back(ToHit(h, dir, length));
  return hits;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                std::uint32_t layerMask, QueryTriggers triggers) {
  // CastAll returns hits in distance order, so the first is the nearest; a radius of zero selects
  // the ray branch.
  auto hits = CastAll(origin, 0.0f, direction, maxDistance, layerMask, triggers);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                 std::uint32_t layerMask, QueryTriggers triggers) {
  return CastAll(origin, 0.0f, direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                                   float maxDistance, std::uint32_t layerMask,
                                                   QueryTriggers triggers) {
  auto hits = CastAll(origin, radius, direction, maxDistance, layerMask, triggers);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(glm::vec3 origin, float radius, glm::vec3 direction,
                                                    float maxDistance, std::uint32_t layerMask,
                                                    QueryTriggers triggers) {
  return CastAll(origin, radius, direction, maxDistance, layerMask, triggers);
}

// Asks the collider directly, without SyncForQuery or the Bullet world.
glm::vec3 PhysicsWorld::ClosestPoint(const Collider& collider, glm::vec3 point) const {
  return collider.ClosestPointOnBounds(point);
}

namespace {
// The bodies whose broadphase boxes overlap a box.
struct BoxQuery : btBroadphaseAabbCallback {
  // Appends to the caller's vector without clearing it, and holds it by reference, so it must
  // outlive the query.
  explicit BoxQuery(std::vector<PhysicsBody*>& found) : found(found) {}
  bool process(const btBroadphaseProxy* proxy) override {
    if (PhysicsBody* body = BodyFrom(static_cast<const btCollisionObject*>(proxy->m_clientObject)))
      found.push_back(body);
    return true;
  }
  std::vector<PhysicsBody*>& found;
};

// The nearest surface a sweep moves into, of the hits offered to it: the lower id on a tie, then
// the first offered.
struct NearestInto : btCollisionWorld::ConvexResultCallback {
  explicit NearestInto(glm::vec3 direction) : direction(ToBt(direction)) {}
  // Needs a direction of unit length, as the dot product is compared with a cosine. A mover
  // walking along (1, 0, 0) over a floor with normal (0, 1, 0) gets 0, so the floor under it does
  // not stop it; a wall facing it gives -1 and counts.
  void Offer(const RawHit& h) {
    if (!(h.normal.dot(direction) < -kIntoSurface)) return;
    if (!best || h.fraction < best->fraction || (h.fraction == best->fraction && h.body->id() < best->body->id()))
      best = h;
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    Offer(HitOf(r, body, normalInWorldSpace));
    // Left unchanged, so a hit that Offer turned down cannot shorten the cast and hide a later one
    // that counts.
    return m_closestHitFraction;
  }
  PhysicsBody* body = nullptr;  // the one being swept against
  btVector3 direction;
  std::optional<RawHit> best;
};

// The capsule (core from a to b) moving by motion against a box or the wall in closed form;
// undecided for any other shape.
ClosedFormSweep MeetInClosedForm(const PhysicsBody& other, const btVector3& a, const btVector3& b, btScalar radius,
                                 const btVector3& motion) {
  const btCollisionObject& o = other.object();
  if (other.shape().kind == ColliderShape::Kind::Wall) {
    const ColliderShape& wall = other.shape();
    // The cosine turns a polygon's corner radius into the distance from its centre to its flat
    // sides: radius 10 with 8 segments gives about 9.24.
    return ClosedFormSweep::CapsuleInsideWall(a, b, radius, motion, o.getWorldTransform(),
                                              wall.radius * std::cos(glm::pi<float>() / wall.segments));
  }
  // Also guards the cast to btBoxShape below. The empty result sends the caller to Bullet's own
  // cast.
  if (o.getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return {};
  const auto* box = static_cast<const btBoxShape*>(o.getCollisionShape());
  return ClosedFormSweep::CapsuleBox(a, b, radius, motion, o.getWorldTransform(), box->getHalfExtentsWithMargin(),
                                     box->getMargin());
}
}  // namespace

// Prepares the state that SweepMover reads, so it must run before a move's sweeps. The colliders
// are gathered once, within reach of where the capsule now stands; a sweep going further could
// miss some.
void PhysicsWorld::BeginMove(const CharacterMover& mover, float reach) {
  SyncForQuery();
  MoverSweep& move = bullet_->move;
  move.near.clear();
  move.self = static_cast<const Collider&>(mover).body_;
  // With self null and the list empty, SweepMover then reports no hit.
  if (!move.self) return;
  const ColliderShape& capsule = move.self->shape();
  move.turn = ToBt(mover.worldRotation());
  btVector3 axis(0, 0, 0);
  // Half the height less the round cap: height 2 and radius 0.5 give 0.5. A capsule shorter than
  // its two caps would give a negative length, so it is held at 0 and becomes a sphere.
  axis[capsule.axis] = std::max(0.0f, capsule.height * 0.5f - capsule.radius);
  move.core = btMatrix3x3(move.turn) * axis;
  move.radius = capsule.radius;
  const btVector3 center = move.self->object().getWorldTransform().getOrigin();
  btVector3 low, high;
  move.Bounds(center, btVector3(0, 0, 0), low, high);
  const btVector3 grow(reach, reach, reach);
  BoxQuery query(move.near);
  bullet_->broadphase.aabbTest(low - grow, high + grow, query);
  const SceneObject& own = mover.object();
  // Drops the mover itself, triggers, and colliders on its object or beneath it, which would
  // otherwise block their own carrier. SweepMover does no filtering of this kind.
  std::erase_if(move.near, [&](const PhysicsBody* other) {
    return other == move.self || !other->object().hasContactResponse() || Between(other->collider().object(), own);
  });
}

// Sweeps from the given centre, not from the body's pose, so a move can try several sweeps without
// moving the Bullet object. The turn stays as BeginMove stored it.
std::optional<RaycastHit> PhysicsWorld::SweepMover(glm::vec3 fromCenter, glm::vec3 displacement) {
  const MoverSweep& move = bullet_->move;
  const float length = glm::length(displacement);
  if (!move.self || !(length > 0.0f)) return std::nullopt;
  btConvexShape* shape = move.self->convexShape();
  const glm::vec3 dir = displacement / length;
  const btVector3 motion = ToBt(displacement);
  const btTransform from(move.turn, ToBt(fromCenter)), to(move.turn, from.getOrigin() + motion);
  const btVector3 a = from.getOrigin() - move.core, b = from.getOrigin() + move.core;
  btVector3 low, high;
  move.Bounds(from.getOrigin(), motion, low, high);
  // Boxes (the ground, stumps) and the boundary wall are met in closed form where that decides
  // the case, the rest by Bullet's cast: the ground under a walking mover costs no iterative
  // sweep sideways nor below.
  NearestInto nearest(dir);
  for (PhysicsBody* other : move.near) {
    btCollisionObject& o = other->object();
    const btBroadphaseProxy* proxy = o.getBroadphaseHandle();
    // A cheap box test first, so colliders off this sweep's path cost no shape test.
    if (!TestAabbAgainstAabb2(low, high, proxy->m_aabbMin, proxy->m_aabbMax)) continue;
    const ClosedFormSweep met = MeetInClosedForm(*other, a, b, move.radius, motion);
    // A result that is neither Hit nor Undecided means a decided miss, and the collider is passed
    // over.
    if (met.result == ClosedFormSweep::Result::Hit) {
      nearest.Offer({other, static_cast<float>(met.fraction), met.point, met.normal});
    } else if (met.result == ClosedFormSweep::Result::Undecided) {
      // The callback labels its hits with this body, so it must be set before each cast.
      nearest.body = other;
      btCollisionWorld::objectQuerySingle(shape, from, to, &o, o.getCollisionShape(), o.getWorldTransform(), nearest, 0);
    }
  }
  if (!nearest.best) return std::nullopt;
  return ToHit(*nearest.best, dir, length);
}

}  // namespace platform
