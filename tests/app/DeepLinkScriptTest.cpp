// A challenge link as a player follows one: on the command line of a game it starts, and handed by
// a second start of the game to the one already running on the data folder.
#include <gtest/gtest.h>

#include "app/RunCricket.h"
#include "app/ScriptPipe.h"
#include "platform/LinkSocket.h"

using namespace testing_support;

namespace {

// The link carries a seven-digit room code and a mode: here the dumps should show matchID 7654321
// and matchMode 1 for cm.
const std::string kLink = "quillburycricket://join?7654321?cm";

// The single quotes keep the shell from treating the question marks in a link as file name
// wildcards. The text itself must hold no single quote.
std::string Quoted(const std::string& text) {
  return "'" + text + "'";
}

// The game on the folder, driven by the script's text, started with `link` when one is given.
std::string Play(const std::filesystem::path& folder, const std::string& scriptText, int& code,
                 const std::string& link = {}) {
  const std::string script = (folder / "run.script").string();
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the game opens it.
  std::ofstream(script) << scriptText;
  return RunCricketIn(folder, script, code, link.empty() ? "" : Quoted(link));
}

// A first day with India's eleven, the daily bonus only marking the player as seen.
void PlayAFirstDay(const std::filesystem::path& folder) {
  int code = -1;
  // The clock is set to 4 January, so a test that sets the 5th plays the very next day on the same
  // folder.
  const std::string output = Play(folder, "clock 2027-01-04 10:00\nmenu India\nwait 1\nquit\n", code);
  ASSERT_EQ(code, 0) << output;
}

TEST(DeepLinkScriptTest, ALaunchLinkLandsOnTheChallengeOnceTheCalendarCloses) {
  TempFolder folder;
  PlayAFirstDay(folder.Path());
  int code = -1;
  // The first dump comes while the calendar is still open and shows the link waiting. Only after
  // the close button is clicked does the script wait for the connect panel, and the last dump
  // follows the back button.
  const std::string output = Play(folder.Path(),
                                  "clock 2027-01-05 10:00\n"
                                  "until Canvas/DailyBonusMenu active 15\n"
                                  "dump ProcessDeepLinkMngr\n"
                                  "click Canvas/DailyBonusMenu/CloseButton\n"
                                  "until Canvas/DeepLinkAutoConnectPanel active 5\n"
                                  "dump Canvas/DeepLinkAutoConnectPanel/Room\n"
                                  "dump Canvas/ChallengePanel/Heading\n"
                                  "click Canvas/DeepLinkAutoConnectPanel/BackButton\n"
                                  "wait 0.2\n"
                                  "dump ProcessDeepLinkMngr\n"
                                  "quit\n",
                                  code, kLink);
  ASSERT_EQ(code, 0) << output;
  EXPECT_NE(output.find("autoLink=true matchMode=1 matchID=\"7654321\""), std::string::npos) << output;
  EXPECT_NE(output.find("Room  text=\"Room 7654321\""), std::string::npos) << output;
  EXPECT_NE(output.find("CHALLENGE A FRIEND"), std::string::npos) << output;
  // The script dumps this object twice and one dump has already been found with autoLink=true, so
  // this match has to come from the other.
  EXPECT_NE(output.find("autoLink=false"), std::string::npos) << "the back button drops the link\n" << output;
}

TEST(DeepLinkScriptTest, ALaunchLinkWithoutATeamAsksForOneFirst) {
  // No first day is played here: the folder starts empty, so no team has been chosen when the link
  // arrives.
  TempFolder folder;
  int code = -1;
  const std::string output = Play(folder.Path(),
                                  "until Canvas/AutoLinkRedirectPanel active 15\n"
                                  "dump Canvas/AutoLinkRedirectPanel/Heading\n"
                                  "quit\n",
                                  code, kLink);
  ASSERT_EQ(code, 0) << output;
  EXPECT_NE(output.find("CHOOSE YOUR TEAM"), std::string::npos) << output;
}

TEST(DeepLinkScriptTest, ASecondStartHandsItsLinkToTheRunningGame) {
  TempFolder folder;
  PlayAFirstDay(folder.Path());
  // The game stays open and takes its script line by line, which leaves room to start a second
  // process between two lines.
  ScriptPipe game(folder.Path());
  ASSERT_TRUE(game.running());
  ASSERT_TRUE(game.Send("clock 2027-01-04 11:00"));
  ASSERT_TRUE(game.Send("until Canvas/HomeScreen active 15"));
  ASSERT_TRUE(game.Send("dump ProcessDeepLinkMngr"));
  // Waiting for this dump proves that the running game has got past its start and holds no link
  // yet. Without the wait, the second start could come before there is a game to take its link.
  ASSERT_TRUE(game.WaitFor("autoLink=false"));
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / platform::LinkSocket::kFileName));

  int code = -1;
  // The second start gets the same data folder but no script, so no quit line ends it. Its exit
  // with code 0 has to come from handing the link over.
  const std::string handed = RunCommand(std::string(CRICKET_BINARY) + " --headless --data-dir " +
                                            Quoted(folder.Path().string()) + " " + Quoted(kLink) + " 2>&1",
                                        code);
  EXPECT_EQ(code, 0) << handed;
  EXPECT_NE(handed.find("handed to the game already running"), std::string::npos) << handed;

  // The menu reloads with the link, opens on the day's bonus, and lands on the challenge once the
  // calendar closes.
  ASSERT_TRUE(game.Send("wait 1"));
  // Dumped before the calendar is closed, to record the link while it is still pending. The text
  // is checked at the end, once the game has finished.
  ASSERT_TRUE(game.Send("dump ProcessDeepLinkMngr"));
  ASSERT_TRUE(game.Send("until Canvas/DailyBonusMenu active 10"));
  ASSERT_TRUE(game.Send("click Canvas/DailyBonusMenu/CloseButton"));
  ASSERT_TRUE(game.Send("until Canvas/DeepLinkAutoConnectPanel active 10"));
  ASSERT_TRUE(game.Send("quit"));
  EXPECT_EQ(game.Finish(), 0) << game.output();
  EXPECT_NE(game.output().find("autoLink=true matchMode=1 matchID=\"7654321\""), std::string::npos)
      << game.output();
}

TEST(DeepLinkScriptTest, TheLinkVerbOpensALinkWhileTheGameRuns) {
  TempFolder folder;
  int code = -1;
  // The mode vrm should show as matchMode 2. The second link has another scheme and a different
  // room code, so taking it would change the next dump. There is no quit line, because the last
  // link, with its blank, ends the script with code 1.
  const std::string output = Play(folder.Path(),
                                  "until Canvas/DefaultTeamSelection active 15\n"
                                  "link quillburycricket://join?2468024?vrm\n"
                                  "wait 0.5\n"
                                  "dump ProcessDeepLinkMngr\n"
                                  "link https://elsewhere.example?1111111?cm\n"
                                  "wait 0.5\n"
                                  "dump ProcessDeepLinkMngr\n"
                                  "link two words\n",
                                  code);
  EXPECT_EQ(code, 1) << "a link with a blank ends the script\n" << output;
  EXPECT_NE(output.find("autoLink=true matchMode=2 matchID=\"2468024\""), std::string::npos) << output;
  const auto first = output.find("matchID=\"2468024\"");
  ASSERT_NE(first, std::string::npos) << output;
  // The search resumes one character past the first match, so it needs a second dump with the same
  // code. Had the other link replaced or cleared it, 2468024 would appear only once.
  EXPECT_NE(output.find("matchID=\"2468024\"", first + 1), std::string::npos)
      << "a stranger's link changes nothing\n"
      << output;
  EXPECT_NE(output.find("link: expected one link without blanks"), std::string::npos) << output;
}

TEST(DeepLinkScriptTest, AMalformedLaunchLinkIsIgnoredWithAWarning) {
  TempFolder folder;
  int code = -1;
  // The room code has five digits instead of seven. The game must still start and exit with 0,
  // with autoLink false and no trace of 12345 in matchID.
  const std::string output = Play(folder.Path(),
                                  "until Canvas/DefaultTeamSelection active 15\n"
                                  "dump ProcessDeepLinkMngr\n"
                                  "quit\n",
                                  code, "quillburycricket://join?12345?cm");
  EXPECT_EQ(code, 0) << output;
  EXPECT_NE(output.find("autoLink=false matchMode=0 matchID=\"1234567\""), std::string::npos) << output;
  EXPECT_NE(output.find("no seven-digit room code"), std::string::npos) << output;
}

}  // namespace
