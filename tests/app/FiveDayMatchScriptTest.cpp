#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/RunCricket.h"

namespace {

void ExpectAResult(int code, const std::string& out) {
  ASSERT_EQ(code, 0) << out;
  const auto result = out.find("MatchCompletePanel");
  ASSERT_NE(result, std::string::npos) << out;
  const std::string panel = out.substr(result);
  EXPECT_TRUE(std::regex_search(panel, std::regex("Result  text=\"(VICTORY!|YOU LOST!|DRAWN!)\""))) << panel;
  EXPECT_TRUE(std::regex_search(panel, std::regex("Summary  text=\"((IND|NZ) won by (an innings and [0-9]+  ?runs?|"
                                                  "[0-9]+ runs?|[0-9]+ wickets?)|This match has been drawn\\.)\"")))
      << panel;
}

}  // namespace

// The executable plays a whole five-day match of 30-over days through its gates by autoplay,
// whoever wins the toss (seed 1: the user; seed 3: the computer).
TEST(FiveDayMatchScript, TheExecutablePlaysAFiveDayMatchFromTheLineUpToTheResult) {
  for (const char* seed : {"--seed 1", "--seed 3"}) {
    SCOPED_TRACE(seed);
    int code = -1;
    const std::string out = testing_support::RunCricket(
        std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/fiveday-match.script", code, seed);
    ExpectAResult(code, out);
  }
}
