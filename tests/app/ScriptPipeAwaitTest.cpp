// A game fed its script through a pipe keeps its relay connection while it awaits the next line,
// and runs no frame meanwhile; a script read from a file awaits nothing.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "ScriptPipeAwait.h"
#include "platform/Runtime.h"
#include "platform/TempFolder.h"
#include "platform/net/NetClient.h"
#include "platform/net/Transport.h"

namespace {

using namespace std::chrono_literals;

// A connection that only counts how often it is serviced.
class CountedTransport : public platform::net::Transport {
 public:
  explicit CountedTransport(std::atomic<int>& polls) : polls_(polls) {}
  void Open() override {}
  void Send(std::vector<std::uint8_t>) override {}
  void Close() override {}
  std::vector<platform::net::TransportEvent> Poll() override {
    ++polls_;
    return {};
  }

 private:
  std::atomic<int>& polls_;
};

TEST(ScriptPipeAwait, APipedScriptKeepsTheConnectionUntilTheNextLineAndRunsNoFrame) {
  testing_support::TempFolder folder;
  const std::string path = (folder.Path() / "drive.fifo").string();
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  // A reading end first, so the driver's end opens at once and the script's stream does not block.
  const int keepOpen = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  const int driver = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
  ASSERT_GE(driver, 0);
  std::ifstream script(path);
  platform::Runtime runtime{{.seed = 1}};
  std::atomic<int> polls{0};
  platform::net::NetClient client(runtime, std::make_unique<CountedTransport>(polls));
  const auto frames = runtime.frameCount();

  const auto await = PipeLineAwait(path, script, runtime);
  ASSERT_TRUE(await);
  std::thread later([&] {
    std::this_thread::sleep_for(300ms);
    [[maybe_unused]] const auto written = ::write(driver, "quit\n", 5);
  });
  await();
  later.join();
  EXPECT_GT(polls.load(), 5) << "the connection was serviced while the line was awaited";
  EXPECT_EQ(runtime.frameCount(), frames) << "no frame ran";
  std::string line;
  EXPECT_TRUE(std::getline(script, line));
  EXPECT_EQ(line, "quit");

  // The driver gone, the await ends at once: the read that follows finds the end.
  ::close(driver);
  await();
  EXPECT_FALSE(std::getline(script, line));
  ::close(keepOpen);
}

TEST(ScriptPipeAwait, AScriptFileAwaitsNothing) {
  testing_support::TempFolder folder;
  const std::string path = (folder.Path() / "run.script").string();
  std::ofstream(path) << "quit\n";
  std::ifstream script(path);
  platform::Runtime runtime{{.seed = 1}};
  EXPECT_FALSE(PipeLineAwait(path, script, runtime));
}

}  // namespace
