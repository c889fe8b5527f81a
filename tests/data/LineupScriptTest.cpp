/*
 * Runs the game executable headless on a lineup script through a shell pipe, then searches its
 * combined standard output and error text for the screen name, the match title and both team
 * names. The exit code must be zero before the text is examined.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/TempFolder.h"

namespace {

std::string RunCricket(const std::string& scriptPath, int& exitCode) {
  testing_support::TempFolder data;
  const std::string command = std::string(CRICKET_BINARY) + " --headless --data-dir '" + data.Path().string() +
                              "' --script '" + scriptPath + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  if (!pipe) return output;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
  // pclose waits for the child, so the data folder object outlives the run. If popen fails, the
  // early return leaves the caller's -1 in place and the test stops at its exit code check.
  exitCode = WEXITSTATUS(pclose(pipe));
  return output;
}

}  // namespace

TEST(LineupScript, TheExecutableSetsUpAMatchAndDumpsItsLineup) {
  int code = -1;
  const std::string out = RunCricket(std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/lineup.script", code);
  ASSERT_EQ(code, 0) << out;
  for (const char* expected : {"LineupScreen", "text=\"T20 MATCH\"", "MyName  text=\"India\"",
                               "EnemyName  text=\"New Zealand\"", "(C)"})
    EXPECT_NE(out.find(expected), std::string::npos) << expected << "\n" << out;
}
