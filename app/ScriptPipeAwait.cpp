#include "ScriptPipeAwait.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "platform/Runtime.h"
#include "platform/net/NetService.h"

namespace {

// A second reading end of the pipe, polled only: the script's stream does the reading.
struct PipeEnd {
  explicit PipeEnd(const std::string& path) : fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
  ~PipeEnd() {
    if (fd >= 0) ::close(fd);
  }
  PipeEnd(const PipeEnd&) = delete;
  PipeEnd& operator=(const PipeEnd&) = delete;
  const int fd;
};

constexpr int kPollMs = 10;

}  // namespace

std::function<void()> PipeLineAwait(const std::string& path, std::istream& script, platform::Runtime& runtime) {
  std::error_code error;
  if (std::filesystem::status(path, error).type() != std::filesystem::file_type::fifo) return {};
  auto end = std::make_shared<PipeEnd>(path);
  if (end->fd < 0) return {};
  return [end, &script, &runtime] {
    // What the stream already holds is read at once; a line, the driver gone or an error ends the
    // wait, and the read that follows tells which.
    while (script.rdbuf()->in_avail() <= 0) {
      pollfd ready{end->fd, POLLIN, 0};
      if (::poll(&ready, 1, kPollMs) != 0) return;
      if (auto* network = runtime.FindSystem<platform::net::NetService>()) network->KeepConnections();
    }
  };
}
