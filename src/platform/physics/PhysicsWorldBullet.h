#pragma once
// Inside the physics world, for its own sources: the Bullet world it owns, and the sweep hits and
// filters its step and its queries share.
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform::physics_world {

using Group = btBroadphaseProxy::CollisionFilterGroups;

inline PhysicsBody* BodyFrom(const btCollisionObject* o) {
  return o ? static_cast<PhysicsBody*>(o->getUserPointer()) : nullptr;
}

struct RawHit {
  PhysicsBody* body;
  float fraction;
  btVector3 point;
  btVector3 normal;
};

// A convex sweep's hit on body, its normal in world space.
inline RawHit HitOf(const btCollisionWorld::LocalConvexResult& r, PhysicsBody* body, bool normalInWorldSpace) {
  btVector3 normal = normalInWorldSpace
                         ? r.m_hitNormalLocal
                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
  return {body, static_cast<float>(r.m_hitFraction), r.m_hitPointLocal, normal.safeNormalize()};
}

// Every surface a convex shape meets along a sweep.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
  explicit SweepCollector(std::function<bool(const btCollisionObject*)> accept) : accept(std::move(accept)) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return accept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    hits.push_back(HitOf(r, BodyFrom(r.m_hitCollisionObject), normalInWorldSpace));
    return m_closestHitFraction;
  }
  std::function<bool(const btCollisionObject*)> accept;
  std::vector<RawHit> hits;
};

// The nearest hit per collider, in distance order.
inline std::vector<RawHit> NearestPerBody(std::vector<RawHit> hits) {
  std::sort(hits.begin(), hits.end(), [](const RawHit& a, const RawHit& b) {
    if (a.fraction != b.fraction) return a.fraction < b.fraction;
    return a.body->id() < b.body->id();
  });
  std::vector<RawHit> out;
  for (const RawHit& h : hits)
    if (std::none_of(out.begin(), out.end(), [&](const RawHit& o) { return o.body == h.body; })) out.push_back(h);
  return out;
}

// Two solid bodies that are neither dynamic (static, kinematic, character movers) never get a
// contact reported nor resolved, so the broadphase drops their pairs; a pair with a trigger stays.
struct SolidPairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) || !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
      return false;
    const bool neitherDynamic =
        a->m_collisionFilterGroup != Group::DefaultFilter && b->m_collisionFilterGroup != Group::DefaultFilter;
    return (!neitherDynamic || IsTrigger(a) || IsTrigger(b)) && Meets(a, b) && Meets(b, a);
  }
  static bool IsTrigger(const btBroadphaseProxy* p) {
    return !static_cast<const btCollisionObject*>(p->m_clientObject)->hasContactResponse();
  }
  // Whether the collider of `p` takes the layer of the collider of `other`.
  static bool Meets(const btBroadphaseProxy* p, const btBroadphaseProxy* other) {
    const PhysicsBody* body = BodyFrom(static_cast<const btCollisionObject*>(p->m_clientObject));
    const PhysicsBody* with = BodyFrom(static_cast<const btCollisionObject*>(other->m_clientObject));
    if (!body || !with) return true;
    const std::uint32_t layers = body->collider().pairLayers();
    const int layer = with->collider().object().layer();
    return layer < 0 || layer > 31 ? layers == kAllLayers : ((layers >> layer) & 1u) != 0;
  }
};

// Counts the Bullet steps, so the collision pass can tell which pairs stood still since their last one.
struct StepDispatcher : btCollisionDispatcher {
  using btCollisionDispatcher::btCollisionDispatcher;
  std::uint64_t step = 0;
};

// A character mover's capsule during one move: its pose and the colliders near it.
struct MoverSweep {
  // Sweeps are tested against the broadphase boxes grown by this much: a cast may report a hit a
  // hair short of touching, and a box fresh from registration has no contact margin yet.
  static constexpr btScalar kSlack = 0.01;

  PhysicsBody* self = nullptr;
  btQuaternion turn;
  btVector3 core;  // from the centre to one end of the capsule's core
  btScalar radius = 0;
  std::vector<PhysicsBody*> near;

  // The box the capsule sweeps through from center by motion, grown by the slack.
  void Bounds(const btVector3& center, const btVector3& motion, btVector3& low, btVector3& high) const {
    const btVector3 end = center + motion;
    low = high = center - core;
    for (const btVector3& p : {center + core, end - core, end + core}) {
      low.setMin(p);
      high.setMax(p);
    }
    const btScalar grow = radius + kSlack;
    low -= btVector3(grow, grow, grow);
    high += btVector3(grow, grow, grow);
  }
};

}  // namespace platform::physics_world

namespace platform {

struct PhysicsWorld::Bullet {
  Bullet();
  physics_world::MoverSweep move;
  physics_world::SolidPairFilter filter;
  btDefaultCollisionConfiguration configuration;
  physics_world::StepDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace platform
