// Where the bowler's umpire stands: in line with the stumps, a couple of metres behind them, and
// clear of every bowler's run-up and delivery stride.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "match/GameplayScene.h"
#include "match/LiveInnings.h"
#include "match/UmpireManager.h"
#include "play/BowlerMovement.h"

namespace {

TEST(UmpirePlace, BehindTheBowlersStumpsAndClearOfEveryRunUp) {
  testing_support::LiveInnings innings(3);
  ASSERT_TRUE(innings.Start("India", "Sri Lanka", 2)) << innings.error;
  const glm::vec3 umpire = UmpireManager::GetSharedInstance()->object().position();
  EXPECT_EQ(umpire.x, 0.0f) << "in line with the stumps";
  EXPECT_GE(umpire.z - GameplayScene::kStumpsZ, 2.0f);
  EXPECT_LE(umpire.z - GameplayScene::kStumpsZ, 3.0f);

  // From the start of each run-up until the ball leaves the hand.
  float closest = 1e9f;
  int runUpFrames = 0;
  const double limit = innings.runtime.time() + 600;
  while (innings.Batting().BallsFaced < 12 && innings.runtime.time() < limit) {
    innings.Step();
    const Controller& delivery = *Controller::Instance();
    const platform::SceneObject* bowler = delivery.GetCurrentBowlerObject();
    if (!bowler || !bowler->activeInHierarchy() || delivery.ballState != Controller::BallState::bs_Runup) continue;
    const auto* movement = bowler->GetComponent<BowlerMovement>();
    if (!movement || movement->bowlerState != BowlerMovement::BowlerState::bs_Runup) continue;
    ++runUpFrames;
    const glm::vec3 at = bowler->position();
    closest = std::min(closest, glm::length(glm::vec2(at.x - umpire.x, at.z - umpire.z)));
  }
  ASSERT_EQ(innings.Batting().BallsFaced, 12) << innings.Describe();
  EXPECT_GT(runUpFrames, 0);
  EXPECT_GE(closest, 0.75f) << "a bowler ran into the umpire";
}

}  // namespace
