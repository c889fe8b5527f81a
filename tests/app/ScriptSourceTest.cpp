// Where a script can come from: a regular file or a pipe, read a line at a time as lines arrive
// so a driver can feed the game and read its answers; never a device, and never an endless line.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "app/RunCricket.h"
#include "app/ScriptPipe.h"
#include "platform/TempFolder.h"

namespace {

using testing_support::RunCommand;

TEST(ScriptSource, ADeviceIsRefusedBeforeItIsRead) {
  testing_support::TempFolder data;
  for (const char* device : {"/dev/zero", "/dev/null"}) {
    int code = -1;
    // Bounded in time, so a game that did read the device would fail here rather than fill memory.
    const std::string out =
        RunCommand("timeout 10 " + testing_support::CricketCommand(data.Path(), device), code);
    EXPECT_NE(code, 0) << device << "\n" << out;
    EXPECT_NE(out.find(std::string("--script: the script ") + device + " is not a regular file or a pipe"),
              std::string::npos)
        << out;
  }
}

TEST(ScriptSource, AnEndlessLineFromAPipeEndsTheRunWithItsLineNumberAndIsNotEchoed) {
  testing_support::TempFolder data;
  int code = -1;
  const std::string out = RunCommand("(printf 'scene\\n'; head -c 1000000 /dev/zero) | " +
                                         testing_support::CricketCommand(data.Path(), "/dev/stdin"),
                                     code);
  EXPECT_EQ(code, 1) << out;
  EXPECT_NE(out.find("Splash\n"), std::string::npos) << out;
  EXPECT_NE(out.find("script line 2: longer than 4096 bytes"), std::string::npos) << out;
  EXPECT_LT(out.size(), 2000u) << "the line was echoed";
}

TEST(ScriptSource, APipeIsReadAsLinesArriveAndEachAnswerComesBeforeTheNextLine) {
  testing_support::TempFolder data;
  testing_support::ScriptPipe game(data.Path() / "data");
  ASSERT_TRUE(game.running()) << game.output();
  ASSERT_TRUE(game.Send("scene"));
  ASSERT_TRUE(game.WaitFor("Splash\n")) << game.output();
  ASSERT_TRUE(game.Send("until Canvas/DefaultTeamSelection active 5"));
  ASSERT_TRUE(game.Send("dump Canvas/DefaultTeamSelection/CountryPick/Heading"));
  ASSERT_TRUE(game.WaitFor("CHOOSE YOUR COUNTRY")) << game.output();
  ASSERT_TRUE(game.Send("quit"));
  EXPECT_EQ(game.Finish(), 0) << game.output();
}

// A driver whose game has ended (its script failed, or it quit) is told so by a failed send; the
// driver goes on, to stop the rest of what it started.
TEST(ScriptSource, ALineSentToAGameThatHasEndedFailsAndTheDriverGoesOn) {
  testing_support::TempFolder data;
  testing_support::ScriptPipe game(data.Path() / "data");
  ASSERT_TRUE(game.running()) << game.output();
  ASSERT_TRUE(game.Send("quit"));
  // Lines go into the pipe's buffer until the game is gone.
  for (const auto start = std::chrono::steady_clock::now();
       game.Send("scene") && std::chrono::steady_clock::now() - start < std::chrono::seconds(20);)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(game.Send("scene"));
}

}  // namespace
