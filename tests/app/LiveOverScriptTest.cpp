#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/RunCricket.h"

// A live over through the executable: six deliveries, six strokes, an over summary whose six
// balls add up to the batting side's runs and wickets, and a scorecard on which a dismissed
// batsman faced no ball after his wicket and the new batsman came in.
TEST(LiveOverScript, SixSwipedBallsMakeAnOverWhoseBallsAddUpToTheScore) {
  int code = -1;
  const std::string out = testing_support::RunCricket(
      std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/live-over.script", code, "--seed 1");
  ASSERT_EQ(code, 0) << out;

  const std::regex stroke("Striker  [^\n]*animator Base: ([A-Za-z]+_[0-9]+) ");
  const auto strokes = std::distance(std::sregex_iterator(out.begin(), out.end(), stroke), std::sregex_iterator());
  EXPECT_EQ(strokes, 6) << out;

  const auto panel = out.find("OverCompletePanel");
  ASSERT_NE(panel, std::string::npos) << out;
  const auto card = out.find("BattingScoreCard", panel);
  ASSERT_NE(card, std::string::npos) << out;
  const std::string summary = out.substr(panel, card - panel);
  const std::string scorecard = out.substr(card);
  EXPECT_NE(summary.find("Overs  text=\"OVERS: 1.0\""), std::string::npos) << summary;

  // A chip shows the ball's runs, or "W" for a wicket.
  const std::regex chip("Scoreboard/BallChip\n +Text  text=\"([0-9]+|W)\"");
  int balls = 0, chipRuns = 0, chipWickets = 0, lastWicketBall = 0;
  for (auto it = std::sregex_iterator(summary.begin(), summary.end(), chip); it != std::sregex_iterator(); ++it) {
    ++balls;
    const std::string text = (*it)[1].str();
    if (text == "W") {
      ++chipWickets;
      lastWicketBall = balls;
    } else {
      chipRuns += std::stoi(text);
    }
  }
  EXPECT_EQ(balls, 6) << summary;
  std::smatch score;
  ASSERT_TRUE(std::regex_search(summary, score, std::regex("Runs  text=\"([0-9]+)/([0-9]+)\""))) << summary;
  EXPECT_EQ(std::stoi(score[1].str()), chipRuns) << summary;
  EXPECT_EQ(std::stoi(score[2].str()), chipWickets) << summary;

  // The scorecard: every batsman who came in has his balls, and they add up to the over's.
  const std::regex row(
      "Name  text=\"([^\"]*)\"\n +Status  text=\"([^\"]*)\"\n +Dismissal  text=\"[^\"]*\"\n +"
      "Runs  text=\"[^\"]*\"\n +Balls  text=\"([0-9]+)\"");
  int batsmen = 0, cardBalls = 0, outBatsmen = 0;
  for (auto it = std::sregex_iterator(scorecard.begin(), scorecard.end(), row); it != std::sregex_iterator();
       ++it) {
    ++batsmen;
    const int faced = std::stoi((*it)[3].str());
    cardBalls += faced;
    if ((*it)[2].str() != "OUT") continue;
    ++outBatsmen;
    EXPECT_LE(faced, lastWicketBall) << (*it)[1].str() << " faced a ball after his dismissal\n" << scorecard;
  }
  EXPECT_EQ(cardBalls, balls) << scorecard;
  ASSERT_GE(chipWickets, 1) << "the over holds a wicket\n" << summary;
  EXPECT_EQ(outBatsmen, chipWickets) << scorecard;
  EXPECT_EQ(batsmen, 2 + chipWickets) << "a new batsman came in for each wicket\n" << scorecard;
}
