// The ENet transport reads its socket at most once per read interval, and what came meanwhile
// arrives whole at the first poll after it.
#include <gtest/gtest.h>
#include <enet/enet.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/EnetHost.h"
#include "platform/net/EnetLibrary.h"
#include "platform/net/EnetTransport.h"

using namespace platform::net;

namespace {

using Clock = std::chrono::steady_clock;

using Host = testing_support::EnetHost;

std::size_t Received(const std::vector<TransportEvent>& events) {
  std::size_t count = 0;
  for (const TransportEvent& event : events) count += event.kind == TransportEvent::Kind::Received;
  return count;
}

// Queues one reliable byte and flushes, so the packet leaves at once instead of waiting for the
// next time the relay's host is serviced.
void Say(ENetHost* relay, ENetPeer* peer) {
  const std::uint8_t byte = 7;
  enet_peer_send(peer, 0, enet_packet_create(&byte, 1, ENET_PACKET_FLAG_RELIABLE));
  enet_host_flush(relay);
}

TEST(EnetTransportTest, ReadsTheSocketOncePerIntervalAndMissesNothing) {
  ASSERT_TRUE(EnetLibrary::Initialize());
  // The port stays 0, which lets the system pick a free one; the transport is given the number
  // read back from the relay's host.
  ENetAddress any{};
  enet_address_set_host(&any, "127.0.0.1");
  Host relay(enet_host_create(&any, 1, 1, 0, 0));
  ASSERT_TRUE(relay);
  constexpr auto kInterval = std::chrono::milliseconds(300);
  EnetTransport transport("127.0.0.1:" + std::to_string(relay->address.port), 0, kInterval);
  transport.Open();

  ENetPeer* peer = nullptr;
  bool connected = false;
  // The handshake needs both ends to run in turn on this one thread. The loop ends when both have
  // reported the connection, or after ten seconds.
  for (const auto until = Clock::now() + std::chrono::seconds(10); !(peer && connected) && Clock::now() < until;) {
    ENetEvent event;
    while (enet_host_service(relay.get(), &event, 1) > 0)
      if (event.type == ENET_EVENT_TYPE_CONNECT) peer = event.peer;
    for (const TransportEvent& got : transport.Poll()) connected |= got.kind == TransportEvent::Kind::Connected;
    transport.Flush();
  }
  ASSERT_TRUE(peer && connected);

  // The poll that just read set the next read an interval away.
  std::this_thread::sleep_for(kInterval + std::chrono::milliseconds(50));
  EXPECT_EQ(Received(transport.Poll()), 0u);
  Say(relay.get(), peer);
  Say(relay.get(), peer);
  // Long enough for the bytes to cross the loopback, yet far below the 300 ms interval the poll
  // above has just started, so zero means unread rather than not yet sent.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(Received(transport.Poll()), 0u) << "within the interval the socket is left alone";

  std::size_t received = 0;
  for (const auto until = Clock::now() + std::chrono::seconds(10); received < 2 && Clock::now() < until;) {
    ENetEvent event;
    // The events are of no interest, but servicing the relay lets it handle acknowledgements and
    // resend if need be.
    while (enet_host_service(relay.get(), &event, 1) > 0) {}
    received += Received(transport.Poll());
  }
  EXPECT_EQ(received, 2u);
}

}  // namespace
