// How the shipped timing data meets a person's swipe and the computer's stroke: against a fast
// ball a swipe 0.2 to 0.45 s after the release connects, near perfect in the middle of that window;
// against a slow ball the same holds as much later as the ball is slower. The computer
// times his stroke to the ball at any pace, and a missed stroke shows its grade.
#include <gtest/gtest.h>

#include <cmath>

#include "BattingScene.h"
#include "hud/GUIManager.h"

namespace {

using testing_support::BattingScene;

constexpr float kDt = 0.02f;
// A fast bowler's quickest ball and a spinner's, in path points to the stumps.
constexpr int kFast = 45;
constexpr int kSpin = 85;
// The person's window is for a fast ball, which takes 0.9 s to the stumps.
constexpr float kFastFlight = kFast * kDt;

struct Line {
  float x, z;
};
constexpr Line kLines[] = {{0.15f, -4.5f}, {0.0f, -4.5f}, {0.0f, -6.5f}, {0.1f, -3.0f}};

// The swipe's result at `seconds` after the release: the stroke's timing figure when one of the
// eight directions connects, else nothing.
std::optional<float> SwipeAt(BattingScene& scene, Line line, int points, float seconds) {
  const int at = static_cast<int>(std::lround(seconds / kDt));
  for (int bucket = 0; bucket < 8; ++bucket) {
    scene.Deliver(line.x, line.z, points, at);
    scene.shots().GetValidShotsForRange3(45.0f * static_cast<float>(bucket) + 22.5f, false);
    if (scene.shots().hitSuccess) return scene.shots().shotEarlyLate / 100;
  }
  return std::nullopt;
}

TEST(BattingTiming, APersonsSwipeAfterTheReleaseConnectsAndReadsNearPerfectInTheMiddle) {
  BattingScene scene;
  scene.skills().OverLoadBatsmanData(scene.skills().batsmanPlayerData);
  for (const int points : {kFast, kSpin}) {
    // A slower ball is waited for by as much as it takes longer.
    const float later = static_cast<float>(points) * kDt - kFastFlight;
    for (const Line line : kLines) {
      SCOPED_TRACE(testing::Message() << points << " points, line " << line.x << " length " << line.z);
      const auto early = SwipeAt(scene, line, points, later + 0.2f);
      const auto middle = SwipeAt(scene, line, points, later + 0.33f);
      const auto late = SwipeAt(scene, line, points, later + 0.45f);
      ASSERT_TRUE(early && middle && late) << "a swipe in the window missed";
      EXPECT_NEAR(*middle, 0.5f, 0.1f) << "the middle of the window reads perfect or near it";
    }
  }
}

TEST(BattingTiming, TheComputerTimesHisStrokeToFastAndSlowBalls) {
  BattingScene scene;
  scene.skills().OverLoadBatsmanData(scene.skills().batsmanPlayerData);
  Controller& c = scene.controller();
  BattingInputManager& input = scene.input();
  input.enableUserInput = false;
  input.aiEnabled = true;
  for (const int points : {kFast, kSpin})
    for (const Line line : kLines) {
      SCOPED_TRACE(testing::Message() << points << " points, line " << line.x << " length " << line.z);
      Ball& ball = scene.Deliver(line.x, line.z, points, 0, true);
      c.aiShotFrame = c.ComputerShotFrame(ball);
      EXPECT_GT(c.aiShotFrame, 1);
      ASSERT_TRUE(scene.runtime.RunUntil([&] { return ball.ballMovePoints > c.aiShotFrame; }, 5));
      EXPECT_TRUE(scene.shots().hitSuccess) << "the computer's stroke missed";
    }
}

TEST(BattingTiming, AMissedStrokeShowsItsGrade) {
  BattingScene scene;
  scene.skills().OverLoadBatsmanData(scene.skills().batsmanPlayerData);
  GUIManager& display = *GUIManager::Instance();
  MatchController::Instance()->myInningType = MatchController::InningType::Batting;
  // The ball is past the bat when the swipe comes.
  scene.Deliver(0.0f, -4.5f, kFast, kFast - 2);
  scene.shots().GetValidShotsForRange3(90, false);
  ASSERT_FALSE(scene.shots().hitSuccess);
  EXPECT_EQ(display.BatsmanMeterActiveGO, display.TooLateGO);
}

}  // namespace
