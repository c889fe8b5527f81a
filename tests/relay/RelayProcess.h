#pragma once
// The relay executable started on a free port for one test, and stopped (SIGTERM) when it goes,
// or killed with the test.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/TiedProcess.h"

namespace testing_support {

// The relay binary, started on a free port; stopped when this goes.
class RelayProcess {
 public:
  explicit RelayProcess(std::vector<std::string> args) {
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return;
    args.insert(args.begin(), CRICKET_RELAY_BINARY);
    pid_ = SpawnTied(args, out[1], -1);
    ::close(out[1]);
    address_ = ReadAddress(out[0]);
    ::close(out[0]);
  }
  ~RelayProcess() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  // "host:port" as the relay printed it, or empty when it did not start.
  const std::string& address() const { return address_; }
  pid_t pid() const { return pid_; }
  // False once the relay has exited (it is reaped then).
  bool Running() {
    if (pid_ <= 0) return false;
    if (::waitpid(pid_, nullptr, WNOHANG) == 0) return true;
    pid_ = -1;
    return false;
  }

 private:
  static std::string ReadAddress(int fd) {
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline && line.find('\n') == std::string::npos) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 100) <= 0) continue;
      char buffer[256];
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n <= 0) break;
      line.append(buffer, static_cast<std::size_t>(n));
    }
    const std::string prefix = "relay listening on ";
    const auto at = line.find(prefix);
    if (at == std::string::npos) return {};
    return line.substr(at + prefix.size(), line.find('\n') - at - prefix.size());
  }

  pid_t pid_ = -1;
  std::string address_;
};

}  // namespace testing_support
