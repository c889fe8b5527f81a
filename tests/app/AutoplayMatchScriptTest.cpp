#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/RunCricket.h"

// The executable plays a whole twenty-over match through its gates, each innings by autoplay.
TEST(AutoplayMatchScript, TheExecutablePlaysATwentyOverMatchFromTheLineUpToTheResult) {
  int code = -1;
  const std::string out = testing_support::RunCricket(
      std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/autoplay-match.script", code, "--seed 1");
  ASSERT_EQ(code, 0) << out;
  const auto innings = out.find("InningsCompletePanel");
  const auto result = out.find("MatchCompletePanel");
  ASSERT_NE(innings, std::string::npos) << out;
  ASSERT_NE(result, std::string::npos) << out;
  EXPECT_LT(innings, result);
  const std::string breakPanel = out.substr(innings, result - innings);
  EXPECT_TRUE(std::regex_search(breakPanel, std::regex("NEW ZEALAND NEED [0-9]+ RUNS TO WIN THE MATCH\\.")))
      << breakPanel;
  EXPECT_NE(breakPanel.find("REQUIRED RUN RATE "), std::string::npos) << breakPanel;
  const std::string resultPanel = out.substr(result);
  EXPECT_TRUE(std::regex_search(resultPanel, std::regex("Result  text=\"(VICTORY!|YOU LOST!|DRAWN!)\"")))
      << resultPanel;
  EXPECT_TRUE(std::regex_search(resultPanel, std::regex("Summary  text=\"((INDIA|NEW ZEALAND) WON BY [0-9]+ "
                                                        "(RUNS?|WICKETS?)|This match has been drawn\\.)\"")))
      << resultPanel;
}
