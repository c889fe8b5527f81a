// Two games play a networked match of two overs; the phone that first declares the winner (the
// chase passed, the last wicket, or the last over's close) leaves the room at once, as a player who
// quits on the winning ball would. The other phone, still playing that ball out or at the last
// over's summary, must end on the match's result, the same as the first's, not on a forfeit won by
// whoever lost.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "app/TwoPhones.h"
#include "platform/TempFolder.h"

namespace {

constexpr int kOvers = 2;

// The second innings so far, as one phone's log tells it.
struct Chase {
  int target = -1;  // the first innings' runs
  int runs = 0, wickets = 0, legal = 0;
  bool Decided() const { return target >= 0 && (runs > target || wickets == 10 || legal == kOvers * 6); }
};

Chase ReadChase(const std::string& out) {
  const std::regex first("^online-play: innings 1: [A-Za-z ]+ ([0-9]+)/");
  const std::regex ball("^online-play: ball [0-9]+: .*: (ball|wide|no-ball), ([0-9]+) runs?(, ([0-9]+) bye)?(, ([0-9]+) leg bye)?");
  const std::regex wicket(", (bowled|caught|run out|stumped|lbw) [^(]+\\([^)]*\\)$");
  Chase chase;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_search(line, m, first)) {
      chase.target = std::stoi(m[1]);
    } else if (chase.target >= 0 && std::regex_search(line, m, ball)) {
      const bool extra = m[1] != "ball";
      chase.runs += std::stoi(m[2]) + (m[4].matched ? std::stoi(m[4]) : 0) + (m[6].matched ? std::stoi(m[6]) : 0) + extra;
      chase.legal += extra ? 0 : 1;
      chase.wickets += std::regex_search(line, wicket);
    }
  }
  return chase;
}

// What online-play printed, in order.
std::string PlayLines(const std::string& out) {
  std::string lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("online-play:", 0) == 0) lines += line + '\n';
  return lines;
}

class TwoPhoneLeave : public testing::TestWithParam<int> {};

TEST_P(TwoPhoneLeave, TheOtherPhoneShowsTheResultWhenTheDecidingPhoneLeavesAtOnce) {
  const int battingFirst = GetParam();
  testing_support::TempFolder home;
  testing_support::TwoPhones phones(home.Path(), {"--host", "127.0.0.1"});
  ASSERT_TRUE(phones.ready()) << "the relay or a phone did not start";
  const char* sides[] = {"India vs Australia", "Australia vs India"};
  for (int n = 0; n < 2; ++n)
    ASSERT_TRUE(phones.Send(n, {"tutorial off", "realtime speed 4",
                                "online-match " + phones.relayAddress() + " Nets " + sides[n] + " " +
                                    std::to_string(kOvers),
                                std::string("online-start 90 ") + (n == battingFirst ? "bat" : "bowl"),
                                "online-leave-on-decision", "online-play 200", "quit"}));
  const int codes[] = {phones[0].Finish(), phones[1].Finish()};
  const std::string out[] = {phones[0].output(), phones[1].output()};
  for (int n = 0; n < 2; ++n) {
    EXPECT_EQ(codes[n], 0) << "phone " << n << "\n" << out[n] << "\nphone " << 1 - n << "\n" << out[1 - n];
    EXPECT_EQ(out[n].find("left before the result"), std::string::npos) << out[n];
  }
  if (codes[0] != 0 || codes[1] != 0) return;
  EXPECT_EQ(PlayLines(out[0]), PlayLines(out[1])) << "both phones show the same match and result";
  const Chase chase = ReadChase(out[0]);
  EXPECT_TRUE(chase.Decided()) << out[0];
  std::smatch m;
  ASSERT_TRUE(std::regex_search(out[0], m, std::regex("online-play: result: ([^\n]*)"))) << out[0];
  const std::string result = m[1];
  if (chase.runs == chase.target)
    EXPECT_EQ(result.find(" WON BY "), std::string::npos) << result;
  else
    EXPECT_NE(result.find(chase.runs > chase.target ? " WICKET" : " RUN"), std::string::npos) << result;
}

INSTANTIATE_TEST_SUITE_P(Phones, TwoPhoneLeave, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& info) {
                           return info.param == 0 ? std::string("FirstBatsFirst") : std::string("SecondBatsFirst");
                         });

}  // namespace
