#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/RunCricket.h"

// A live over through the executable: six deliveries, six strokes, and an over summary whose six
// balls add up to the batting side's runs.
TEST(LiveOverScript, SixSwipedBallsMakeAnOverWhoseBallsAddUpToTheScore) {
  int code = -1;
  const std::string out = testing_support::RunCricket(
      std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/live-over.script", code, "--seed 1");
  ASSERT_EQ(code, 0) << out;

  const std::regex stroke("Striker  animator Base: ([A-Za-z]+_[0-9]+) ");
  const auto strokes = std::distance(std::sregex_iterator(out.begin(), out.end(), stroke), std::sregex_iterator());
  EXPECT_EQ(strokes, 6) << out;

  const auto panel = out.find("OverCompletePanel");
  ASSERT_NE(panel, std::string::npos) << out;
  const std::string summary = out.substr(panel);
  EXPECT_NE(summary.find("Overs  text=\"OVERS: 1.0\""), std::string::npos) << summary;

  const std::regex chip("Scoreboard/BallChip\n +Text  text=\"([0-9]+)\"");
  int balls = 0, chipRuns = 0;
  for (auto it = std::sregex_iterator(summary.begin(), summary.end(), chip); it != std::sregex_iterator(); ++it) {
    ++balls;
    chipRuns += std::stoi((*it)[1].str());
  }
  EXPECT_EQ(balls, 6) << summary;
  std::smatch runs;
  ASSERT_TRUE(std::regex_search(summary, runs, std::regex("Runs  text=\"([0-9]+)/0\""))) << summary;
  EXPECT_EQ(std::stoi(runs[1].str()), chipRuns) << summary;
}
