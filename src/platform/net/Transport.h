#pragma once
// How a client's packets reach the relay: opened, sent to reliably and in order, polled for what
// arrived, closed. Each transport can be opened again after it has closed.
#include <cstdint>
#include <utility>
#include <vector>

namespace platform::net {

struct TransportEvent {
  enum class Kind { Connected, Received, Closed };
  enum class CloseReason { Requested, Unreachable, Lost };
  Kind kind = Kind::Received;
  std::vector<std::uint8_t> packet;        // Received
  CloseReason reason = CloseReason::Lost;  // Closed

  static TransportEvent Connected() { return {Kind::Connected, {}, CloseReason::Lost}; }
  static TransportEvent Received(std::vector<std::uint8_t> bytes) { return {Kind::Received, std::move(bytes), CloseReason::Lost}; }
  static TransportEvent Closed(CloseReason why) { return {Kind::Closed, {}, why}; }
};

class Transport {
 public:
  virtual ~Transport() = default;
  // Starts connecting; Connected or Closed (Unreachable) follows.
  virtual void Open() = 0;
  virtual void Send(std::vector<std::uint8_t> packet) = 0;
  // Pushes out what was sent since the last poll.
  virtual void Flush() {}
  // Closes once what was sent has gone; Closed (Requested) follows.
  virtual void Close() = 0;
  // What happened since the last poll, in order.
  virtual std::vector<TransportEvent> Poll() = 0;
};

}  // namespace platform::net
