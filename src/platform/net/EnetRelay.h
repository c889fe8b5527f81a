#pragma once
// The relay served over ENet: each connection a peer of the relay's rooms, on one reliable,
// ordered channel. Serviced from one thread, like everything else.
#include <chrono>
#include <cstdint>
#include <map>
#include <string>

#include "platform/net/RelayCore.h"

struct _ENetHost;
struct _ENetPeer;

namespace platform::net {

class EnetRelay : private RelayCore::Outbox {
 public:
  struct Options {
    std::string host = "127.0.0.1";
    std::uint16_t port = kDefaultRelayPort;  // 0: any free port
    std::size_t maxPeers = 256;
  };

  // Throws std::runtime_error when the address cannot be bound.
  explicit EnetRelay(const Options& options, const RelayCore::Limits& limits = {});
  ~EnetRelay() override;
  EnetRelay(const EnetRelay&) = delete;
  EnetRelay& operator=(const EnetRelay&) = delete;

  std::uint16_t port() const { return port_; }
  // Handles what arrived, waiting up to waitMs for the first event, and sends the replies.
  void Service(std::uint32_t waitMs = 0);
  RelayCore& core() { return core_; }

 private:
  void Send(RelayCore::PeerId peer, const std::vector<std::uint8_t>& packet) override;
  void Close(RelayCore::PeerId peer) override;

  _ENetHost* host_ = nullptr;
  std::uint16_t port_ = 0;
  RelayCore core_;
  std::map<RelayCore::PeerId, _ENetPeer*> peers_;
  RelayCore::PeerId nextPeer_ = 0;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace platform::net
