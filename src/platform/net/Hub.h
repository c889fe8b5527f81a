#pragma once
// The relay inside the process: clients of one process meet in the same rooms as over the network,
// their packets encoded and checked just as on the wire. Transports may outlive the hub.
#include <functional>
#include <memory>

#include "platform/net/RelayCore.h"
#include "platform/net/Transport.h"

namespace platform::net {

class Hub {
 public:
  // Seconds for empty-room times to live; by default the steady clock.
  using Clock = std::function<double()>;

  explicit Hub(Clock clock = {});
  ~Hub();
  Hub(const Hub&) = delete;
  Hub& operator=(const Hub&) = delete;

  std::unique_ptr<Transport> Connect();
  // Every open connection drops at its next poll, as when the relay goes away.
  void DropConnections();
  RelayCore& core();

 private:
  struct State;
  class Link;
  std::shared_ptr<State> state_;
};

}  // namespace platform::net
