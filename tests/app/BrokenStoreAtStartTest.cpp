// A start-up on a broken preference store stops with the reason before the migrations run, and
// leaves every file of the data folder as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/RunCricket.h"
#include "platform/FileBytes.h"
#include "platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Both runs of a case use this one script, so the broken store is the only thing that differs
// between them.
const std::string kSplash = std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/splash.script";

// Every file's bytes but the log's, which takes the reason.
std::map<std::string, std::string> Files(const fs::path& folder) {
  std::map<std::string, std::string> files;
  // The lock file is left out along with the log. Keys are bare file names in a sorted map, so two
  // snapshots compare equal whatever order the folder is listed in.
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename() != "cricket.log" && entry.path().filename() != "cricket.lock")
      files[entry.path().filename().string()] = testing_support::FileBytes(entry.path());
  return files;
}

TEST(BrokenStoreAtStart, ATruncatedDatabaseOrAMissingKeyEndsTheRunAndTouchesNothing) {
  struct Case {
    const char* what;
    void (*breakStore)(const fs::path& data);
    const char* reason;
  };
  const Case cases[] = {
      {"truncated database",
       [](const fs::path& data) {
         const std::string bytes = testing_support::FileBytes(data / "prefs.db");
         // The bytes are read in full before the file is rewritten: 8192 bytes would become the
         // first 4096, so the beginning of the database stays as it was.
         testing_support::WriteBytes(data / "prefs.db", bytes.substr(0, bytes.size() / 2));
       },
       "preferences: "},
      {"missing key file", [](const fs::path& data) { fs::remove(data / "secure.key"); }, "secure store: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempFolder temp;
    const fs::path data = temp.Path() / "data";
    int code = -1;
    // A first run on the empty folder creates the store to break, and must succeed for the second
    // run's failure to mean anything.
    testing_support::RunCricketIn(data, kSplash, code);
    ASSERT_EQ(code, 0);
    c.breakStore(data);
    // Taken after the damage, since the second run is compared with the broken state.
    const auto before = Files(data);

    const std::string out = testing_support::RunCricketIn(data, kSplash, code);
    EXPECT_NE(code, 0) << out;
    EXPECT_NE(out.find(std::string("cricket: cannot go on: ") + c.reason), std::string::npos) << out;
    EXPECT_EQ(out.find("MenuScene"), std::string::npos) << "the start-up went on:\n" << out;
    // Comparing whole maps also catches a file added by the run, such as a new secure.key in place
    // of the missing one.
    EXPECT_EQ(Files(data), before);
  }
}

}  // namespace
