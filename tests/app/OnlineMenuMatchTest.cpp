// Two phones set up a networked match through the menu's online screens, as players do, play it
// to its result and go back to the menu: the quick online match (each phone batting first once)
// and the challenge of a friend who joins by code, each clean and over a lossy relay. Both phones log
// the same match and show the same card, and each phone's wallet and career count it by its
// result.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app/OnlineScreens.h"
#include "app/TwoPhoneMatchCheck.h"
#include "app/TwoPhones.h"
#include "platform/TempFolder.h"

using testing_support::TwoPhones;
using namespace testing_support::online;

namespace {

constexpr int kOvers = 2;
constexpr const char* kBalance = "Canvas/HomeScreen/TopBar/Balls/Value";
constexpr const char* kQuick = "Canvas/QuickMultiplayerPanel/";
constexpr const char* kMatchInfo = "Canvas/PopUps/Parent/MatchInfoPanel";
const char* const kTeams[] = {"India", "Australia"};

enum class SetUp { Quick, Challenge };

struct Way {
  const char* name;
  SetUp setUp;
  std::vector<std::string> relay;
  int battingFirst;  // the phone that bats first, whoever wins the toss
};

std::string BalanceLine() { return std::string("dump ") + kBalance; }

// The numbers a text shows after a mark, in order.
std::vector<int> Numbers(const std::string& text, const std::regex& pattern) {
  std::vector<int> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
    found.push_back(std::stoi((*it)[1].str()));
  return found;
}

std::vector<int> Balances(const std::string& out) {
  return Numbers(out, std::regex("(?:^|\n)Value  text=\"([0-9]+)\""));
}

// Phone 0 waits alone in its room until phone 1 looks for one; both see the other found and load
// the match. The entry fee each was shown.
void MeetInQuickMatches(TwoPhones& phones) {
  const std::string search = std::string("click ") + kOnlineModes + "QuickOnlineButton";
  const std::vector<std::string> look{BalanceLine(), search, std::string("dump ") + kQuick + "Rules"};
  phones.Send(0, Join(Join(OnlineHome(kTeams[0]), look),
                      {std::string("online-until ") + kQuick + "Counter 20", "online"}));
  ASSERT_TRUE(phones[0].WaitFor("players=1")) << phones[0].output();
  const std::vector<std::string> found{std::string("online-until ") + kQuick + "Found 40"};
  phones.Send(0, found);
  phones.Send(1, Join(Join(OnlineHome(kTeams[1]), look), found));
}

// The host makes a room of the page's first choices, two overs, the friend joins it by its code and the host starts the match.
void MeetInAChallenge(TwoPhones& phones) {
  const std::string code = HostChallenge(phones, 0, kTeams[0], {BalanceLine()});
  ASSERT_EQ(code.size(), 7u) << phones[0].output();
  JoinByCode(phones, 1, kTeams[1], code);
  phones.Send(1, {BalanceLine(), std::string("online-until ") + kChallenge + "StartPage/HostAwaited 20"});
  phones.Send(0, {std::string("online-until ") + kChallenge + "StartPage/StartButton 20",
                  std::string("click ") + kChallenge + "StartPage/StartButton"});
}

// The fee the set-up showed each phone, and what it charges: the quick match both, the challenge
// its host.
int Fee(const Way& way, int phone, const std::string& out) {
  if (way.setUp == SetUp::Quick) {
    const std::vector<int> fees = Numbers(out, std::regex("ENTRY ([0-9]+) GOLD BALLS"));
    return fees.empty() ? -1 : fees.front();
  }
  if (phone != 0) return 0;
  const std::vector<int> fees = Numbers(out, std::regex("text=\"([0-9]+) Gold Balls\""));
  return fees.empty() ? -1 : fees.front();
}

// A win pays 100 gold balls, a loss 50 and a tie 75.
int Reward(const std::string& winner, const std::string& team) {
  if (winner.empty()) return 75;
  return winner == team ? 100 : 50;
}

class OnlineMenuMatch : public testing::TestWithParam<Way> {
 protected:
  testing_support::TempFolder home;
};

TEST_P(OnlineMenuMatch, BothPhonesPlayTheMatchTheMenusSetUpAndTheMenusCountIt) {
  const Way& way = GetParam();
  std::vector<std::string> relay{"--host", "127.0.0.1"};
  relay.insert(relay.end(), way.relay.begin(), way.relay.end());
  TwoPhones phones(home.Path(), relay);
  ASSERT_TRUE(phones.ready()) << "the relay or a phone did not start";
  if (way.setUp == SetUp::Quick)
    MeetInQuickMatches(phones);
  else
    MeetInAChallenge(phones);
  if (HasFatalFailure()) return;
  phones.SendAll({"online-loaded 40", "online"});
  ASSERT_TRUE(phones.WaitForAll("online-loaded: all 2 players")) << phones[0].output() << phones[1].output();

  for (int n = 0; n < 2; ++n) {
    // Whoever wins the toss, the phone meant to bat first does.
    const char* choice = n == way.battingFirst ? "bat" : "bowl";
    // Both games' clocks run four times a phone's, so the match takes a quarter of the time.
    phones.Send(n, {"realtime speed 4", std::string("online-start 90 ") + choice, "online-play 300",
                    "dump Canvas/BattingScoreCard"});
  }
  ASSERT_TRUE(testing_support::twophone::BothReachTheResult(phones))
      << phones[0].output() << "\nphone 1\n" << phones[1].output();
  const std::vector<std::string> stats{
      "click Canvas/MatchCompletePanel/ContinueButton",
      // Back in the menu the day's bonus is offered first; he closes it unclaimed.
      "online-until Canvas/DailyBonusMenu 20", "click Canvas/DailyBonusMenu/CloseButton",
      // The top bar draws the wallet a frame after it shows.
      "online-until Canvas/HomeScreen 20", "online-wait 0.2", BalanceLine(), "click Canvas/HomeScreen/PlayerStatsButton",
      "click Canvas/PlayerStatsScreen/Categories/Matches",
      "click Canvas/PlayerStatsScreen/Panels/MatchesPanel/Tabs/Multiplayer",
      "dump Canvas/PlayerStatsScreen/Panels/MatchesPanel/MultiplayerView", "quit"};
  phones.SendAll(stats);
  const int codes[] = {phones[0].Finish(), phones[1].Finish()};
  const std::string out[] = {phones[0].output(), phones[1].output()};
  for (int n = 0; n < 2; ++n)
    ASSERT_EQ(codes[n], 0) << "phone " << n << "\n" << out[n] << "\nphone " << 1 - n << "\n" << out[1 - n];

  const int type = way.setUp == SetUp::Quick ? 2 : 3;
  for (const std::string& text : out) {
    const std::string status = StatusIn(text, "Gameplay");
    EXPECT_EQ(Field(status, "networked"), "1") << status;
    EXPECT_EQ(Field(status, "type"), std::to_string(type)) << status;
    EXPECT_EQ(Field(status, "overs"), std::to_string(kOvers)) << status;
    EXPECT_EQ(Field(status, "difficulty"), "0") << status;
  }
  testing_support::twophone::ExpectBatsFirst(out[way.battingFirst]);
  const auto match = testing_support::twophone::ExpectBothPhonesPlayedOneMatch(out[0], out[1], kOvers);
  if (HasFailure()) return;

  const std::string winner = match.Winner();
  for (int n = 0; n < 2; ++n) {
    const std::string team = kTeams[n];
    const std::vector<int> balances = Balances(out[n]);
    ASSERT_EQ(balances.size(), 2u) << out[n];
    const int fee = Fee(way, n, out[n]);
    ASSERT_GE(fee, 0) << out[n];
    EXPECT_EQ(balances[1], balances[0] - fee + Reward(winner, team)) << team << " won: " << (winner == team) << "\n"
                                                                   << out[n];
    const std::string row = "\n +" + team + "\n +Country  text=\"" + team +
                            "\"\n +Played  text=\"([0-9]+)\"\n +Won  text=\"([0-9]+)\"\n +Lost  text=\"([0-9]+)\"";
    std::smatch m;
    ASSERT_TRUE(std::regex_search(out[n], m, std::regex(row))) << out[n];
    EXPECT_EQ(m[1].str(), "1") << team;
    EXPECT_EQ(m[2].str(), winner == team ? "1" : "0") << team;
    EXPECT_EQ(m[3].str(), !winner.empty() && winner != team ? "1" : "0") << team;
  }
}

const std::vector<std::string> kLossy{"--drop", "0.1", "--delay-ms", "100"};

INSTANTIATE_TEST_SUITE_P(SetUps, OnlineMenuMatch,
                         testing::Values(Way{"Quick", SetUp::Quick, {}, 0}, Way{"QuickSwapped", SetUp::Quick, {}, 1},
                                         Way{"QuickLossy", SetUp::Quick, kLossy, 0},
                                         Way{"Challenge", SetUp::Challenge, {}, 0},
                                         Way{"ChallengeLossy", SetUp::Challenge, kLossy, 1}),
                         [](const testing::TestParamInfo<Way>& info) { return std::string(info.param.name); });

}  // namespace
