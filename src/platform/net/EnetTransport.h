#pragma once
// A client's connection to the relay over ENet: one reliable, ordered channel.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Transport.h"

struct _ENetHost;
struct _ENetPeer;

namespace platform::net {

class EnetTransport : public Transport {
 public:
  // The relay's address, "host:port"; a relay silent for connectTimeoutMs (0: ENet's own bound,
  // some seconds) is unreachable.
  explicit EnetTransport(std::string address, std::uint32_t connectTimeoutMs = 0);
  ~EnetTransport() override;
  EnetTransport(const EnetTransport&) = delete;
  EnetTransport& operator=(const EnetTransport&) = delete;

  void Open() override;
  void Send(std::vector<std::uint8_t> packet) override;
  void Flush() override;
  void Close() override;
  std::vector<TransportEvent> Poll() override;

 private:
  void Unreachable(const char* why);
  void Release();

  std::string address_;
  std::uint32_t connectTimeoutMs_ = 0;
  _ENetHost* host_ = nullptr;
  _ENetPeer* peer_ = nullptr;
  bool connected_ = false;
  bool closing_ = false;
  std::vector<TransportEvent> pending_;
};

}  // namespace platform::net
