/*
 * Steps a small scene and compares the exact order of contact and trigger callbacks with an
 * expected journal. Recorder components turn the callbacks into strings in one shared vector, so
 * the order across objects is tested along with the text. The fixture places tagged objects, balls
 * and trigger slabs; a test then advances a number of fixed steps and reads the journal, the
 * velocities or the stored contacts. Many scenes switch gravity off, so that a position is simply
 * speed times step time. A Recorder must be attached before the steps whose events it should hear.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CylinderWall.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using namespace platform;

namespace {

using Journal = std::vector<std::string>;
// The length of one step in seconds. At 0.02 s a ball at 40 m/s covers 0.8 m a step, the figure
// the fast-ball tests below build on.
constexpr float kDt = Runtime::kFixedDeltaTime;

// Writes each physics callback as "label:kind:other's tag"; an optional action runs after it.
class Recorder : public Component {
 public:
  // The journal is held by reference and shared by the Recorders of a test, so it must outlive
  // them.
  Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
  // Runs after the journal line is written, so a callback that destroys an object still leaves its
  // own line behind.
  std::function<void(SceneObject& other)> onEnter;
  // Copies of the contacts received, in order of arrival. Trigger events carry no Contact and add
  // nothing here. The other pointer in a copy is only good while that object lives.
  std::vector<Contact> contacts;

 protected:
  void OnContactEnter(const Contact& c) override {
    contacts.push_back(c);
    Note("contact-enter", *c.other);
  }
  void OnContactExit(const Contact& c) override { Note("contact-exit", *c.other); }
  void OnTriggerEnter(SceneObject& other) override { Note("trigger-enter", other); }
  void OnTriggerExit(SceneObject& other) override { Note("trigger-exit", other); }

 private:
  void Note(const char* kind, SceneObject& other) {
    journal_.push_back(label_ + ":" + kind + ":" + other.tag());
    // Matches both contact-enter and trigger-enter; the two exit kinds never run the action.
    if (onEnter && std::string(kind).ends_with("enter")) onEnter(other);
  }
  Journal& journal_;
  std::string label_;
};

// Owns one runtime per test, so no objects or journal lines carry over from one test to the next.
class PhysicsCallback : public ::testing::Test {
 protected:
  // Journal lines name the other object by tag, not by name, so the tag given here is what the
  // expected strings must contain.
  SceneObject& Tagged(const std::string& name, const std::string& tag, glm::vec3 position) {
    SceneObject& o = rt.CreateObject(name);
    o.SetTag(tag);
    o.SetPosition(position);
    return o;
  }
  // Returns the body rather than the object; tests reach the object through body.object(). The
  // collider is added before the body, and the ball has no Recorder until a test adds one.
  Rigidbody& Ball(glm::vec3 position, glm::vec3 velocity) {
    SceneObject& b = Tagged("ball", "PathBall", position);
    b.AddComponent<SphereCollider>(0.036f).SetMaterial({0.5f, 0.5f, 0.0f});
    Rigidbody& body = b.AddComponent<Rigidbody>(1.0f);
    body.SetVelocity(velocity);
    return body;
  }
  // A wide trigger slab across the z axis that writes into the journal.
  SceneObject& Gate(const std::string& name, float z, float depth) {
    // The slab is centred on z, so it covers z - depth/2 to z + depth/2: a gate at 3.3 with depth
    // 0.1 spans 3.25 to 3.35. The name doubles as the journal label.
    SceneObject& gate = Tagged(name, "GroundCollider", {0.0f, 0.0f, z});
    gate.AddComponent<BoxCollider>(glm::vec3(4.0f, 4.0f, depth)).SetTrigger(true);
    gate.AddComponent<Recorder>(journal, name);
    return gate;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) rt.Step(kDt);
  }

  // Members are destroyed in reverse order of declaration, so the runtime and its Recorders go
  // before the vector they refer to.
  Journal journal;  // outlives the runtime
  Runtime rt;
  // Must be declared after rt, since its initialiser asks rt for the system.
  PhysicsWorld& world = rt.GetSystem<PhysicsWorld>();
};

// At 5 m/s, 60 steps carry the ball 6 m, well past the zone at 1.5 to 2.5, so both the enter and
// the exit fall within the run.
TEST_F(PhysicsCallback, TriggerEnterAndExitReachBothObjectsOnceByTag) {
  world.SetGravity(glm::vec3(0.0f));
  SceneObject& zone = Tagged("zone", "GroundCollider", {0.0f, 0.0f, 2.0f});
  zone.AddComponent<BoxCollider>(glm::vec3(2.0f, 2.0f, 1.0f)).SetTrigger(true);
  zone.AddComponent<Recorder>(journal, "zone");
  Rigidbody& ball = Ball({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 5.0f});
  ball.object().AddComponent<Recorder>(journal, "ball");
  Steps(60);
  // The zone's collider is older, so it hears first.
  EXPECT_EQ(journal, (Journal{"zone:trigger-enter:PathBall", "ball:trigger-enter:GroundCollider",
                              "zone:trigger-exit:PathBall", "ball:trigger-exit:GroundCollider"}));
  EXPECT_NEAR(ball.velocity().z, 5.0f, 1e-5f) << "a trigger never blocks";
}

// A 0.2 m trigger and a ball covering 0.8 m a step: wherever the trigger falls within a step (most
// placements put it wholly between two poses the collision pass sees), it hears the ball once.
TEST_F(PhysicsCallback, FastBallThroughAThinTriggerIsHeardOnceWhereverItFallsInTheStep) {
  world.SetGravity(glm::vec3(0.0f));
  for (int i = 0; i < 16; ++i) {
    // Sixteen placements 0.05 m apart cover 5.0 to 5.75, which samples the whole 0.8 m the ball
    // travels in one step.
    const float at = 5.0f + 0.05f * static_cast<float>(i);
    SCOPED_TRACE(at);
    journal.clear();
    SceneObject& zone = Gate("zone", at, 0.2f);
    Rigidbody& ball = Ball({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 40.0f});
    ball.object().AddComponent<Recorder>(journal, "ball");
    // 20 steps make 16 m, enough to clear even the farthest placement at 5.75.
    Steps(20);
    EXPECT_EQ(journal, (Journal{"zone:trigger-enter:PathBall", "ball:trigger-enter:GroundCollider",
                                "zone:trigger-exit:PathBall", "ball:trigger-exit:GroundCollider"}));
    EXPECT_NEAR(ball.velocity().z, 40.0f, 1e-4f);
    rt.Destroy(zone);
    rt.Destroy(ball.object());
    // Lets the runtime work through both removals before the next pass builds a new pair at the
    // start line. Whatever this step might write is cleared at the top of the loop.
    Steps(1);
  }
}

// Out through the gate, back off the wall and through the gate again; the trigger behind the wall
// is never reached.
TEST_F(PhysicsCallback, FastBallIsHeardOnEachCrossingAndNotPastTheWallThatStopsIt) {
  world.SetGravity(glm::vec3(0.0f));
  // The ball's poses fall on multiples of 0.8 m. At 3.2 its front is at 3.236, short of the gate's
  // near face at 3.25, and the next pose at 4.0 is already beyond it, so neither pose of the
  // outward crossing touches the gate.
  Gate("gate", 3.3f, 0.1f);
  // The wall's near face is at 5.40 and the second gate starts at 5.55. The step that begins at
  // 4.8 would end at 5.6 without the wall, inside that gate, so the sweep for triggers has to end
  // where the wall stops the ball.
  SceneObject& wall = Tagged("wall", "BoundaryCollider", {0.0f, 0.0f, 5.41f});
  wall.AddComponent<BoxCollider>(glm::vec3(4.0f, 4.0f, 0.02f));
  Gate("behind", 5.6f, 0.1f);
  Rigidbody& ball = Ball({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 40.0f});
  // Raises the second material value from the 0.5 that Ball sets to 1. The test needs more than 30
  // of the 40 m/s to come back.
  ball.object().GetComponent<SphereCollider>()->SetMaterial({0.5f, 1.0f, 0.0f});
  Steps(30);
  ASSERT_LT(ball.velocity().z, -30.0f) << "the wall sent the ball back";
  EXPECT_EQ(journal, (Journal{"gate:trigger-enter:PathBall", "gate:trigger-exit:PathBall",
                              "gate:trigger-enter:PathBall", "gate:trigger-exit:PathBall"}));
}

// At 30 m/s the ball needs about 2.3 s, or 117 steps, to reach the wall at 70 m. The rest of the
// 200 steps bring it clear again for the exit but leave no time to cross to the far side and touch
// a second time.
TEST_F(PhysicsCallback, BallMeetsTheBoundaryWallWithContactEnterAndExit) {
  world.SetGravity(glm::vec3(0.0f));
  SceneObject& boundary = Tagged("boundary", "BoundaryCollider", {0.0f, 0.0f, 0.0f});
  boundary.AddComponent<CylinderWall>(70.0f);
  auto& wallLog = boundary.AddComponent<Recorder>(journal, "wall");
  // Horizontal and of unit length, so out * 30 is exactly 30 m/s and the dot product with the hit
  // normal below is a plain cosine.
  const glm::vec3 out = glm::normalize(glm::vec3(0.6f, 0.0f, -0.8f));
  Rigidbody& ball = Ball({0.0f, 1.0f, 0.0f}, out * 30.0f);
  auto& ballLog = ball.object().AddComponent<Recorder>(journal, "ball");
  Steps(200);
  EXPECT_EQ(journal, (Journal{"wall:contact-enter:PathBall", "ball:contact-enter:BoundaryCollider",
                              "wall:contact-exit:PathBall", "ball:contact-exit:BoundaryCollider"}));
  ASSERT_EQ(ballLog.contacts.size(), 1u);
  const Contact& hit = ballLog.contacts.front();
  EXPECT_EQ(hit.other, &boundary);
  EXPECT_NEAR(glm::length(glm::vec2(hit.point.x, hit.point.z)), 70.0f, 0.05f);
  EXPECT_LT(glm::dot(hit.normal, out), -0.99f) << "points from the wall at the ball";
  // The relative velocity is the receiver's minus the other's, taken before the bounce. With the
  // wall still it equals the ball's launch velocity.
  EXPECT_NEAR(glm::length(hit.relativeVelocity - out * 30.0f), 0.0f, 1e-3f);
  ASSERT_EQ(wallLog.contacts.size(), 1u);
  // Each side gets the normal from its own point of view, so the two are opposite and add up to
  // zero.
  EXPECT_NEAR(glm::length(wallLog.contacts.front().normal + hit.normal), 0.0f, 1e-5f);
  EXPECT_LT(glm::length(glm::vec2(ball.object().position().x, ball.object().position().z)), 70.0f);
}

// The ground's top is at y = 0, so the ball falls 0.964 m. At 9.81 m/s² that takes about 0.44 s
// and ends near 4.35 m/s, inside the 100 step limit and above the 4 m/s checked at the end.
TEST_F(PhysicsCallback, GroundContactArrivesInTheStepOfTheBounce) {
  Tagged("ground", "GroundCollider", {0.0f, -0.5f, 0.0f}).AddComponent<BoxCollider>(glm::vec3(50.0f, 1.0f, 50.0f));
  Rigidbody& ball = Ball({0.0f, 1.0f, 0.0f}, glm::vec3(0.0f));
  auto& log = ball.object().AddComponent<Recorder>(journal, "ball");
  float vy = 0;
  // Steps one at a time and stops at the first upward velocity, which marks the step of the
  // bounce.
  for (int k = 0; k < 100 && vy <= 0; ++k) {
    Steps(1);
    vy = ball.velocity().y;
    // Holds the two together on each pass: no contact may be reported while the ball still falls,
    // and one must be there in the step that turns it upwards.
    EXPECT_EQ(log.contacts.empty(), vy <= 0) << "step " << k;
  }
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal.front(), "ball:contact-enter:GroundCollider");
  // The contact keeps the speed of the impact, not the slower upward speed that ball.velocity()
  // has after the bounce.
  EXPECT_LT(log.contacts.front().relativeVelocity.y, -4.0f);
}

// The boxes overlap from x = -0.5 to 1 throughout, and one is a trigger, so only the lack of a
// Rigidbody on either side keeps the pair silent.
TEST_F(PhysicsCallback, StaticCollidersNeverReportToEachOther) {
  Tagged("a", "GroundCollider", {0.0f, 0.0f, 0.0f}).AddComponent<BoxCollider>(glm::vec3(2.0f)).SetTrigger(true);
  SceneObject& b = Tagged("b", "BoundaryCollider", {0.5f, 0.0f, 0.0f});
  b.AddComponent<BoxCollider>(glm::vec3(2.0f));
  b.AddComponent<Recorder>(journal, "b");
  rt.Find("a")->AddComponent<Recorder>(journal, "a");
  Steps(10);
  EXPECT_TRUE(journal.empty());
}

// The ball's collider is the older one, so its components hear first.
TEST_F(PhysicsCallback, DestroyingTheOtherObjectInACallbackStopsItsDelivery) {
  Rigidbody& ball = Ball({0.0f, 0.5f, 0.0f}, glm::vec3(0.0f));
  // The ground is destroyed from inside the first delivery of the pair. The ball's second Recorder
  // and the ground's own would be next, and neither may hear the event any more.
  ball.object().AddComponent<Recorder>(journal, "ball").onEnter = [&](SceneObject& other) { rt.Destroy(other); };
  ball.object().AddComponent<Recorder>(journal, "ball-second");
  SceneObject& ground = Tagged("ground", "GroundCollider", {0.0f, -0.5f, 0.0f});
  ground.AddComponent<BoxCollider>(glm::vec3(50.0f, 1.0f, 50.0f));
  ground.AddComponent<Recorder>(journal, "ground");
  Steps(30);
  EXPECT_EQ(journal, (Journal{"ball:contact-enter:GroundCollider"}));
  // Only the ball's collider is left.
  EXPECT_EQ(world.colliderCount(), 1u);
  Steps(30);  // the ground's memory is gone now; no exit reaches it or names it
  EXPECT_EQ(journal.size(), 1u);
  EXPECT_LT(ball.object().position().y, 0.0f) << "nothing left to stand on";
}

TEST_F(PhysicsCallback, DestroyingItselfInACallbackSkipsTheRest) {
  world.SetGravity(glm::vec3(0.0f));
  Rigidbody& ball = Ball({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 3.0f});
  SceneObject& ballObject = ball.object();
  // The ball destroys its own object while one of its components is being called. The line already
  // written stays, and neither ball-second nor the zone hears the enter.
  ballObject.AddComponent<Recorder>(journal, "ball").onEnter = [&](SceneObject&) { rt.Destroy(ballObject); };
  ballObject.AddComponent<Recorder>(journal, "ball-second");
  // The zone spans z = 0 to 2, so the ball at the origin touches it from the start. The 60 steps
  // would carry it 3.6 m and out again, which is why the journal also proves that no exit follows.
  SceneObject& zone = Tagged("zone", "GroundCollider", {0.0f, 0.0f, 1.0f});
  zone.AddComponent<BoxCollider>(glm::vec3(2.0f)).SetTrigger(true);
  zone.AddComponent<Recorder>(journal, "zone");
  Steps(60);
  EXPECT_EQ(journal, (Journal{"ball:trigger-enter:GroundCollider"}));
  EXPECT_EQ(world.colliderCount(), 1u);
}

TEST_F(PhysicsCallback, AColliderRemovedMidContactLeavesSilentlyAndComesBackWithAnEnter) {
  SceneObject& ground = Tagged("ground", "GroundCollider", {0.0f, -0.5f, 0.0f});
  ground.AddComponent<BoxCollider>(glm::vec3(50.0f, 1.0f, 50.0f));
  ground.AddComponent<Recorder>(journal, "ground");
  // Placed at exactly its radius above the ground's top, so the ball touches at once and simply
  // rests there.
  Rigidbody& ball = Ball({0.0f, 0.036f, 0.0f}, glm::vec3(0.0f));
  Steps(5);
  ASSERT_EQ(journal, (Journal{"ground:contact-enter:PathBall"}));
  // Taking the collider out while it touches writes no exit. The pair is forgotten all the same,
  // so coming back counts as a fresh enter.
  ball.object().SetActive(false);
  Steps(5);
  ball.object().SetActive(true);
  Steps(5);
  EXPECT_EQ(journal, (Journal{"ground:contact-enter:PathBall", "ground:contact-enter:PathBall"}));
  // Destroying the touching ball is just as silent as switching it off: the journal stays at two
  // lines.
  rt.Destroy(ball.object());
  Steps(5);
  EXPECT_EQ(journal.size(), 2u);
  EXPECT_EQ(world.colliderCount(), 1u);
}

// Between moves a world without dynamic bodies rests; a move, a new collider and the stop after a
// move are each still heard.
TEST_F(PhysicsCallback, AWorldAtRestHearsEachMoveAndEachNewCollider) {
  SceneObject& pad = Tagged("pad", "GroundCollider", {0.0f, 0.0f, 0.0f});
  pad.AddComponent<BoxCollider>(glm::vec3(1.0f)).SetTrigger(true);
  pad.AddComponent<Recorder>(journal, "pad");
  SceneObject& stump = Tagged("stump", "Stump", {3.0f, 0.0f, 0.0f});
  stump.AddComponent<BoxCollider>(glm::vec3(0.1f));
  Rigidbody& body = stump.AddComponent<Rigidbody>(0.3f);
  // Kinematic, so the scene holds no dynamic body and can come to rest during the still steps.
  body.SetKinematic(true);
  Steps(30);
  ASSERT_TRUE(journal.empty());

  stump.SetPosition({0.2f, 0.0f, 0.0f});
  Steps(1);
  EXPECT_EQ(journal, (Journal{"pad:trigger-enter:Stump"}));
  // A kinematic body set to a new position gets the velocity that covers the way in one step: from
  // 3.0 to 0.2 is -2.8 m, so -140 m/s at 0.02 s.
  EXPECT_NEAR(body.velocity().x, -2.8f / kDt, 1e-2f);
  Steps(30);
  EXPECT_EQ(body.velocity(), glm::vec3(0.0f)) << "at rest after the move";
  stump.SetPosition({3.0f, 0.0f, 0.0f});
  Steps(30);
  EXPECT_EQ(journal, (Journal{"pad:trigger-enter:Stump", "pad:trigger-exit:Stump"}));

  // Put inside the pad, whose top is at 0.5, while the world is at rest. The new collider alone
  // has to bring the enter, as nothing moves.
  SceneObject& bail = Tagged("bail", "Bail", {0.0f, 0.2f, 0.0f});
  bail.AddComponent<BoxCollider>(glm::vec3(0.1f));
  bail.AddComponent<Rigidbody>(1.0f).SetKinematic(true);
  Steps(30);
  EXPECT_EQ(journal, (Journal{"pad:trigger-enter:Stump", "pad:trigger-exit:Stump", "pad:trigger-enter:Bail"}));
}

// A ball flying far away keeps the world stepping while a kinematic body creeps up to a trigger,
// always within the broadphase's reach of it: each small move must be seen, and a touch held
// while both stand still must neither repeat nor go.
TEST_F(PhysicsCallback, AStillPairAmongMovingBodiesHearsEachSmallMove) {
  world.SetGravity(glm::vec3(0.0f));
  Ball({50.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
  SceneObject& pad = Tagged("pad", "GroundCollider", {0.0f, 0.0f, 0.0f});
  pad.AddComponent<BoxCollider>(glm::vec3(1.0f)).SetTrigger(true);
  pad.AddComponent<Recorder>(journal, "pad");
  // The half widths add up to 0.5 + 0.05 = 0.55, so the pair touches below x = 0.55. The places
  // used leave gaps of 0.03 and 0.01, then overlap by 0.01, then open a gap of 0.03 again.
  SceneObject& stump = Tagged("stump", "Stump", {0.58f, 0.0f, 0.0f});
  stump.AddComponent<BoxCollider>(glm::vec3(0.1f));
  stump.AddComponent<Rigidbody>(0.3f).SetKinematic(true);
  Steps(10);
  stump.SetPosition({0.56f, 0.0f, 0.0f});
  Steps(10);
  ASSERT_TRUE(journal.empty()) << "near but not touching";

  stump.SetPosition({0.54f, 0.0f, 0.0f});
  Steps(30);
  EXPECT_EQ(journal, (Journal{"pad:trigger-enter:Stump"}));
  stump.SetPosition({0.58f, 0.0f, 0.0f});
  Steps(10);
  EXPECT_EQ(journal, (Journal{"pad:trigger-enter:Stump", "pad:trigger-exit:Stump"}));
}

}  // namespace

// ---- Pair layers and resting bodies ----

TEST_F(PhysicsCallback, CollidersOnlyMeetTheLayersTheyTake) {
  world.SetGravity(glm::vec3(0.0f));
  constexpr int kBallLayer = 13;
  SceneObject& catcher = Gate("catcher", 0.0f, 1.0f);
  // The catcher takes layer 13 only, so objects on layer 0 must pass through it unheard.
  catcher.GetComponent<BoxCollider>()->SetPairLayers(1u << kBallLayer);
  // A kinematic body walking through it, and a ball of each layer.
  SceneObject& walker = Tagged("walker", "Walker", {0.0f, 0.0f, -2.0f});
  walker.AddComponent<BoxCollider>(glm::vec3(0.5f));
  walker.AddComponent<Rigidbody>(1.0f).SetKinematic(true);
  Rigidbody& other = Ball({1.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 2.0f});
  Rigidbody& taken = Ball({-1.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 2.0f});
  taken.object().SetTag("BallAfterHit");
  taken.object().SetLayer(kBallLayer);
  // Takes layer 0, where the catcher stays because Gate sets no layer. With the catcher taking
  // layer 13, the two accept each other.
  taken.GetComponent<SphereCollider>()->SetPairLayers(1u << 0);
  for (int i = 0; i < 50; ++i) {
    // 50 moves of 0.08 m bring the walker from -2 to 2, while the balls go from -1 to 1 in the
    // same second. All three pass fully through the catcher at -0.5 to 0.5.
    walker.SetPosition(walker.position() + glm::vec3(0.0f, 0.0f, 0.08f));
    Steps(1);
  }
  EXPECT_EQ(other.object().layer(), 0);
  EXPECT_EQ(journal, (Journal{"catcher:trigger-enter:BallAfterHit", "catcher:trigger-exit:BallAfterHit"}))
      << "the walker and the ball of another layer pass unseen; the ball that takes the catcher's layer "
         "but not the walker's meets the catcher";
}

// Bodies that are not dynamic sleep while still; moved again, they meet what they meet at once,
// and one that stopped brings no velocity of its last move into a contact.
TEST_F(PhysicsCallback, AStillBodyWakesWhenMovedAndRestsWithoutVelocity) {
  world.SetGravity(glm::vec3(0.0f));
  Gate("zone", 3.0f, 1.0f);
  SceneObject& mover = Tagged("mover", "Mover", {0.0f, 0.0f, 0.0f});
  mover.AddComponent<BoxCollider>(glm::vec3(0.5f));
  mover.AddComponent<Rigidbody>(1.0f).SetKinematic(true);
  mover.AddComponent<Recorder>(journal, "mover");
  // Ten moves end at z = 0.5 with the front face at 0.75, well short of the zone at 2.5, so
  // nothing may be heard yet.
  for (int i = 0; i < 10; ++i) {
    mover.SetPosition(mover.position() + glm::vec3(0.0f, 0.0f, 0.05f));
    Steps(1);
  }
  // A long still stretch, so that the jump that follows has to wake a sleeping body.
  Steps(200);
  ASSERT_TRUE(journal.empty());
  mover.SetPosition({0.0f, 0.0f, 3.0f});
  Steps(2);
  EXPECT_EQ(journal, (Journal{"zone:trigger-enter:Mover", "mover:trigger-enter:GroundCollider"}));
  journal.clear();
  // Rests again after the 2.5 m jump. Taken as one step's motion that jump is 125 m/s along z,
  // which would show in the ball's contact below if it were kept.
  Steps(200);
  Rigidbody& ball = Ball({0.0f, 1.0f, 3.0f}, {0.0f, -3.0f, 0.0f});
  ball.object().AddComponent<Recorder>(journal, "ball");
  Steps(30);
  const auto* recorder = ball.object().GetComponent<Recorder>();
  ASSERT_FALSE(recorder->contacts.empty()) << ::testing::PrintToString(journal);
  // The ball starts inside the zone, but triggers store no Contact, so the first entry is the
  // landing on the mover.
  const Contact& hit = recorder->contacts.front();
  EXPECT_NEAR(hit.relativeVelocity.z, 0.0f, 1e-4f) << "the mover stands still";
  EXPECT_NEAR(hit.relativeVelocity.y, -3.0f, 0.2f);
}

// A move that a query sees first (a ray cast between the move and the step) is still a move to
// the step after it: the still body that wakes meets what it was moved into.
TEST_F(PhysicsCallback, AMoveSeenFirstByAQueryIsHeardByTheNextStep) {
  world.SetGravity(glm::vec3(0.0f));
  Gate("zone", 3.0f, 1.0f);
  SceneObject& mover = Tagged("mover", "Mover", {0.0f, 0.0f, 0.0f});
  mover.AddComponent<BoxCollider>(glm::vec3(0.5f));
  mover.AddComponent<Rigidbody>(1.0f).SetKinematic(true);
  Steps(200);
  mover.SetPosition({0.0f, 0.0f, 3.0f});
  // Aimed down at the mover's new place, where its top at y = 0.25 is met after 4.75 m. The query
  // therefore takes in the move before any step has run.
  EXPECT_TRUE(world.Raycast({0.0f, 5.0f, 3.0f}, {0.0f, -1.0f, 0.0f}, 10.0f).has_value());
  Steps(2);
  EXPECT_EQ(journal, (Journal{"zone:trigger-enter:Mover"}));
}
