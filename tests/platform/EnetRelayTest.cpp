// The ENet relay's seats under connections that never speak: they are dropped once their time to
// say hello is up, and a real client finds a seat.
#include <gtest/gtest.h>
#include <enet/enet.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/EnetHost.h"
#include "platform/NetWorld.h"
#include "platform/net/EnetLibrary.h"

using namespace platform;
using namespace platform::net;

namespace {

using Clock = std::chrono::steady_clock;

using Host = testing_support::EnetHost;

// Connects and then says nothing; answers the transport's own traffic only.
Host SilentConnection(std::uint16_t port) {
  Host host(enet_host_create(nullptr, 1, 1, 0, 0));
  ENetAddress address{};
  enet_address_set_host(&address, "127.0.0.1");
  address.port = port;
  enet_host_connect(host.get(), &address, 1, 0);
  return host;
}

}  // namespace

TEST(EnetRelaySeats, ConnectionsThatNeverSayHelloDoNotKeepARealClientOut) {
  ASSERT_TRUE(EnetLibrary::Initialize());
  constexpr std::size_t kSeats = 8;
  RelayCore::Limits limits;
  limits.helloSeconds = 0.5;
  EnetRelay relay({.host = "127.0.0.1", .port = 0, .maxPeers = kSeats}, limits);
  std::vector<Host> silent;
  for (std::size_t i = 0; i < kSeats; ++i) silent.push_back(SilentConnection(relay.port()));
  const auto serviceAll = [&] {
    relay.Service(1);
    ENetEvent event;
    for (Host& h : silent)
      while (enet_host_service(h.get(), &event, 0) > 0)
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
  };
  for (auto until = Clock::now() + std::chrono::milliseconds(200); Clock::now() < until;) serviceAll();
  ASSERT_EQ(relay.core().peerCount(), kSeats) << "every seat is taken";

  Runtime rt;
  NetClient client(rt, std::make_unique<EnetTransport>("127.0.0.1:" + std::to_string(relay.port())));
  client.Connect("1.1");
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (client.state() != ClientState::OnMaster && Clock::now() < deadline) {
    serviceAll();
    rt.Step();
    // A refused attempt (no seat yet) is made again, as the game's connect button would.
    if (client.state() == ClientState::Disconnected) client.Connect("1.1");
  }
  EXPECT_EQ(client.state(), ClientState::OnMaster) << "the silent connections were dropped";
}
