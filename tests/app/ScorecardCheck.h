#pragma once
// Checks a dumped batting scorecard the way a scorer would: the batsmen's runs and the extras make
// the total, the men out are the wickets, one or two are not out and the balls faced fit the
// overs bowled; and whether a result fits the last innings' card.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace testing_support {

// `dump` is the text of one "BattingScoreCard" dump; `oversInMatch` bounds the overs shown. A
// batsman's balls include the no-balls he faced, so they fit the legal balls only when
// `noBallsBowled` is false.
inline void ExpectScorecardAddsUp(const std::string& dump, int oversInMatch, bool noBallsBowled = false) {
  const std::regex row(
      "Status  text=\"([A-Z ]*)\"\n +Dismissal  text=\"[^\"]*\"\n +Runs  text=\"([0-9]*)\"\n +Balls  text=\"([0-9]*)\"");
  int runs = 0, balls = 0, out = 0, notOut = 0;
  for (auto it = std::sregex_iterator(dump.begin(), dump.end(), row); it != std::sregex_iterator(); ++it) {
    const std::string status = (*it)[1].str();
    if (status.empty()) continue;  // did not bat
    status == "OUT" ? ++out : ++notOut;
    runs += std::stoi((*it)[2].str());
    balls += std::stoi((*it)[3].str());
  }
  std::smatch m;
  ASSERT_TRUE(std::regex_search(dump, m, std::regex("EXTRAS\"\n +Value  text=\"([0-9]+)\""))) << dump;
  const int extras = std::stoi(m[1].str());
  ASSERT_TRUE(std::regex_search(dump, m, std::regex("OVERS\"\n +Value  text=\"([0-9]+)\\.([0-5])"))) << dump;
  const int legalBalls = std::stoi(m[1].str()) * 6 + std::stoi(m[2].str());
  ASSERT_TRUE(std::regex_search(dump, m, std::regex("Score  text=\"([0-9]+)/([0-9]+)\""))) << dump;
  const int total = std::stoi(m[1].str());
  const int wickets = std::stoi(m[2].str());

  EXPECT_EQ(runs + extras, total) << "batsmen's runs and extras make the total\n" << dump;
  EXPECT_EQ(out, wickets) << dump;
  EXPECT_LE(wickets, 10) << dump;
  // Two not out, or one when the innings ended on a wicket (all out, or its last ball).
  EXPECT_GE(notOut, 1) << dump;
  EXPECT_LE(notOut, wickets == 10 ? 1 : 2) << dump;
  EXPECT_LE(legalBalls, oversInMatch * 6) << dump;
  if (!noBallsBowled) {
    EXPECT_LE(balls, legalBalls) << "balls faced are legal balls\n" << dump;
  }
}

// Checks the result a limited-overs match ended with against the last innings' card, `card` (a
// "BattingScoreCard" dump), as a scorer would: a chase won by wickets is won with those wickets in
// hand, and a side that lost by runs, or drew, was bowled out or batted its overs out.
inline void ExpectResultFitsTheChase(const std::string& summary, const std::string& card, int oversInMatch) {
  std::smatch m;
  ASSERT_TRUE(std::regex_search(card, m, std::regex("TeamName  text=\"([A-Z ]+)\""))) << card;
  const std::string chasing = m[1].str();
  ASSERT_TRUE(std::regex_search(card, m, std::regex("Score  text=\"[0-9]+/([0-9]+)\""))) << card;
  const int wickets = std::stoi(m[1].str());
  ASSERT_TRUE(std::regex_search(card, m, std::regex("OVERS\"\n +Value  text=\"([0-9]+)\\.([0-5])"))) << card;
  const bool oversDone = std::stoi(m[1].str()) == oversInMatch && m[2].str() == "0";
  if (std::regex_match(summary, m, std::regex("([A-Z ]+) WON BY ([0-9]+) WICKETS?"))) {
    EXPECT_EQ(m[1].str(), chasing) << summary;
    EXPECT_EQ(std::stoi(m[2].str()), 10 - wickets) << summary << "\n" << card;
  } else if (std::regex_match(summary, m, std::regex("([A-Z ]+) WON BY ([0-9]+) RUNS?"))) {
    EXPECT_NE(m[1].str(), chasing) << summary;
    EXPECT_TRUE(wickets == 10 || oversDone) << summary << "\n" << card;
  } else {
    EXPECT_EQ(summary, "This match has been drawn.");
    EXPECT_TRUE(wickets == 10 || oversDone) << summary << "\n" << card;
  }
}

// Every "BattingScoreCard" dump in a script's output, in order.
inline std::vector<std::string> Scorecards(const std::string& out) {
  std::vector<std::string> cards;
  for (auto at = out.find("\nBattingScoreCard"); at != std::string::npos; at = out.find("\nBattingScoreCard", at + 1)) {
    const auto end = out.find("CloseButton", at);
    cards.push_back(out.substr(at, end == std::string::npos ? std::string::npos : end - at));
  }
  return cards;
}

}  // namespace testing_support
