#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/OverSummary.h"
#include "app/RunCricket.h"
#include "app/ScorecardCheck.h"

namespace {

int Captured(const std::string& text, const std::regex& pattern) {
  std::smatch found;
  return std::regex_search(text, found, pattern) ? std::stoi(found[1].str()) : -1;
}

}  // namespace

// A whole two-over match through the display: the first over's balls add up to its score, the
// chase needs one run more than the first innings made, and the result's margin is the gap between
// that total and the chase's final score on the HUD.
TEST(DisplayMatchScript, ATwoOverMatchPlayedThroughTheDisplayEndsWithAResultThatAddsUp) {
  int code = -1;
  const std::string out = testing_support::RunCricket(
      std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/display-match.script", code, "--seed 11");
  ASSERT_EQ(code, 0) << out;
  testing_support::ExpectFirstOverAddsUp(testing_support::ReadOverSummary(out));

  const int need = Captured(out, std::regex("INDIA NEED ([0-9]+) RUNS TO WIN"));
  ASSERT_GT(need, 0) << out;
  const auto result = out.find("MatchCompletePanel");
  ASSERT_NE(result, std::string::npos) << out;
  const std::string end = out.substr(result);
  const int chased = Captured(end, std::regex("Score  text=\"([0-9]+)/[0-9]+\""));
  ASSERT_GE(chased, 0) << end;
  ASSERT_LT(chased, need) << "the chase fell short\n" << end;
  EXPECT_NE(end.find("Result  text=\"YOU LOST!\""), std::string::npos) << end;
  EXPECT_NE(end.find("NEW ZEALAND WON BY " + std::to_string(need - 1 - chased) + " RUNS"), std::string::npos) << end;
  // The first innings' card at the break, the chase's at the end.
  const std::vector<std::string> cards = testing_support::Scorecards(out);
  ASSERT_EQ(cards.size(), 2u) << out;
  EXPECT_NE(cards[0].find("NEW ZEALAND"), std::string::npos) << cards[0];
  EXPECT_NE(cards[1].find("INDIA"), std::string::npos) << cards[1];
  for (const std::string& card : cards) testing_support::ExpectScorecardAddsUp(card, 2);
}
