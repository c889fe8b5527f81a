// Quitting the game from a script: the lines after `quit` do not run, the game leaves cleanly, and
// its start is in the analytics file of the data folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "app/RunCricket.h"
#include "platform/TempFolder.h"

TEST(QuitScript, TheGameLeavesAtQuitWithItsStartInTheAnalyticsFile) {
  testing_support::TempFolder folder;
  const auto data = folder.Path() / "data";
  const auto script = folder.Path() / "quit.script";
  std::ofstream(script) << "scene\nkey back\nquit\nscene\nfly away\n";
  int code = -1;
  const std::string out = testing_support::RunCricketIn(data, script.string(), code);
  EXPECT_EQ(code, 0) << out;
  EXPECT_EQ(out.find("Splash\n"), out.rfind("Splash\n")) << "nothing after quit runs:\n" << out;

  const auto file = data / "analytics.jsonl";
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  std::ifstream in(file);
  std::string line, extra;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_NE(line.find(R"("name":"StartGame","parameters":{})"), std::string::npos) << line;
  EXPECT_FALSE(std::getline(in, extra)) << extra;
}
