/*
 * Carries packets between ENet connections and the relay core, which knows peers only by number.
 * Service passes arrivals and departures to the core, and the core answers through the private
 * Send and Close, which look the number up in peers_. Nothing is received unless Service is called
 * repeatedly.
 */
#include "platform/net/EnetRelay.h"

#include <enet/enet.h>

#include <stdexcept>

#include "platform/Log.h"
#include "platform/net/EnetLibrary.h"

namespace platform::net {

EnetRelay::EnetRelay(const Options& options, const RelayCore::Limits& limits) : core_(*this, limits) {
  if (!EnetLibrary::Initialize()) throw std::runtime_error("ENet could not start");
  ENetAddress address{};
  if (!EnetLibrary::Resolve({options.host, options.port}, address))
    throw std::runtime_error("unknown host \"" + options.host + "\"");
  host_ = enet_host_create(&address, options.maxPeers, 1, 0, 0);
  if (!host_) throw std::runtime_error("cannot listen on " + options.host + ":" + std::to_string(options.port));
  // The limit holds both ways, and what the relay forwards is a little larger than what came in;
  // the decoder holds clients to their own, smaller, limit.
  host_->maximumPacketSize = wire::kMaxServerPacket;
  // What one peer may have arrived and not yet handed over: a little over one largest packet.
  host_->maximumWaitingData = 2 * wire::kMaxServerPacket;
  ENetAddress bound{};
  // With port 0 the system picks one, so the actual port is read back from the socket.
  enet_socket_get_address(host_->socket, &bound);
  port_ = bound.port;
}

EnetRelay::~EnetRelay() {
  for (const auto& [id, peer] : peers_) enet_peer_disconnect_now(peer, 0);
  enet_host_flush(host_);
  enet_host_destroy(host_);
}

void EnetRelay::Service(std::uint32_t waitMs) {
  core_.Advance(std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count());
  ENetEvent event;
  // Only the first call may wait; later ones use 0 and drain what is already there.
  for (std::uint32_t wait = waitMs; enet_host_service(host_, &event, wait) > 0; wait = 0) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT: {
        const RelayCore::PeerId id = ++nextPeer_;
        // The number travels in the ENet peer's data pointer, so later events can be matched
        // without a search. Numbers start at 1 and are not reused for a new connection.
        event.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
        peers_[id] = event.peer;
        core_.Connected(id);
        break;
      }
      case ENET_EVENT_TYPE_RECEIVE: {
        const auto id = static_cast<RelayCore::PeerId>(reinterpret_cast<std::uintptr_t>(event.peer->data));
        core_.Receive(id, {event.packet->data, event.packet->dataLength});
        enet_packet_destroy(event.packet);
        break;
      }
      case ENET_EVENT_TYPE_DISCONNECT: {
        const auto id = static_cast<RelayCore::PeerId>(reinterpret_cast<std::uintptr_t>(event.peer->data));
        // Removed before the core is told, so anything it sends to this number meanwhile is
        // dropped by Send.
        peers_.erase(id);
        core_.Disconnected(id);
        break;
      }
      case ENET_EVENT_TYPE_NONE: break;
    }
  }
  enet_host_flush(host_);
}

void EnetRelay::Send(RelayCore::PeerId peer, const std::vector<std::uint8_t>& packet) {
  const auto it = peers_.find(peer);
  if (it == peers_.end()) return;
  ENetPacket* out = enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE);
  // ENet owns the packet only once it is queued; after a refusal it must be freed here.
  if (out && enet_peer_send(it->second, 0, out) != 0) enet_packet_destroy(out);
}

void EnetRelay::Close(RelayCore::PeerId peer) {
  // Packets already queued go out first. The map entry stays until the disconnect event arrives in
  // Service.
  if (const auto it = peers_.find(peer); it != peers_.end()) enet_peer_disconnect_later(it->second, 0);
}

}  // namespace platform::net
