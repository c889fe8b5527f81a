#pragma once
// A client's connection to the relay over ENet: one reliable, ordered channel. The socket is read
// at most once a millisecond of the wall clock: a read is a system call that costs more than a
// headless frame, and a game racing through frames would otherwise make one each frame.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Transport.h"

struct _ENetHost;
struct _ENetPeer;

namespace platform::net {

class EnetTransport : public Transport {
 public:
  static constexpr std::chrono::microseconds kReadInterval{1000};

  // The relay's address, "host:port"; a relay silent for connectTimeoutMs (0: ENet's own bound,
  // some seconds) is unreachable.
  explicit EnetTransport(std::string address, std::uint32_t connectTimeoutMs = 0,
                         std::chrono::microseconds readInterval = kReadInterval);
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
  std::chrono::microseconds readInterval_;
  _ENetHost* host_ = nullptr;
  _ENetPeer* peer_ = nullptr;
  bool connected_ = false;
  bool closing_ = false;
  std::vector<TransportEvent> pending_;
  std::chrono::steady_clock::time_point nextRead_{};
};

}  // namespace platform::net
