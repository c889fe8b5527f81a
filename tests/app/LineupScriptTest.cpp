/*
 * Runs the line-up script through the game and checks that the output holds the screen, the match
 * title, both team names and a "(C)" mark, in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/RunCricket.h"

TEST(LineupScript, TheExecutableSetsUpAMatchAndDumpsItsLineup) {
  int code = -1;
  const std::string out =
      testing_support::RunCricket(std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/lineup.script", code);
  ASSERT_EQ(code, 0) << out;
  for (const char* expected : {"LineupScreen", "text=\"T20 MATCH\"", "MyName  text=\"India\"",
                               "EnemyName  text=\"New Zealand\"", "(C)"})
    EXPECT_NE(out.find(expected), std::string::npos) << expected << "\n" << out;
}
