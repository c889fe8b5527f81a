#include <gtest/gtest.h>

#include <string>

#include "app/RunCricket.h"

// The stroke swaps the batting controls for the running controls; a click on the run button sends
// both batsmen off, and once the ball is over the running controls are closed and the non-striker
// has the strike.
TEST(RunButtonScript, TheHudsRunButtonTakesASingleThatChangesTheStrike) {
  int code = -1;
  const std::string out = testing_support::RunCricket(
      std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/run-button.script", code, "--seed 1");
  ASSERT_EQ(code, 0) << out;
  EXPECT_NE(out.find("BattingControls (inactive)"), std::string::npos) << "the batting controls close\n" << out;
  const std::size_t running = out.find("Striker  rs_Running runs 0, on strike");
  ASSERT_NE(running, std::string::npos) << out;
  EXPECT_NE(out.find("NonStriker  rs_Running runs 0  ", running), std::string::npos) << out;
  const std::size_t handle = out.find("Handle  sprite=\"RunnerHandles/Running\"", running);
  EXPECT_NE(handle, std::string::npos) << "the progress handles show the run\n" << out;
  const std::size_t last = out.rfind("NonStriker  rs_");
  ASSERT_GT(last, running) << out;
  const std::string line = out.substr(last, out.find('\n', last) - last);
  EXPECT_NE(line.find(", on strike"), std::string::npos) << "the single changed the strike: " << line;
}
