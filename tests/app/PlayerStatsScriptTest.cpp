#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/RunCricket.h"

// After a match the executable goes back to the menu and its statistics show the match's team
// under the match's mode.
TEST(PlayerStatsScript, TheMenuShowsTheMatchJustPlayedUnderItsModeTab) {
  int code = -1;
  const std::string out = testing_support::RunCricket(
      std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/player-stats.script", code, "--seed 1");
  ASSERT_EQ(code, 0) << out;
  EXPECT_NE(out.find("MenuScene\n"), std::string::npos) << out;
  const auto table = out.find("SinglePlayerView");
  ASSERT_NE(table, std::string::npos) << out;
  const std::string rows = out.substr(table);
  EXPECT_TRUE(std::regex_search(rows, std::regex("Country  text=\"Pakistan\"\\s+Played  text=\"1\"\\s+"
                                                 "Won  text=\"[01]\"\\s+Lost  text=\"[01]\"")))
      << rows;
}

TEST(PlayerStatsScript, TheMenuVerbRefusesAnUnknownTeam) {
  int code = -1;
  const std::string out = testing_support::RunCricketOn("menu Atlantis\n", code);
  EXPECT_NE(code, 0);
  EXPECT_NE(out.find("menu: no team \"Atlantis\""), std::string::npos) << out;
}
