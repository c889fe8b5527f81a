// Balls bowled to the computer batsman on the real scene, each played live from the run-up to the
// ball's end: he plays his stroke, runs when the field lets him, and the strike follows his runs.
#include <gtest/gtest.h>

#include <algorithm>

#include "match/DeliveryScene.h"
#include "presentation/CameraManager.h"

namespace {
using testing_support::DeliveryScene;

TEST(ComputerOver, EachBallIsPlayedLiveAndTheStrikeFollowsTheRunsRun) {
  DeliveryScene scene;
  MatchController& match = scene.NewMatchForTheComputerBatsman(PF_PlayerBowlingData::BowlerType::RAMF);
  Controller& c = scene.controller();
  BattingShotSelection& pair = *c.battingShotSelection;

  constexpr int kBalls = 2;
  int balls = 0, ran = 0;
  BatsmanRunnerControl* striker = pair.brControl;
  c.NextBall(CameraManager::CameraStyle::c_BowlerCam, false);
  const bool done = scene.runtime.RunUntil(
      [&] {
        ran = std::max(ran, pair.brControl->runCount);
        if (match.BattingTeam()->BallsFaced == balls) return false;
        balls = match.BattingTeam()->BallsFaced;
        const PerBallData& ball = *match.PreviousBallDataStats;
        SCOPED_TRACE(balls);
        const bool swaps = ran % 2 == 1 && !ball.isFour && !ball.isSix && ball.wicket == MatchController::WicketType::None;
        EXPECT_EQ(pair.brControl != striker, swaps) << "ran " << ran;
        EXPECT_EQ(pair.brControl, pair.strinkerNonStriker[0]);
        if (!ball.isFour && !ball.isSix && ball.wicket == MatchController::WicketType::None) {
          EXPECT_EQ(ball.runsScored, ran);
        }
        striker = pair.brControl;
        ran = 0;
        return balls >= kBalls;
      },
      120);
  ASSERT_TRUE(done) << "balls faced " << balls << ", ball state " << static_cast<int>(c.ballState);
}
}  // namespace
