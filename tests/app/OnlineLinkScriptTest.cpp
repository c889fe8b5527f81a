// A challenge by link across two phones: the host makes the room through the menus, the friend's
// game gets the link as a phone hands it on (to the game already running on its data folder, or
// as the link the game starts with), joins the room, and both start the host's match and reach its
// first ball with the host's overs, pitch and time of day.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/OnlineScreens.h"
#include "app/RunCricket.h"
#include "app/TwoPhones.h"
#include "platform/TempFolder.h"

using testing_support::TwoPhones;
using namespace testing_support::online;

namespace {

std::string LinkTo(const std::string& code) { return "quillburycricket://join?" + code + "?cm"; }

// The friend's game on phone 1's folder, played once with the team, as a returning player's phone.
void PlayAFirstDay(const TwoPhones& phones, const std::string& team) {
  const std::filesystem::path folder = phones.Folder(1);
  std::filesystem::create_directories(folder);
  const std::string script = (folder / "first-day.script").string();
  std::ofstream(script) << "tutorial off\nmenu " << team << "\nwait 1\nquit\n";
  int code = -1;
  const std::string output = testing_support::RunCricketIn(folder, script, code);
  ASSERT_EQ(code, 0) << output;
}

// The friend waits on the start page for the host, who starts; both load the match with the host's
// settings and reach its first ball, one batting and one bowling.
void BothPlayTheHostsMatch(TwoPhones& phones, const std::string& code, const std::string& friendTeam) {
  phones.Send(1, {std::string("online-until ") + kChallenge + "StartPage/HostAwaited 40", "layout-check", "online"});
  ASSERT_TRUE(phones[1].WaitFor("online: scene=MenuScene")) << phones[1].output();
  phones.Send(0, {std::string("online-until ") + kChallenge + "StartPage/StartButton 20"});
  BothLoadTheHostsMatch(phones, code);
  if (testing::Test::HasFatalFailure()) return;
  EXPECT_NE(Field(StatusIn(phones[1].output(), "Gameplay"), "my").find(friendTeam + "(11,"), std::string::npos)
      << phones[1].output();
  BothReachOneFirstBall(phones);
}

class OnlineLinkScript : public testing::Test {
 protected:
  testing_support::TempFolder folder;
};

}  // namespace

TEST_F(OnlineLinkScript, TheFriendsRunningGameHandedTheLinkJoinsTheRoomAndBothPlayTheHostsMatch) {
  TwoPhones phones(folder.Path());
  ASSERT_TRUE(phones.ready());
  // The friend is on its home screen, online, when the link comes.
  phones.Send(1, OnlineHome("Australia"));
  const std::string code = HostChallenge(phones);
  ASSERT_EQ(code.size(), 7u) << phones[0].output();
  int exit = -1;
  const std::string handed = testing_support::RunCommand(std::string(CRICKET_BINARY) + " --headless --data-dir '" +
                                                             phones.Folder(1).string() + "' '" + LinkTo(code) + "' 2>&1",
                                                         exit);
  EXPECT_EQ(exit, 0) << handed;
  EXPECT_NE(handed.find("handed to the game already running"), std::string::npos) << handed;
  BothPlayTheHostsMatch(phones, code, "Australia");
}

TEST_F(OnlineLinkScript, AFriendWaitingInItsOwnRoomLeavesItForTheLinkedRoom) {
  TwoPhones phones(folder.Path());
  ASSERT_TRUE(phones.ready());
  const std::string code = HostChallenge(phones);
  ASSERT_EQ(code.size(), 7u) << phones[0].output();
  const std::string own = HostChallenge(phones, 1, "Australia");
  ASSERT_EQ(own.size(), 7u) << phones[1].output();
  phones.Send(1, {"link " + LinkTo(code)});
  BothPlayTheHostsMatch(phones, code, "Australia");
}

TEST_F(OnlineLinkScript, AGameStartedByTheLinkJoinsTheRoomAndBothPlayTheHostsMatch) {
  TwoPhones phones(folder.Path(), {}, 1);
  ASSERT_TRUE(phones.ready());
  const std::string code = HostChallenge(phones);
  ASSERT_EQ(code.size(), 7u) << phones[0].output();
  PlayAFirstDay(phones, "Australia");
  ASSERT_TRUE(phones.Add({LinkTo(code)}).running());
  phones.Send(1, {"tutorial off"});
  BothPlayTheHostsMatch(phones, code, "Australia");
}

TEST_F(OnlineLinkScript, AFirstTimeUserWithALinkChoosesATeamAndThenJoinsTheRoom) {
  TwoPhones phones(folder.Path(), {}, 1);
  ASSERT_TRUE(phones.ready());
  const std::string code = HostChallenge(phones);
  ASSERT_EQ(code.size(), 7u) << phones[0].output();
  ASSERT_TRUE(phones.Add({LinkTo(code)}).running());
  phones.Send(1, {"tutorial off", "online-until Canvas/AutoLinkRedirectPanel 20", "online-wait 2",
                  std::string("dump ") + kChallenge + "StartPage", "online",
                  "click Canvas/AutoLinkRedirectPanel/ChooseButton",
                  "online-until Canvas/DefaultTeamSelection/CountryPick/TickButton 10",
                  "click Canvas/DefaultTeamSelection/CountryPick/NextButton", "wait 0.6",
                  "click Canvas/DefaultTeamSelection/CountryPick/TickButton", "wait 0.7",
                  "click Canvas/DefaultTeamSelection/PlayerPanel/Buttons/DoneButton"});
  ASSERT_TRUE(phones[1].WaitFor("online: scene=MenuScene")) << phones[1].output();
  EXPECT_NE(phones[1].output().find("players=0"), std::string::npos)
      << "without a team the link waits, out of the room\n" << phones[1].output();
  BothPlayTheHostsMatch(phones, code, "");
}
