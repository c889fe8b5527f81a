/*
 * Turns network values and codes into text for logs and players, and looks up a room's players by
 * actor number. The switches have no default branch, so a number outside its enum, such as one
 * cast from a byte, falls through to the general text after the switch.
 */
#include "platform/net/NetTypes.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace platform::net {

// The type name comes from the variant's index and the text from the held value, so NetType and
// NetValue must keep the same order. A vector of 0.5, 1.5 and 2.5 gives "vector3 0.5,1.5,2.5".
std::string TypedText(const NetValue& value) {
  const std::string type(TypeName(TypeOf(value)));
  return std::visit(
      [&](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, bool>) return type + (v ? " true" : " false");
        else if constexpr (std::is_same_v<V, glm::vec3>) return fmt::format("{} {},{},{}", type, v.x, v.y, v.z);
        else return fmt::format("{} {}", type, v);
      },
      value);
}

std::string_view TypeName(NetType type) {
  switch (type) {
    case NetType::Bool: return "bool";
    case NetType::Int: return "int32";
    case NetType::Float: return "float32";
    case NetType::String: return "string";
    case NetType::Vector3: return "vector3";
    case NetType::Int64: return "int64";
  }
  return "unknown";
}

std::string_view FailureMessage(NetFailure failure) {
  // The codes start at 1, so 0 gets the general sentence at the end.
  switch (failure) {
    case NetFailure::RoomFull: return "The room is full.";
    case NetFailure::RoomClosed: return "The room is closed.";
    case NetFailure::RoomNotFound: return "No room of that name exists.";
    case NetFailure::RoomNameTaken: return "A room of that name already exists.";
    case NetFailure::NoRandomRoom: return "No open room was found.";
    case NetFailure::TooManyAttempts: return "Too many tries. Please wait a little and try again.";
  }
  return "The room could not be joined.";
}

std::string_view CauseName(DisconnectCause cause) {
  switch (cause) {
    case DisconnectCause::ClientRequest: return "disconnected on request";
    case DisconnectCause::ServerUnreachable: return "the relay could not be reached";
    case DisconnectCause::ConnectionLost: return "the connection was lost";
    case DisconnectCause::Refused: return "the relay refused the connection";
  }
  return "disconnected";
}

// Returns nullptr when nobody has that number. The pointer leads into the players vector, so
// adding or removing a player can invalidate it.
const Player* Room::FindPlayer(int actorNumber) const {
  const auto it = std::find_if(players.begin(), players.end(),
                               [&](const Player& p) { return p.actorNumber == actorNumber; });
  return it == players.end() ? nullptr : &*it;
}

Player* Room::FindPlayer(int actorNumber) {
  // The cast only gives back the write access this non-const room already had.
  return const_cast<Player*>(std::as_const(*this).FindPlayer(actorNumber));
}

}  // namespace platform::net
