#pragma once
// Checks of a limited-overs match two phones played to its result with `online-play`: both phones
// printed the same ball log, innings, result and cards, those add up as a scorer's would, and the
// final card the game shows is the same on both.
#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScorecardCheck.h"
#include "app/TwoPhones.h"

namespace testing_support::twophone {

// What online-play printed, in order.
inline std::vector<std::string> PlayLines(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("online-play:", 0) == 0) lines.push_back(line);
  return lines;
}

inline std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

struct Innings {
  std::string team;
  int runs = 0, wickets = 0, balls = 0, extras = 0;
};

inline Innings ReadTotal(const std::string& line) {
  const std::regex total("([A-Z][A-Za-z ]*) ([0-9]+)/([0-9]+) \\(([0-9]+)\\.([0-5]) overs, ([0-9]+) extras\\)");
  std::smatch m;
  Innings innings;
  if (!std::regex_search(line, m, total)) {
    ADD_FAILURE() << "no total in: " << line;
    return innings;
  }
  innings.team = m[1];
  innings.runs = std::stoi(m[2]);
  innings.wickets = std::stoi(m[3]);
  innings.balls = std::stoi(m[4]) * 6 + std::stoi(m[5]);
  innings.extras = std::stoi(m[6]);
  return innings;
}

// The ball lines of one innings add up to its total: every run, extra and standing wicket, the
// legal balls, no more than the match's overs.
inline void ExpectBallsMakeTheTotal(const std::vector<std::string>& balls, const Innings& innings, int overs) {
  const std::regex ball(": (ball|wide|no-ball), ([0-9]+) runs?(, ([0-9]+) bye)?(, ([0-9]+) leg bye)?");
  int runs = 0, wickets = 0, legal = 0;
  for (const std::string& line : balls) {
    std::smatch m;
    ASSERT_TRUE(std::regex_search(line, m, ball)) << line;
    const bool extra = m[1] != "ball";
    runs += std::stoi(m[2]) + (m[4].matched ? std::stoi(m[4]) : 0) + (m[6].matched ? std::stoi(m[6]) : 0) + extra;
    legal += extra ? 0 : 1;
    const bool wicket = std::regex_search(line, std::regex(", (bowled|caught|run out|stumped|lbw) "));
    wickets += wicket && line.find(") not out") == std::string::npos;
  }
  EXPECT_EQ(runs, innings.runs) << innings.team << "\n" << Joined(balls);
  EXPECT_EQ(wickets, innings.wickets) << innings.team << "\n" << Joined(balls);
  EXPECT_EQ(legal, innings.balls) << innings.team << "\n" << Joined(balls);
  EXPECT_LE(legal, overs * 6);
  EXPECT_LE(innings.wickets, 10);
}

// One printed card adds up: the batsmen's runs and the extras make the total, the men out are the
// wickets, and no bowler bowled more than every other over.
inline void ExpectCardAddsUp(const std::vector<std::string>& card, int overs) {
  ASSERT_FALSE(card.empty());
  const Innings total = ReadTotal(card.front());
  const std::regex batsman(":   [^:]+: ([0-9]+) \\(([0-9]+)\\) (not out|.+)");
  const std::regex bowler(":   bowling [^:]+: ([0-9]+)\\.([0-5])-([0-9]+)-([0-9]+)");
  int runs = 0, out = 0, notOut = 0, bowled = 0, bowlersWickets = 0, conceded = 0;
  for (const std::string& line : card) {
    std::smatch m;
    if (std::regex_search(line, m, bowler)) {
      const int balls = std::stoi(m[1]) * 6 + std::stoi(m[2]);
      EXPECT_LE(balls, (overs + 1) / 2 * 6) << line;
      bowled += balls;
      conceded += std::stoi(m[3]);
      bowlersWickets += std::stoi(m[4]);
    } else if (std::regex_search(line, m, batsman)) {
      runs += std::stoi(m[1]);
      m[3] == "not out" ? ++notOut : ++out;
    }
  }
  const std::string text = Joined(card);
  EXPECT_EQ(runs + total.extras, total.runs) << text;
  EXPECT_EQ(out, total.wickets) << text;
  EXPECT_GE(notOut, 1) << text;
  EXPECT_LE(notOut, 2) << text;
  EXPECT_EQ(bowled, total.balls) << text;
  EXPECT_LE(bowlersWickets, total.wickets) << text;
  EXPECT_LE(conceded, total.runs) << text;
}

inline std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The result fits the two totals: the chase won by the wickets in hand, or the defence by the runs
// short, or a tie.
inline void ExpectResultFitsTheTotals(const std::string& result, const Innings& first, const Innings& second) {
  std::smatch m;
  if (second.runs > first.runs) {
    ASSERT_TRUE(std::regex_search(result, m, std::regex(": ([A-Z ]+) WON BY ([0-9]+) WICKETS?"))) << result;
    EXPECT_EQ(m[1].str(), Upper(second.team)) << result;
    EXPECT_EQ(std::stoi(m[2]), 10 - second.wickets) << result;
  } else if (second.runs < first.runs) {
    ASSERT_TRUE(std::regex_search(result, m, std::regex(": ([A-Z ]+) WON BY ([0-9]+) RUNS?"))) << result;
    EXPECT_EQ(m[1].str(), Upper(first.team)) << result;
    EXPECT_EQ(std::stoi(m[2]), first.runs - second.runs) << result;
  } else {
    EXPECT_EQ(result.find(" WON BY "), std::string::npos) << result;
  }
}

// The match's lines split: the balls of each innings, the two totals, the result, the two cards.
struct PlayedMatch {
  std::vector<std::string> firstBalls, secondBalls;
  std::string firstTotal, secondTotal, result;
  std::vector<std::vector<std::string>> cards;

  // The side that won, as its total names it; empty for a tie.
  std::string Winner() const {
    const Innings first = ReadTotal(firstTotal), second = ReadTotal(secondTotal);
    if (first.runs == second.runs) return {};
    return first.runs > second.runs ? first.team : second.team;
  }
};

inline PlayedMatch Split(const std::vector<std::string>& lines) {
  PlayedMatch match;
  for (const std::string& line : lines) {
    if (line.rfind("online-play: ball ", 0) == 0)
      (match.firstTotal.empty() ? match.firstBalls : match.secondBalls).push_back(line);
    else if (line.rfind("online-play: innings 1: ", 0) == 0)
      match.firstTotal = line;
    else if (line.rfind("online-play: innings 2: ", 0) == 0)
      match.secondTotal = line;
    else if (line.rfind("online-play: result: ", 0) == 0)
      match.result = line;
    else if (line.rfind("online-play: card ", 0) == 0)
      match.cards.push_back({line});
    else if (!match.cards.empty())
      match.cards.back().push_back(line);
  }
  return match;
}

inline void ExpectAScorersMatch(const PlayedMatch& match, int overs) {
  ASSERT_FALSE(match.firstTotal.empty());
  ASSERT_FALSE(match.secondTotal.empty());
  ASSERT_EQ(match.cards.size(), 2u);
  const Innings first = ReadTotal(match.firstTotal), second = ReadTotal(match.secondTotal);
  EXPECT_NE(first.team, second.team);
  ExpectBallsMakeTheTotal(match.firstBalls, first, overs);
  ExpectBallsMakeTheTotal(match.secondBalls, second, overs);
  // The first innings ran its course: its overs, or all out.
  EXPECT_TRUE(first.balls == overs * 6 || first.wickets == 10) << match.firstTotal;
  ExpectResultFitsTheTotals(match.result, first, second);
  for (const auto& card : match.cards) ExpectCardAddsUp(card, overs);
}

// Until the phone printed the mark, for as long as it goes on printing (a ball's line at least
// every patience): a slow link or a loaded machine makes the match longer, not stalled.
inline bool WaitWhilePlaying(const ScriptPipe& phone, const std::string& mark) {
  for (std::size_t before = 0;;) {
    if (phone.WaitFor(mark)) return true;
    const std::size_t now = phone.output().size();
    if (now == before) return false;
    before = now;
  }
}

// Each player looks at his result until the other has his: a phone that left first would end the
// other's match short of it. False when a phone did not get there.
inline bool BothReachTheResult(TwoPhones& phones) {
  for (std::size_t n = 0; n < phones.size(); ++n)
    if (!WaitWhilePlaying(phones[n], "online-play: result: ")) return false;
  return true;
}

// The phone's first ball found it batting: the phone meant to bat first did, whoever won the toss.
inline void ExpectBatsFirst(const std::string& out) {
  std::smatch m;
  ASSERT_TRUE(std::regex_search(out, m, std::regex("online-start: first ball, (batting|bowling)"))) << out;
  EXPECT_EQ(m[1], "batting") << "the phone meant to bat first does";
}

// Both phones' outputs of one match played with online-play and then a dump of
// Canvas/BattingScoreCard: the same log on both, a scorer's match, the same final card that adds
// up, and no call dropped. Returns the match as phone 0 logged it.
inline PlayedMatch ExpectBothPhonesPlayedOneMatch(const std::string& out0, const std::string& out1, int overs) {
  const std::vector<std::string> lines = PlayLines(out0);
  EXPECT_EQ(Joined(lines), Joined(PlayLines(out1))) << "both phones log the same match";
  const PlayedMatch match = Split(lines);
  ExpectAScorersMatch(match, overs);
  const auto cards0 = Scorecards(out0), cards1 = Scorecards(out1);
  EXPECT_EQ(cards0.size(), 1u) << out0;
  EXPECT_EQ(cards1.size(), 1u) << out1;
  if (cards0.size() == 1 && cards1.size() == 1) {
    EXPECT_EQ(cards0[0], cards1[0]);
    const bool noBalls = Joined(lines).find(": no-ball,") != std::string::npos;
    ExpectScorecardAddsUp(cards0[0], overs, noBalls);
  }
  for (const std::string* text : {&out0, &out1}) EXPECT_EQ(text->find("dropped"), std::string::npos) << *text;
  return match;
}

}  // namespace testing_support::twophone
