// A start on a disk with no room left says so, keeps the preferences file as it was, and the game
// starts again once there is room.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/RunCricket.h"
#include "platform/TempFolder.h"

namespace {

using testing_support::RunCommand;
using testing_support::TempFolder;

const std::string kSplash = std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/splash.script";

TEST(DiskFull, AStartPastTheFileSizeLimitSaysSoAndNotThatTheDatabaseIsDamaged) {
  TempFolder data;
  int code = -1;
  // No file may grow at all; with the limit's signal ignored a write fails as on a full disk.
  const std::string out =
      RunCommand("ulimit -f 0; trap '' XFSZ; " + testing_support::CricketCommand(data.Path(), kSplash), code);
  EXPECT_EQ(code, 1) << out;
  EXPECT_NE(out.find("cricket: cannot go on: preferences: " + (data.Path() / "prefs.db").string() +
                     " cannot be opened: the file size limit is reached (File too large); the file is kept"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("not a database"), std::string::npos) << out;
}

// A real full disk: a small memory file system, mounted in a namespace of the test's own where
// the system lets an ordinary user make one.
TEST(DiskFull, AStartOnAFullDiskSaysTheDiskIsFullAndLeavesThePreferencesIntact) {
  int code = -1;
  RunCommand("unshare -rm sh -c 'mount -t tmpfs -o size=64k tmpfs /tmp' 2>&1", code);
  if (code != 0) GTEST_SKIP() << "no mount namespace can be made here";
  TempFolder temp;
  const std::string disk = (temp.Path() / "disk").string(), data = disk + "/data";
  const std::string game = testing_support::CricketCommand(data, kSplash);
  const std::string script = (temp.Path() / "full.sh").string();
  std::ofstream(script) << "mkdir -p " << disk << " && mount -t tmpfs -o size=1m tmpfs " << disk
                        << " || exit 90\n"
                        << game << " > /dev/null || exit 91\n"
                        << "cp " << data << "/prefs.db " << disk << "/before.db\n"
                        << "cat /dev/zero > " << disk << "/fill 2> /dev/null\n"
                        << game << "; echo \"exit $?\"\n"
                        << "cmp " << data << "/prefs.db " << disk << "/before.db && echo intact\n"
                        << "rm " << disk << "/fill\n"
                        << "CRICKET_LOG=warning " << game << " > /dev/null && echo \"room again\"\n";
  const std::string out = RunCommand("unshare -rm sh " + script + " 2>&1", code);
  ASSERT_EQ(code, 0) << out;
  EXPECT_NE(
      out.find("prefs.db cannot be opened: the disk is full (No space left on device); the file is kept"),
      std::string::npos)
      << out;
  // In that order; a debug build's own lines may stand between them.
  const auto exited = out.find("exit 1\n"), intact = out.find("\nintact\n"), room = out.find("\nroom again\n");
  EXPECT_NE(room, std::string::npos) << out;
  EXPECT_LT(exited, intact) << out;
  EXPECT_LT(intact, room) << out;
}

}  // namespace
