#include "platform/AnalyticsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/Json.h"
#include "platform/Log.h"

namespace platform {

AnalyticsFile::~AnalyticsFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::string AnalyticsFile::Line(const AnalyticsEvent& event) {
  Json::Value parameters = Json::Value::object();
  for (const auto& [key, value] : event.parameters) parameters[key] = value;
  return Json::Dump({{"time", event.time}, {"name", event.name}, {"parameters", std::move(parameters)}});
}

AnalyticsResult AnalyticsFile::Write(const AnalyticsEvent& event) {
  if (fd_ < 0 && !Open()) return AnalyticsResult::NotWritten;
  // After a line cut short, the next begins on a line of its own.
  const std::string line = (lineCut_ ? "\n" : "") + Line(event) + "\n";
  std::size_t written = 0;
  while (written < line.size()) {
    const ssize_t n = ::write(fd_, line.data() + written, line.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      Failed(std::strerror(n < 0 ? errno : ENOSPC));
      lineCut_ = lineCut_ || written > 0;
      ::close(fd_);
      fd_ = -1;
      return AnalyticsResult::NotWritten;
    }
    written += static_cast<std::size_t>(n);
  }
  lineCut_ = false;
  return AnalyticsResult::Ok;
}

bool AnalyticsFile::Open() {
  // Non-blocking, so a pipe in the file's place is refused rather than waited on.
  fd_ = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd_ < 0) {
    Failed(std::strerror(errno));
    return false;
  }
  struct stat info {};
  if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    Failed("not a regular file");
    return false;
  }
  // A file left readable by others is made the owner's again.
  if ((info.st_mode & 0077) != 0) ::fchmod(fd_, 0600);
  return true;
}

void AnalyticsFile::Failed(const std::string& reason) {
  if (failureLogged_) return;
  failureLogged_ = true;
  Log::Warning("analytics: cannot append to {}: {}; events go unrecorded", file_.string(), reason);
}

}  // namespace platform
