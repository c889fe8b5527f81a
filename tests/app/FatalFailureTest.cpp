/*
 * Runs the game against data or asset folders spoiled beforehand and checks that it stops with a
 * stated reason. A case's prepare function spoils the temporary folder, returns the data folder
 * and may fill in extra options, so it has to run before the game is launched. The last test
 * reuses the damaged key to check what the failed run leaves on disk.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/RunCricket.h"
#include "platform/FileBytes.h"

namespace {

namespace fs = std::filesystem;
using testing_support::WriteBytes;

const std::string kScripts = std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/";
const std::string kSplashScript = kScripts + "splash.script";

// Each prepares a run inside the temporary folder: it gives the data folder and any extra options.
fs::path UnwritableDataFolder(const fs::path& temp, std::string&) {
  // The data folder's parent is a plain file, so creating the folder fails whatever rights the
  // user running the tests has.
  WriteBytes(temp / "file", "a file where a folder should be");
  return temp / "file" / "data";
}

fs::path DamagedKey(const fs::path& temp, std::string&) {
  fs::create_directories(temp / "data");
  WriteBytes(temp / "data" / "secure.key", "damaged\n");
  return temp / "data";
}

fs::path MissingTables(const fs::path& temp, std::string& options) {
  fs::create_directories(temp / "assets");
  // The assets folder exists but is empty, so the failure comes from the tables and not from a bad
  // path.
  options = "--assets '" + (temp / "assets").string() + "'";
  return temp / "data";
}

// The shipped assets with the cut-scenes' clips broken.
fs::path BrokenCutSceneClips(const fs::path& temp, std::string& options) {
  // The clips are broken in a copy, so the shipped assets stay whole for the other tests.
  fs::copy(CRICKET_ASSETS_DIR, temp / "assets", fs::copy_options::recursive);
  WriteBytes(temp / "assets" / "Animations" / "CutScenes.json", "{broken");
  options = "--assets '" + (temp / "assets").string() + "'";
  return temp / "data";
}

struct FatalCase {
  const char* name;
  fs::path (*prepare)(const fs::path& temp, std::string& options);
  const char* reason;
  // Cases that fail during start-up leave this default; the broken clips name lineup.script
  // instead.
  const char* script = "splash.script";
};

// GoogleTest finds this by argument lookup, so it must stay in FatalCase's namespace; without it a
// failing case is printed as raw bytes.
void PrintTo(const FatalCase& c, std::ostream* out) {
  *out << c.name;
}

class FatalFailure : public ::testing::TestWithParam<FatalCase> {};

// Each ends the run non-zero with its reason on standard error, on the release build too.
TEST_P(FatalFailure, EndsTheRunWithItsReason) {
  const FatalCase& c = GetParam();
  testing_support::TempFolder temp;
  std::string options;
  const fs::path data = c.prepare(temp.Path(), options);
  // Starts at the value that fails the check below, so only a real non-zero exit passes.
  int code = 0;
  const std::string out = testing_support::RunCricketIn(data, kScripts + c.script, code, options);
  EXPECT_NE(code, 0) << out;
  EXPECT_NE(out.find(std::string("cricket: cannot go on: ") + c.reason), std::string::npos) << out;
  EXPECT_EQ(out.find("script line"), std::string::npos) << "the run stops at the failure, not at a later step\n" << out;
}

// The case's name becomes the end of the test's name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, FatalFailure,
                         ::testing::Values(FatalCase{"UnwritableDataFolder", &UnwritableDataFolder,
                                                     "the data folder"},
                                           FatalCase{"DamagedKey", &DamagedKey, "secure store: "},
                                           FatalCase{"MissingTables", &MissingTables,
                                                     "table \"DataFiles/Cricket Data - Teams\" is missing"},
                                           FatalCase{"BrokenCutSceneClips", &BrokenCutSceneClips,
                                                     "no cut-scene clips at Animations/CutScenes",
                                                     "lineup.script"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FatalFailureLog, TheReasonIsAppendedToTheLogInTheDataFolder) {
  testing_support::TempFolder temp;
  std::string options;
  const fs::path data = DamagedKey(temp.Path(), options);
  // Written before the run, so a log that was truncated instead of appended to would lose this
  // line.
  WriteBytes(data / "cricket.log", "an earlier line\n");
  int code = 0;
  testing_support::RunCricketIn(data, kSplashScript, code);
  EXPECT_NE(code, 0);

  const std::string log = testing_support::FileBytes(data / "cricket.log");
  EXPECT_TRUE(log.starts_with("an earlier line\n")) << log;
  EXPECT_NE(log.find("[error] secure store: "), std::string::npos) << log;
  EXPECT_EQ(testing_support::FileBytes(data / "secure.key"), "damaged\n");
}

}  // namespace
