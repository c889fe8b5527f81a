/*
 * Moves a capsule-shaped character through a small scene and checks where it stops, slides, stands
 * or passes. The fixture builds the ground, a thin wall and the mover; tests call Move directly
 * and read the resulting position, often with no step in between, because Move applies its
 * displacement at once. A step is run where the world itself has to notice a position, as for
 * trigger callbacks. Expected stops are the obstacle's near side less the mover's radius and its
 * skin width.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"

using namespace platform;

namespace {

constexpr float kRadius = 0.3f;
// The z of the wall's near face. The wall is 0.1 m thick, so its centre is placed 0.05 further on.
constexpr float kWallFace = 4.9f;

// A keeper-sized capsule standing at the origin on a 20 m square of ground, a thin wall ahead.
class PhysicsMover : public ::testing::Test {
 protected:
  PhysicsMover() {
    SceneObject& ground = rt.CreateObject("ground");
    ground.SetPosition({0.0f, -0.5f, 0.0f});
    // Reaches 10 m from the origin on each side, with its top at y = 0.
    ground.AddComponent<BoxCollider>(glm::vec3(20.0f, 1.0f, 20.0f));
    SceneObject& wall = rt.CreateObject("wall");
    wall.SetPosition({0.0f, 1.0f, kWallFace + 0.05f});
    wall.AddComponent<BoxCollider>(glm::vec3(6.0f, 2.0f, 0.1f));
    SceneObject& keeper = rt.CreateObject("keeper");
    // Points into a component of the keeper, so it is good only while that object lives in rt.
    mover = &keeper.AddComponent<CharacterMover>(kRadius, 1.8f);
  }
  glm::vec3 at() const { return mover->object().position(); }

  Runtime rt;
  CharacterMover* mover = nullptr;
};

// Asks for 12 m in all with the wall at 4.9. The front is checked after each move, so even a brief
// overlap that is later pushed back out would fail.
TEST_F(PhysicsMover, StopsAtAWallAndNeverPassesIt) {
  for (int k = 0; k < 60; ++k) {
    mover->Move({0.0f, 0.0f, 0.2f});
    rt.Step(Runtime::kFixedDeltaTime);
    ASSERT_LE(at().z + kRadius, kWallFace) << "step " << k;
  }
  EXPECT_NEAR(at().z + kRadius, kWallFace - mover->skinWidth(), 0.02f);
  EXPECT_FLOAT_EQ(at().y, 0.0f) << "no gravity and no push from the ground";
}

// A single move of 30 m would end far beyond the 0.1 m wall, so the path has to be swept rather
// than just the end position tested.
TEST_F(PhysicsMover, OneLongMoveStopsAtTheWallToo) {
  mover->Move({0.0f, 0.0f, 30.0f});
  EXPECT_NEAR(at().z + kRadius, kWallFace - mover->skinWidth(), 0.02f);
}

TEST_F(PhysicsMover, SlidesAlongTheWallWithWhatIsLeft) {
  mover->object().SetPosition({-2.5f, 0.0f, 4.0f});
  // Asks for 3 m on both axes. Forward motion ends after about 0.6 m, while the sideways part is
  // kept in full: -2.5 + 3 = 0.5.
  for (int k = 0; k < 30; ++k) mover->Move({0.1f, 0.0f, 0.1f});
  EXPECT_NEAR(at().x, 0.5f, 0.05f);
  EXPECT_NEAR(at().z + kRadius, kWallFace - mover->skinWidth(), 0.02f);
}

TEST_F(PhysicsMover, KnowsWhenItStandsOnGround) {
  mover->Move({1.0f, 0.0f, 0.0f});
  EXPECT_TRUE(mover->isGrounded());
  // Ends at x = 13 with nothing below. The height stays at 0 because Move adds no fall of its own.
  mover->Move({12.0f, 0.0f, 0.0f});  // past the ground's edge at x = 10
  EXPECT_FALSE(mover->isGrounded());
  EXPECT_FLOAT_EQ(at().y, 0.0f);
}

// A centimetre above the ground (as the match's fielders stand) the ground is met in closed form
// below and left alone sideways; the wall ahead still stops it.
TEST_F(PhysicsMover, HoveringJustAboveTheGroundItStillStandsAndStops) {
  mover->object().SetPosition({0.0f, 0.01f, 0.0f});
  for (int k = 0; k < 60; ++k) {
    mover->Move({0.0f, 0.0f, 0.2f});
    ASSERT_TRUE(mover->isGrounded()) << "step " << k;
  }
  EXPECT_NEAR(at().z + kRadius, kWallFace - mover->skinWidth(), 0.02f);
  EXPECT_FLOAT_EQ(at().y, 0.01f);
  mover->Move({0.0f, 0.5f, 0.0f});
  EXPECT_FALSE(mover->isGrounded()) << "half a metre up";
}

// Whatever stands in the way stops the mover in front of it, also when it was put or moved there
// since the last step: the mover sweeps against where things stand now.
TEST_F(PhysicsMover, StopsInFrontOfWhatStandsInTheWay) {
  struct Case {
    const char* name;
    std::function<void(SceneObject&)> build;
    float stop;  // where the mover's centre stops, skin width aside
  };
  // Each stop is 2 m less the obstacle's reach and the mover's radius. For the turned box the
  // reach is half its diagonal, 0.707, so the stop is about 0.993.
  const Case cases[] = {
      {"another mover", [](SceneObject& o) { o.AddComponent<CharacterMover>(kRadius, 1.8f); }, 2.0f - 2 * kRadius},
      {"a ball", [](SceneObject& o) { o.AddComponent<SphereCollider>(0.2f, glm::vec3(0.0f, 0.9f, 0.0f)); },
       2.0f - 0.2f - kRadius},
      {"a post", [](SceneObject& o) { o.AddComponent<CapsuleCollider>(0.1f, 3.0f); }, 2.0f - 0.1f - kRadius},
      {"a box turned on its edge",
       [](SceneObject& o) {
         o.SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
         o.AddComponent<BoxCollider>(glm::vec3(1.0f, 2.0f, 1.0f));
       },
       2.0f - std::sqrt(0.5f) - kRadius},
  };
  for (const Case& c : cases)
    for (const bool movedIn : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (movedIn ? ", moved in" : ", put there"));
      mover->object().SetPosition({0.0f, 0.0f, 0.0f});
      SceneObject& thing = rt.CreateObject("thing");
      thing.SetPosition(movedIn ? glm::vec3(8.0f, 0.0f, 2.0f) : glm::vec3(0.0f, 0.0f, 2.0f));
      c.build(thing);
      if (movedIn) {
        // Lets the world register the thing 8 m to the side. It is then moved into the path with
        // no further step, so a sweep against the registered place would miss it.
        rt.Step(Runtime::kFixedDeltaTime);
        thing.SetPosition({0.0f, 0.0f, 2.0f});
      }
      for (int k = 0; k < 20; ++k) mover->Move({0.0f, 0.0f, 0.2f});
      EXPECT_NEAR(at().z, c.stop - mover->skinWidth(), 0.02f);
      // No step follows, so a destroyed thing must stop blocking at once. A mover left at 2 m
      // would hold the next pass at 1.4 instead of the ball's 1.5.
      rt.Destroy(thing);
    }
}

TEST_F(PhysicsMover, IgnoresColliderOnItsOwnChildren) {
  SceneObject& bat = mover->object().CreateChild("bat");
  // The bat's box spans z = 0.3 to 0.4, right in front of the capsule, and would stop the mover at
  // once if it counted as an obstacle.
  bat.SetLocalPosition({0.0f, 1.0f, 0.35f});
  bat.AddComponent<BoxCollider>(glm::vec3(0.1f, 0.8f, 0.1f));
  mover->Move({0.0f, 0.0f, 2.0f});
  EXPECT_NEAR(at().z, 2.0f, 1e-5f);
}

TEST_F(PhysicsMover, DisabledItMovesThroughEverything) {
  // With the component disabled Move still shifts the object but sweeps nothing, so it ends at 10,
  // beyond the wall.
  mover->SetEnabled(false);
  mover->Move({0.0f, 0.0f, 10.0f});
  EXPECT_FLOAT_EQ(at().z, 10.0f);
}

// Notes by name who enters and leaves its object's trigger, in order of arrival.
class Crease : public Component {
 public:
  std::vector<std::string> seen;

 protected:
  void OnTriggerEnter(SceneObject& other) override { seen.push_back("enter:" + other.name()); }
  void OnTriggerExit(SceneObject& other) override { seen.push_back("exit:" + other.name()); }
};

TEST_F(PhysicsMover, AStaticTriggerSeesTheMoverComeAndGo) {
  SceneObject& crease = rt.CreateObject("crease");
  crease.SetPosition({0.0f, 0.5f, 2.0f});
  crease.AddComponent<BoxCollider>(glm::vec3(3.0f, 1.0f, 0.5f)).SetTrigger(true);
  auto& seen = crease.AddComponent<Crease>().seen;
  for (int k = 0; k < 40; ++k) {
    mover->Move({0.0f, 0.0f, 0.1f});
    // Stepping after each move lets the world see the mover inside the trigger. Forty moves
    // followed by one step would show it only the far end.
    rt.Step(Runtime::kFixedDeltaTime);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"enter:keeper", "exit:keeper"}));
}

}  // namespace
