// A fielder's return throw: its precomputed path and the thrown ball that follows it.
#include <gtest/gtest.h>

#include <cmath>

#include "match/DeliveryScene.h"
#include "match/ThrowBall.h"
#include "match/ThrowBallPath.h"
#include "platform/Runtime.h"

namespace {

using testing_support::DeliveryScene;

// What the throw tests share. The scene is declared first because the path and ball references are
// looked up in it, and no match is started.
struct Throw {
  DeliveryScene scene;
  ThrowBallPath& path = *scene.runtime.FindObjectOfType<ThrowBallPath>(true);
  ThrowBall& ball = *scene.controller().throwballSphere;
};

// The size of a path is two points for each whole metre of a segment. The test covers the longest
// throw that is still one segment, and then one just over the limit.
TEST(BallThrow, UpTo25MetresOneStraightSegmentBeyondAnArcLandingAtThreeQuarters) {
  Throw t;
  const glm::vec3 keeper(0, 1.0f, -11.0f);
  t.path.CreatePath(glm::vec3(0, 1.0f, 14.0f), keeper);  // exactly 25 m
  const float d25 = glm::distance(glm::vec3(0, 1.0f, 14.0f), keeper);
  ASSERT_FLOAT_EQ(d25, 25.0f);
  EXPECT_EQ(t.path.ballPath.size(), static_cast<std::size_t>(2 * static_cast<int>(d25)));
  EXPECT_NEAR(glm::distance(t.path.ballPath.back(), keeper), 0.0f, 1e-3f)
      << "a straight run ends at the keeper";

  const glm::vec3 from(0, 1.5f, 14.5f);
  t.path.CreatePath(from, keeper);
  const float d = glm::distance(from, keeper);
  ASSERT_GT(d, 25.0f);
  // The arc comes down at ground level three quarters of the way: 14.5 - 0.75 x 25.5 gives z
  // -4.625.
  const glm::vec3 mid(0, 0, from.z + 0.75f * (keeper.z - from.z));
  // Each segment drops its fraction on its own, so the counts are worked out apart: 19.18 m gives
  // 38 points and 6.45 m gives 12, 50 together.
  const int arc = 2 * static_cast<int>(glm::distance(from, mid));
  const int straight = 2 * static_cast<int>(glm::distance(mid, keeper));
  ASSERT_EQ(static_cast<int>(t.path.ballPath.size()), arc + straight);
  EXPECT_NEAR(t.path.ballPath[static_cast<std::size_t>(arc - 1)].z, mid.z, 1e-3f) << "the arc lands at 3/4";
  EXPECT_NEAR(t.path.ballPath.back().z, keeper.z, 1e-3f);
  EXPECT_NEAR(t.path.ballPath.back().y, keeper.y, 1e-3f);
}

TEST(BallThrow, ShortAndSidewaysThrowsAreSafe) {
  Throw t;
  // The distance is about 0.58 m, which has no whole metre in it and so gives no points.
  t.path.CreatePath(glm::vec3(0, 1, 0), glm::vec3(0.5f, 1, 0.3f));
  EXPECT_TRUE(t.path.ballPath.empty()) << "under a metre: no points";
  t.ball.object().SetPosition(glm::vec3(3, 3, 3));
  t.scene.runtime.Step();
  EXPECT_EQ(t.ball.object().position(), glm::vec3(3, 3, 3)) << "an empty throw leaves the ball where it is";

  // The ends share the same z, so a path that divided by the distance along z would give values
  // that are not finite. 20 m makes 40 points.
  t.path.CreatePath(glm::vec3(-10, 1, 5), glm::vec3(10, 1, 5));  // along x only
  ASSERT_EQ(t.path.ballPath.size(), 40u);
  for (const glm::vec3& p : t.path.ballPath) {
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_FLOAT_EQ(p.z, 5.0f);
  }
  EXPECT_LT(t.path.ballPath.front().x, t.path.ballPath.back().x);
}

TEST(BallThrow, TheThrownBallMovesAPointAStepAndHidesAtTheEnd) {
  Throw t;
  t.path.CreatePath(glm::vec3(0, 1, 5), glm::vec3(0, 1, -5));
  // A copy of the 10 m path is kept to compare with, as the ball's own path is emptied when the
  // throw ends.
  const std::vector<glm::vec3> path = t.path.ballPath;
  ASSERT_EQ(path.size(), 20u);
  EXPECT_TRUE(t.ball.object().activeSelf());
  // CreatePath alone has already shown the ball and put it on the first point, before a step has
  // run.
  EXPECT_EQ(t.ball.object().position(), path[0]);
  const std::uint64_t start = t.scene.runtime.physicsStepCount();
  // The limit of 100 steps keeps the loop from running forever if the ball is never hidden.
  while (t.ball.object().activeSelf() && t.scene.runtime.physicsStepCount() - start < 100) {
    // The index is read before the step because it names the point the ball is about to move to.
    const int next = t.ball.ballMovePoints;
    t.scene.runtime.Step(0.02);
    // The position is compared only while the ball is still shown; the step that hides it has no
    // point to check.
    if (t.ball.object().activeSelf()) {
      EXPECT_EQ(t.ball.object().position(), path[static_cast<std::size_t>(next)]);
    }
  }
  EXPECT_FALSE(t.ball.object().activeSelf());
  EXPECT_TRUE(t.ball.ballPath.empty());
  // Twenty points take twenty physics steps, so the length of the path sets how long a throw
  // lasts.
  EXPECT_EQ(t.scene.runtime.physicsStepCount() - start, 20u);
}

}  // namespace
