/*
 * Checks how files and art are found under one asset root, and how paths leading out of it are
 * refused. The fixture builds a small asset tree in a temporary folder and points Resources at it.
 * Names are given without extension: LoadText tries several, LoadPicture looks for a .png under
 * Pictures, and Art reports whether an item is listed in ArtIndex.txt or has a picture. Missing
 * files and refused paths both give nothing but differ in the log, where a refusal is a warning.
 * The root is shared state, so SetUp sets it again for each fixture test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DebugLog.h"
#include "FileBytes.h"
#include "TempFolder.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;
using testing_support::WriteBytes;

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Root() / "DataFiles");
    // Teams exists as .csv and .txt, Notes as .txt and .json, each with its own content, so the
    // text read back shows which extension was tried first.
    WriteBytes(Root() / "DataFiles/Cricket Data - Teams.csv", "csv");
    WriteBytes(Root() / "DataFiles/Cricket Data - Teams.txt", "txt");
    WriteBytes(Root() / "Notes.txt", "notes");
    WriteBytes(Root() / "Notes.json", "json");
    WriteBytes(Root() / "FieldGen.json", "{}");
    WriteBytes(Root() / "DataFiles/BowlerOptions.plist", "<plist/>");
    WriteBytes(Root() / "Plain", "no extension");
    // This file lies beside the root, not in it. A path that escaped would find something real, so
    // a refusal cannot be confused with a file that is simply absent.
    WriteBytes(temp_.Path() / "secret.txt", "secret");
    Resources::SetRoot(Root());
  }
  fs::path Root() const { return temp_.Path() / "assets"; }
  TempFolder temp_;
};

TEST_F(ResourcesTest, LoadsByPathTryingExtensionsInOrder) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"DataFiles/Cricket Data - Teams", "csv"},
      {"Notes", "notes"},
      {"FieldGen", "{}"},
      {"DataFiles/BowlerOptions", "<plist/>"},
      {"./Notes", "notes"},
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(Resources::LoadText(path), expected) << path;
}

TEST_F(ResourcesTest, MissingResourceGivesNothingWithOneMessage) {
  // Plain exists but has no extension, and DataFiles is a folder, so neither counts as a resource.
  // Absence is an ordinary result: at most one line, at Message level.
  for (const char* path : {"DataFiles/Absent", "Plain", "DataFiles"}) {
    LogCapture capture;
    EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
    EXPECT_TRUE(testing_support::DebugLogged(capture, path)) << path;
    EXPECT_LE(capture.Lines().size(), 1u) << path;
    for (const auto& line : capture.Lines()) EXPECT_EQ(line.level, LogLevel::Message) << line.text;
  }
}

TEST_F(ResourcesTest, PathsOutsideTheRootAreRefused) {
  const std::string absolute = (temp_.Path() / "secret").string();
  // DataFiles/../../secret starts inside the root and still climbs out of it. The last path needs
  // its explicit length of 15, because a string made from the bare literal would end at the NUL
  // and be just x.
  for (const std::string& path : {absolute, std::string("../secret"), std::string("DataFiles/../../secret"),
                                  std::string(".."), std::string(""), std::string("x\0/../../secret", 15)}) {
    LogCapture capture;
    EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "refused")) << path;
  }
}

TEST_F(ResourcesTest, LinksOutOfTheRootAreRefusedAndReadAsMissing) {
  const fs::path elsewhere = temp_.Path() / "elsewhere";
  fs::create_directories(elsewhere);
  WriteBytes(elsewhere / "Table.csv", "outside");
  fs::create_symlink(temp_.Path() / "secret.txt", Root() / "Secret.txt");
  // A relative target is resolved from the link's own folder, so this one leads from
  // assets/DataFiles up to the temporary folder.
  fs::create_symlink("../../secret.txt", Root() / "DataFiles/Relative.txt");
  fs::create_symlink(elsewhere, Root() / "Linked");
  // As text these names stay inside the root, so the check has to resolve links, including a
  // linked folder in the middle of a path.
  for (const char* path : {"Secret", "DataFiles/Relative", "Linked/Table"}) {
    LogCapture capture;
    EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "refused")) << path;
  }

  // The index itself can be a link. The file it leads to contains the line secret, so following it
  // would make art of that name exist.
  fs::create_symlink(temp_.Path() / "secret.txt", Root() / "ArtIndex.txt");
  LogCapture capture;
  EXPECT_FALSE(Resources::Art("secret").exists);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "refused"));
}

TEST_F(ResourcesTest, LinksWithinTheRootAndALinkedRootAreFollowed) {
  fs::create_symlink("Notes.txt", Root() / "Alias.txt");
  fs::create_symlink(Root() / "DataFiles", Root() / "Tables");
  const fs::path linkedRoot = temp_.Path() / "linked-assets";
  // When the root is itself reached through a link, the root and the file must be compared in the
  // same resolved form, or files inside would seem to lie outside.
  fs::create_symlink(Root(), linkedRoot);
  Resources::SetRoot(linkedRoot);
  EXPECT_EQ(Resources::LoadText("Alias"), "notes");
  EXPECT_EQ(Resources::LoadText("Tables/BowlerOptions"), "<plist/>");
}

TEST_F(ResourcesTest, ArtExistsOnlyWhenListedInTheIndex) {
  // SetUp has already set the root by now, so the index must not be read before the first Art
  // call.
  WriteBytes(Root() / "ArtIndex.txt",
             "# Sprites\n"
             "Sprites/Flags/India\n"
             "\n"
             "  Sounds/Crowd Cheer  \r\n"
             "#Sprites/Flags/Commented\n");
  // Index lines are trimmed, carriage return included, but the name asked for is not: India with a
  // trailing space is no match. Names must match whole, so listing Sprites/Flags/India does not
  // make Sprites/Flags exist.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"Sprites/Flags/India", true},   {"Sounds/Crowd Cheer", true}, {"Sprites/Flags/Commented", false},
      {"# Sprites", false},            {"Sprites/Flags", false},     {"", false},
      {"Sprites/Flags/India ", false},
  };
  for (const auto& [path, exists] : cases) {
    ArtHandle art = Resources::Art(path);
    EXPECT_EQ(art.path, path);
    EXPECT_EQ(art.exists, exists) << path;
  }
}

TEST_F(ResourcesTest, ASpriteIsPresentWhenItsPictureIsThere) {
  WriteBytes(Root() / "ArtIndex.txt", "Sounds/Crowd\n");
  fs::create_directories(Root() / "Pictures/Flags");
  WriteBytes(Root() / "Pictures/Flags/India.png", "png bytes");
  // A folder whose name ends in .png must not pass for a picture.
  fs::create_directories(Root() / "Pictures/Flags/Folder.png");
  EXPECT_TRUE(Resources::Art("Flags/India").exists);
  EXPECT_TRUE(Resources::Art("Sounds/Crowd").exists);
  EXPECT_FALSE(Resources::Art("Flags/Pakistan").exists);
  EXPECT_FALSE(Resources::Art("Flags/Folder").exists);
  EXPECT_EQ(Resources::LoadPicture("Flags/India"), "png bytes");
  EXPECT_EQ(Resources::LoadPicture("Flags/Pakistan"), std::nullopt);
  EXPECT_EQ(Resources::LoadPicture("Flags/Folder"), std::nullopt);
}

TEST_F(ResourcesTest, PicturesOutsideTheRootAreRefused) {
  // With an index that lists nothing, a picture file is the one way left for Art to report a
  // sprite.
  WriteBytes(Root() / "ArtIndex.txt", "");
  fs::create_directories(Root() / "Pictures");
  WriteBytes(temp_.Path() / "secret.png", "outside");
  fs::create_symlink(temp_.Path() / "secret.png", Root() / "Pictures/Linked.png");
  // The first name climbs from Pictures to the temporary folder, where secret.png really exists;
  // Linked sits inside Pictures but points to the same file.
  for (const char* sprite : {"../../secret", "/etc/passwd", "Linked", ""}) {
    LogCapture capture;
    EXPECT_EQ(Resources::LoadPicture(sprite), std::nullopt) << sprite;
    EXPECT_FALSE(Resources::Art(sprite).exists) << sprite;
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "refused")) << sprite;
  }
}

TEST_F(ResourcesTest, ArtIndexIsReadAgainForANewRoot) {
  WriteBytes(Root() / "ArtIndex.txt", "Sprites/One\n");
  // This lookup makes the old root's index be read, so the checks below show that SetRoot discards
  // what was remembered.
  EXPECT_TRUE(Resources::Art("Sprites/One").exists);

  const fs::path other = temp_.Path() / "other";
  fs::create_directories(other);
  WriteBytes(other / "ArtIndex.txt", "Sprites/Two\n");
  Resources::SetRoot(other);
  EXPECT_FALSE(Resources::Art("Sprites/One").exists);
  EXPECT_TRUE(Resources::Art("Sprites/Two").exists);
}

TEST_F(ResourcesTest, WithoutAnIndexAllArtIsMissing) {
  LogCapture capture;
  EXPECT_FALSE(Resources::Art("Sprites/Any").exists);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "ArtIndex.txt"));
}

// Runs without the fixture, whose SetUp would replace the default root. ResolveRoot both returns a
// root and puts it in force, as the calls to Root show. Without a path it falls back to the folder
// named by the macro.
TEST(ResourcesRoot, DefaultsToTheSourceAssetsAndTakesTheCommandLine) {
  EXPECT_EQ(Resources::ResolveRoot(std::nullopt), fs::path(CRICKET_ASSETS_DIR));
  EXPECT_TRUE(fs::is_regular_file(Resources::Root() / "ArtIndex.txt"));
  TempFolder temp;
  EXPECT_EQ(Resources::ResolveRoot(temp.Path()), temp.Path());
  EXPECT_EQ(Resources::Root(), temp.Path());
}

}  // namespace
}  // namespace platform
