#pragma once
// The record carried by network event 4: when it was made, who sent it, and its text.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/NetTypes.h"

class Statement {
 public:
  static constexpr std::uint8_t kEventCode = 4;

  // Ticks of 100 ns since 0001-01-01 (UTC) at the moment of creation.
  std::int64_t Timestamp = 0;
  // The sender's actor number in the room.
  std::int32_t PlayerId = 0;
  std::string Message;

  Statement() = default;
  // Stamped now, from the local player of `localActor`.
  Statement(std::string message, std::int32_t localActor);

  bool IsMine(std::int32_t localActor) const { return PlayerId == localActor; }

  // The event's content: the three fields in order.
  std::vector<platform::net::NetValue> ToContent() const;
  // Nothing unless the content is exactly an int64, an int32 and a string.
  static std::optional<Statement> FromContent(const std::vector<platform::net::NetValue>& content);

  static std::int64_t TicksNow();
};
