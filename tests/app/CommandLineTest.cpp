/*
 * Runs the real executable with good and bad option values and reads its exit code and merged
 * output. Each range test first goes through refused values, expecting a failing exit and a
 * message that names the option, then proves that a value on the edge of the range is accepted.
 * The runs share one short script, so an accepted option ends in a normal exit. The last test
 * builds its own command, because it has to leave out --headless.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/RunCricket.h"
#include "platform/TempFolder.h"

namespace {

const std::string kSplash = std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/splash.script";

}  // namespace

TEST(CommandLine, ASeedIsAWholeNumberThatFitsAndIsNeverWrapped) {
  // 18446744073709551616 is 2^64, one more than 64 bits hold; wrapped, it would pass as seed 0,
  // and -1 would pass as the largest seed.
  for (const char* seed : {"-1", "18446744073709551616", "99999999999999999999", "0x10", "1.5", "''"}) {
    int code = -1;
    const std::string out = testing_support::RunCricket(kSplash, code, std::string("--seed ") + seed);
    EXPECT_NE(code, 0) << seed << "\n" << out;
    EXPECT_NE(out.find("--seed: must be a whole number from 0 to 18446744073709551615"), std::string::npos)
        << seed << "\n" << out;
  }
  int code = -1;
  const std::string out = testing_support::RunCricket(kSplash, code, "--seed 18446744073709551615");
  EXPECT_EQ(code, 0) << out;
}

TEST(CommandLine, TheScriptMustBeAFile) {
  testing_support::TempFolder folder;
  // The first path exists but is a folder, and the second is empty, so a check for mere existence
  // would not be enough.
  for (const std::string& script : {folder.Path().string(), std::string()}) {
    int code = -1;
    const std::string out = testing_support::RunCricket(script, code);
    EXPECT_NE(code, 0) << '"' << script << "\"\n" << out;
    EXPECT_NE(out.find("--script: "), std::string::npos) << out;
  }
}

TEST(CommandLine, AWindowSizeIsTwoWholeNumbersOfPixelsInRange) {
  // 63 and 16385 each lie one pixel outside the range while the other side is valid, so both sides
  // must be checked. The capital X shows that the separator is case-sensitive.
  for (const char* size : {"800", "800x", "x600", "800x600x2", "63x600", "800x16385", "-800x600", "800X600"}) {
    int code = -1;
    const std::string out = testing_support::RunCricket(kSplash, code, std::string("--window-size ") + size);
    EXPECT_NE(code, 0) << size << "\n" << out;
    EXPECT_NE(out.find("--window-size: must be WIDTHxHEIGHT from 64 to 16384"), std::string::npos) << size << "\n" << out;
  }
  int code = -1;
  // The smallest width and the largest height together show that both limits are inclusive.
  const std::string out = testing_support::RunCricket(kSplash, code, "--window-size 64x16384");
  EXPECT_EQ(code, 0) << out;
}

TEST(CommandLine, AConnectTimeOutIsSecondsInRange) {
  for (const char* seconds : {"0", "0.05", "120.5", "-1", "soon", "''"}) {
    int code = -1;
    const std::string out = testing_support::RunCricket(kSplash, code, std::string("--connect-timeout ") + seconds);
    EXPECT_NE(code, 0) << seconds << "\n" << out;
    EXPECT_NE(out.find("--connect-timeout: "), std::string::npos) << seconds << "\n" << out;
  }
  int code = -1;
  // 0.1 is accepted where 0.05 was refused, which pins the lower limit between them.
  const std::string out = testing_support::RunCricket(kSplash, code, "--connect-timeout 0.1");
  EXPECT_EQ(code, 0) << out;
}

// Without --headless and with no display to open a window on, the game says so and goes on.
TEST(CommandLine, WithoutADisplayTheGameSaysItRunsHeadless) {
  testing_support::TempFolder data;
  int code = -1;
  // Both display variables are removed for this one process, so the result is the same on a
  // desktop and on a build machine.
  const std::string out = testing_support::RunCommand(
      "env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(CRICKET_BINARY) + " --data-dir '" +
          data.Path().string() + "' --script '" + kSplash + "' 2>&1",
      code);
  EXPECT_EQ(code, 0) << out;
  EXPECT_NE(out.find("cricket: no window (no display"), std::string::npos) << out;
  EXPECT_NE(out.find("running headless"), std::string::npos) << out;
}
