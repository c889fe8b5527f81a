#pragma once
// The runtime's side of multiplayer: every frame, after routines and delayed calls and whatever the
// time scale, it services each client made on this runtime. It also makes the game's own client,
// which reaches the relay at the address CRICKET_RELAY gives (host:port; by default the loopback
// address on the default port) and gives up on a relay that does not answer within
// CRICKET_CONNECT_TIMEOUT seconds (by default the transport's own bound).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/RuntimeSystem.h"

namespace platform {
class Runtime;
}

namespace platform::net {

class NetClient;

class NetService : public RuntimeSystem {
 public:
  explicit NetService(Runtime& runtime);
  ~NetService() override;

  void Pump() override;
  // Keeps each client's connection between frames (NetClient::KeepConnection).
  void KeepConnections();
  NetClient& Client();
  static std::string RelayAddress();
  // CRICKET_CONNECT_TIMEOUT in milliseconds; 0 when unset or not a number of seconds from
  // kShortestConnectTimeout to kLongestConnectTimeout (a warning says so).
  static constexpr double kShortestConnectTimeout = 0.1;
  static constexpr double kLongestConnectTimeout = 120;
  static std::uint32_t ConnectTimeoutMs();
  // The relay the game's own client will reach instead of RelayAddress(); false (nothing changed)
  // once that client is made.
  bool UseRelay(std::string address);

 private:
  friend class NetClient;
  void Attach(NetClient& client) { clients_.push_back(&client); }
  void Detach(NetClient& client);

  Runtime& runtime_;
  std::vector<NetClient*> clients_;
  std::unique_ptr<NetClient> own_;
  std::string relay_;
};

}  // namespace platform::net
