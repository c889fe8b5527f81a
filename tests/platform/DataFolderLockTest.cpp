/*
 * Checks that a DataFolderLock gives a folder to one holder at a time, and that outcome() and
 * problem() tell a folder in use from one that cannot be locked.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "FileBytes.h"
#include "TempFolder.h"
#include "platform/DataFolderLock.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;
using Outcome = DataFolderLock::Outcome;

TEST(DataFolderLock, OneHolderAtATimeAndTheFolderIsFreeAgainOnceItLetsGo) {
  TempFolder folder, other;
  // Optional, so that the test can let go of the lock with reset() while the folder stays.
  std::optional<DataFolderLock> first;
  first.emplace(folder.Path());
  ASSERT_EQ(first->outcome(), Outcome::Held) << first->problem();
  EXPECT_EQ(fs::status(folder.Path() / DataFolderLock::kFileName).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);

  // The lock excludes a second holder even within one process, so the process named in the problem
  // is the test itself.
  const DataFolderLock second(folder.Path());
  EXPECT_EQ(second.outcome(), Outcome::InUse);
  EXPECT_EQ(second.problem(), "in use by process " + std::to_string(::getpid()));
  EXPECT_EQ(DataFolderLock(other.Path()).outcome(), Outcome::Held) << "another folder is another game's";

  first.reset();
  EXPECT_EQ(DataFolderLock(folder.Path()).outcome(), Outcome::Held);
}

TEST(DataFolderLock, ALinkOrAMissingFolderIsAFailureNotAHold) {
  TempFolder folder;
  const fs::path target = folder.Path() / "elsewhere";
  std::ofstream(target) << "kept";
  // A link stands where the lock file belongs. Following it would open, and perhaps change, a file
  // outside the lock's control, so the target's text is checked afterwards.
  fs::create_symlink(target, folder.Path() / DataFolderLock::kFileName);
  const DataFolderLock linked(folder.Path());
  EXPECT_EQ(linked.outcome(), Outcome::Failed);
  EXPECT_FALSE(linked.problem().empty());
  EXPECT_EQ(testing_support::FileBytes(target), "kept");

  const DataFolderLock missing(folder.Path() / "no" / "such");
  EXPECT_EQ(missing.outcome(), Outcome::Failed);
  EXPECT_EQ(missing.problem(), "No such file or directory");
}

}  // namespace
}  // namespace platform
