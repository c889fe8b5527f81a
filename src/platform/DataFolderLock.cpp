#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace platform {
namespace {

// The holder's process number as it wrote it, or nothing readable.
std::string Holder(int fd) {
  std::array<char, 32> text{};
  const ssize_t got = ::pread(fd, text.data(), text.size() - 1, 0);
  if (got <= 0) return {};
  std::string pid(text.data(), static_cast<std::size_t>(got));
  return pid.find_first_not_of("0123456789") == std::string::npos ? pid : std::string();
}

// What a later game reads when it finds the folder taken; the lock holds without it.
bool WriteHolder(int fd) {
  const std::string pid = std::to_string(::getpid());
  return ::ftruncate(fd, 0) == 0 &&
         ::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size());
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  // Never through a link; not inherited by programs the game starts, which would keep it held.
  const int fd = ::open((folder / kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    problem_ = std::strerror(errno);
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    fd_ = fd;
    outcome_ = Outcome::Held;
    WriteHolder(fd);
    return;
  }
  const int error = errno;
  if (error == EWOULDBLOCK) {
    const std::string pid = Holder(fd);
    outcome_ = Outcome::InUse;
    problem_ = pid.empty() ? "in use" : "in use by process " + pid;
  } else {
    problem_ = std::strerror(error);
  }
  ::close(fd);
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
