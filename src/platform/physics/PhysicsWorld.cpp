#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/ComponentCallbacks.h"
#include "platform/Runtime.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorldBullet.h"
#include "platform/physics/Rigidbody.h"

namespace platform {
namespace {

using namespace physics_world;

// Points closer than this count as touching.
constexpr float kContactSlop = 0.005f;
// A body moving more than this share of its smallest extent in a step sweeps for continuous collision.
constexpr float kFastShare = 0.5f;
// How far past the surface a fast body is carried, as a share of its smallest extent, so that the
// step's own collision pass sees the contact.
constexpr float kCarryDepth = 0.2f;

btScalar CombineRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return std::max(a->getRestitution(), b->getRestitution());
}

btScalar CombineFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return std::sqrt(std::max(btScalar(0), a->getFriction() * b->getFriction()));
}

// Bullet resists rolling with a torque of (coefficient x normal force); a resistance coefficient
// becomes that torque arm through the radius of the body that rolls.
float RollingArm(const btCollisionObject* a, const btCollisionObject* b) {
  float arm = 0.0f;
  for (const btCollisionObject* o : {a, b}) {
    const PhysicsBody* body = BodyFrom(o);
    if (!body || o->isStaticOrKinematicObject()) continue;
    const float r = body->shape().RollingRadius();
    arm = arm == 0.0f ? r : std::min(arm, r);
  }
  return arm;
}

btScalar CombineRolling(const btCollisionObject* a, const btCollisionObject* b) {
  return std::max(a->getRollingFriction(), b->getRollingFriction()) * RollingArm(a, b);
}

// Whether two given colliders touch where they stand.
struct PairTouch : btCollisionWorld::ContactResultCallback {
  bool needsCollision(btBroadphaseProxy*) const override { return true; }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    if (cp.getDistance() <= kContactSlop) touching = true;
    return 0;
  }
  bool touching = false;
};

int GroupOf(PhysicsBody::Kind kind) {
  switch (kind) {
    case PhysicsBody::Kind::Static: return Group::StaticFilter;
    case PhysicsBody::Kind::Kinematic: return Group::KinematicFilter;
    case PhysicsBody::Kind::Dynamic: return Group::DefaultFilter;
  }
  return Group::DefaultFilter;
}

// Static colliders never pair with each other; everything else pairs, so that kinematic bodies
// and character movers meet static triggers.
int MaskOf(PhysicsBody::Kind kind) {
  return kind == PhysicsBody::Kind::Static ? Group::AllFilter ^ Group::StaticFilter : Group::AllFilter;
}

// A pair of bodies that are not dynamic and neither of which moved since the pair's last pass keeps
// the contact points that pass left: running it again on the same poses would find them again.
// The batsmen's triggers stand on the ground and inside the boundary for most of a ball.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  const std::uint64_t step = static_cast<StepDispatcher&>(dispatcher).step;
  const PhysicsBody* a = BodyFrom(static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject));
  const PhysicsBody* b = BodyFrom(static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject));
  const auto still = [step](const PhysicsBody* body) {
    return body && body->kind() != PhysicsBody::Kind::Dynamic && body->movedAt() < step;
  };
  if (pair.m_algorithm && still(a) && still(b)) return;
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace

PhysicsWorld::Bullet::Bullet() {
  world.getPairCache()->setOverlapFilterCallback(&filter);
  dispatcher.setNearCallback(NearCallback);
  // Only awake bodies get their boxes worked out again; the world moves the others' itself.
  world.setForceUpdateAllAabbs(false);
}

struct PhysicsWorld::Touch {
  bool trigger = false;
  bool reported = false;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // from the second collider of the key towards the first
};

struct PhysicsWorld::Event {
  bool enter = false;
  PairKey key;
  Touch touch;
};

PhysicsWorld::PhysicsWorld(Runtime&) : bullet_(std::make_unique<Bullet>()) {
  // Bullet keeps the combining rules process-wide; these are pure functions of the two surfaces.
  gCalculateCombinedRestitutionCallback = CombineRestitution;
  gCalculateCombinedFrictionCallback = CombineFriction;
  gCalculateCombinedRollingFrictionCallback = CombineRolling;
  bullet_->world.setGravity(ToBt(gravity_));
}

PhysicsWorld::~PhysicsWorld() {
  for (auto& body : bodies_) {
    Unlink(*body);
    body->collider().body_ = nullptr;
  }
}

PhysicsWorld& PhysicsWorld::Current() { return Runtime::Current().GetSystem<PhysicsWorld>(); }

void PhysicsWorld::SetGravity(glm::vec3 gravity) {
  gravity_ = gravity;
  changed_ = true;
  bullet_->world.setGravity(ToBt(gravity));
  for (auto& body : bodies_) {
    body->ApplyGravity(gravity);
    if (body->kind() == PhysicsBody::Kind::Dynamic) body->object().activate(true);
  }
}

// ---- Registration ----

PhysicsBody* PhysicsWorld::BodyOf(std::uint64_t id) const {
  const auto it = std::lower_bound(bodies_.begin(), bodies_.end(), id,
                                   [](const auto& body, std::uint64_t key) { return body->id() < key; });
  return it != bodies_.end() && (*it)->id() == id ? it->get() : nullptr;
}

void PhysicsWorld::Add(Collider& collider) {
  if (collider.body_) return;
  const std::uint64_t id = nextId_++;
  auto body = std::make_unique<PhysicsBody>(id, collider);
  collider.body_ = body.get();
  bodies_.push_back(std::move(body));
  RebuildObject(collider.object());
}

void PhysicsWorld::Remove(Collider& collider) {
  PhysicsBody* body = collider.body_;
  if (!body) return;
  const std::uint64_t id = body->id();
  Unlink(*body);
  collider.body_ = nullptr;
  std::erase_if(touching_, [id](const auto& entry) { return entry.first.first == id || entry.first.second == id; });
  std::erase_if(bodies_, [id](const auto& other) { return other->id() == id; });
  if (!collider.object().IsDestroyed()) RebuildObject(collider.object());
}

void PhysicsWorld::Rebuild(Collider& collider) {
  if (collider.body_) Build(*collider.body_);
}

void PhysicsWorld::RebuildObject(SceneObject& object) {
  for (Collider* c : object.GetComponents<Collider>())
    if (c->body_) Build(*c->body_);
}

void PhysicsWorld::Unlink(PhysicsBody& body) {
  changed_ = true;
  if (body.inWorld()) {
    if (btRigidBody* rigid = body.rigid()) bullet_->world.removeRigidBody(rigid);
    else bullet_->world.removeCollisionObject(&body.object());
    body.SetInWorld(false);
  }
  body.Release();
}

void PhysicsWorld::Build(PhysicsBody& body) {
  Unlink(body);
  Collider& collider = body.collider();
  SceneObject& object = collider.object();
  PhysicsBody::Kind kind = PhysicsBody::Kind::Static;
  Rigidbody* rigidbody = nullptr;
  if (dynamic_cast<CharacterMover*>(&collider)) {
    kind = PhysicsBody::Kind::Kinematic;
  } else if (Rigidbody* rb = object.GetComponent<Rigidbody>(); rb && rb->IsActiveAndEnabled()) {
    // The rigidbody drives the first registered collider of its object; a wall never moves.
    Collider* driven = nullptr;
    for (Collider* c : object.GetComponents<Collider>())
      if (c->body_ && !dynamic_cast<CharacterMover*>(c)) {
        driven = c;
        break;
      }
    if (driven == &collider && collider.Shape().kind != ColliderShape::Kind::Wall) {
      rigidbody = rb;
      kind = rb->isKinematic() ? PhysicsBody::Kind::Kinematic : PhysicsBody::Kind::Dynamic;
    }
  }
  body.Build(kind, rigidbody, gravity_);
  body.MarkMoved(bullet_->dispatcher.step + 1);
  if (btRigidBody* rigid = body.rigid()) bullet_->world.addRigidBody(rigid, GroupOf(kind), MaskOf(kind));
  else bullet_->world.addCollisionObject(&body.object(), GroupOf(kind), MaskOf(kind));
  body.SetInWorld(true);
  if (rigidbody) rigidbody->body_ = &body;
}

// ---- The step ----

void PhysicsWorld::SyncToBullet(std::uint64_t pass) {
  std::vector<PhysicsBody*> rescaled;
  for (auto& body : bodies_) {
    if (body->Unmoved()) continue;
    if (body->ScaleChanged()) {
      rescaled.push_back(body.get());
    } else if (body->FollowObject()) {
      bullet_->world.updateSingleAabb(&body->object());
      body->MarkMoved(pass);
      changed_ = true;
    }
  }
  for (PhysicsBody* body : rescaled) Build(*body);
}

void PhysicsWorld::SyncForQuery() { SyncToBullet(bullet_->dispatcher.step + 1); }

bool PhysicsWorld::AnyDynamic() const {
  return std::any_of(bodies_.begin(), bodies_.end(),
                     [](const auto& body) { return body->kind() == PhysicsBody::Kind::Dynamic; });
}

void PhysicsWorld::Simulate(float dt) {
  const std::uint64_t step = ++bullet_->dispatcher.step;
  SyncToBullet(step);
  // Only the step reads whether a body sleeps, so only the step puts it to sleep or wakes it.
  for (auto& body : bodies_) body->Rest(body->movedAt() < step);
  // Without dynamic bodies only a move, a new body or a rebuild can change what a step finds. A
  // step that began with none of those already found the settled state (its kinematic bodies at
  // rest, its touches those of the poses), so another one would find it again and report nothing.
  const bool still = !changed_ && !AnyDynamic();
  changed_ = false;
  if (still && settled_) return;
  settled_ = still;
  for (auto& body : bodies_) body->BeginStep(dt);
  const std::vector<Crossing> crossings = SweepFastBodies(dt);
  bullet_->world.stepSimulation(dt, 0, dt);
  for (auto& body : bodies_) body->NoteKinematicVelocity();
  CollectTouches();
  CorrectFreeFlight(dt);
  WriteBack();
  ReportEvents(crossings);
}

// Crossings come by body, each body's in the order it meets them.
std::vector<PhysicsWorld::Crossing> PhysicsWorld::SweepFastBodies(float dt) {
  std::vector<Crossing> crossings;
  for (auto& body : bodies_) {
    if (!body->stepped() || !body->rigidbody()->continuousCollision() || body->isTrigger()) continue;
    btConvexShape* shape = body->convexShape();
    if (!shape) continue;
    btRigidBody& rigid = *body->rigid();
    const glm::vec3 half = body->shape().LocalHalfExtents();
    const float extent = std::max(1e-4f, std::min({half.x, half.y, half.z}));
    const btVector3 motion = (rigid.getLinearVelocity() + ToBt(body->stepAcceleration()) * dt) * dt;
    const float length = motion.length();
    if (length <= kFastShare * extent) continue;
    const btVector3 direction = motion / length;
    const btTransform from = rigid.getWorldTransform();
    btTransform to = from;
    to.setOrigin(from.getOrigin() + motion);
    SceneObject& self = body->collider().object();
    SweepCollector sweep([&](const btCollisionObject* o) {
      const PhysicsBody* other = BodyFrom(o);
      return other && other != body.get() && &other->collider().object() != &self;
    });
    bullet_->world.convexSweepTest(shape, from, to, sweep);
    // A surface stops the sweep when the rest of the step would take the body deeper into it
    // than the collision pass can push it back out. One it only grazes, as the ground under a
    // rolling ball that gravity tilts the motion into, is left to that pass: it must not hide
    // the wall further along.
    float nearest = 1.0f;
    for (const RawHit& h : sweep.hits)
      if (!h.body->isTrigger() && -h.normal.dot(direction) * (1.0f - h.fraction) * length > kFastShare * extent)
        nearest = std::min(nearest, h.fraction);
    // Triggers beyond the surface that stops the body are never reached.
    for (const RawHit& h : NearestPerBody(sweep.hits))
      if (h.body->isTrigger() && h.fraction <= nearest) crossings.push_back({body->id(), h.body->id(), h.fraction});
    if (nearest >= 1.0f) continue;
    const float carry = nearest * length + std::min(kCarryDepth * extent, (1.0f - nearest) * length);
    btTransform at = from;
    at.setOrigin(from.getOrigin() + direction * carry);
    rigid.setWorldTransform(at);
    rigid.setInterpolationWorldTransform(at);
  }
  return crossings;
}

void PhysicsWorld::CollectTouches() {
  touches_.clear();
  btDispatcher& dispatcher = bullet_->dispatcher;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    PhysicsBody* a = BodyFrom(m->getBody0());
    PhysicsBody* b = BodyFrom(m->getBody1());
    if (!a || !b) continue;
    const btManifoldPoint* deepest = nullptr;
    for (int p = 0; p < m->getNumContacts(); ++p) {
      const btManifoldPoint& point = m->getContactPoint(p);
      if (point.getDistance() <= kContactSlop && (!deepest || point.getDistance() < deepest->getDistance()))
        deepest = &point;
    }
    if (!deepest) continue;
    Touch touch;
    touch.trigger = a->isTrigger() || b->isTrigger();
    const bool anyMoving = a->kind() != PhysicsBody::Kind::Static || b->kind() != PhysicsBody::Kind::Static;
    const bool anyDynamic = a->kind() == PhysicsBody::Kind::Dynamic || b->kind() == PhysicsBody::Kind::Dynamic;
    touch.reported = touch.trigger ? anyMoving : anyDynamic;
    touch.point = ToGlm((deepest->getPositionWorldOnA() + deepest->getPositionWorldOnB()) * 0.5f);
    // Bullet's normal points from body 1 towards body 0.
    touch.normal = ToGlm(deepest->m_normalWorldOnB);
    if (a->id() > b->id()) {
      std::swap(a, b);
      touch.normal = -touch.normal;
    }
    touches_.emplace_back(PairKey{a->id(), b->id()}, touch);
  }
  // A pair met twice keeps its first touch.
  const auto byKey = [](const auto& x, const auto& y) { return x.first < y.first; };
  std::stable_sort(touches_.begin(), touches_.end(), byKey);
  touches_.erase(std::unique(touches_.begin(), touches_.end(),
                             [](const auto& x, const auto& y) { return x.first == y.first; }),
                 touches_.end());
}

void PhysicsWorld::CorrectFreeFlight(float dt) {
  resting_.clear();
  for (const auto& [key, touch] : touches_)
    if (!touch.trigger) resting_.insert(resting_.end(), {key.first, key.second});
  std::sort(resting_.begin(), resting_.end());
  const auto resting = [this](std::uint64_t id) { return std::binary_search(resting_.begin(), resting_.end(), id); };
  // Bullet moves by the velocity at the end of the step, which over-counts a constant acceleration
  // by a dt^2 / 2; a body that touched nothing gets that back, making its flight exact.
  for (auto& body : bodies_) {
    if (!body->stepped() || resting(body->id())) continue;
    btRigidBody& rigid = *body->rigid();
    btTransform pose = rigid.getWorldTransform();
    pose.setOrigin(pose.getOrigin() - ToBt(body->stepAcceleration()) * (0.5f * dt * dt));
    rigid.setWorldTransform(pose);
    rigid.setInterpolationWorldTransform(pose);
  }
}

void PhysicsWorld::WriteBack() {
  // Only dynamic bodies moved in the step; the others' boxes are current since SyncToBullet.
  for (auto& body : bodies_)
    if (body->WriteBack()) bullet_->world.updateSingleAabb(&body->object());
}

// ---- Callbacks ----

namespace {
template <class V>
const V* Lookup(const std::vector<std::pair<std::pair<std::uint64_t, std::uint64_t>, V>>& table,
                const std::pair<std::uint64_t, std::uint64_t>& key) {
  const auto at = std::lower_bound(table.begin(), table.end(), key,
                                   [](const auto& entry, const auto& k) { return entry.first < k; });
  return at != table.end() && at->first == key ? &at->second : nullptr;
}
}  // namespace

void PhysicsWorld::ReportEvents(const std::vector<Crossing>& crossings) {
  std::vector<Event> events;
  for (const auto& [key, trigger] : touching_) {
    const Touch* now = Lookup(touches_, key);
    if (!now || !now->reported || now->trigger != trigger) {
      Touch gone;
      gone.trigger = trigger;
      events.push_back({false, key, gone});
    }
  }
  nextTouching_.clear();
  for (const auto& [key, touch] : touches_) {
    if (!touch.reported) continue;
    nextTouching_.emplace_back(key, touch.trigger);
    const bool* before = Lookup(touching_, key);
    if (!before || *before != touch.trigger) events.push_back({true, key, touch});
  }
  const std::vector<Event> crossed = CrossedTriggers(crossings);
  touching_.swap(nextTouching_);
  for (const Event& e : events) Deliver(e);
  for (const Event& e : crossed) Deliver(e);
}

// A trigger a fast body swept through is a crossing when neither this step's collision pass saw
// the pair, nor the last one (its exit is on the way), nor the next one will (the body ends the
// step inside). Each crossing is an enter and an exit, in the order the body met the triggers.
std::vector<PhysicsWorld::Event> PhysicsWorld::CrossedTriggers(const std::vector<Crossing>& crossings) const {
  std::vector<Event> events;
  for (const Crossing& c : crossings) {
    const PairKey key = std::minmax(c.body, c.trigger);
    if (Lookup(touches_, key) || Lookup(touching_, key)) continue;
    const PhysicsBody* body = BodyOf(c.body);
    const PhysicsBody* trigger = BodyOf(c.trigger);
    if (!body || !trigger || Overlapping(*body, *trigger)) continue;
    Touch touch;
    touch.trigger = true;
    touch.reported = true;
    events.push_back({true, key, touch});
    events.push_back({false, key, touch});
  }
  return events;
}

bool PhysicsWorld::Overlapping(const PhysicsBody& a, const PhysicsBody& b) const {
  PairTouch test;
  bullet_->world.contactPairTest(&a.object(), &b.object(), test);
  return test.touching;
}

namespace {
// Calls each live component of target in order; stops when either object goes away.
template <class F>
void Notify(SceneObject& target, SceneObject& other, F&& call) {
  std::vector<Component*> receivers;
  for (const auto& c : target.components()) receivers.push_back(c.get());
  for (Component* c : receivers) {
    if (target.IsDestroyed() || other.IsDestroyed()) return;
    if (!c->IsDestroyed() && c->IsActiveAndEnabled()) call(*c);
  }
}
}  // namespace

void PhysicsWorld::Deliver(const Event& e) {
  for (int side = 0; side < 2; ++side) {
    // Looked up again for each side: a callback may have removed either collider.
    PhysicsBody* self = BodyOf(side == 0 ? e.key.first : e.key.second);
    PhysicsBody* other = BodyOf(side == 0 ? e.key.second : e.key.first);
    if (!self || !other) return;
    SceneObject& target = self->collider().object();
    SceneObject& source = other->collider().object();
    if (e.touch.trigger) {
      Notify(target, source, [&](Component& c) {
        if (e.enter) ComponentCallbacks::TriggerEnter(c, source);
        else ComponentCallbacks::TriggerExit(c, source);
      });
      continue;
    }
    Contact contact;
    contact.other = &source;
    contact.point = e.touch.point;
    contact.normal = side == 0 ? e.touch.normal : -e.touch.normal;
    contact.relativeVelocity = self->approachVelocity() - other->approachVelocity();
    Notify(target, source, [&](Component& c) {
      if (e.enter) ComponentCallbacks::ContactEnter(c, contact);
      else ComponentCallbacks::ContactExit(c, contact);
    });
  }
}

}  // namespace platform
