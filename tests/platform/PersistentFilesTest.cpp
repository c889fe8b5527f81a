/*
 * Checks that PersistentFiles writes, reads, replaces and deletes whole files by plain name inside
 * the data folder, and that neither a name nor a link can lead it outside. The fixture gives each
 * test its own data folder inside a temporary one, so files can be planted beside it and examined
 * afterwards. Tests plant and inspect files directly through the file system, apart from the calls
 * being tested. Captured log lines separate the outcomes: a missing file is silent, while a
 * refusal or a failed write logs an error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "TempFolder.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/PersistentFiles.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing_support::FileBytes;
using testing_support::TempFolder;

class PersistentFilesTest : public ::testing::Test {
 protected:
  // The data folder is one level below the temporary folder, which leaves room outside it for
  // targets that an escaping name or link would hit.
  void SetUp() override { DataFolder::SetPath(Folder()); }
  fs::path Folder() const { return temp_.Path() / "data"; }
  // Hidden names are listed too, so leftover temporary files show up. The order of a directory
  // iterator is unspecified, so a test expecting several names must sort them first.
  std::vector<std::string> Listing() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Folder())) names.push_back(entry.path().filename().string());
    return names;
  }
  // Each call fails with one error saying so, and touches nothing.
  static void ExpectEveryCallRefused(const std::string& name) {
    // The capture starts empty for each name, so the four calls below must produce exactly four
    // lines.
    LogCapture capture;
    EXPECT_FALSE(PersistentFiles::Exists(name));
    EXPECT_EQ(PersistentFiles::ReadAllText(name), std::nullopt);
    EXPECT_FALSE(PersistentFiles::WriteAllText(name, "overwritten"));
    EXPECT_FALSE(PersistentFiles::Delete(name));
    EXPECT_EQ(capture.Lines().size(), 4u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "refused"));
  }
  TempFolder temp_;
};

TEST_F(PersistentFilesTest, WritesReadsReplacesAndDeletes) {
  const std::string name = "QuickMatchMatchSaved.json";
  EXPECT_FALSE(PersistentFiles::Exists(name));
  EXPECT_EQ(PersistentFiles::ReadAllText(name), std::nullopt);

  ASSERT_TRUE(PersistentFiles::WriteAllText(name, "first"));
  EXPECT_TRUE(PersistentFiles::Exists(name));
  EXPECT_EQ(PersistentFiles::ReadAllText(name), "first");

  // The length is given because the text holds a null byte: 4 letters, a newline, the null and 4
  // letters make 10. Without it the string would end after 5 bytes.
  const std::string binary("line\n\0tail", 10);
  ASSERT_TRUE(PersistentFiles::WriteAllText(name, binary));
  EXPECT_EQ(PersistentFiles::ReadAllText(name), binary);
  ASSERT_TRUE(PersistentFiles::WriteAllText(name, ""));
  // An empty file reads as an empty string, which callers can tell from the nullopt of a missing
  // one.
  EXPECT_EQ(PersistentFiles::ReadAllText(name), "");
  EXPECT_EQ(Listing(), std::vector<std::string>{name});  // no temporary file left behind

  EXPECT_TRUE(PersistentFiles::Delete(name));
  EXPECT_FALSE(PersistentFiles::Exists(name));
  EXPECT_FALSE(PersistentFiles::Delete(name));
}

TEST_F(PersistentFilesTest, MissingFileIsNotAnError) {
  LogCapture capture;
  EXPECT_EQ(PersistentFiles::ReadAllText("absent.json"), std::nullopt);
  EXPECT_FALSE(PersistentFiles::Delete("absent.json"));
  // Absence is reported through the return values alone, unlike a refused name, which logs an
  // error for each call.
  EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(PersistentFilesTest, WriteInterruptedBeforeRenameKeepsTheOldFileWhole) {
  const std::string name = "save.json";
  // The old content is far longer than the new, so overwriting in place would show as a shortened
  // or mixed file.
  const std::string old(100000, 'o');
  ASSERT_TRUE(PersistentFiles::WriteAllText(name, old));

  LogCapture capture;
  bool reached = false;
  // The callback runs between writing the temporary file and renaming it; returning false abandons
  // the write there, standing in for an interruption.
  const bool written = PersistentFiles::WriteAllText(name, "new and shorter", [&] {
    reached = true;
    // At this point the new text is on disk beside the old file, which is untouched.
    EXPECT_EQ(FileBytes(Folder() / name), old);
    // The two entries are save.json and the temporary file; after the abandoned write the listing
    // must be back to save.json alone.
    EXPECT_EQ(Listing().size(), 2u);
    return false;
  });

  // Without this check a callback that was not called would skip the expectations inside it
  // unnoticed.
  EXPECT_TRUE(reached);
  EXPECT_FALSE(written);
  EXPECT_EQ(PersistentFiles::ReadAllText(name), old);
  EXPECT_EQ(Listing(), std::vector<std::string>{name});
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "save.json"));
}

TEST_F(PersistentFilesTest, RefusedNamesTouchNothing) {
  const fs::path outside = temp_.Path() / "escape";
  testing_support::WriteBytes(outside, "outside");
  // This file is what "x" followed by a null byte would reach if the name were cut at the null, as
  // C path functions do.
  testing_support::WriteBytes(Folder() / "x", "inside");
  // Covers empty and dot names, both kinds of slash, two dots in a row even inside a name, and
  // embedded null bytes, whose strings need explicit lengths. "../escape" would reach the file
  // planted beside the data folder.
  const std::vector<std::string> refused = {
      "", ".", "..", "../escape", "sub/file", "/etc/passwd", "a\\b", "..\\escape", "x..y", "..hidden",
      std::string("x\0y", 3), std::string("x\0", 2)};

  for (const auto& name : refused) {
    SCOPED_TRACE(::testing::PrintToString(name));
    EXPECT_FALSE(PersistentFiles::IsAllowedName(name));
    ExpectEveryCallRefused(name);
  }
  EXPECT_EQ(FileBytes(outside), "outside");
  EXPECT_EQ(FileBytes(Folder() / "x"), "inside");
  EXPECT_EQ(Listing(), std::vector<std::string>{"x"});
}

TEST_F(PersistentFilesTest, ALinkOutOfTheFolderReadsAsMissingAndIsNeverWrittenThrough) {
  const fs::path outside = temp_.Path() / "outside.json";
  testing_support::WriteBytes(outside, "outside");
  fs::create_symlink(outside, Folder() / "linked.json");
  // A relative target is resolved from the folder holding the link, so this one leads to the same
  // outside file as the absolute link above.
  fs::create_symlink("../outside.json", Folder() / "relative.json");
  // The target does not exist, so writing through this link would create a file outside the
  // folder; the last check of the test looks for it.
  fs::create_symlink(temp_.Path() / "absent.json", Folder() / "dangling.json");

  for (const char* name : {"linked.json", "relative.json", "dangling.json"}) {
    SCOPED_TRACE(name);
    ExpectEveryCallRefused(name);
    // The link itself must survive, since a refused Delete or write may neither remove nor replace
    // it.
    EXPECT_TRUE(fs::is_symlink(Folder() / name));
  }
  EXPECT_EQ(FileBytes(outside), "outside");
  EXPECT_FALSE(fs::exists(temp_.Path() / "absent.json"));
}

TEST_F(PersistentFilesTest, ALinkWithinTheFolderIsAnOrdinaryFile) {
  ASSERT_TRUE(PersistentFiles::WriteAllText("real.json", "inside"));
  // The relative target resolves inside the data folder, so following the link stays within bounds
  // and is allowed.
  fs::create_symlink("real.json", Folder() / "alias.json");
  EXPECT_TRUE(PersistentFiles::Exists("alias.json"));
  EXPECT_EQ(PersistentFiles::ReadAllText("alias.json"), "inside");
}

// A write's temporary file is named with a leading dot, the file's name, another dot and six
// characters, as in ".prefs.db.XyZ789". Clean-up must match that shape exactly, or it would delete
// files that belong to someone else.
TEST_F(PersistentFilesTest, TemporaryFilesOfWritesCutShortGoAtStartUp) {
  ASSERT_TRUE(PersistentFiles::WriteAllText("T20MatchSaved.json", "the save"));
  for (const char* name : {".T20MatchSaved.json.a1B2c3", ".prefs.db.XyZ789"})
    testing_support::WriteBytes(Folder() / name, "half");
  // Not made by a write: a hidden file, a longer or shorter tail, a folder, a link.
  for (const char* name :
       {".hidden", ".T20MatchSaved.json.a1B2c34", ".T20MatchSaved.json.a1B2c", "T20.json.a1B2c3"})
    testing_support::WriteBytes(Folder() / name, "kept");
  // This folder and the link below have names of the right shape, so they are spared for their
  // kind and not for their names.
  fs::create_directory(Folder() / ".folder.abcdef");
  fs::create_symlink(Folder() / "T20MatchSaved.json", Folder() / ".link.abcdef");

  LogCapture capture;
  EXPECT_EQ(PersistentFiles::RemoveStaleTemporaryFiles(), 2);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "removed 2 temporary files"));
  auto names = Listing();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".T20MatchSaved.json.a1B2c", ".T20MatchSaved.json.a1B2c34",
                                             ".folder.abcdef", ".hidden", ".link.abcdef", "T20.json.a1B2c3",
                                             "T20MatchSaved.json"}));
  // The spared link points at this save, so the check also shows that clean-up did not reach
  // through it.
  EXPECT_EQ(FileBytes(Folder() / "T20MatchSaved.json"), "the save");
}

TEST_F(PersistentFilesTest, OrdinaryNamesAreAllowed) {
  // Single dots, leading or inside, are fine; compare "..hidden" and "x..y", which are refused for
  // their doubled dots.
  for (const char* name : {"QuickMatchMatchSaved.json", "analytics.jsonl", ".hidden", "a.b.c", "with space"}) {
    EXPECT_TRUE(PersistentFiles::IsAllowedName(name)) << name;
  }
}

}  // namespace
}  // namespace platform
