#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/RunCricket.h"
#include "app/ScorecardCheck.h"

namespace {

// Sanitizer builds play the first seeds only.
#ifdef NDEBUG
constexpr int kSeeds = 40;
#else
constexpr int kSeeds = 6;
#endif

std::string Script(const char* name) { return std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/" + name; }

// The result panel's summary line.
std::string SummaryShown(const std::string& out) {
  std::smatch found;
  const std::regex summary("MatchCompletePanel[\\s\\S]*?Summary  text=\"([^\"]*)\"");
  return std::regex_search(out, found, summary) ? found[1].str() : "";
}

}  // namespace

// The executable plays a whole twenty-over match through its gates, each innings by autoplay, and
// the result fits the last innings, whoever wins the toss.
TEST(AutoplayMatchScript, EverySeedPlaysATwentyOverMatchFromTheLineUpToAResultThatFitsTheCards) {
  for (int seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    int code = -1;
    const std::string out =
        testing_support::RunCricket(Script("autoplay-match.script"), code, "--seed " + std::to_string(seed));
    ASSERT_EQ(code, 0) << out;
    const auto result = out.find("MatchCompletePanel");
    ASSERT_NE(result, std::string::npos) << out;
    EXPECT_TRUE(std::regex_search(out.substr(result), std::regex("Result  text=\"(VICTORY!|YOU LOST!|DRAWN!)\"")))
        << out.substr(result);
    const std::string summary = SummaryShown(out);
    EXPECT_TRUE(std::regex_match(
        summary, std::regex("(INDIA|NEW ZEALAND) WON BY [0-9]+ (RUNS?|WICKETS?)|This match has been drawn\\.")))
        << summary;
    const auto cards = testing_support::Scorecards(out);
    ASSERT_EQ(cards.size(), 1u) << out;
    testing_support::ExpectScorecardAddsUp(cards[0], 20, /*noBallsBowled=*/true);
    testing_support::ExpectResultFitsTheChase(summary, cards[0], 20);
  }
}
