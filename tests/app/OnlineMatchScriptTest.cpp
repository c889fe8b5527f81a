// Two games meet through the relay on a free loopback port, each with its own data folder and
// seed, and play the gates of a networked match to its first ball: the line-up, one toss, the
// winner's choice to bat or bowl, the openers and the opening bowler.
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "app/RunCricket.h"
#include "app/ScriptPipe.h"
#include "platform/TempFolder.h"
#include "relay/RelayProcess.h"

namespace {

// The two games, each driven line by line through its pipe, so that neither leaves the room
// before the other has got where the test looks.
struct TwoPhones {
  explicit TwoPhones(const std::string& relay)
      : india(folder.Path() / "india", {"--seed", "3", "--relay", relay}),
        australia(folder.Path() / "australia", {"--seed", "4", "--relay", relay}) {
    for (auto [phone, line] : {std::pair{&india, "India vs Australia"}, {&australia, "Australia vs India"}}) {
      phone->Send("tutorial off");
      phone->Send("online-match " + relay + " Nets " + line + " 2");
      phone->Send("online-start 50");
    }
  }
  testing_support::TempFolder folder;
  testing_support::ScriptPipe india, australia;
};

struct FirstBall {
  std::string side, striker, nonStriker, bowler;
};

std::optional<FirstBall> ReadFirstBall(const std::string& out) {
  const std::regex line("online-start: first ball, (batting|bowling): (.+) and (.+) against (.+)\n");
  std::smatch m;
  if (!std::regex_search(out, m, line)) return std::nullopt;
  return FirstBall{m[1], m[2], m[3], m[4]};
}

constexpr const char* kFirstBall = "online-start: first ball";

}  // namespace

TEST(OnlineMatchScript, TwoGamesPlayOneTossAndReachTheFirstBallWithTheSameOpenersAndBowler) {
  testing_support::RelayProcess relay({"--host", "127.0.0.1", "--port", "0"});
  ASSERT_FALSE(relay.address().empty()) << "the relay did not start";
  TwoPhones phones(relay.address());
  ASSERT_TRUE(phones.india.WaitFor(kFirstBall)) << phones.india.output();
  ASSERT_TRUE(phones.australia.WaitFor(kFirstBall)) << phones.australia.output();
  const std::string indiaOut = phones.india.output(), australiaOut = phones.australia.output();
  const auto indiaBall = ReadFirstBall(indiaOut), australiaBall = ReadFirstBall(australiaOut);
  ASSERT_TRUE(indiaBall && australiaBall) << indiaOut << australiaOut;
  // One side bats, the other bowls, and both see the same three players out there.
  EXPECT_NE(indiaBall->side, australiaBall->side);
  EXPECT_EQ(indiaBall->striker, australiaBall->striker);
  EXPECT_EQ(indiaBall->nonStriker, australiaBall->nonStriker);
  EXPECT_EQ(indiaBall->bowler, australiaBall->bowler);
  EXPECT_NE(indiaBall->striker, indiaBall->nonStriker);
  for (const std::string* out : {&indiaOut, &australiaOut}) EXPECT_EQ(out->find("dropped"), std::string::npos) << *out;
  for (testing_support::ScriptPipe* phone : {&phones.india, &phones.australia}) {
    phone->Send("quit");
    EXPECT_EQ(phone->Finish(), 0) << phone->output();
  }
}

// The other game killed at the first ball: the one left shows the opponent-left screen with its
// reward; the relay ending shows the disconnection screen.
TEST(OnlineMatchScript, TheOtherGameKilledLeavesTheWinScreenAndTheRelayEndingTheDisconnectionScreen) {
  std::optional<testing_support::RelayProcess> relay(std::in_place, std::vector<std::string>{"--host", "127.0.0.1", "--port", "0"});
  ASSERT_FALSE(relay->address().empty()) << "the relay did not start";
  TwoPhones phones(relay->address());
  ASSERT_TRUE(phones.india.WaitFor(kFirstBall)) << phones.india.output();
  ASSERT_TRUE(phones.australia.WaitFor(kFirstBall)) << phones.australia.output();
  phones.australia.Kill();
  phones.india.Send("online-until Canvas/ForfeitScreen 50");
  phones.india.Send("dump Canvas/ForfeitScreen");
  ASSERT_TRUE(phones.india.WaitFor("GoldBalls  text=\"100\"")) << phones.india.output();
  EXPECT_NE(phones.india.output().find("Trophies  text=\"3\""), std::string::npos) << phones.india.output();
  relay.reset();
  phones.india.Send("wait 1");
  phones.india.Send("dump Canvas/InternetDisconnectedScreen");
  phones.india.Send("quit");
  EXPECT_EQ(phones.india.Finish(), 0) << phones.india.output();
  // The opponent-left screen, once up, stays: the connection lost after it shows no second screen.
  EXPECT_NE(phones.india.output().find("InternetDisconnectedScreen (inactive)"), std::string::npos)
      << phones.india.output();
}

// Refused lines name what is wrong, before anything is connected.
TEST(OnlineMatchScript, MalformedLinesAreRefusedWithTheirReason) {
  struct Case {
    const char* line;
    const char* reason;
  };
  const Case cases[] = {
      {"online-match", "online-match needs: HOST:PORT ROOM TEAM vs OPPONENT [OVERS]"},
      {"online-match 127.0.0.1:1 Nets India Australia", "online-match needs:"},
      {"online-match localhost Nets India vs Australia", "the relay must be HOST:PORT"},
      {"online-match 127.0.0.1:1 Nets India vs Australia 3", "OVERS must be one of 2, 5, 10"},
      {"online-match 127.0.0.1:1 Nets Atlantis vs Australia", "no team \"Atlantis\""},
      {"online-start", "no match is being played"},
      {"online-start soon", "online-start: the limit"},
      {"realtime fast", "realtime needs: on|off|speed F"},
      {"realtime speed", "realtime needs: on|off|speed F"},
      {"realtime speed 0", "realtime speed needs a number above 0"},
      {"realtime speed -2", "realtime speed needs a number above 0"},
      {"realtime speed 4x", "realtime speed needs a number above 0"},
      {"realtime speed nan", "realtime speed needs a number above 0"},
      {"realtime speed inf", "realtime speed needs a number above 0"},
  };
  for (const Case& c : cases) {
    int code = 0;
    const std::string out = testing_support::RunCricketOn(std::string(c.line) + "\n", code);
    EXPECT_NE(code, 0) << c.line;
    EXPECT_NE(out.find(c.reason), std::string::npos) << c.line << "\n" << out;
  }
}

// A relay that does not answer is said to be so, within the verb's bound, once the menu has
// tried it twice and pauses before the next try.
TEST(OnlineMatchScript, ARelayThatDoesNotAnswerIsNamed) {
  int code = 0;
  const std::string out = testing_support::RunCricketOn("online-match 127.0.0.1:9 Nets India vs Australia\n", code,
                                                        "--relay 127.0.0.1:9 --connect-timeout 1");
  EXPECT_NE(code, 0);
  EXPECT_NE(out.find("the relay at 127.0.0.1:9 did not answer"), std::string::npos) << out;
}
