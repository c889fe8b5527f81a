#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/RunCricket.h"

// The executable plays a whole five-day match of 30-over days through its gates by autoplay.
TEST(FiveDayMatchScript, TheExecutablePlaysAFiveDayMatchFromTheLineUpToTheResult) {
  int code = -1;
  const std::string out = testing_support::RunCricket(
      std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/fiveday-match.script", code, "--seed 1");
  ASSERT_EQ(code, 0) << out;
  const auto result = out.find("MatchCompletePanel");
  ASSERT_NE(result, std::string::npos) << out;
  const std::string panel = out.substr(result);
  EXPECT_TRUE(std::regex_search(panel, std::regex("Result  text=\"(VICTORY!|YOU LOST!|DRAWN!)\""))) << panel;
  EXPECT_TRUE(std::regex_search(panel, std::regex("Summary  text=\"((IND|NZ) won by (an innings and [0-9]+  ?runs?|"
                                                  "[0-9]+ runs?|[0-9]+ wickets?)|This match has been drawn\\.)\"")))
      << panel;
}
