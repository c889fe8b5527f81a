// The trail behind a ball: its last quarter second, fading with age; started afresh when the ball
// jumps or its clock goes back; forgotten when the ball is not drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/trigonometric.hpp>

#include "platform/window/BallTrail.h"
#include "platform/window/SceneDrawer.h"

namespace {
using platform::window::BallTrail;
using platform::window::SceneDrawer;

TEST(BallTrail, KeepsTheLastQuarterSecondFadingWithAge) {
  BallTrail trail;
  const int ball = 0;
  std::vector<BallTrail::Mark> marks;
  for (int frame = 0; frame <= 60; ++frame)
    marks = trail.Record(&ball, frame / 60.0, glm::vec3(0, 2, -0.5f * static_cast<float>(frame)));
  ASSERT_EQ(marks.size(), 16u);  // a quarter second of frames, both ends included
  EXPECT_FLOAT_EQ(marks.back().fade, 1.0f);
  EXPECT_NEAR(marks.front().fade, 0.0f, 1e-4f);
  for (std::size_t i = 1; i < marks.size(); ++i) EXPECT_GT(marks[i].fade, marks[i - 1].fade);
  EXPECT_FLOAT_EQ(marks.back().at.z, -30.0f);
  // A frame drawn twice at one time adds nothing.
  EXPECT_EQ(trail.Record(&ball, 1.0, glm::vec3(0, 2, -30)).size(), 16u);
}

TEST(BallTrail, StartsAfreshWhenTheBallJumpsOrItsClockGoesBack) {
  BallTrail trail;
  const int ball = 0;
  trail.Record(&ball, 0.0, glm::vec3(0, 2, 0));
  EXPECT_EQ(trail.Record(&ball, 0.02, glm::vec3(0, 2, -0.6f)).size(), 2u);
  EXPECT_EQ(trail.Record(&ball, 0.04, glm::vec3(0, 2, 20)).size(), 1u) << "put back for the next ball";
  EXPECT_EQ(trail.Record(&ball, 0.06, glm::vec3(0, 2, 19.4f)).size(), 2u);
  EXPECT_EQ(trail.Record(&ball, 0.01, glm::vec3(0, 2, 19.0f)).size(), 1u) << "a replay's clock";
}

TEST(BallTrail, ForgetsABallNotDrawn) {
  BallTrail trail;
  const int seen = 0, gone = 1;
  trail.Record(&seen, 0.0, glm::vec3(0));
  trail.Record(&gone, 0.0, glm::vec3(0));
  trail.Sweep();
  trail.Record(&seen, 0.05, glm::vec3(0, 0, 1));
  trail.Sweep();
  EXPECT_EQ(trail.Record(&seen, 0.1, glm::vec3(0, 0, 2)).size(), 3u);
  EXPECT_EQ(trail.Record(&gone, 0.1, glm::vec3(0, 0, 2)).size(), 1u);
}

// However far off, a ball shows at least six pixels across; near, at its own size.
TEST(BallSize, NeverSmallerThanSixPixelsAcross) {
  for (const float height : {720.0f, 1080.0f})
    for (const float fov : {30.0f, 45.0f, 60.0f})
      for (const float distance : {5.0f, 30.0f, 80.0f, 150.0f}) {
        const float r = SceneDrawer::BallRadius(0.036f, distance, fov, height);
        const float pixels = 2 * r / (2 * distance * std::tan(glm::radians(fov) / 2)) * height;
        EXPECT_GE(pixels, SceneDrawer::kBallMinPixels - 1e-3f) << distance << " m, " << fov << " deg, " << height;
        EXPECT_GE(r, 0.036f);
      }
  EXPECT_FLOAT_EQ(SceneDrawer::BallRadius(0.036f, 1.0f, 45, 720), 0.036f);
}

}  // namespace
