/*
 * Runs one client connection whose results all come out of Poll as events. Open only starts the
 * attempt; Poll drives the handshake and reports success, packets and the end. Failures found
 * outside Poll are stored in pending_ and handed over by the next call. Release returns the object
 * to its unopened state, so Open can be used again after a close.
 */
#include "platform/net/EnetTransport.h"

#include <enet/enet.h>

#include <utility>

#include "platform/Log.h"
#include "platform/net/EnetLibrary.h"
#include "platform/net/WireMessages.h"

namespace platform::net {

EnetTransport::EnetTransport(std::string address, std::uint32_t connectTimeoutMs,
                             std::chrono::microseconds readInterval)
    : address_(std::move(address)), connectTimeoutMs_(connectTimeoutMs), readInterval_(readInterval) {}

EnetTransport::~EnetTransport() {
  // The notice is sent at once, since no later Poll will exist to finish a gradual disconnect.
  if (host_ && connected_) {
    enet_peer_disconnect_now(peer_, 0);
    enet_host_flush(host_);
  }
  Release();
}

void EnetTransport::Unreachable(const char* why) {
  Log::Warning("network: the relay at \"{}\" cannot be reached: {}", address_, why);
  Release();
  pending_.push_back(TransportEvent::Closed(TransportEvent::CloseReason::Unreachable));
}

void EnetTransport::Open() {
  if (host_) return;
  if (!EnetLibrary::Initialize()) return Unreachable("ENet did not start");
  const auto where = EnetLibrary::Parse(address_);
  ENetAddress address{};
  if (!where) return Unreachable("the address is not host:port");
  if (!EnetLibrary::Resolve(*where, address)) return Unreachable("the host is unknown");
  host_ = enet_host_create(nullptr, 1, 1, 0, 0);
  if (!host_) return Unreachable("no socket could be made");
  host_->maximumPacketSize = wire::kMaxServerPacket;
  peer_ = enet_host_connect(host_, &address, 1, 0);
  if (!peer_) return Unreachable("the connection could not start");
  // Equal lower and upper bounds make ENet give up at about this time, whatever round trip it has
  // estimated.
  if (connectTimeoutMs_ > 0) enet_peer_timeout(peer_, 0, connectTimeoutMs_, connectTimeoutMs_);
}

void EnetTransport::Send(std::vector<std::uint8_t> packet) {
  if (!connected_ || closing_) return;
  ENetPacket* out = enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE);
  if (out && enet_peer_send(peer_, 0, out) != 0) enet_packet_destroy(out);
}

void EnetTransport::Flush() {
  if (host_) enet_host_flush(host_);
}

// Once what was sent has gone, so a last message before leaving still arrives.
void EnetTransport::Close() {
  if (!host_ || closing_) return;
  // There is no established connection to wind down, so the host goes at once and the event waits
  // for Poll.
  if (!connected_) {
    Release();
    pending_.push_back(TransportEvent::Closed(TransportEvent::CloseReason::Requested));
    return;
  }
  // From here Send drops packets, while Poll must still be called until the disconnect completes.
  closing_ = true;
  enet_peer_disconnect_later(peer_, 0);
}

std::vector<TransportEvent> EnetTransport::Poll() {
  std::vector<TransportEvent> events = std::exchange(pending_, {});
  const auto now = std::chrono::steady_clock::now();
  // Stored events are returned even when it is too early to read the socket again.
  if (now < nextRead_) return events;
  nextRead_ = now + readInterval_;
  ENetEvent event;
  // Release clears host_, so a closed connection also ends this loop.
  while (host_) {
    const int got = enet_host_service(host_, &event, 0);
    if (got == 0) break;
    if (got < 0 || event.type == ENET_EVENT_TYPE_DISCONNECT) {
      // Chosen before Release, which resets both flags. closing_ is tested first because a
      // connection being closed on request is still marked connected.
      const auto reason = closing_    ? TransportEvent::CloseReason::Requested
                          : connected_ ? TransportEvent::CloseReason::Lost
                                       : TransportEvent::CloseReason::Unreachable;
      Release();
      events.push_back(TransportEvent::Closed(reason));
    } else if (event.type == ENET_EVENT_TYPE_CONNECT) {
      connected_ = true;
      // The connection, once made, is judged lost by ENet's own bounds.
      if (connectTimeoutMs_ > 0) enet_peer_timeout(peer_, 0, 0, 0);
      events.push_back(TransportEvent::Connected());
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      const std::uint8_t* data = event.packet->data;
      // The bytes are copied because the packet is destroyed next.
      events.push_back(TransportEvent::Received({data, data + event.packet->dataLength}));
      enet_packet_destroy(event.packet);
    }
  }
  return events;
}

void EnetTransport::Release() {
  if (host_) enet_host_destroy(host_);
  host_ = nullptr;
  peer_ = nullptr;
  connected_ = false;
  closing_ = false;
}

}  // namespace platform::net
