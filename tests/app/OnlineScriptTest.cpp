// Phones meet through the relay as players do: each its own game process, data folder and seed,
// driven through the menu's online screens by script lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/OnlineScreens.h"
#include "app/TwoPhones.h"
#include "platform/TempFolder.h"

using testing_support::TwoPhones;
using namespace testing_support::online;

namespace {

// TEST_F and TEST_P build a new fixture for each test, so no test sees another's saved data. The
// folder is a member here, so it outlives the TwoPhones each test makes as a local from its path.
class OnlineScript : public testing::Test {
 protected:
  testing_support::TempFolder folder;
};

}  // namespace

// The parameter is the list of extra relay options handed to TwoPhones. OnlineScript already is a
// testing::Test, so only WithParamInterface is added.
class QuickMatches : public OnlineScript, public testing::WithParamInterface<std::vector<std::string>> {};

// An empty list is named Clean and any other Lossy. GoogleTest refuses duplicate names, so a third
// set of options needs a naming rule of its own.
INSTANTIATE_TEST_SUITE_P(Links, QuickMatches,
                         testing::Values(std::vector<std::string>{}, std::vector<std::string>{"--drop", "0.1", "--delay", "0.3", "--delay-ms", "100", "--seed", "5"}),
                         [](const auto& info) { return info.param.empty() ? std::string("Clean") : std::string("Lossy"); });

TEST_P(QuickMatches, TwoPhonesMeetInQuickMatchesAndBothReachTheFirstBallOfOneNetworkedMatch) {
  TwoPhones phones(folder.Path(), GetParam());
  ASSERT_TRUE(phones.ready());
  const std::string search = std::string("click ") + kOnlineModes + "QuickOnlineButton";
  // Both phones end with these lines. The wait of 4 comes before the status is printed, so that it
  // tells of the match scene and not of the menu.
  const std::vector<std::string> found{"online-until Canvas/QuickMultiplayerPanel/Found 40", "layout-check", "online-wait 4", "online"};
  // The first phone waits alone in its room before the second looks for one.
  phones.Send(0, Join(OnlineHome("India"), {search, "online-until Canvas/QuickMultiplayerPanel/Counter 20", "layout-check", "online"}));
  // The phones are separate processes, so the order of the Send calls alone does not order their
  // searches. This wait does: phone 1 gets no lines until phone 0 has reported itself alone.
  ASSERT_TRUE(phones[0].WaitFor("players=1")) << phones[0].output();
  phones.Send(0, found);
  phones.Send(1, Join(Join(OnlineHome("Australia"), {search}), found));
  ASSERT_TRUE(phones.WaitForAll("online: scene=Gameplay")) << phones[0].output() << phones[1].output();

  // Phone 0 has already printed a status while it waited in the menu, so the reading is picked by
  // its scene name.
  const std::string india = StatusIn(phones[0].output(), "Gameplay");
  const std::string australia = StatusIn(phones[1].output(), "Gameplay");
  for (const std::string& status : {india, australia}) {
    EXPECT_EQ(Field(status, "networked"), "1") << status;
    // The type tells the kinds of match apart: 2 here, 1 against the computer side and 3 for a
    // friend's challenge.
    EXPECT_EQ(Field(status, "type"), "2") << status;
    EXPECT_EQ(Field(status, "fake"), "0") << status;
    EXPECT_EQ(Field(status, "overs"), "2") << status;
    EXPECT_EQ(Field(status, "difficulty"), "0") << status;
    EXPECT_EQ(Field(status, "players"), "2") << status;
    EXPECT_EQ(Field(status, "queue"), "running") << "the match scene, once ready, runs the calls held: " << status;
  }
  EXPECT_EQ(Field(india, "room"), Field(australia, "room"));
  // Each phone names the sides from its own view, so one phone's "my" must be the other's "enemy".
  EXPECT_EQ(Field(india, "my"), Field(australia, "enemy"));
  EXPECT_EQ(Field(india, "enemy"), Field(australia, "my"));
  EXPECT_NE(Field(india, "my").find("India(11,"), std::string::npos) << india;
  EXPECT_NE(Field(india, "enemy").find("Australia(11,"), std::string::npos) << india;

  BothReachOneFirstBall(phones);
}

TEST_F(OnlineScript, AQuickMatchWithNobodyToMeetPlaysAComputerSideInstead) {
  TwoPhones phones(folder.Path(), {}, 1);
  ASSERT_TRUE(phones.ready());
  // Half a second in, each dump falls midway between two changes of the counter: 0.5 s after it
  // shows it reads 29, and 1.5 s after, 28. The wait of 24 brings the Found dump to about 25.5 s,
  // before a count of 30 would run out.
  phones.Send(0, Join(OnlineHome("India"),
                      {std::string("click ") + kOnlineModes + "QuickOnlineButton",
                       "online-until Canvas/QuickMultiplayerPanel/Counter 20", "wait 0.5", "dump Canvas/QuickMultiplayerPanel/Counter",
                       "wait 1", "dump Canvas/QuickMultiplayerPanel/Counter", "wait 24",
                       "dump Canvas/QuickMultiplayerPanel/Found", "wait 4", "online"}));
  ASSERT_TRUE(phones[0].WaitFor("online: scene=Gameplay")) << phones[0].output();
  const std::string out = phones[0].output();
  EXPECT_NE(out.find("text=\"Time Left : 29 secs\""), std::string::npos) << out;
  EXPECT_NE(out.find("text=\"Time Left : 28 secs\""), std::string::npos) << out;
  EXPECT_NE(out.find("Found  text=\"OPPONENT FOUND"), std::string::npos) << "shown as a found opponent: " << out;
  const std::string status = StatusIn(out, "Gameplay");
  EXPECT_EQ(Field(status, "networked"), "0") << status;
  EXPECT_EQ(Field(status, "type"), "1") << status;
  EXPECT_EQ(Field(status, "fake"), "1") << status;
  EXPECT_EQ(Field(status, "overs"), "2") << status;
  EXPECT_EQ(Field(status, "difficulty"), "0") << status;
  // The opponent is not fixed, only barred from being India. A missing field would pass this check
  // too, since Field then gives an empty string; the next check, for a side of 11, rules that out.
  EXPECT_EQ(Field(status, "enemy").find("India("), std::string::npos) << "never the own team: " << status;
  EXPECT_NE(Field(status, "enemy").find("(11,"), std::string::npos) << status;
}

TEST_F(OnlineScript, AFriendJoinsByCodeTakesTheHostsSettingsAndStartChallengeMatchLoadsBoth) {
  TwoPhones phones(folder.Path());
  ASSERT_TRUE(phones.ready());
  const std::string code = FriendInHostsRoom(phones);
  // FriendInHostsRoom gives an empty string when any of its steps fails, so the code's length
  // vouches for the whole set-up.
  ASSERT_EQ(code.size(), 7u) << phones[0].output() << phones[1].output();
  BothLoadTheHostsMatch(phones, code);
}

TEST_F(OnlineScript, JoinsThatCannotBeMadeTellWhyOnTheJoinPage) {
  TwoPhones phones(folder.Path(), {}, 3);
  ASSERT_TRUE(phones.ready());
  const std::string code = FriendInHostsRoom(phones);
  ASSERT_EQ(code.size(), 7u) << phones[0].output() << phones[1].output();
  // The host's is the only room made here, so any other seven-digit code names none. Should the
  // host draw 1000000, 1000001 is tried instead.
  const std::string notARoom = code == "1000000" ? "1000001" : "1000000";
  const std::string join = std::string("click ") + kChallenge + "JoinPage/JoinNowButton";
  const std::string status = std::string("dump ") + kChallenge + "JoinPage/Status";
  const std::string onJoinPage = std::string("online-until ") + kChallenge + "JoinPage 20";
  JoinByCode(phones, 2, "England", notARoom);
  phones.Send(2, {onJoinPage, status});
  // Waiting for just the start of the message lets any error through, so that the next check can
  // show the wrong wording.
  ASSERT_TRUE(phones[2].WaitFor("Status  text=\"Error : ")) << phones[2].output();
  EXPECT_NE(phones[2].output().find("Status  text=\"Error : No room of that name exists.\""), std::string::npos)
      << phones[2].output();

  // The room two phones hold is closed to a third.
  phones.Send(2, {std::string("type ") + kChallenge + "JoinPage/CodeInput " + code, join, "online-wait 1", onJoinPage, status});
  // The first refusal is still in the output, but it reads "Error : No room", so only the second
  // attempt can meet this wait.
  ASSERT_TRUE(phones[2].WaitFor("Error : The room is")) << phones[2].output();
  const std::string third = phones[2].output();
  EXPECT_TRUE(third.find("Error : The room is closed.") != std::string::npos ||
              third.find("Error : The room is full.") != std::string::npos)
      << third;
}

TEST_F(OnlineScript, TheHostSeesTheFriendLeaveWhenTheFriendsPhoneIsKilledInTheRoom) {
  TwoPhones phones(folder.Path());
  ASSERT_TRUE(phones.ready());
  ASSERT_EQ(FriendInHostsRoom(phones).size(), 7u) << phones[0].output() << phones[1].output();
  phones[1].Kill();
  phones.Send(0, {std::string("online-until ") + kChallenge + "StartPage/Teams/Opponent/Waiting 40",
                  std::string("dump ") + kChallenge + "StartPage", "online"});
  // The host last reported players=2, so this count can only come from after the kill. The status
  // is the last line sent, so the page's dump is in the output by then.
  ASSERT_TRUE(phones[0].WaitFor("players=1")) << phones[0].output();
  const std::string out = phones[0].output();
  // The dump writes a line break in a text as a backslash and an n, hence the doubled backslash.
  EXPECT_NE(out.find("OpponentLeft  text=\"Opponent Has Left The Match!\\nFind Other!\""), std::string::npos) << out;
  EXPECT_NE(out.find("StartButton (inactive)"), std::string::npos) << out;
}
