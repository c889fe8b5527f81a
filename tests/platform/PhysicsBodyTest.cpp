/*
 * Checks the motion of rigid bodies against results that can be worked out by hand: flight,
 * forces, bounces, rolling, drag, frozen axes and fast impacts. The PhysicsBody fixture owns a
 * Runtime and its PhysicsWorld, builds the ground and the ball, and advances one fixed physics
 * step per frame, so step counts convert directly to time. Tests set a velocity, force or impulse,
 * step, and then read the object's position and the body's velocity. Parameterised suites repeat a
 * check over several shots, restitutions or wall positions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include <ostream>
#include <glm/gtc/quaternion.hpp>

#include "platform/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CylinderWall.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using namespace platform;

namespace {

constexpr float kBallRadius = 0.036f;
// The step is 0.02 s, so 50 steps make one second and a ball at 40 m/s covers 0.8 m in each.
constexpr float kDt = Runtime::kFixedDeltaTime;

// The names of the objects the ball's contacts began with.
class ContactLog : public Component {
 public:
  std::vector<std::string> entered;

 protected:
  // Runs when a contact begins, so counting a name tells how many separate times the ball met that
  // object.
  void OnContactEnter(const Contact& contact) override { entered.push_back(contact.other->name()); }
};

class PhysicsBody : public ::testing::Test {
 protected:
  // The box is 1 m thick and centred at y = -0.5, so its top face lies at y = 0 and a resting ball
  // has its centre at kBallRadius.
  SceneObject& Ground(PhysicMaterial material = {}) {
    SceneObject& g = rt.CreateObject("ground");
    g.SetTag("GroundCollider");
    g.SetPosition({0.0f, -0.5f, 0.0f});
    g.AddComponent<BoxCollider>(glm::vec3(1000.0f, 1.0f, 1000.0f)).SetMaterial(material);
    return g;
  }
  // The mass is 1 kg, so an impulse has the same numbers as the change of velocity it causes. The
  // body is returned, and the object is reached through it.
  Rigidbody& Ball(glm::vec3 position, PhysicMaterial material = {}) {
    SceneObject& b = rt.CreateObject("ball");
    b.SetTag("PathBall");
    b.SetPosition(position);
    b.AddComponent<SphereCollider>(kBallRadius).SetMaterial(material);
    return b.AddComponent<Rigidbody>(1.0f);
  }
  // One frame of exactly one physics step.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) rt.Step(kDt);
  }

  Runtime rt;
  // Initialised from rt, so it must stay declared after it: members are built in order of
  // declaration.
  PhysicsWorld& world = rt.GetSystem<PhysicsWorld>();
};

// A shot as the batting side launches it: an impulse of speed x (yaw-turned forward + up x height).
struct Launch {
  float speed, height, yawDegrees;
  glm::vec3 start;
  // Lets the test framework print the shot by its values in test listings and failures.
  friend std::ostream& operator<<(std::ostream& os, const Launch& l) {
    return os << "speed " << l.speed << " height " << l.height << " yaw " << l.yawDegrees;
  }
};

class ProjectileMatchesClosedForm : public PhysicsBody, public ::testing::WithParamInterface<Launch> {};

TEST_P(ProjectileMatchesClosedForm, AtEveryStepUntilItsFirstBounce) {
  const Launch shot = GetParam();
  Ground();
  Rigidbody& ball = Ball(shot.start);
  const glm::quat yaw = glm::angleAxis(glm::radians(shot.yawDegrees), glm::vec3(0, 1, 0));
  // The direction is deliberately not unit length: height is the ratio of upward to forward speed.
  // Speed 20 with height 0.3 gives 20 m/s forward and 6 m/s up, about 20.9 m/s in total at
  // atan(0.3), or 16.7 degrees.
  const glm::vec3 direction = yaw * glm::vec3(0, 0, 1) + glm::vec3(0, shot.height, 0);
  const glm::vec3 impulse = shot.speed * direction;
  ball.AddImpulse(impulse);

  const double v = glm::length(impulse) / ball.mass();
  const double theta = std::atan(shot.height);
  int compared = 0;
  double worst = 0;
  for (int k = 1; k < 2000; ++k) {
    Steps(1);
    const double t = k * static_cast<double>(kDt);
    // The textbook parabola, worked out in double so that rounding in the reference stays far
    // below the tolerance.
    const double up = v * t * std::sin(theta) - 0.5 * 9.81 * t * t;
    const double along = v * t * std::cos(theta);
    const glm::dvec3 expected = glm::dvec3(shot.start) + glm::dvec3(yaw * glm::vec3(0, 0, 1)) * along +
                                glm::dvec3(0, up, 0);
    // Stops 5 cm above the height at which the ball touches, because the formula knows nothing of
    // the bounce.
    if (expected.y < kBallRadius + 0.05) break;  // about to touch the ground
    worst = std::max(worst, glm::length(glm::dvec3(ball.object().position()) - expected));
    ++compared;
  }
  // Guards against a pass without evidence, should the loop break off almost at once.
  EXPECT_GT(compared, 20);
  // One millimetre is tight enough to demand exact integration under gravity. Updating the
  // velocity first and moving with the result would be off by half of g times t times the step,
  // about 0.098 m after one second.
  EXPECT_LT(worst, 1e-3) << "after " << compared << " steps";
}

INSTANTIATE_TEST_SUITE_P(Shots, ProjectileMatchesClosedForm,
                         ::testing::Values(Launch{20.0f, 0.3f, 0.0f, {0.0f, 1.0f, 0.0f}},
                                           Launch{30.0f, 0.6f, 135.0f, {0.3f, 0.8f, -8.0f}},
                                           Launch{36.0f, 1.2f, 250.0f, {0.0f, 1.2f, -9.0f}},
                                           Launch{8.0f, 2.5f, 40.0f, {-0.5f, 0.5f, 0.0f}}));

TEST_F(PhysicsBody, ConstantForceIsIntegratedExactlyInFreeFlight) {
  world.SetGravity(glm::vec3(0.0f));
  Rigidbody& ball = Ball({0.0f, 5.0f, 0.0f});
  ball.SetMass(2.0f);
  const glm::vec3 force(3.0f, 0.0f, -1.0f);
  for (int k = 1; k <= 100; ++k) {
    // The force has to be added again before each step to stay constant.
    ball.AddForce(force);  // acts through the next step only
    Steps(1);
  }
  const float t = 100 * kDt;
  // The acceleration is (1.5, 0, -0.5) and the time 2 s, so the ball moves by (3, 0, -1). Moving
  // with the velocity at the end of each step would give 3.03 along x, well outside the tolerance.
  const glm::vec3 expected = glm::vec3(0.0f, 5.0f, 0.0f) + 0.5f * (force / 2.0f) * t * t;
  EXPECT_LT(glm::length(ball.object().position() - expected), 1e-4f);
  EXPECT_LT(glm::length(ball.velocity() - force / 2.0f * t), 1e-4f);
}

struct Bounce {
  float restitution, dropSpeed;
  friend std::ostream& operator<<(std::ostream& os, const Bounce& b) {
    return os << "restitution " << b.restitution << " drop speed " << b.dropSpeed;
  }
};

class BallBounces : public PhysicsBody, public ::testing::WithParamInterface<Bounce> {};

TEST_P(BallBounces, WithItsRestitutionAlsoWhenFast) {
  const Bounce b = GetParam();
  Ground();
  // The second material value is the restitution. The ground keeps its default material, and the
  // rebound is expected to follow the ball's value.
  Rigidbody& ball = Ball({0.0f, 2.0f, 0.0f}, {0.5f, b.restitution, 0.0f});
  ball.SetVelocity({0.0f, -b.dropSpeed, 0.0f});
  float before = 0;
  for (int k = 0; k < 500; ++k) {
    // Read before the step, since the step that bounces the ball replaces the incoming speed with
    // the outgoing one.
    const float vy = ball.velocity().y;
    Steps(1);
    ASSERT_GT(ball.object().position().y, 0.0f) << "fell through the ground at step " << k;
    // Falling before the step and rising after it marks the bounce, whichever step it happens in.
    if (vy < 0 && ball.velocity().y > 0) {
      before = vy;
      break;
    }
  }
  // Still zero if no bounce was seen, so this also keeps the division below from dividing by zero.
  ASSERT_LT(before, 0.0f) << "never bounced";
  // The speed lost to gravity within the bounce step is a small share of the impact speed.
  EXPECT_NEAR(ball.velocity().y / -before, b.restitution, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(Restitutions, BallBounces,
                         ::testing::Values(Bounce{0.3f, 0.0f}, Bounce{0.6f, 0.0f}, Bounce{0.85f, 0.0f},
                                           Bounce{0.6f, 20.0f}, Bounce{0.6f, 40.0f}));

// Rolls a ball along the ground; returns how far it got and whether it is at rest after 30 s.
std::pair<float, bool> Roll(float resistance) {
  // Each call has a world of its own, so one test can compare several resistances without balls or
  // grounds left from earlier calls.
  Runtime rt;
  SceneObject& g = rt.CreateObject("ground");
  g.SetPosition({0.0f, -0.5f, 0.0f});
  g.AddComponent<BoxCollider>(glm::vec3(1000.0f, 1.0f, 1000.0f)).SetMaterial({0.5f, 0.0f, resistance});
  SceneObject& b = rt.CreateObject("ball");
  b.SetPosition({0.0f, kBallRadius, 0.0f});
  b.AddComponent<SphereCollider>(kBallRadius);
  Rigidbody& ball = b.AddComponent<Rigidbody>(1.0f);
  // Only the ground's resistance slows it, as the figures below assume.
  ball.SetAngularDrag(0.0f);
  ball.SetVelocity({4.0f, 0.0f, 0.0f});
  // Matches the spin to the speed: 4 / 0.036 is about 111 rad/s, negative about z for motion along
  // +x, so the point touching the ground stands still. Without it the ball would slide at first
  // and friction would cost it speed.
  ball.SetAngularVelocity({0.0f, 0.0f, -4.0f / kBallRadius});
  for (int k = 0; k < 1500; ++k) rt.Step(kDt);
  return {b.position().x, glm::length(ball.velocity()) < 1e-3f};
}

TEST(PhysicsRolling, ResistanceBringsARollingBallToRest) {
  const auto [freeDistance, freeStopped] = Roll(0.0f);
  EXPECT_FALSE(freeStopped);
  // Without resistance 4 m/s for 30 s would be 120 m; the bound leaves some room below that.
  EXPECT_GT(freeDistance, 100.0f);
  // A rolling sphere slows by (5/7) c g; from 4 m/s at c = 0.05 it stops after about 23 m.
  const auto [distance, stopped] = Roll(0.05f);
  EXPECT_TRUE(stopped);
  // This is the speed squared over twice the deceleration: 16 / 0.70 is about 22.8 m. At 0.35 m/s²
  // the ball stops after some 11 s, well within the 30 s simulated.
  EXPECT_NEAR(distance, 16.0f / (2.0f * 5.0f / 7.0f * 0.05f * 9.81f), 1.0f);
  const auto [shorter, stoppedToo] = Roll(0.2f);
  EXPECT_TRUE(stoppedToo);
  // Distance falls in proportion to resistance, so four times as much should give about 5.7 m,
  // comfortably below half.
  EXPECT_LT(shorter, distance / 2);
}

class FastBallAgainstThinWall : public PhysicsBody, public ::testing::WithParamInterface<float> {};

TEST_P(FastBallAgainstThinWall, DoesNotTunnel) {
  world.SetGravity(glm::vec3(0.0f));
  SceneObject& wall = rt.CreateObject("wall");
  wall.SetPosition({0.0f, 0.0f, GetParam()});
  // The wall is 2 cm thick and the ball 7.2 cm across, while each step covers 80 cm, so checking
  // positions only at the ends of steps can miss the wall.
  wall.AddComponent<BoxCollider>(glm::vec3(4.0f, 4.0f, 0.02f));
  Rigidbody& ball = Ball({0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.0f});
  ball.SetVelocity({0.0f, 0.0f, 40.0f});
  for (int k = 0; k < 50; ++k) {
    Steps(1);
    // Checked after each step, since a ball that got through and came back would look fine at the
    // end.
    ASSERT_LT(ball.object().position().z, GetParam()) << "passed the wall at step " << k;
  }
  // A restitution of 0.5 turns 40 m/s into 20 m/s the other way; gravity is off, so nothing else
  // changes the speed.
  EXPECT_NEAR(ball.velocity().z, -20.0f, 1.0f);
}

// Wall positions at different points within a 0.8 m step.
INSTANTIATE_TEST_SUITE_P(Offsets, FastBallAgainstThinWall, ::testing::Values(5.0f, 5.13f, 5.41f, 5.79f));

// A fast ball rolling on the ground into the boundary: gravity tilts each step's motion into the
// ground it rolls on, which must not hide the wall ahead. Straight along an axis the ball meets
// the corner of two panels.
class BallRollingIntoTheBoundary : public PhysicsBody, public ::testing::WithParamInterface<float> {};

TEST_P(BallRollingIntoTheBoundary, IsStoppedAndTouchesIt) {
  Ground({0.5f, 0.5f, 0.05f});
  SceneObject& boundary = rt.CreateObject("boundary");
  boundary.AddComponent<CylinderWall>(65.0f);
  Rigidbody& ball = Ball({GetParam(), kBallRadius, 55.0f}, {0.5f, 0.6f, 0.05f});
  ContactLog& log = ball.object().AddComponent<ContactLog>();
  // Both speeds use the same ball and world, so position, velocity and log are set anew before
  // each run. Over 100 steps, or 2 s, either speed is ample for the 10 m or less to the wall.
  for (const float speed : {16.0f, 30.0f}) {
    SCOPED_TRACE(::testing::Message() << speed << " m/s");
    ball.object().SetPosition({GetParam(), kBallRadius, 55.0f});
    ball.SetVelocity({0.0f, 0.0f, speed});
    log.entered.clear();
    float farthest = 0.0f;
    for (int k = 0; k < 100; ++k) {
      Steps(1);
      // Distance is measured level from the centre of the boundary, because the wall is round and
      // a ball off the axis meets it at a smaller z.
      farthest = std::max(farthest, std::hypot(ball.object().position().x, ball.object().position().z));
    }
    EXPECT_LT(farthest, 65.0f);
    // Ground contacts are in the log too, so just the boundary's are counted. One is expected even
    // where two panels meet: the panels belong to a single object.
    EXPECT_EQ(std::count(log.entered.begin(), log.entered.end(), "boundary"), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, BallRollingIntoTheBoundary, ::testing::Values(0.0f, 3.0f, -3.0f, 10.0f));

// The counterpart of DoesNotTunnel: it shows that the wall really would be missed, so that test
// passes because of continuous collision. After 6 steps the ball is at 4.8 m and after 7 at 5.6 m,
// clear of the wall at 5.41 m both times.
TEST_F(PhysicsBody, WithoutContinuousCollisionTheSameBallTunnels) {
  world.SetGravity(glm::vec3(0.0f));
  SceneObject& wall = rt.CreateObject("wall");
  wall.SetPosition({0.0f, 0.0f, 5.41f});
  wall.AddComponent<BoxCollider>(glm::vec3(4.0f, 4.0f, 0.02f));
  Rigidbody& ball = Ball({0.0f, 0.0f, 0.0f});
  ball.SetContinuousCollision(false);
  ball.SetVelocity({0.0f, 0.0f, 40.0f});
  Steps(20);
  EXPECT_GT(ball.object().position().z, 5.41f);
}

TEST_F(PhysicsBody, DragSlowsByItsRatePerStep) {
  world.SetGravity(glm::vec3(0.0f));
  Rigidbody& ball = Ball({0.0f, 0.0f, 0.0f});
  ball.SetDrag(2.0f);
  ball.SetVelocity({10.0f, 0.0f, 0.0f});
  Steps(50);
  // Each step divides the speed by 1 + 2 × 0.02 = 1.04, leaving about 1.407 m/s after 50 steps.
  // Continuous decay would give 1.353, so the tolerance also pins down the formula.
  EXPECT_NEAR(ball.velocity().x, 10.0f * std::pow(1.0f / (1.0f + 2.0f * kDt), 50.0f), 1e-3f);
}

TEST_F(PhysicsBody, FrozenAxesNeitherMoveNorFall) {
  Rigidbody& ball = Ball({0.0f, 3.0f, 0.0f});
  // Gravity stays on, so the height holds through the constraint alone, while the free x axis
  // covers 1 m in 50 steps.
  ball.SetConstraints(Rigidbody::FreezePositionY | Rigidbody::FreezeRotation);
  ball.SetVelocity({1.0f, 0.0f, 0.0f});
  Steps(50);
  EXPECT_FLOAT_EQ(ball.object().position().y, 3.0f);
  EXPECT_NEAR(ball.object().position().x, 1.0f, 1e-4f);
  // Lifting the constraints must let gravity act again; in 10 steps the ball falls about 0.2 m.
  ball.SetConstraints(Rigidbody::None);
  Steps(10);
  EXPECT_LT(ball.object().position().y, 3.0f);
}

TEST_F(PhysicsBody, KinematicBodyFollowsItsObjectAndBecomesDynamicOnRequest) {
  Ground();
  SceneObject& bail = rt.CreateObject("bail");
  bail.SetPosition({0.0f, 0.7f, 0.0f});
  bail.AddComponent<BoxCollider>(glm::vec3(0.1f, 0.02f, 0.02f));
  Rigidbody& body = bail.AddComponent<Rigidbody>(0.1f);
  body.SetKinematic(true);
  Steps(20);
  EXPECT_FLOAT_EQ(bail.position().y, 0.7f);
  // A kinematic body takes its place from its object, so the step must keep the new height and not
  // put the old one back.
  bail.SetPosition({0.0f, 0.72f, 0.0f});
  Steps(1);
  EXPECT_FLOAT_EQ(bail.position().y, 0.72f);
  // The switch comes before the impulse, so that the impulse acts on a dynamic body.
  body.SetKinematic(false);
  body.AddImpulse({0.0f, 0.05f, 0.0f});  // 0.5 m/s up for a 0.1 kg bail
  EXPECT_NEAR(body.velocity().y, 0.5f, 1e-5f);
  Steps(100);
  // Lying flat, the bail has its centre 0.01 m above the ground; the bound leaves room for other
  // ways of coming to rest.
  EXPECT_LT(bail.position().y, 0.05f);
}

TEST_F(PhysicsBody, MovingTheObjectTeleportsTheBodyAndStepsGoOnFromThere) {
  Rigidbody& ball = Ball({0.0f, 10.0f, 0.0f});
  Steps(5);
  ball.object().SetPosition({3.0f, 20.0f, 0.0f});
  // The ball has been falling for 5 steps; clearing its speed leaves just one step of gravity in
  // the expected height.
  ball.SetVelocity(glm::vec3(0.0f));
  Steps(1);
  EXPECT_NEAR(ball.object().position().x, 3.0f, 1e-5f);
  // One step from rest falls half of 9.81 × 0.02², about 2 mm, measured from the new height and
  // not the old one.
  EXPECT_NEAR(ball.object().position().y, 20.0f - 0.5f * 9.81f * kDt * kDt, 1e-5f);
}

TEST_F(PhysicsBody, ARigidbodyAddedAfterItsColliderTakesItOver) {
  SceneObject& b = rt.CreateObject("ball");
  b.SetPosition({0.0f, 10.0f, 0.0f});
  auto& collider = b.AddComponent<SphereCollider>(kBallRadius);
  Steps(5);
  // A collider without a body is not moved by physics, so it stays in the air despite gravity.
  EXPECT_FLOAT_EQ(b.position().y, 10.0f);
  EXPECT_EQ(collider.attachedRigidbody(), nullptr);
  Rigidbody& body = b.AddComponent<Rigidbody>();
  EXPECT_EQ(collider.attachedRigidbody(), &body);
  Steps(5);
  EXPECT_LT(b.position().y, 10.0f);
  // Disabling the body must stop it where it is, although it was falling at that moment.
  body.SetEnabled(false);
  const float y = b.position().y;
  Steps(5);
  EXPECT_FLOAT_EQ(b.position().y, y);
}

}  // namespace
