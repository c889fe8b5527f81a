// Frames of the menu at rest, headless, as the game runs them: the link socket listening and the
// network client on its way to a relay that never answers. A system call each frame costs more
// than the rest of such a frame, so this shows whatever looks at a socket every frame.
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "BenchFolder.h"
#include "GameScenes.h"
#include "menus/MenuScene.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/DeepLinks.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/net/NetService.h"

namespace {

// A port of the loopback address that takes datagrams and never answers them.
class SilentPort {
 public:
  SilentPort() : fd_(::socket(AF_INET, SOCK_DGRAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) == 0)
      port_ = ntohs(address.sin_port);
  }
  ~SilentPort() { ::close(fd_); }
  SilentPort(const SilentPort&) = delete;
  SilentPort& operator=(const SilentPort&) = delete;
  int port() const { return port_; }

 private:
  int fd_;
  int port_ = 0;
};

void BM_MenuFrameAtRest(benchmark::State& state) {
  const BenchFolder folder;
  const SilentPort relay;
  platform::Resources::SetRoot(CRICKET_ASSETS_DIR);
  platform::Runtime runtime(platform::RuntimeOptions{5});
  runtime.GetSystem<platform::net::NetService>().UseRelay("127.0.0.1:" + std::to_string(relay.port()));
  runtime.GetSystem<platform::DeepLinks>().Listen(folder.Path());
  RegisterGameScenes(runtime);
  runtime.LoadScene(MenuScene::kSceneName);
  runtime.Step();
  runtime.Step();
  PF_NetworkController::Connect();
  for (auto _ : state) runtime.Step();
}

}  // namespace

BENCHMARK(BM_MenuFrameAtRest)->Unit(benchmark::kMicrosecond);
