#include "platform/LogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace platform {
namespace {

std::string UtcNow() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  char text[32] = "";
  if (::gmtime_r(&now, &parts) != nullptr) std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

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

LogFile::LogFile(const std::filesystem::path& file) {
  // Non-blocking, so a pipe in the file's place is refused rather than waited on.
  const int fd =
      ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0) {
    Log::Error("log: cannot append to {}: {}", file.string(), std::strerror(errno));
    return;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    Log::Error("log: {} is not a regular file", file.string());
    return;
  }
  fd_ = fd;
  Log::Attach(*this);
}

LogFile::~LogFile() {
  if (fd_ < 0) return;
  Log::Detach(*this);
  ::close(fd_);
}

void LogFile::Record(LogLevel level, const std::string& text) {
  if (level == LogLevel::Message) return;
  WriteAll(fd_, UtcNow() + (level == LogLevel::Warning ? " [warning] " : " [error] ") + text + "\n");
}

}  // namespace platform
