/*
 * Checks what reaches the disk while a LogFile exists. The Log calls never name a file:
 * constructing a LogFile on a path starts the recording and the end of its scope stops it, which
 * is why the tests log inside an inner block and read the file back after it. LogCapture hears the
 * same messages in memory and serves where the file alone cannot show the result.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "TempFolder.h"
#include "platform/LogFile.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing_support::FileBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// Only a newline ends a line here, so a carriage return would stay visible inside its line. An
// empty file gives no lines.
std::vector<std::string> LinesOf(const fs::path& file) {
  std::vector<std::string> lines;
  std::istringstream in(FileBytes(file));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(LogFile, AppendsWarningsAndErrorsWhileItLives) {
  TempFolder temp;
  const fs::path file = temp.Path() / "cricket.log";
  {
    LogFile log(file);
    ASSERT_TRUE(log.opened());
    Log::Warning("first {}", 1);
    // Neither this message nor the warning logged between the two LogFiles may show up, which the
    // count of three lines proves.
    Log::Message("a debug line");
    Log::Error("second");
  }
  Log::Warning("after the file closed");
  {
    // Opening the same path again must append: "third" is expected after the two earlier lines,
    // not in place of them.
    LogFile again(file);
    Log::Error("third");
  }

  const auto lines = LinesOf(file);
  ASSERT_EQ(lines.size(), 3u) << FileBytes(file);
  const std::regex stamp(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ \[(warning|error)\] .*)");
  for (const auto& line : lines) EXPECT_TRUE(std::regex_match(line, stamp)) << line;
  EXPECT_TRUE(lines[0].ends_with(" [warning] first 1"));
  EXPECT_TRUE(lines[1].ends_with(" [error] second"));
  EXPECT_TRUE(lines[2].ends_with(" [error] third"));
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The mask strips the file type bits from the mode; 0600 lets only the owner read and write.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(LogFile, LoggedInputCannotForgeALine) {
  TempFolder temp;
  const fs::path file = temp.Path() / "cricket.log";
  {
    LogCapture capture;
    LogFile log(file);
    // Written raw, the newline would start a second line that looks like a genuine error entry.
    // Escaped as \x0a and \x0d, the control characters leave one line.
    Log::Warning("skipping \"{}\"", "key\n2020-01-01T00:00:00Z [error] forged\r");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "key\\x0a2020"));
  }
  const auto lines = LinesOf(file);
  ASSERT_EQ(lines.size(), 1u) << FileBytes(file);
  EXPECT_TRUE(lines[0].ends_with("skipping \"key\\x0a2020-01-01T00:00:00Z [error] forged\\x0d\""))
      << lines[0];
}

TEST(LogFile, KeepsOneOldFileOnceItReachesItsSize) {
  TempFolder temp;
  const fs::path file = temp.Path() / "cricket.log";
  const fs::path old = temp.Path() / "cricket.log.1";
  WriteBytes(old, "the oldest lines");
  const std::string line(1000, 'x');
  {
    LogFile log(file);
    // Three files' worth: the oldest is dropped, one old file stays.
    for (std::size_t written = 0; written < 3 * LogFile::kMaxBytes; written += line.size())
      Log::Warning("{}", line);
    Log::Error("the last line");
  }
  EXPECT_LE(fs::file_size(file), LogFile::kMaxBytes);
  EXPECT_LE(fs::file_size(old), LogFile::kMaxBytes);
  // A file may stop short by the one line that no longer fitted. With its stamp that line is
  // somewhat over 1000 bytes, which two lines of slack cover.
  EXPECT_GT(fs::file_size(old), LogFile::kMaxBytes - 2 * line.size()) << "the old file is a whole one";
  EXPECT_TRUE(LinesOf(file).back().ends_with("[error] the last line"));
  EXPECT_FALSE(fs::exists(temp.Path() / "cricket.log.2"));
}

TEST(LogFile, CutsALongLineAfterItsStart) {
  TempFolder temp;
  const fs::path file = temp.Path() / "cricket.log";
  {
    LogFile log(file);
    // 10 << 20 is 10,485,760 characters, of which fewer than 5000 may reach the file, closed by a
    // note on how many were left out.
    Log::Error("team \"{}\" unknown", std::string(10 << 20, 'A'));
  }
  const auto lines = LinesOf(file);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_LT(lines[0].size(), 5000u);
  EXPECT_TRUE(lines[0].ends_with("more bytes)")) << lines[0].substr(lines[0].size() - 40);
}

TEST(LogFile, RefusesWhatIsNotARegularFile) {
  TempFolder temp;
  const fs::path target = temp.Path() / "target";
  WriteBytes(target, "untouched");
  fs::create_directory(temp.Path() / "folder");
  fs::create_symlink(target, temp.Path() / "link");
  ASSERT_EQ(::mkfifo((temp.Path() / "pipe").c_str(), 0600), 0);
  // Opening a pipe for writing normally blocks until a reader comes, so that case would hang if
  // the file were simply opened. Following the link would write into target, which the last check
  // rules out.
  for (const char* name : {"folder", "link", "pipe", "missing/cricket.log"}) {
    SCOPED_TRACE(name);
    LogCapture capture;
    LogFile log(temp.Path() / name);
    EXPECT_FALSE(log.opened());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, name));
    Log::Warning("not for the file");
  }
  EXPECT_EQ(FileBytes(target), "untouched");
}

}  // namespace
}  // namespace platform
