#pragma once
// A UDP stand-in for a bad network in front of the relay: it forwards datagrams both ways between
// its clients and the relay's own port, dropping one share of them and holding back another
// (so they also arrive out of order). For tests of what the transport's resending makes good.
// Each client address has its own socket towards the relay; an address silent for a while is
// forgotten, and beyond a bound a new address takes the place of the one silent longest, unless
// every one was heard lately.
#include <netinet/in.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/RateLimit.h"

class LossyLink {
 public:
  struct Options {
    double dropShare = 0;
    double delayShare = 0;
    int delayMs = 0;
    std::uint64_t seed = 1;
    double idleSeconds = 30;      // a client address silent this long is forgotten
    std::size_t maxClients = 256;  // client addresses served at once
  };

  // Listens on host:port (0: any free port) and forwards to the relay on loopback relayPort.
  // Throws std::runtime_error when it cannot.
  LossyLink(const std::string& host, std::uint16_t port, std::uint16_t relayPort, const Options& options);
  ~LossyLink();
  LossyLink(const LossyLink&) = delete;
  LossyLink& operator=(const LossyLink&) = delete;

  std::uint16_t port() const { return port_; }
  std::size_t clientCount() const { return clients_.size(); }
  // Moves what arrived and sends what is due, waiting up to waitMs for traffic.
  void Pump(int waitMs);

 private:
  using Clock = std::chrono::steady_clock;
  struct Client {
    sockaddr_in address;
    Clock::time_point lastHeard;
  };
  struct Held {
    Clock::time_point due;
    int socket;
    sockaddr_in to;
    std::vector<std::uint8_t> bytes;
  };

  int UpstreamFor(const sockaddr_in& client);
  std::map<int, Client>::iterator Forget(std::map<int, Client>::iterator client);
  void ForgetSilent();
  // Makes a place for a new client; false when every client was heard lately.
  bool ForgetLongestSilent();
  // One warning in a while, so a flood of datagrams cannot flood the log.
  bool MayWarn();
  void Forward(int socket, const sockaddr_in& to, std::vector<std::uint8_t> bytes);
  void ReadPublic();
  void ReadUpstream(int socket, const sockaddr_in& client);
  void SendDue();

  Options options_;
  int public_ = -1;
  std::uint16_t port_ = 0;
  sockaddr_in relay_{};
  std::map<std::uint64_t, int> upstream_;  // client address and port -> socket towards the relay
  std::map<int, Client> clients_;          // that socket -> its client
  std::vector<Held> held_;
  std::mt19937_64 random_;
  Clock::time_point start_ = Clock::now();
  platform::RateLimit warnings_{1, 5};
};
