#pragma once
// Reads the over-complete panel a script dumped: its ball chips (each ball's runs, or "W" for a
// wicket) and the batting side's score, so a test can check that the balls add up.
#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace testing_support {

struct OverSummary {
  std::string text;  // the first dump of the panel; empty when it was not dumped
  int balls = 0;
  int chipRuns = 0;
  int chipWickets = 0;
  int lastWicketBall = 0;  // 1..6; 0 without a wicket
  int runs = -1;
  int wickets = -1;
};

inline OverSummary ReadOverSummary(const std::string& out) {
  OverSummary summary;
  const auto panel = out.find("OverCompletePanel");
  if (panel == std::string::npos) return summary;
  // The panel's dump ends at the next line that is not indented below it.
  const std::regex nextTop("\n[^ \n]");
  std::smatch after;
  const std::string rest = out.substr(panel + 1);
  summary.text = std::regex_search(rest, after, nextTop) ? out.substr(panel, after.position(0) + 1) : out.substr(panel);
  // A chip is named by its kind; a wicket's chip reads "W" when no run came with it.
  const std::regex chip("\n +(?:Dot|Runs|Four|Six|Wicket|Extra)\n +Text  text=\"([0-9]+|W)\"");
  for (auto it = std::sregex_iterator(summary.text.begin(), summary.text.end(), chip); it != std::sregex_iterator();
       ++it) {
    ++summary.balls;
    const std::string text = (*it)[1].str();
    if (text == "W") {
      ++summary.chipWickets;
      summary.lastWicketBall = summary.balls;
    } else {
      summary.chipRuns += std::stoi(text);
    }
  }
  std::smatch score;
  if (std::regex_search(summary.text, score, std::regex("Runs  text=\"([0-9]+)/([0-9]+)\""))) {
    summary.runs = std::stoi(score[1].str());
    summary.wickets = std::stoi(score[2].str());
  }
  return summary;
}

// A completed first over of six balls whose chips add up to the score.
inline void ExpectFirstOverAddsUp(const OverSummary& summary) {
  ASSERT_FALSE(summary.text.empty()) << "no over summary";
  EXPECT_NE(summary.text.find("Overs  text=\"OVERS: 1.0\""), std::string::npos) << summary.text;
  EXPECT_EQ(summary.balls, 6) << summary.text;
  EXPECT_EQ(summary.runs, summary.chipRuns) << summary.text;
  EXPECT_EQ(summary.wickets, summary.chipWickets) << summary.text;
}

}  // namespace testing_support
