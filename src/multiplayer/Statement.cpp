/*
 * Stamps a text message with the current time and its sender's actor number, and turns it into the
 * three-value content of a network event and back; ToContent and FromContent must agree on the
 * order and the value types.
 */
#include "multiplayer/Statement.h"

#include <chrono>
#include <utility>

namespace {

// Ticks between 0001-01-01 and 1970-01-01.
constexpr std::int64_t kTicksToUnixEpoch = 621'355'968'000'000'000;

}  // namespace

Statement::Statement(std::string message, std::int32_t localActor)
    : Timestamp(TicksNow()), PlayerId(localActor), Message(std::move(message)) {}

std::int64_t Statement::TicksNow() {
  // The clock counts from 1970, hence the added offset: one second after that epoch gives
  // 621'355'968'010'000'000.
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return kTicksToUnixEpoch + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
}

std::vector<platform::net::NetValue> Statement::ToContent() const { return {Timestamp, PlayerId, Message}; }

std::optional<Statement> Statement::FromContent(const std::vector<platform::net::NetValue>& content) {
  if (content.size() != 3) return std::nullopt;
  // get_if yields null for another held type and converts nothing, so an int32 stamp is refused.
  const auto* stamp = std::get_if<std::int64_t>(&content[0]);
  const auto* player = std::get_if<std::int32_t>(&content[1]);
  const auto* message = std::get_if<std::string>(&content[2]);
  if (!stamp || !player || !message) return std::nullopt;
  Statement statement;
  statement.Timestamp = *stamp;
  statement.PlayerId = *player;
  statement.Message = *message;
  return statement;
}
