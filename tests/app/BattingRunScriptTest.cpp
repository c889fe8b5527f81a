#include <gtest/gtest.h>

#include <string>

#include "app/RunCricket.h"

// The batsman hits the first ball and the run key takes a single: both set off at once, and each
// ends at the other end, the striker waiting at the bowler's end and the non-striker taking guard.
TEST(BattingRunScript, TheRunKeySendsBothBatsmenOffAndTheyCrossForASingle) {
  int code = -1;
  const std::string out = testing_support::RunCricket(
      std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/batting-run.script", code, "--seed 1");
  ASSERT_EQ(code, 0) << out;
  const std::size_t running = out.find("Striker  rs_Running runs 0");
  ASSERT_NE(running, std::string::npos) << out;
  EXPECT_NE(out.find("NonStriker  rs_Running runs 0", running), std::string::npos) << out;
  const std::size_t rested = out.find("Striker  rs_RunnerIdle runs 1", running);
  ASSERT_NE(rested, std::string::npos) << "the striker rests at the bowler's end\n" << out;
  EXPECT_NE(out.find("NonStriker  rs_BatsmanIdle runs 1", rested), std::string::npos) << out;
}
