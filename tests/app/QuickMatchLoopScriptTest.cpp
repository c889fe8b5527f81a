#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app/RunCricket.h"

namespace {

std::vector<int> AllCaptured(const std::string& text, const std::regex& pattern) {
  std::vector<int> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
    found.push_back(std::stoi((*it)[1].str()));
  return found;
}

}  // namespace

// The whole loop from the start-up scene: the set-up's fee is what the wallet pays, the match is
// played in "Gameplay", and back in "MenuScene" the wallet holds what it held less the fee plus
// the match's reward, and the career statistics count the match by its result.
TEST(QuickMatchLoopScript, AMatchSetUpInTheMenusIsPaidPlayedAndCountedBackInTheMenus) {
  int code = -1;
  const std::string out = testing_support::RunCricket(
      std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/quick-match-loop.script", code, "--seed 11");
  ASSERT_EQ(code, 0) << out;

  const auto gameplay = out.find("\nGameplay\n");
  const auto back = out.find("\nMenuScene\n");
  ASSERT_NE(gameplay, std::string::npos) << out;
  ASSERT_NE(back, std::string::npos) << out;
  ASSERT_LT(gameplay, back) << out;

  // Five overs cost more than two; the two-over match is confirmed at the two-over fee.
  const std::vector<int> fees = AllCaptured(out, std::regex("ENTRY FEE ([0-9]+)"));
  ASSERT_EQ(fees.size(), 3u) << out;
  EXPECT_GT(fees[0], fees[1]);
  const std::string confirmation = out.substr(0, gameplay);
  EXPECT_NE(confirmation.find("Overs\n      Label  text=\"OVERS\"\n      Value  text=\"2\""), std::string::npos) << confirmation;
  EXPECT_NE(confirmation.find("Value  text=\"" + std::to_string(fees[1]) + "\""), std::string::npos) << confirmation;

  const std::vector<int> balances = AllCaptured(out, std::regex("YOU HAVE ([0-9]+)"));
  ASSERT_EQ(balances.size(), 3u) << out;
  const std::string match = out.substr(gameplay, back - gameplay);
  const std::vector<int> rewards = AllCaptured(match, std::regex("GoldBalls\n +Label  text=\"GOLD BALLS\"\n +Value  text=\"([0-9]+)\""));
  ASSERT_FALSE(rewards.empty()) << match;
  EXPECT_EQ(balances[2], balances[1] - fees[1] + rewards.front()) << out;

  const bool lost = match.find("Result  text=\"YOU LOST!\"") != std::string::npos;
  const std::string menu = out.substr(back);
  std::smatch row;
  ASSERT_TRUE(std::regex_search(menu, row, std::regex("India\n +Country  text=\"India\"\n +Played  text=\"([0-9]+)\"\n +Won  "
                                                      "text=\"([0-9]+)\"\n +Lost  text=\"([0-9]+)\"")))
      << menu;
  EXPECT_EQ(row[1].str(), "1");
  EXPECT_EQ(row[2].str(), lost ? "0" : "1");
  EXPECT_EQ(row[3].str(), lost ? "1" : "0");
}
