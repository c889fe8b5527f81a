// Two processes meet through the relay process behind a lossy link (a tenth of the datagrams each
// way dropped, another tenth held back): ENet's resending makes every kept call arrive, in order.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <spdlog/fmt/fmt.h>
#include <thread>

#include "platform/NetWorld.h"
#include "platform/net/NetworkView.h"
#include "relay/RelayProcess.h"

using namespace platform;
using namespace platform::net;
using testing_support::Journal;
using testing_support::Probe;
using testing_support::RelayProcess;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kCalls = 1000;
// Both processes look the object up by this fixed id instead of telling each other, so the host
// must not create another networked object before it.
constexpr std::uint32_t kShared = 0x00010001;  // the host's first object
constexpr std::uint8_t kDoneEvent = 1;

// Must match the text a Probe records for the same arguments, character for character: 3 gives
// "sync 3 1.5 3,0,0 call 3 false".
std::string Expected(int i) {
  return fmt::format("sync {} {} {},0,0 call {} {}", i, i * 0.5f, static_cast<float>(i), i, i % 2 == 0);
}

// One side of the match, in its own process; 0 when everything arrived, else a reason on stderr.
int RunPeer(const std::string& address, const std::string& room, bool host) {
  Runtime rt{{.seed = 1}};
  Probe::RegisterTemplate(rt);
  NetClient client(rt, std::make_unique<EnetTransport>(address));
  Journal journal;
  client.AddCallbackTarget(journal);
  const char* side = host ? "host" : "guest";
  const auto fail = [&](const char* why) {
    std::fprintf(stderr, "%s: %s\n", side, why);
    return 1;
  };
  // The condition is tested before the first step, so one that already holds costs nothing.
  // Stepping the runtime inside the loop is what lets the client make progress while it waits.
  const auto until = [&](const std::function<bool()>& done, int seconds) {
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
      if (Clock::now() > deadline) return false;
      rt.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  };
  // Sends the numbers from "from" up to but not including "to". The view is used unchecked, so the
  // shared object must already exist on this side.
  const auto sendCalls = [&](int from, int to) {
    Probe& probe = *client.FindView(kShared)->object().GetComponent<Probe>();
    for (int i = from; i < to; ++i)
      probe.CallRpc("Sync", RpcTarget::OthersBuffered, i, i * 0.5f, glm::vec3(static_cast<float>(i), 0.0f, 0.0f),
                    "call " + std::to_string(i), i % 2 == 0);
  };

  client.Connect("1.1");
  if (!until([&] { return client.state() == ClientState::OnMaster; }, 10)) return fail("never reached the relay");
  if (host) {
    client.CreateRoom(room, {.maxPlayers = 2});
    if (!until([&] { return client.InRoom(); }, 10)) return fail("could not create the room");
    client.InstantiateRoomObject("Probe");
    // Calls 0 to 499 go out before the guest is known to be there and 500 to 999 after, so kept
    // and live calls have to join into one unbroken sequence.
    sendCalls(0, kCalls / 2);  // kept for the guest, who may not be there yet
    if (!until([&] { return journal.Has("entered 2"); }, 20)) return fail("the guest never came");
    sendCalls(kCalls / 2, kCalls);
  } else {
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    // The guest may ask before the host has made the room. A refused attempt is followed by a
    // short pause, and the failures are cleared before the next request so that the wait ends on
    // the new answer and not on the old one.
    while (!client.InRoom()) {
      if (Clock::now() > deadline) return fail("could not join the room");
      if (!journal.failures.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      journal.failures.clear();
      client.JoinRoom(room);
      until([&] { return client.InRoom() || !journal.failures.empty(); }, 10);
    }
    if (!until([&] { return client.FindView(kShared) != nullptr; }, 20)) return fail("the shared object never came");
    sendCalls(0, kCalls);
  }

  Probe& probe = *client.FindView(kShared)->object().GetComponent<Probe>();
  // Waiting for "at least" lets a duplicated call end the wait, and the next check then reports it
  // as one too many.
  if (!until([&] { return probe.calls.size() >= kCalls; }, 40)) return fail("not every call arrived");
  if (probe.calls.size() != kCalls) return fail("more calls arrived than were sent");
  for (int i = 0; i < kCalls; ++i)
    if (probe.calls[static_cast<std::size_t>(i)] != Expected(i)) return fail("a call arrived out of order or changed");

  // Stay until the other side has all of its calls too.
  client.RaiseEvent(kDoneEvent, {});
  // Leaving early could strand the other side, since data lost on the way is only sent again while
  // this process keeps stepping.
  if (!until([&] { return !journal.events.empty(); }, 40)) return fail("the other side never finished");
  client.Disconnect();
  until([&] { return client.state() == ClientState::Disconnected; }, 5);
  return 0;
}

// Waits for a child, killing it past the deadline; its exit status, or -1.
int Reap(pid_t child, Clock::time_point deadline) {
  int status = 0;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (Clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      // The killed child has been waited for as well, so it does not linger as a zombie.
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // A child ended by a signal has no exit status and also counts as -1, so a crash cannot pass for
  // success.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

pid_t Fork(const std::function<int()>& body) {
  // Output still buffered would be copied into the child and could then be printed twice.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  // The child must not return into the test runner. _exit also skips destructors, so the child's
  // copy of the RelayProcess is not torn down while the others still need the relay.
  if (child == 0) ::_exit(body());
  return child;
}

}  // namespace

TEST(NetLoss, AThousandKeptCallsArriveCompleteAndInOrderBothWaysAtTenPercentLoss) {
  // Port 0 lets the system pick a free port, which address() then reports.
  RelayProcess relay({"--port", "0", "--drop", "0.1", "--delay", "0.1", "--delay-ms", "40", "--seed", "7"});
  ASSERT_FALSE(relay.address().empty()) << "the relay did not start";
  const std::string room = "loss-" + std::to_string(::getpid());
  const pid_t host = Fork([&] { return RunPeer(relay.address(), room, true); });
  const pid_t guest = Fork([&] { return RunPeer(relay.address(), room, false); });
  ASSERT_GT(host, 0);
  ASSERT_GT(guest, 0);
  // One deadline serves both children: the guest gets whatever time the host left over. It also
  // caps the waits inside RunPeer, which for the host could add up to 10 + 10 + 20 + 40 + 40 + 5 =
  // 125 seconds.
  const auto deadline = Clock::now() + std::chrono::seconds(50);
  EXPECT_EQ(Reap(host, deadline), 0) << "the host";
  EXPECT_EQ(Reap(guest, deadline), 0) << "the guest";
}
