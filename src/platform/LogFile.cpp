#include "platform/LogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/UtcTime.h"

namespace platform {
namespace {

void WriteAll(int fd, const std::string& text) {
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // nowhere to report a failing log
    written += static_cast<size_t>(n);
  }
}

}  // namespace

int LogFile::Open(const std::filesystem::path& file, std::size_t& size) {
  // Non-blocking, so a pipe in the file's place is refused rather than waited on.
  const int fd =
      ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0) {
    Log::Error("log: cannot append to {}: {}", file.string(), std::strerror(errno));
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    Log::Error("log: {} is not a regular file", file.string());
    return -1;
  }
  size = static_cast<std::size_t>(info.st_size);
  return fd;
}

LogFile::LogFile(const std::filesystem::path& file) : file_(file) {
  fd_ = Open(file_, size_);
  attached_ = fd_ >= 0;
  if (attached_) Log::Attach(*this);
}

LogFile::~LogFile() {
  if (attached_) Log::Detach(*this);
  if (fd_ >= 0) ::close(fd_);
}

void LogFile::Record(LogLevel level, const std::string& text) {
  if (level == LogLevel::Message || fd_ < 0) return;
  const std::string line = UtcTime::Now("%Y-%m-%dT%H:%M:%SZ") +
                           (level == LogLevel::Warning ? " [warning] " : " [error] ") + text + "\n";
  if (size_ > 0 && size_ + line.size() > kMaxBytes) Rotate();
  if (fd_ < 0) return;
  WriteAll(fd_, line);
  size_ += line.size();
}

// Runs while the log hands a line to its sinks, so it stays attached; with no file open meanwhile,
// its own complaints reach only the other sinks.
void LogFile::Rotate() {
  ::close(fd_);
  fd_ = -1;
  std::filesystem::path old = file_;
  old += ".1";
  if (::rename(file_.c_str(), old.c_str()) != 0)
    Log::Error("log: cannot set {} aside: {}", file_.string(), std::strerror(errno));
  fd_ = Open(file_, size_);
}

}  // namespace platform
