#include <gtest/gtest.h>

#include <string>

#include "app/RunCricket.h"

// The batsman hits the first ball and the run key takes a single: both set off at once and each
// reaches the other end; when the ball is over the non-striker has the strike.
TEST(BattingRunScript, TheRunKeySendsBothBatsmenOffAndASingleChangesTheStrike) {
  int code = -1;
  const std::string out = testing_support::RunCricket(
      std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/batting-run.script", code, "--seed 1");
  ASSERT_EQ(code, 0) << out;
  const std::size_t running = out.find("Striker  rs_Running runs 0, on strike");
  ASSERT_NE(running, std::string::npos) << out;
  EXPECT_NE(out.find("NonStriker  rs_Running runs 0  ", running), std::string::npos) << out;
  const std::size_t crossed = out.find("Striker  rs_RunFollowThrough runs 1", running);
  ASSERT_NE(crossed, std::string::npos) << "the run is completed\n" << out;
  EXPECT_NE(out.find("NonStriker  rs_RunFollowThrough runs 1", crossed), std::string::npos) << out;
  const std::size_t over = out.find("Striker  rs_RunnerIdle runs 0  ", crossed);
  ASSERT_NE(over, std::string::npos) << "the striker waits at the bowler's end\n" << out;
  EXPECT_NE(out.find("NonStriker  rs_BatsmanIdle runs 0, on strike", over), std::string::npos) << out;
}
