// Rewarded videos played by scripts as a player would: the menu's free balls and ladder, and the
// doubling of a match's reward; the wallet rises by exactly what each video pays.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/RunCricket.h"

namespace {

std::string Source(const std::string& script) { return std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/" + script; }

// The numbers of every `Value  text="N"` line of the dumps, in order.
std::vector<int> Values(const std::string& out) {
  std::vector<int> values;
  const std::regex value(R"re(Value  text="(\d+)")re");
  for (auto it = std::sregex_iterator(out.begin(), out.end(), value); it != std::sregex_iterator(); ++it)
    values.push_back(std::stoi((*it)[1]));
  return values;
}

TEST(AdsScript, TheMenusFreeBallsAndLadderPayTheirRewardsAndASkippedVideoPaysNothing) {
  int code = -1;
  const std::string out = testing_support::RunCricket(Source("ads-free-rewards.script"), code, "--seed 1");
  ASSERT_EQ(code, 0) << out;
  const std::vector<int> wallet = Values(out);
  ASSERT_EQ(wallet.size(), 4u) << out;
  EXPECT_EQ(wallet[1] - wallet[0], 50) << "the free balls";
  EXPECT_EQ(wallet[2], wallet[1]) << "the skipped ladder video";
  EXPECT_EQ(wallet[3] - wallet[2], 50 + 75) << "the ladder's first two steps";
  EXPECT_NE(out.find("Left  text=\"2/5\""), std::string::npos) << out;
}

TEST(AdsScript, AWatchedVideoDoublesTheMatchsGoldBallsAndASkippedOneDoesNot) {
  std::ifstream file(Source("ads-double-reward.script"));
  std::stringstream text;
  text << file.rdbuf();
  std::string skipped = text.str();
  skipped.replace(skipped.find("ads length 2\n"), 13, "ads length 2\nads video skipped\n");

  int code = -1;
  const std::string watched = testing_support::RunCricket(Source("ads-double-reward.script"), code, "--seed 1");
  ASSERT_EQ(code, 0) << watched;
  const std::string notWatched = testing_support::RunCricketOn(skipped, code, "--seed 1");
  ASSERT_EQ(code, 0) << notWatched;
  const std::vector<int> w = Values(watched), n = Values(notWatched);
  ASSERT_EQ(w.size(), 3u) << watched;
  ASSERT_EQ(n.size(), 3u) << notWatched;
  ASSERT_GT(w[0], 0);
  EXPECT_EQ(w[1], 2 * w[0]) << "the result screen shows the doubled reward";
  EXPECT_EQ(n[1], n[0]);
  EXPECT_EQ(w[2] - n[2], w[0]) << "the wallet holds the doubled reward, the skipped video's run one reward";
}

}  // namespace
