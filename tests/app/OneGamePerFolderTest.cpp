// A data folder serves one game at a time: a second game on it refuses to start and says why,
// and a game killed outright leaves the folder free for the next.
#include <gtest/gtest.h>

#include <string>

#include "app/RunCricket.h"
#include "app/ScriptPipe.h"
#include "platform/TempFolder.h"

namespace {

const std::string kSplash = std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/splash.script";

TEST(OneGamePerFolder, ASecondGameRefusesTheFolderInUseAndAKilledGameLeavesItFree) {
  testing_support::TempFolder temp;
  const auto data = temp.Path() / "data";
  testing_support::ScriptPipe first(data);
  ASSERT_TRUE(first.running()) << first.output();
  ASSERT_TRUE(first.Send("scene"));
  ASSERT_TRUE(first.WaitFor("Splash")) << first.output();

  int code = -1;
  std::string out = testing_support::RunCricketIn(data, kSplash, code);
  EXPECT_EQ(code, 1) << out;
  EXPECT_NE(out.find("cricket: the data folder " + data.string() + " is in use by process " +
                     std::to_string(first.pid()) + " (another game)"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("Splash"), std::string::npos) << "the second game went on:\n" << out;

  first.Kill();
  out = testing_support::RunCricketIn(data, kSplash, code);
  EXPECT_EQ(code, 0) << out;
}

}  // namespace
