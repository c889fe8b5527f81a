/*
 * Checks how the data folder is chosen and created, and what a change of folder does to the
 * preference store. The path and the open store are shared by the whole process, so a SetPath in
 * one place affects every later PlainPrefs call. Several tests therefore finish by moving on to an
 * "unused" folder.
 */
#include "platform/DataFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ScopedEnv.h"
#include "TempFolder.h"
#include "platform/Log.h"
#include "platform/PlainPrefs.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnv;
using testing_support::TempFolder;

struct ResolveCase {
  const char* name;
  bool cli;
  bool dataDirEnv;
  std::optional<std::string> xdg;  // relative to the temporary folder unless it starts with '!'
  fs::path expected;               // relative to the temporary folder
};

// GoogleTest finds this by its argument type and prints the case's name when a case fails, instead
// of the bytes of the struct.
void PrintTo(const ResolveCase& c, std::ostream* out) { *out << c.name; }

class DataFolderResolve : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(DataFolderResolve, FollowsThePrecedenceAndCreatesTheFolder) {
  const auto& c = GetParam();
  TempFolder temp;
  std::optional<std::string> xdg;
  // A leading '!' is cut off and the rest is passed on as it stands, which is how a relative path
  // gets into the variable. Other values become absolute paths below the temporary folder.
  if (c.xdg) xdg = c.xdg->starts_with('!') ? c.xdg->substr(1) : (temp.Path() / *c.xdg).string();
  // HOME is set in every case, so the last fallback also lands inside the temporary folder.
  ScopedEnv home("HOME", (temp.Path() / "home").string());
  ScopedEnv dataDir("CRICKET_DATA_DIR",
                    c.dataDirEnv ? std::optional<std::string>((temp.Path() / "env").string()) : std::nullopt);
  ScopedEnv xdgHome("XDG_DATA_HOME", xdg);
  std::optional<fs::path> cli;
  if (c.cli) cli = temp.Path() / "cli";

  const fs::path resolved = DataFolder::Resolve(cli);

  EXPECT_EQ(resolved, temp.Path() / c.expected);
  // Resolve does not just work out the folder, it also makes it the current one.
  EXPECT_EQ(DataFolder::Path(), resolved);
  EXPECT_TRUE(fs::is_directory(resolved));
}

// Going down the list, the sources drop out one after another. The command line and
// CRICKET_DATA_DIR name the folder itself, while the XDG and HOME forms get a "cricket" folder
// below them. A relative XDG_DATA_HOME counts as if it were not set.
INSTANTIATE_TEST_SUITE_P(
    Sources, DataFolderResolve,
    ::testing::Values(ResolveCase{"CommandLineFirst", true, true, "xdg", "cli"},
                      ResolveCase{"ThenEnvironment", false, true, "xdg", "env"},
                      ResolveCase{"ThenXdgDataHome", false, false, "xdg", "xdg/cricket"},
                      ResolveCase{"RelativeXdgIgnored", false, false, "!relative/xdg", "home/.local/share/cricket"},
                      ResolveCase{"ThenHome", false, false, std::nullopt, "home/.local/share/cricket"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataFolder, ChangingFolderSavesTheOpenStoreAndOpensTheNewOne) {
  TempFolder temp;
  DataFolder::SetPath(temp.Path() / "a");
  PlainPrefs::SetInt("level", 7);  // not saved explicitly

  // The change has to save the 7 into folder "a" before it opens the store of "b"; otherwise the
  // value would be lost when "a" is opened again below.
  DataFolder::SetPath(temp.Path() / "b");
  // Nothing held in memory for "a" may show through in "b".
  EXPECT_FALSE(PlainPrefs::HasKey("level"));
  PlainPrefs::SetInt("level", 2);

  DataFolder::SetPath(temp.Path() / "a");
  EXPECT_EQ(PlainPrefs::GetInt("level"), 7);
  DataFolder::SetPath(temp.Path() / "b");
  EXPECT_EQ(PlainPrefs::GetInt("level"), 2);
  DataFolder::SetPath(temp.Path() / "unused");
}

TEST(DataFolder, ANewFolderIsItsOwnersOnlyAndAnExistingOneKeepsItsMode) {
  TempFolder temp;
  // Neither "parent" nor "data" exists yet, so both are created. The trailing slash must not keep
  // the mode from being applied to "data".
  DataFolder::SetPath(temp.Path() / "parent/data/");
  // The mask leaves the nine permission bits and drops special ones such as set-group-ID, which a
  // new folder may inherit.
  EXPECT_EQ(fs::status(temp.Path() / "parent/data").permissions() & fs::perms::all, fs::perms::owner_all);

  fs::create_directories(temp.Path() / "shared");
  fs::permissions(temp.Path() / "shared", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  // Group access that was already granted stays: an existing folder is used without a change of
  // mode.
  DataFolder::SetPath(temp.Path() / "shared");
  EXPECT_EQ(fs::status(temp.Path() / "shared").permissions() & fs::perms::all,
            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  DataFolder::SetPath(temp.Path() / "unused");
}

TEST(DataFolder, APreferenceDatabaseLinkedOutOfTheFolderIsNotOpened) {
  TempFolder temp;
  DataFolder::SetPath(temp.Path() / "data");
  // The link points to a file that does not exist. Opening a database through it would create that
  // file, so its absence at the end shows that the link was not followed.
  fs::create_symlink(temp.Path() / "elsewhere.db", temp.Path() / "data/prefs.db");
  {
    LogCapture capture;
    PlainPrefs::SetInt("level", 3);
    EXPECT_FALSE(PlainPrefs::Save());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "refused \"prefs.db\""));
  }
  EXPECT_FALSE(fs::exists(temp.Path() / "elsewhere.db"));
  DataFolder::SetPath(temp.Path() / "unused");
}

}  // namespace
}  // namespace platform
