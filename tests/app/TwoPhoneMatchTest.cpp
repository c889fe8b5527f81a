// Two games with different seeds meet through the relay and play a networked one-day match of two
// overs on Easy to its result, each phone as a person plays it; then the same with the other
// phone batting first, and both over a lossy link. Both phones must end with the same ball log,
// innings, result and scorecards, and those must add up as a scorer's would.
#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScorecardCheck.h"
#include "app/TwoPhones.h"
#include "platform/TempFolder.h"

namespace {

constexpr int kOvers = 2;

struct Setting {
  const char* name;
  std::vector<std::string> relay;
  int battingFirst;  // the phone that bats first, whoever wins the toss
};

// What online-play printed, in order.
std::vector<std::string> PlayLines(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("online-play:", 0) == 0) lines.push_back(line);
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

struct Innings {
  std::string team;
  int runs = 0, wickets = 0, balls = 0, extras = 0;
};

Innings ReadTotal(const std::string& line) {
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
void ExpectBallsMakeTheTotal(const std::vector<std::string>& balls, const Innings& innings) {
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
  EXPECT_LE(legal, kOvers * 6);
  EXPECT_LE(innings.wickets, 10);
  // The innings ended: its overs bowled, all out, or (the chase) the target passed.
}

// One printed card adds up: the batsmen's runs and the extras make the total, the men out are the
// wickets, and each bowler bowled at most an over of the two (none bowls two in a row).
void ExpectCardAddsUp(const std::vector<std::string>& card) {
  ASSERT_FALSE(card.empty());
  const Innings total = ReadTotal(card.front());
  const std::regex batsman(":   [^:]+: ([0-9]+) \\(([0-9]+)\\) (not out|.+)");
  const std::regex bowler(":   bowling [^:]+: ([0-9]+)\\.([0-5])-([0-9]+)-([0-9]+)");
  int runs = 0, out = 0, notOut = 0, bowled = 0, bowlersWickets = 0, conceded = 0;
  for (const std::string& line : card) {
    std::smatch m;
    if (std::regex_search(line, m, bowler)) {
      const int balls = std::stoi(m[1]) * 6 + std::stoi(m[2]);
      EXPECT_LE(balls, 6) << line;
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

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The result fits the two totals: the chase won by the wickets in hand, or the defence by the runs
// short, or a tie.
void ExpectResultFitsTheTotals(const std::string& result, const Innings& first, const Innings& second) {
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
};

PlayedMatch Split(const std::vector<std::string>& lines) {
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

void ExpectAScorersMatch(const PlayedMatch& match) {
  ASSERT_FALSE(match.firstTotal.empty());
  ASSERT_FALSE(match.secondTotal.empty());
  ASSERT_EQ(match.cards.size(), 2u);
  const Innings first = ReadTotal(match.firstTotal), second = ReadTotal(match.secondTotal);
  EXPECT_NE(first.team, second.team);
  ExpectBallsMakeTheTotal(match.firstBalls, first);
  ExpectBallsMakeTheTotal(match.secondBalls, second);
  // The first innings ran its course: its overs, or all out.
  EXPECT_TRUE(first.balls == kOvers * 6 || first.wickets == 10) << match.firstTotal;
  ExpectResultFitsTheTotals(match.result, first, second);
  for (const auto& card : match.cards) ExpectCardAddsUp(card);
}

class TwoPhoneMatch : public testing::TestWithParam<Setting> {};

TEST_P(TwoPhoneMatch, BothPhonesPlayTheSameMatchToItsResult) {
  const Setting& setting = GetParam();
  testing_support::TempFolder home;
  std::vector<std::string> relay{"--host", "127.0.0.1"};
  relay.insert(relay.end(), setting.relay.begin(), setting.relay.end());
  testing_support::TwoPhones phones(home.Path(), relay);
  ASSERT_TRUE(phones.ready()) << "the relay or a phone did not start";
  const char* sides[] = {"India vs Australia", "Australia vs India"};
  for (int n = 0; n < 2; ++n) {
    // Whoever wins the toss, the phone meant to bat first does.
    const char* choice = n == setting.battingFirst ? "bat" : "bowl";
    // Both games' clocks run four times a phone's, so the match takes a quarter of the time.
    ASSERT_TRUE(phones.Send(n, {"tutorial off", "realtime speed 4",
                                "online-match " + phones.relayAddress() + " Nets " + sides[n] + " " +
                                    std::to_string(kOvers),
                                std::string("online-start 90 ") + choice, "online-play 300",
                                // A person looks at the result a moment before he leaves.
                                "dump Canvas/BattingScoreCard", "online-wait 20", "quit"}));
  }
  const int codes[] = {phones[0].Finish(), phones[1].Finish()};
  const std::string out[] = {phones[0].output(), phones[1].output()};
  // A phone that stops is read beside the other's output: where one waits, the other tells why.
  for (int n = 0; n < 2; ++n)
    EXPECT_EQ(codes[n], 0) << "phone " << n << "\n" << out[n] << "\nphone " << 1 - n << "\n" << out[1 - n];
  if (codes[0] != 0 || codes[1] != 0) return;
  const std::regex firstBall("online-start: first ball, (batting|bowling)");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(out[setting.battingFirst], m, firstBall));
  EXPECT_EQ(m[1], "batting") << "the phone meant to bat first does";

  const std::vector<std::string> lines = PlayLines(out[0]);
  EXPECT_EQ(Joined(lines), Joined(PlayLines(out[1]))) << "both phones log the same match";
  ExpectAScorersMatch(Split(lines));
  // The final card as the game shows it, on both phones alike.
  const auto cards0 = testing_support::Scorecards(out[0]), cards1 = testing_support::Scorecards(out[1]);
  ASSERT_EQ(cards0.size(), 1u) << out[0];
  ASSERT_EQ(cards1.size(), 1u) << out[1];
  EXPECT_EQ(cards0[0], cards1[0]);
  const bool noBalls = Joined(lines).find(": no-ball,") != std::string::npos;
  testing_support::ExpectScorecardAddsUp(cards0[0], kOvers, noBalls);
  for (const std::string& text : out) EXPECT_EQ(text.find("dropped"), std::string::npos) << text;
}

const std::vector<std::string> kLossy{"--drop", "0.1", "--delay-ms", "100"};

INSTANTIATE_TEST_SUITE_P(Relays, TwoPhoneMatch,
                         testing::Values(Setting{"Clean", {}, 0}, Setting{"CleanSwapped", {}, 1},
                                         Setting{"Lossy", kLossy, 0}, Setting{"LossySwapped", kLossy, 1}),
                         [](const testing::TestParamInfo<Setting>& info) { return std::string(info.param.name); });

}  // namespace
