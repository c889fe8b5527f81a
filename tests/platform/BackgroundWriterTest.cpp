/*
 * Checks the order that a BackgroundWriter keeps between texts handed over to it and reads,
 * deletions, direct writes and waits for the same file. The fixture points DataFolder at a fresh
 * folder, so a name given to PersistentFiles and a full path given to the writer mean the same
 * file. Several tests first hand over one very large text to keep the writer busy, which leaves
 * later texts waiting while the test acts on them.
 */
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <string>
#include <string_view>

#include "FileBytes.h"
#include "TempFolder.h"
#include "platform/BackgroundWriter.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/PersistentFiles.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing_support::FileBytes;
using testing_support::TempFolder;

// Large enough that its flush to disk takes far longer than handing over a few hundred texts.
const std::string kLargeText(std::size_t{16} << 20, 'x');

// How many temporary files of a name were renamed since the watch began (each is a whole write).
class RenameWatch {
 public:
  // Non-blocking, so that Into() returns once the pending events are read. The folder must exist
  // by now, and the watch must be made before the first write that is to be counted.
  explicit RenameWatch(const fs::path& folder) : fd_(inotify_init1(IN_NONBLOCK)) {
    inotify_add_watch(fd_, folder.c_str(), IN_MOVED_FROM);
  }
  ~RenameWatch() { ::close(fd_); }
  // Adds to a running count and uses up the events it reads, including those for other names. One
  // watch can therefore follow a single name.
  int Into(const std::string& name) {
    // The kernel writes inotify_event records into this buffer and they are read in place, hence
    // the alignment.
    alignas(inotify_event) char buffer[8192];
    for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;)
      for (char* at = buffer; at < buffer + n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        // IN_MOVED_FROM gives the name before the rename, so ".save.json." followed by a suffix
        // counts as one write of save.json. An event with len 0 carries no name to look at.
        if (event->len && std::string_view(event->name).starts_with("." + name + ".")) ++renames_;
        // Records vary in length: the name follows the fixed part and len includes its padding.
        at += sizeof(inotify_event) + event->len;
      }
    return renames_;
  }

 private:
  int fd_;
  int renames_ = 0;
};

class BackgroundWriterTest : public ::testing::Test {
 protected:
  // Setting the path also creates the folder, which RenameWatch and the writer's temporary files
  // need.
  void SetUp() override { DataFolder::SetPath(Folder()); }
  fs::path Folder() const { return temp_.Path() / "data"; }
  fs::path File(const std::string& name) const { return Folder() / name; }
  TempFolder temp_;
};

TEST_F(BackgroundWriterTest, AWriteReachesTheDiskBeforeAReadOfTheFile) {
  BackgroundWriter writer;
  ASSERT_EQ(BackgroundWriter::Current(), &writer);
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(PersistentFiles::WriteAllTextInBackground("save.json", "save " + std::to_string(i)));
    // Reads straight after handing over, so a read that did not wait for the pending text would
    // see the save of the round before.
    EXPECT_EQ(PersistentFiles::ReadAllText("save.json"), "save " + std::to_string(i));
  }
  EXPECT_TRUE(PersistentFiles::FinishWriting("save.json"));
}

TEST_F(BackgroundWriterTest, ANewerTextReplacesOneStillWaiting) {
  BackgroundWriter writer;
  RenameWatch watch(Folder());
  writer.Write(File("large.bin"), kLargeText);
  // All 200 texts arrive while the large file is being written, so each takes the place of the one
  // before and "save 199" is what remains.
  for (int i = 0; i < 200; ++i) writer.Write(File("save.json"), "save " + std::to_string(i));
  EXPECT_TRUE(writer.Wait(File("save.json")));
  EXPECT_EQ(FileBytes(File("save.json")), "save 199");
  EXPECT_EQ(watch.Into("save.json"), 1) << "the older texts were never written";
}

TEST_F(BackgroundWriterTest, ADeletedFileNeverComesBack) {
  PersistentFiles::WriteAllText("save.json", "the old save");
  {
    // The inner scope ends the writer before the files are checked. A write still queued would
    // have been carried out by then and would show.
    BackgroundWriter writer;
    writer.Write(File("large.bin"), kLargeText);
    ASSERT_TRUE(PersistentFiles::WriteAllTextInBackground("save.json", "waiting"));
    // Two things have to go here: the old file on disk and the newer text still queued behind the
    // large one.
    EXPECT_TRUE(PersistentFiles::Delete("save.json"));
    ASSERT_TRUE(writer.Wait(File("large.bin")));
    // With nothing before it, it may be being written when the delete comes.
    ASSERT_TRUE(PersistentFiles::WriteAllTextInBackground("other.json", "at once"));
    PersistentFiles::Delete("other.json");
  }
  EXPECT_FALSE(fs::exists(File("save.json")));
  EXPECT_FALSE(fs::exists(File("other.json")));
}

TEST_F(BackgroundWriterTest, ADeletionHandedOverComesAfterTheWriteBeforeIt) {
  PersistentFiles::WriteAllText("save.json", "the old save");
  BackgroundWriter writer;
  writer.Write(File("large.bin"), kLargeText);
  ASSERT_TRUE(PersistentFiles::WriteAllTextInBackground("save.json", "waiting"));
  // Queued behind the large write and the waiting text, yet Exists must already answer as if the
  // deletion had happened.
  PersistentFiles::DeleteInBackground("save.json");
  EXPECT_FALSE(PersistentFiles::Exists("save.json"));
  ASSERT_TRUE(PersistentFiles::WriteAllTextInBackground("other.json", "at once"));
  PersistentFiles::DeleteInBackground("other.json");
  // A deletion that went well counts as a finished write, so the result is true.
  EXPECT_TRUE(PersistentFiles::FinishWriting("other.json"));
  EXPECT_FALSE(fs::exists(File("other.json")));
}

TEST_F(BackgroundWriterTest, TheSealIsAppliedBeforeTheWrite) {
  BackgroundWriter writer;
  // The function changes the text in place before it is written, so "text" reaches the disk as
  // "text sealed".
  ASSERT_TRUE(PersistentFiles::WriteAllTextInBackground("save.json", "text", [](std::string& t) { t += " sealed"; }));
  EXPECT_EQ(PersistentFiles::ReadAllText("save.json"), "text sealed");
}

TEST_F(BackgroundWriterTest, AWriteNowOvertakesOneWaiting) {
  BackgroundWriter writer;
  writer.Write(File("large.bin"), kLargeText);
  ASSERT_TRUE(PersistentFiles::WriteAllTextInBackground("save.json", "older"));
  ASSERT_TRUE(PersistentFiles::WriteAllText("save.json", "newer"));
  // The older text was queued behind the large one. By the end of the large write it must not have
  // replaced the newer text.
  EXPECT_TRUE(writer.Wait(File("large.bin")));
  EXPECT_EQ(FileBytes(File("save.json")), "newer");
}

TEST_F(BackgroundWriterTest, AFailedWriteIsLoggedOnTheMainThreadAndReported) {
  LogCapture log;
  BackgroundWriter writer;
  // The writer does not create the "missing" folder, so its temporary file cannot be made there.
  const fs::path nowhere = Folder() / "missing" / "save.json";
  writer.Write(nowhere, "lost");
  EXPECT_FALSE(writer.Wait(nowhere));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot create a temporary file for \"save.json\""));
  EXPECT_TRUE(writer.Wait(File("save.json"))) << "no write of another file was asked";
  // A failure belongs to its own file and does not stop the writer from taking further work.
  ASSERT_TRUE(PersistentFiles::WriteAllTextInBackground("save.json", "kept"));
  EXPECT_TRUE(PersistentFiles::FinishWriting("save.json"));
}

TEST_F(BackgroundWriterTest, EndingTheWriterFinishesEveryWriteHandedOver) {
  {
    BackgroundWriter writer;
    // Nothing waits for these five writes; the destructor at the end of the scope has to finish
    // them.
    for (int i = 0; i < 5; ++i) writer.Write(File("file" + std::to_string(i)), std::to_string(i));
  }
  EXPECT_EQ(BackgroundWriter::Current(), nullptr);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(FileBytes(File("file" + std::to_string(i))), std::to_string(i));
}

}  // namespace
}  // namespace platform
