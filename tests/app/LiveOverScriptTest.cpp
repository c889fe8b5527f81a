#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/OverSummary.h"
#include "app/RunCricket.h"

// A live over through the executable: six deliveries, six strokes, an over summary whose six
// balls add up to the batting side's runs and wickets, and a scorecard on which a dismissed
// batsman faced no ball after his wicket and the new batsman came in. The play HUD shows the
// same score, and the run rate of six balls is the runs.
TEST(LiveOverScript, SixSwipedBallsMakeAnOverWhoseBallsAddUpToTheScore) {
  int code = -1;
  const std::string out = testing_support::RunCricket(
      std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/live-over.script", code, "--seed 11");
  ASSERT_EQ(code, 0) << out;

  const std::regex stroke("Striker  [^\n]*animator Base: ([A-Za-z]+_[0-9]+) ");
  const auto strokes = std::distance(std::sregex_iterator(out.begin(), out.end(), stroke), std::sregex_iterator());
  EXPECT_EQ(strokes, 6) << out;

  const testing_support::OverSummary summary = testing_support::ReadOverSummary(out);
  testing_support::ExpectFirstOverAddsUp(summary);
  const auto card = out.find("BattingScoreCard", out.find("OverCompletePanel"));
  ASSERT_NE(card, std::string::npos) << out;
  const std::string scorecard = out.substr(card);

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
    EXPECT_LE(faced, summary.lastWicketBall) << (*it)[1].str() << " faced a ball after his dismissal\n" << scorecard;
  }
  EXPECT_EQ(cardBalls, summary.balls) << scorecard;
  ASSERT_GE(summary.chipWickets, 1) << "the over holds a wicket\n" << summary.text;
  EXPECT_EQ(outBatsmen, summary.chipWickets) << scorecard;
  EXPECT_EQ(batsmen, 2 + summary.chipWickets) << "a new batsman came in for each wicket\n" << scorecard;

  const auto hud = out.rfind("ScorePanel\n");
  ASSERT_NE(hud, std::string::npos) << out;
  const std::string panel = out.substr(hud);
  const std::string runs = std::to_string(summary.runs);
  EXPECT_NE(panel.find("Score  text=\"" + runs + "/" + std::to_string(summary.wickets) + "\""), std::string::npos)
      << panel;
  EXPECT_NE(panel.find("TargetScore  text=\"Run Rate: " + runs + "\""), std::string::npos) << panel;
  EXPECT_NE(panel.find("BattingTeamName  text=\"IND\""), std::string::npos) << panel;
}
