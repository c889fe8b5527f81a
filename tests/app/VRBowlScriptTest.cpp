// The phone bowls to the scripted VR batsman through the relay: one game driven line by line as a
// player would, from the VR room screen into "VR_GamePlay", overs, bowler, side, the pad, the
// power bar and the release, the score card from the batsman's reports, to the match's end; the
// batsman leaving, the connection lost, and the way back to the menu.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "app/RunCricket.h"
#include "app/ScriptPipe.h"
#include "app/VRPeerProcess.h"
#include "platform/TempFolder.h"
#include "relay/RelayProcess.h"

namespace {

using Clock = std::chrono::steady_clock;

// Polls until `done` holds over the text, for at most a minute.
bool Within(const std::function<std::string()>& text, const std::function<bool(const std::string&)>& done) {
  for (const auto start = Clock::now(); Clock::now() - start < std::chrono::seconds(60);) {
    if (done(text())) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

constexpr const char* kDesk = "VR_GamePlayManager";

// The phone from its first start to the VR room it made, its code read off the start screen.
class VRMatch : public ::testing::Test {
 protected:
  void SetUp() override {
    // A game that stopped on a failed line closes its pipe: the next line is then a failure, not a signal.
    ::signal(SIGPIPE, SIG_IGN);
    ASSERT_FALSE(relay->address().empty()) << "the relay did not start";
    phone.emplace(folder.Path() / "phone", std::vector<std::string>{"--seed", "3", "--relay", relay->address()});
    for (const char* line :
         {"realtime on", "until Canvas/DefaultTeamSelection active 5", "wait 0.6",
          "click Canvas/DefaultTeamSelection/CountryPick/TickButton", "wait 0.7",
          "click Canvas/DefaultTeamSelection/PlayerPanel/Buttons/DoneButton", "wait 0.5",
          "click Canvas/HomeScreen/ModeTabs/OnlineTab", "wait 0.2",
          "click Canvas/HomeScreen/ModeScreens/OnlineModes/VRButton", "until Canvas/VRMatchPanel/SelectPage active 10",
          "click Canvas/VRMatchPanel/SelectPage/CreateButton", "until Canvas/VRMatchPanel/StartPage active 10",
          "dump Canvas/VRMatchPanel/StartPage/RoomCode/Code"})
      phone->Send(line);
    const std::regex code("Code  text=\"([0-9]{7})\"");
    ASSERT_TRUE(Within([&] { return phone->output(); },
                       [&](const std::string& out) {
                         std::smatch m;
                         if (!std::regex_search(out, m, code)) return false;
                         roomCode = m[1];
                         return true;
                       }))
        << phone->output();
  }
  void TearDown() override {
    if (phone) {
      phone->Send("quit");
      phone->Finish();
    }
  }

  // The batsman joins the phone's room and starts the match; the phone is then at the overs.
  void StartWith(std::vector<std::string> peerArgs) {
    peerArgs.insert(peerArgs.end(), {"--join", roomCode, "--start-after-seconds", "0.5"});
    peer.emplace(folder.Path() / "peer", relay->address(), peerArgs);
    phone->Send("until " + std::string(kDesk) + " active 30");
    // The scene's first frame starts the desk.
    phone->Send("wait 0.2");
    phone->Send("scene");
  }
  // The desk's line in a fresh dump: "panel=NAME" and " stream" while the ball is played.
  std::string Panel() {
    const std::size_t before = Count(phone->output(), "VR_GamePlayManager  panel=");
    phone->Send(std::string("dump ") + kDesk);
    std::string line;
    Within([&] { return phone->output(); },
           [&](const std::string& out) {
             if (Count(out, "VR_GamePlayManager  panel=") <= before) return false;
             const std::size_t at = out.rfind("VR_GamePlayManager  panel=");
             line = out.substr(at + 26, out.find('\n', at) - at - 26);
             return true;
           });
    return line;
  }
  // One ball as a player bowls it: a drag of the marker, a pad button, the bar stopped at `fill`.
  void Bowl(const std::string& pad, const std::string& fill) {
    phone->Send("swipe 640 560 660 420 0.3");
    phone->Send("click Canvas/GamePlayPanel/BallTypeSelector/Pad/" + pad + "Button");
    phone->Send("power " + fill);
    phone->Send("click Canvas/GamePlayPanel/BowlButton");
  }
  // Bowls until the desk leaves the game, confirming the bowler after each over; the balls bowled.
  int PlayOut(int noBallAt, int& oversEnded) {
    static const char* kPads[] = {"Up", "Right", "Left", "Down"};
    phone->Send("click Canvas/SetOversPanel/ConfirmButton");
    phone->Send("click Canvas/SelectBowlerPanel/Card/Entries/Entry1");
    phone->Send("click Canvas/SelectBowlerPanel/Side/OverButton");
    phone->Send("click Canvas/SelectBowlerPanel/ConfirmButton");
    for (int ball = 0; ball < 40; ++ball) {
      phone->Send("until Canvas/StreamScreen inactive 30");
      const std::string panel = Panel();
      if (panel.find("gamePlay_panel") == 0 || panel.find("selectBowler_panel") == 0) {
        if (panel.find("selectBowler_panel") == 0) {
          ++oversEnded;
          phone->Send("click Canvas/SelectBowlerPanel/ConfirmButton");
        }
        Bowl(kPads[ball % 4], ball == noBallAt ? "0.9" : "0.5");
        continue;
      }
      return ball;
    }
    return -1;
  }

  void EndsAfterTheFirstBall(const std::vector<std::string>& peerArgs, const std::string& panel) {
    StartWith(peerArgs);
    int oversEnded = 0;
    EXPECT_EQ(PlayOut(-1, oversEnded), 1) << phone->output();
    EXPECT_EQ(Panel(), panel) << phone->output() << peer->output();
  }

  testing_support::TempFolder folder;
  std::optional<testing_support::RelayProcess> relay{std::in_place, std::vector<std::string>{"--host", "127.0.0.1", "--port", "0"}};
  std::optional<testing_support::ScriptPipe> phone;
  std::optional<testing_support::VRPeerProcess> peer;
  std::string roomCode;
};

// The lines the peer received, in order, without its own.
std::vector<std::string> Received(const std::string& log) {
  std::vector<std::string> lines;
  const std::regex recv("recv ([A-Za-z]+)\\(");
  for (auto it = std::sregex_iterator(log.begin(), log.end(), recv); it != std::sregex_iterator(); ++it)
    lines.push_back((*it)[1]);
  return lines;
}

}  // namespace

TEST_F(VRMatch, ABowledMatchRunsFromTheRoomToItsEndAndBackToTheMenu) {
  StartWith({"--seed", "5"});
  ASSERT_TRUE(phone->WaitFor("\nVR_GamePlay\n")) << phone->output() << peer->output();
  int oversEnded = 0;
  const int balls = PlayOut(1, oversEnded);
  ASSERT_GT(balls, 0) << phone->output();
  const std::string peerLog = peer->output();
  EXPECT_EQ(Panel(), "matchComplete_Panel") << phone->output();
  // Two overs end by overs or by wickets; either way the bowler was asked for again at each over.
  EXPECT_NE(peerLog.find("MatchEnd("), std::string::npos) << peerLog;
  if (peerLog.find("send MatchEnd(int32 1)") != std::string::npos) {
    EXPECT_GE(oversEnded, 1) << peerLog;
  }

  // The phone's messages in the order of the game: ready, overs, the request, the bowler, then
  // each ball's data, the no-ball's signal just before its ball.
  const std::vector<std::string> got = Received(peerLog);
  ASSERT_GE(got.size(), 8u) << peerLog;
  const std::vector<std::string> opening{"ReadyToExchangeData", "ReceiveOversSettings", "SendingMatchStartDataOnRequest",
                                         "ReceiveBowlerStance", "ReceiveBowlerType",   "ReceiveBowlingSide",
                                         "ReceiveBowlingData"};
  EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + 7), opening) << peerLog;
  EXPECT_EQ(got[7], "NoBall") << peerLog;
  EXPECT_EQ(got[8], "ReceiveBowlingData") << peerLog;
  EXPECT_EQ(Count(peerLog, "recv NoBall()"), 1u) << peerLog;
  EXPECT_EQ(Count(peerLog, "recv ReceiveBowlingData("), static_cast<std::size_t>(balls)) << peerLog;
  EXPECT_NE(peerLog.find("recv ReceiveOversSettings(int32 2)"), std::string::npos) << peerLog;
  EXPECT_NE(peerLog.find("recv ReceiveBowlingSide(int32 0)"), std::string::npos) << peerLog;

  // The phone's device log says each of its sends in the same order, in the channel's words.
  const std::string out = phone->output();
  std::size_t at = 0;
  for (const char* line :
       {"Setting 2 overs.", "Requesting match start data", "Sending bowler's stance data. Bowler's stance: ",
        "Sending bowler's type data. Bowler's type: ", "Sending bowling side data. Bowling side: OverTheWicket.",
        "Send bowling data. Bowling position is x:"}) {
    at = out.find(line, at);
    ASSERT_NE(at, std::string::npos) << line << "\n" << out;
  }

  // The score card shows the batsman's last report.
  const std::regex runs("send ReceiveRunsData\\(int32 [0-9]+, int32 ([0-9]+)\\)");
  std::string total;
  for (auto it = std::sregex_iterator(peerLog.begin(), peerLog.end(), runs); it != std::sregex_iterator(); ++it) total = (*it)[1];
  phone->Send("dump Canvas/ScoreCard/Score");
  ASSERT_TRUE(phone->WaitFor("Score  text=\"" + total + "/")) << phone->output();

  phone->Send("click Canvas/MatchCompletePanel/MenuButton");
  phone->Send("until Canvas/HomeScreen active 10");
  phone->Send("scene");
  ASSERT_TRUE(phone->WaitFor("\nMenuScene\n")) << phone->output();
}

// The batsman's side ending the match after the first ball, each way on its panel.
TEST_F(VRMatch, TheBatsmanCancellingEndsOnTheMatchCompletePanel) {
  EndsAfterTheFirstBall({"--seed", "6", "--cancel-after-balls", "1"}, "matchComplete_Panel");
  EXPECT_NE(peer->output().find("send MatchEnd(int32 2)"), std::string::npos) << peer->output();
}

TEST_F(VRMatch, TheBatsmanLeavingShowsTheOpponentLeftPanelAndItsWayToTheMenu) {
  EndsAfterTheFirstBall({"--seed", "7", "--leave-after-balls", "1"}, "opponentLeft_Panel");
  phone->Send("click Canvas/OpponentLeftPanel/MenuButton");
  phone->Send("until Canvas/HomeScreen active 10");
  phone->Send("scene");
  ASSERT_TRUE(phone->WaitFor("\nMenuScene\n")) << phone->output();
}

TEST_F(VRMatch, TheBatsmanDroppingItsConnectionShowsTheOpponentLeftPanel) {
  EndsAfterTheFirstBall({"--seed", "8", "--drop-after-balls", "1"}, "opponentLeft_Panel");
}

TEST_F(VRMatch, ThePhoneLosingTheRelayShowsTheConnectionErrorPanel) {
  StartWith({"--seed", "9"});
  phone->Send("click Canvas/SetOversPanel/ConfirmButton");
  ASSERT_EQ(Panel(), "selectBowler_panel") << phone->output();
  relay.reset();
  phone->Send("until Canvas/ConnectionErrorPanel active 30");
  EXPECT_EQ(Panel(), "connectionError_Panel") << phone->output();
}
