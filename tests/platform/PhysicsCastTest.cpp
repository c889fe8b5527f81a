/*
 * Casts rays and spheres through one fixed scene and checks which collider is met, at what
 * distance and in what order. The fixture lines its shapes up along +z at a height of 1 m, so
 * expected distances follow from each shape's position less its half width or radius. Tables drive
 * the larger tests, with a dash standing for no hit. Casts run without a single step, so they must
 * work from the objects' current positions. The last test covers the closest point on a collider's
 * bounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CylinderWall.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"

using namespace platform;

namespace {

// Layer numbers of the scene. They serve as indices for SetLayer and, through Bit, as masks for
// the casts.
constexpr int kGround = 0, kStumps = 8, kFielders = 9, kBoundary = 10, kSensors = 11;
// Turns a layer number into its mask bit; Bit(8) is 256. The layer has to lie between 0 and 31 for
// the shift to be defined.
constexpr std::uint32_t Bit(int layer) { return 1u << layer; }

// Along +z from the origin: a trigger at 5, a box at 10, a sphere at 20, a capsule at 30; the
// ground below; the boundary wall of radius 70 around the origin.
class PhysicsCast : public ::testing::Test {
 protected:
  PhysicsCast() {
    // One metre thick and centred at -0.5, so its top is at y = 0, a metre below the line of the
    // casts.
    Place("ground", kGround, {0.0f, -0.5f, 0.0f}).AddComponent<BoxCollider>(glm::vec3(400.0f, 1.0f, 400.0f));
    Place("sensor", kSensors, {0.0f, 1.0f, 5.0f}).AddComponent<BoxCollider>(glm::vec3(1.0f)).SetTrigger(true);
    Place("box", kStumps, {0.0f, 1.0f, 10.0f}).AddComponent<BoxCollider>(glm::vec3(1.0f));
    Place("sphere", kFielders, {0.0f, 1.0f, 20.0f}).AddComponent<SphereCollider>(0.5f);
    Place("capsule", kFielders, {0.0f, 1.0f, 30.0f}).AddComponent<CapsuleCollider>(0.4f, 1.8f);
    Place("boundary", kBoundary, {0.0f, 0.0f, 0.0f}).AddComponent<CylinderWall>(70.0f);
  }
  SceneObject& Place(const std::string& name, int layer, glm::vec3 position) {
    SceneObject& o = rt.CreateObject(name);
    o.SetLayer(layer);
    o.SetPosition(position);
    return o;
  }
  // Gives the same dash as the tables for a miss, so one string comparison checks both hit and
  // miss.
  static std::string NameOf(const std::optional<RaycastHit>& hit) { return hit ? hit->object->name() : "-"; }

  Runtime rt;
  PhysicsWorld& world = rt.GetSystem<PhysicsWorld>();
};

// One row of the ray table. The distance is compared only when something is hit, so rows with a
// dash leave it at 0.
struct RayCase {
  const char* what;
  glm::vec3 origin, direction;
  float maxDistance;
  std::uint32_t mask;
  QueryTriggers triggers;
  const char* hit;  // "-" for none
  float distance;
};

TEST_F(PhysicsCast, RaycastTable) {
  const glm::vec3 o(0.0f, 1.0f, 0.0f), fwd(0, 0, 1);
  // Every layer but the box's, for rows that have to see past it.
  const std::uint32_t notStumps = kAllLayers & ~Bit(kStumps);
  // Distances run from the origin to the near face: box 10 - 0.5 = 9.5, sphere 20 - 0.5 = 19.5.
  // They stay in metres when the direction is three units long. A shape that contains the origin
  // is passed over: from 10.2 inside the box the next hit is the sphere after 19.5 - 10.2 = 9.3.
  // The row at x = 5 ends at 60 m, short of the wall at about 69.8.
  const RayCase cases[] = {
      {"nearest solid", o, fwd, PhysicsWorld::kInfinity, kAllLayers, QueryTriggers::Ignore, "box", 9.5f},
      {"triggers when asked", o, fwd, 100.0f, kAllLayers, QueryTriggers::Collide, "sensor", 4.5f},
      {"short of the box", o, fwd, 9.4f, kAllLayers, QueryTriggers::Ignore, "-", 0.0f},
      {"just reaches the box", o, fwd, 9.6f, kAllLayers, QueryTriggers::Ignore, "box", 9.5f},
      {"mask skips the box", o, fwd, 100.0f, notStumps, QueryTriggers::Ignore, "sphere", 19.5f},
      {"mask of fielders only", o, fwd, 100.0f, Bit(kFielders), QueryTriggers::Ignore, "sphere", 19.5f},
      {"mask of the boundary only", o, fwd, 100.0f, Bit(kBoundary), QueryTriggers::Ignore, "boundary", 70.0f},
      {"empty mask", o, fwd, 100.0f, 0u, QueryTriggers::Collide, "-", 0.0f},
      {"unnormalised direction", o, fwd * 3.0f, 100.0f, kAllLayers, QueryTriggers::Ignore, "box", 9.5f},
      {"down to the ground", {3.0f, 2.0f, 3.0f}, {0, -1, 0}, 10.0f, kAllLayers, QueryTriggers::Ignore, "ground", 2.0f},
      {"origin inside the box", {0.0f, 1.0f, 10.2f}, fwd, 100.0f, kAllLayers, QueryTriggers::Ignore, "sphere", 9.3f},
      {"origin inside the sphere", {0.0f, 1.0f, 20.0f}, fwd, 100.0f, notStumps, QueryTriggers::Ignore, "capsule", 9.6f},
      {"beside everything", {5.0f, 1.0f, 0.0f}, fwd, 60.0f, kAllLayers, QueryTriggers::Ignore, "-", 0.0f},
      {"zero direction", o, glm::vec3(0.0f), 100.0f, kAllLayers, QueryTriggers::Ignore, "-", 0.0f},
      {"negative distance", o, fwd, -1.0f, kAllLayers, QueryTriggers::Ignore, "-", 0.0f},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto hit = world.Raycast(c.origin, c.direction, c.maxDistance, c.mask, c.triggers);
    // Stops at the first wrong name, as comparing distances to different objects would say
    // nothing.
    ASSERT_EQ(NameOf(hit), c.hit);
    if (hit) {
      EXPECT_NEAR(hit->distance, c.distance, 0.01f);
    }
  }
}

TEST_F(PhysicsCast, RaycastHitCarriesPointNormalAndCollider) {
  const auto hit = world.Raycast({0.0f, 1.0f, 0.0f}, {0, 0, 1});
  ASSERT_TRUE(hit);
  // Compares addresses, so the hit must point at the component itself.
  EXPECT_EQ(hit->collider, rt.Find("box")->GetComponent<BoxCollider>());
  EXPECT_NEAR(glm::length(hit->point - glm::vec3(0.0f, 1.0f, 9.5f)), 0.0f, 1e-4f);
  // The normal points back along the ray, out of the face that was met.
  EXPECT_NEAR(glm::length(hit->normal - glm::vec3(0, 0, -1)), 0.0f, 1e-4f);
}

// Checks the list by name and also that distances never fall from one hit to the next. Starting at
// -1 lets a first hit at distance 0 pass.
TEST_F(PhysicsCast, RaycastAllListsOneHitPerColliderInDistanceOrder) {
  struct Case {
    glm::vec3 origin;
    QueryTriggers triggers;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {{0.0f, 1.0f, 0.0f}, QueryTriggers::Ignore, {"box", "sphere", "capsule", "boundary"}},
      {{0.0f, 1.0f, 0.0f}, QueryTriggers::Collide, {"sensor", "box", "sphere", "capsule", "boundary"}},
      // From outside the wall the ray crosses it twice; only its nearest crossing is listed.
      {{0.0f, 1.0f, -100.0f}, QueryTriggers::Ignore, {"boundary", "box", "sphere", "capsule"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> names;
    float last = -1.0f;
    // From z = -100 the ray meets the wall at 30 m and again at 170 m, with the box at 109.5
    // between them. Listing the wall once, and first, shows that the nearer crossing is kept.
    for (const RaycastHit& h : world.RaycastAll(c.origin, {0, 0, 1}, 500.0f, kAllLayers, c.triggers)) {
      names.push_back(h.object->name());
      EXPECT_GE(h.distance, last);
      last = h.distance;
    }
    EXPECT_EQ(names, c.names);
  }
}

// The launch line of a struck ball rises from the bat; the boundary is where it meets the wall.
TEST_F(PhysicsCast, UpwardLaunchRayMeetsTheTallWallAtTheBoundaryDistance) {
  // Away from the centre, so the way to the wall changes with the yaw: about 79 m straight ahead
  // at yaw 0 and about 61 m the opposite way.
  const glm::vec3 launch(0.4f, 0.9f, -9.0f);
  for (float yaw : {0.0f, 37.0f, 90.0f, 181.0f, 300.0f}) {
    for (float height : {0.1f, 0.6f, 1.5f, 4.0f}) {
      SCOPED_TRACE(testing::Message() << "yaw " << yaw << " height " << height);
      const glm::vec3 flat = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) * glm::vec3(0, 0, 1);
      // Left unnormalised: the flat part has length 1, so height is the rise per metre of ground
      // covered. The expected y further down relies on this.
      const glm::vec3 direction = flat + glm::vec3(0, height, 0);
      const auto hit = world.Raycast(launch, direction, 999.0f, Bit(kBoundary));
      ASSERT_TRUE(hit);
      EXPECT_EQ(hit->object->name(), "boundary");
      EXPECT_NEAR(glm::length(glm::vec2(hit->point.x, hit->point.z)), 70.0f, 0.01f);
      const glm::vec2 across = glm::vec2(hit->point.x, hit->point.z) - glm::vec2(launch.x, launch.z);
      // Rise is ground distance times slope. At yaw 0 and height 4 that is 0.9 + 79 * 4, about 317
      // m, so the wall has to reach at least that far up.
      EXPECT_NEAR(hit->point.y, launch.y + glm::length(across) * height, 0.05f);
      EXPECT_LT(glm::dot(hit->normal, direction), 0.0f);
    }
  }
}

TEST_F(PhysicsCast, SteepLaunchBeyondTheCastLengthFindsNoBoundary) {
  // 999 units at 1 : 20 climb cover under 50 m of ground: the wall is out of reach.
  EXPECT_FALSE(world.Raycast({0.0f, 1.0f, 0.0f}, {0.0f, 20.0f, 1.0f}, 999.0f, Bit(kBoundary)));
}

// Like RayCase, but the distance is how far the sphere's centre travels before touching, not the
// way to the point of contact.
struct SphereCase {
  const char* what;
  glm::vec3 origin;
  float radius;
  std::uint32_t mask;
  const char* hit;
  float distance;
};

TEST_F(PhysicsCast, SphereCastTable) {
  // The sphere's radius comes off as well: 10 - 0.5 - 0.5 = 9.0 for the box. At x = 0.9 the centre
  // is 0.4 beside the box's edge, so contact comes sqrt(0.25 - 0.16) = 0.3 before the face, at
  // 9.2. At x = 1.1 the gap of 0.6 exceeds the radius and it misses. A box already overlapped at
  // the start is passed over, as with rays.
  const SphereCase cases[] = {
      {"travel to the box face", {0.0f, 1.0f, 0.0f}, 0.5f, kAllLayers, "box", 9.0f},
      {"a ray beside the box would miss", {0.9f, 1.0f, 0.0f}, 0.5f, kAllLayers, "box", 9.2f},  // meets the edge
      {"too far beside", {1.1f, 1.0f, 0.0f}, 0.5f, Bit(kStumps), "-", 0.0f},
      {"overlapping the box at the start", {0.0f, 1.0f, 9.7f}, 0.5f, kAllLayers, "sphere", 9.3f},
      {"mask", {0.0f, 1.0f, 0.0f}, 0.2f, Bit(kFielders), "sphere", 19.3f},
  };
  for (const SphereCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto hit = world.SphereCast(c.origin, c.radius, {0, 0, 1}, 100.0f, c.mask);
    ASSERT_EQ(NameOf(hit), c.hit);
    if (hit) {
      EXPECT_NEAR(hit->distance, c.distance, 0.01f);
    }
  }
}

TEST_F(PhysicsCast, SphereCastAllSeesEverythingAlongTheSweep) {
  std::vector<std::string> names;
  // The mask leaves out the sensor, the ground and the wall, and 40 m reaches past the capsule at
  // 30.
  for (const RaycastHit& h : world.SphereCastAll({0.0f, 1.0f, 0.0f}, 0.15f, {0, 0, 1}, 40.0f, Bit(kStumps) | Bit(kFielders)))
    names.push_back(h.object->name());
  EXPECT_EQ(names, (std::vector<std::string>{"box", "sphere", "capsule"}));
}

TEST_F(PhysicsCast, CastsFollowObjectsMovedSinceTheLastStep) {
  // No step follows the move, so the cast itself has to pick up the new position: the face is now
  // at 15 - 0.5 = 14.5.
  rt.Find("box")->SetPosition({0.0f, 1.0f, 15.0f});
  const auto hit = world.Raycast({0.0f, 1.0f, 0.0f}, {0, 0, 1});
  ASSERT_EQ(NameOf(hit), "box");
  EXPECT_NEAR(hit->distance, 14.5f, 1e-3f);
  // The box at 15 still stands before the sphere at 20, so only its being inactive can let the ray
  // through.
  rt.Find("box")->SetActive(false);
  EXPECT_EQ(NameOf(world.Raycast({0.0f, 1.0f, 0.0f}, {0, 0, 1})), "sphere");
}

TEST_F(PhysicsCast, ClosestPointOnTurnedBoxBounds) {
  SceneObject& bat = Place("bat", kStumps, {2.0f, 1.0f, -9.0f});
  bat.SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
  // The offset lifts the box by half its height, so it spans y = 1.0 to 1.8 above the object's
  // origin.
  auto& collider = bat.AddComponent<BoxCollider>(glm::vec3(0.1f, 0.8f, 0.1f), glm::vec3(0.0f, 0.4f, 0.0f));
  // Turning a 0.1 m square by 45 degrees makes its axis-aligned bounds 0.141 m wide, so h is about
  // 0.0707.
  const float h = 0.1f * std::sqrt(2.0f) / 2.0f;  // half the turned box's width
  struct Case {
    glm::vec3 point, expected;
  };
  // A point inside comes back unchanged; any other is clamped on each axis to the bounds. The last
  // row expects a corner of the bounds, which lies outside the turned box itself, so the answer is
  // about the bounds and not the exact shape.
  const Case cases[] = {
      {{2.0f, 1.4f, -9.0f}, {2.0f, 1.4f, -9.0f}},              // inside
      {{5.0f, 1.2f, -9.0f}, {2.0f + h, 1.2f, -9.0f}},          // beside
      {{2.0f, 3.0f, -5.0f}, {2.0f, 1.8f, -9.0f + h}},          // above and ahead
      {{-1.0f, -1.0f, -12.0f}, {2.0f - h, 1.0f, -9.0f - h}},   // below a corner
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(glm::length(world.ClosestPoint(collider, c.point) - c.expected), 0.0f, 1e-5f);
  }
}

}  // namespace
