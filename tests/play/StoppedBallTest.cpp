// A struck ball that comes to rest in the outfield, short of the boundary, with nobody near it:
// the fielders the field sends after it run to it, collect it and throw it in, and the ball ends.
// Only fielders on the field are sent; the field stays hidden until the first ball shows it. A
// ball the choice sent nobody after (its path said it would clear the rope, or gave none) gets the
// nearest fielder once it lies still.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "play/FielderScene.h"

namespace {

using testing_support::FielderScene;
using Mode = FielderAI::FielderMode;

// A struck ball in play off a bouncing stroke, the bowler off the pitch in his follow-through, out
// of the ball's line.
void StrokeInPlay(FielderScene& scene) {
  Controller& delivery = scene.controller();
  delivery.battingShotSelection->hitSuccess = true;
  delivery.bouncedThisPlay = true;
  delivery.GetCurrentBowlerFieldComponent()->object().SetPosition({6, 0, 8});
}

// Runs until the keeper has the ball back; where it was last seen in play, or nothing when it never
// came back.
std::optional<glm::vec3> FieldedAt(FielderScene& scene) {
  const Controller& delivery = scene.controller();
  glm::vec3 at(0.0f);
  const bool ended = scene.runtime.RunUntil(
      [&] {
        if (delivery.ballState == Controller::BallState::bs_InPlay) at = scene.Struck().position();
        return delivery.ballState == Controller::BallState::bs_Collected;
      },
      60);
  if (!ended) return std::nullopt;
  return at;
}

struct StoppedBall {
  const char* name;
  bool fieldHidden;
};

TEST(StoppedBall, IsRunAtCollectedAndThrownInByAFielderOnTheField) {
  const StoppedBall cases[] = {
      {"the whole field on", false},
      {"the nine hidden, as before the first ball: the bowler fields", true},
  };
  for (const StoppedBall& c : cases) {
    SCOPED_TRACE(c.name);
    FielderScene scene;
    StrokeInPlay(scene);
    if (c.fieldHidden) scene.Field().DisableAllFielders(false);
    // Along the ground down the ground; it comes to rest a few metres inside the rope, at z 65.
    scene.StrikeAndChoose({-0.9f, 0.04f, 30}, {0, 0, 6.1f});
    ASSERT_FALSE(scene.Field().activeFielders.empty());
    for (const FielderAI* f : scene.Field().fielders) {
      EXPECT_TRUE(f->object().activeInHierarchy() || f->fielderMode == Mode::fm_Idle)
          << f->object().name() << " is sent though he is not on the field";
    }

    const std::optional<glm::vec3> fieldedAt = FieldedAt(scene);
    ASSERT_TRUE(fieldedAt) << "ball state " << static_cast<int>(scene.controller().ballState) << ", the ball at z "
                           << scene.Struck().position().z;
    EXPECT_GT(fieldedAt->z, 60.0f) << "it was taken where it stopped";
    EXPECT_LT(fieldedAt->z, 64.9f) << "inside the boundary";
  }
}

using Candidate = FielderManager::RestingBallFielder;

TEST(StoppedBall, TheNearestFielderOnTheFieldIsSentUnlessOneGoesForIt) {
  struct Case {
    const char* name;
    std::vector<Candidate> field;
    std::optional<std::size_t> sent;
  };
  const Case cases[] = {
      {"nobody going: the nearest", {{true, false, 30}, {true, false, 12}, {true, false, 20}}, 1},
      {"equal distances: the earliest", {{true, false, 12}, {true, false, 12}}, 0},
      {"the nearest is off the field", {{false, false, 2}, {true, false, 40}}, 1},
      {"one already goes for it", {{true, false, 5}, {true, true, 50}}, std::nullopt},
      {"nobody on the field", {{false, false, 5}, {false, false, 9}}, std::nullopt},
      {"no candidates", {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FielderManager::ChaserForRestingBall(c.field), c.sent);
  }
}

TEST(StoppedBall, ABallNobodyWasSentAfterIsFetchedOnceItLiesStill) {
  FielderScene scene;
  StrokeInPlay(scene);
  // Lying still out on the leg side, well inside the ground, with no choice made for it (as for a
  // path predicted over the rope).
  scene.Strike({-38.3f, 0.04f, 16.9f}, glm::vec3(0.0f));
  ASSERT_TRUE(scene.Field().activeFielders.empty() ||
              std::none_of(scene.Field().fielders.begin(), scene.Field().fielders.end(),
                           [](const FielderAI* f) { return f->fielderMode != Mode::fm_Idle; }));
  const std::optional<glm::vec3> fieldedAt = FieldedAt(scene);
  ASSERT_TRUE(fieldedAt) << "ball state " << static_cast<int>(scene.controller().ballState) << ", the ball at ("
                         << scene.Struck().position().x << ", " << scene.Struck().position().z << ")";
  EXPECT_LT(fieldedAt->x, -10.0f) << "it was taken where it stopped, out on the leg side";
}

}  // namespace
