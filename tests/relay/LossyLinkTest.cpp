// The relay's lossy link under many client addresses: it stays up, serves a bounded number, lets a
// live client take the place of a silent address and forgets addresses that fell silent.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/NetWorld.h"
#include "relay/RelayProcess.h"

using namespace platform;
using namespace platform::net;
using testing_support::RelayProcess;

namespace {

using Clock = std::chrono::steady_clock;

// Linux lists a process's open descriptors, sockets included, as entries of this directory. The
// tests compare the count with one taken before the traffic, so the relay's other files cancel
// out.
std::size_t OpenFiles(pid_t pid) {
  const std::filesystem::path fds = "/proc/" + std::to_string(pid) + "/fd";
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(fds)) ++count;
  return count;
}

// One datagram from each of `count` fresh source ports.
void SendFromManyPorts(std::uint16_t port, int count) {
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const char junk[] = "not a transport packet";
  for (int i = 0; i < count; ++i) {
    // Each new socket is unbound, so the system gives it a source port on its first send, and the
    // relay sees a new address.
    const int s = ::socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(s, 0);
    ::sendto(s, junk, sizeof junk, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    ::close(s);
  }
}

// Steps a real client until it reaches the master state, or gives up after ten seconds so that a
// dead relay fails the test instead of hanging it.
bool ReachesTheRelay(const std::string& address) {
  Runtime rt;
  NetClient client(rt, std::make_unique<EnetTransport>(address));
  client.Connect("1.1");
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (client.state() != ClientState::OnMaster && Clock::now() < deadline) {
    rt.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return client.state() == ClientState::OnMaster;
}

// Takes what follows the last colon, so "host:5000" gives 5000. An empty address would make
// std::stoi throw, which is why the tests assert on the address first.
std::uint16_t PortOf(const RelayProcess& relay) {
  return static_cast<std::uint16_t>(std::stoi(relay.address().substr(relay.address().rfind(':') + 1)));
}

}  // namespace

TEST(LossyLink, ElevenHundredSourcePortsNeitherStopItNorLockClientsOut) {
  // The idle limit of 60 seconds is far longer than the test's waits, so no place comes free by
  // expiry and the client can only get in by replacing a silent address.
  RelayProcess relay({"--port", "0", "--drop", "0.01", "--seed", "3", "--link-idle-seconds", "60"});
  ASSERT_FALSE(relay.address().empty()) << "the relay did not start";
  // Taken before any datagram is sent, as the baseline for the bound below.
  const std::size_t idle = OpenFiles(relay.pid());
  SendFromManyPorts(PortOf(relay), 1100);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  ASSERT_TRUE(relay.Running()) << "the relay ran out of sockets and stopped";
  EXPECT_LE(OpenFiles(relay.pid()), idle + 256) << "the link serves a bounded number of addresses";
  // With the wait above, the junk addresses have now been silent for about 2.3 seconds.
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  EXPECT_TRUE(ReachesTheRelay(relay.address())) << "a silent address gives its place to a live client";
}

TEST(LossyLink, ForgetsAddressesThatFellSilent) {
  // Half a second of idle time lets the addresses expire well within the five seconds allowed
  // below.
  RelayProcess relay({"--port", "0", "--drop", "0.01", "--seed", "3", "--link-idle-seconds", "0.5"});
  ASSERT_FALSE(relay.address().empty()) << "the relay did not start";
  const std::size_t idle = OpenFiles(relay.pid());
  SendFromManyPorts(PortOf(relay), 100);
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  while (OpenFiles(relay.pid()) > idle && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // The count must come back to exactly the baseline, so a single socket left open fails the test.
  EXPECT_EQ(OpenFiles(relay.pid()), idle) << "their sockets are closed";
}
