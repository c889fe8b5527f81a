/*
 * Holds the messages as plain value structs and gathers them into two variants, one for each
 * direction. A variant carries one message at a time, so a handler picks its case by type.
 * WireCodec turns either variant into bytes and back. RoomJoined gives a client the state of a
 * room in one piece, and the smaller notices after it, such as PlayerEntered or RoomFlags, carry
 * single changes to the same fields.
 */
#pragma once
// The messages between a client and the relay, and the limits every decoded message keeps.
// A packet is: protocol version (1 byte), message kind (1 byte), body length (4 bytes), body.
#include <cstddef>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/net/NetTypes.h"

namespace platform::net::wire {

// A decoder reports a packet with another value here as otherVersion. A change to the fields of a
// message or to the numbering of the kinds needs a new value, or an older peer reads the bytes by
// the wrong layout.
inline constexpr std::uint8_t kProtocolVersion = 1;
// 1 + 1 + 4 bytes for version, kind and body length; it has to follow any change of the header.
inline constexpr std::size_t kHeaderBytes = 6;
// This can bite before the limits on single fields do: kMaxValues strings of kMaxText bytes need
// 16 x 8 KiB = 128 KiB, twice what a client packet holds.
inline constexpr std::size_t kMaxClientPacket = 64 * 1024;
// A RoomJoined with kMaxRoomPlayers full property tables carries 64 x 16 KiB = 1 MiB of
// properties, half of this. Raising either of those limits uses up the rest.
inline constexpr std::size_t kMaxServerPacket = 2 * 1024 * 1024;
// Versions, lobbies, rooms, templates, methods and property keys.
inline constexpr std::size_t kMaxName = 64;
// String values and reasons.
inline constexpr std::size_t kMaxText = 8 * 1024;
// Arguments of a call or items of an event.
inline constexpr std::size_t kMaxValues = 16;
// Applies together with the byte limit below: 64 keys sharing 16 KiB leave 256 bytes on average
// for a key and its value.
inline constexpr std::size_t kMaxProperties = 64;
// Encoded size of one player's whole property table.
inline constexpr std::size_t kMaxPropertyBytes = 16 * 1024;
inline constexpr int kMaxRoomPlayers = 64;
// 300,000 ms is five minutes.
inline constexpr std::uint32_t kMaxEmptyRoomTtlMs = 300'000;
inline constexpr std::size_t kMaxListedRooms = 500;

// The creation of a network object. A view id's upper 16 bits are its creator's actor number.
struct ObjectSpawn {
  // viewId >> 16 gives the creator back: 0x00030005 yields actor 3. Actor numbers above 65,535
  // would not fit.
  std::uint32_t viewId = 0;
  std::string templateName;
  glm::vec3 position{0.0f};
  // The constructor takes w first, so this is the identity rotation.
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  // Floats compare exactly, so a NaN in the position makes a spawn unequal even to itself.
  bool operator==(const ObjectSpawn&) const = default;
};

// Carries a player's whole table, whereas PlayerProperties carries changes.
struct PlayerRecord {
  int actorNumber = 0;
  bool isInactive = false;
  PropertyTable properties;
  bool operator==(const PlayerRecord&) const = default;
};

// Tells which request an OperationFailed answers. The values follow the written order, 0 to 2, so
// a new entry anywhere but at the end renumbers the others.
enum class Operation : std::uint8_t { CreateRoom, JoinRoom, JoinRandomRoom };

// ---- Client to relay ----
struct Hello {
  std::string gameVersion;
  bool operator==(const Hello&) const = default;
};
struct JoinLobby {
  std::string lobby;  // empty: the default lobby
  bool operator==(const JoinLobby&) const = default;
};
// Without fields the message kind says everything, and two of these compare equal whatever
// happens.
struct LeaveLobby {
  bool operator==(const LeaveLobby&) const = default;
};
struct CreateRoom {
  // None is a different value from an empty string, so test the optional itself and not the text.
  std::optional<std::string> name;   // none: the relay names it
  RoomOptions options;
  std::optional<std::string> lobby;  // none: the lobby the client is in
  PropertyTable properties;
  bool operator==(const CreateRoom&) const = default;
};
struct JoinRoom {
  std::string name;
  PropertyTable properties;
  bool operator==(const JoinRoom&) const = default;
};
struct JoinRandomRoom {
  PropertyTable properties;
  bool operator==(const JoinRandomRoom&) const = default;
};
struct LeaveRoom {
  bool becomeInactive = false;
  bool operator==(const LeaveRoom&) const = default;
};
struct SetRoomFlags {
  // Each flag has three states. None says nothing about the flag, so one can be changed without
  // knowing the other; reading none as false would close or hide a room by accident.
  std::optional<bool> isVisible;
  std::optional<bool> isOpen;
  bool operator==(const SetRoomFlags&) const = default;
};
struct SetPlayerProperties {
  PropertyTable changes;
  bool operator==(const SetPlayerProperties&) const = default;
};
struct CreateObject {
  ObjectSpawn spawn;
  bool roomOwned = false;
  bool operator==(const CreateObject&) const = default;
};
struct DestroyObject {
  std::uint32_t viewId = 0;
  bool operator==(const DestroyObject&) const = default;
};
// Names no sender; RpcCall, its counterpart towards clients, has a sender field and drops the
// target.
struct SendRpc {
  std::uint32_t viewId = 0;
  std::string method;
  RpcTarget target = RpcTarget::OthersBuffered;
  std::vector<NetValue> args;
  bool operator==(const SendRpc&) const = default;
};
struct SendEvent {
  std::uint8_t code = 0;
  EventReceivers receivers = EventReceivers::Others;
  std::vector<NetValue> content;
  bool operator==(const SendEvent&) const = default;
};

using ClientMessage = std::variant<Hello, JoinLobby, LeaveLobby, CreateRoom, JoinRoom, JoinRandomRoom, LeaveRoom,
                                   SetRoomFlags, SetPlayerProperties, CreateObject, DestroyObject, SendRpc, SendEvent>;

// ---- Relay to client ----
struct Welcome {
  bool operator==(const Welcome&) const = default;
};
struct Refused {
  std::string reason;
  bool operator==(const Refused&) const = default;
};
struct LobbyJoined {
  std::string lobby;
  bool operator==(const LobbyJoined&) const = default;
};
struct LobbyLeft {
  bool operator==(const LobbyLeft&) const = default;
};
// The whole list on joining a lobby, then the entries that changed.
struct RoomList {
  bool complete = false;
  std::vector<RoomInfo> rooms;
  bool operator==(const RoomList&) const = default;
};
struct RoomJoined {
  bool created = false;
  std::string name;
  std::string lobby;
  bool isVisible = true;
  bool isOpen = true;
  int maxPlayers = 0;
  int masterActor = 0;
  int localActor = 0;
  std::vector<PlayerRecord> players;
  bool operator==(const RoomJoined&) const = default;
};
struct OperationFailed {
  // Both defaults are ordinary values, so a message left unfilled reads as a real failed join.
  Operation operation = Operation::JoinRoom;
  NetFailure failure = NetFailure::RoomNotFound;
  bool operator==(const OperationFailed&) const = default;
};
struct PlayerEntered {
  PlayerRecord player;
  bool operator==(const PlayerEntered&) const = default;
};
struct PlayerLeft {
  int actorNumber = 0;
  bool becameInactive = false;
  bool operator==(const PlayerLeft&) const = default;
};
struct MasterChanged {
  int actorNumber = 0;
  bool operator==(const MasterChanged&) const = default;
};
struct RoomFlags {
  bool isVisible = true;
  bool isOpen = true;
  bool operator==(const RoomFlags&) const = default;
};
struct PlayerProperties {
  int actorNumber = 0;
  PropertyTable changes;
  bool operator==(const PlayerProperties&) const = default;
};
struct ObjectCreated {
  // Separate from the creator in the view id: an object of the room has owner 0 even when the
  // upper bits of its id name an actor.
  int owner = 0;  // 0: the room
  ObjectSpawn spawn;
  bool operator==(const ObjectCreated&) const = default;
};
struct ObjectDestroyed {
  std::uint32_t viewId = 0;
  bool operator==(const ObjectDestroyed&) const = default;
};
struct RpcCall {
  int sender = 0;
  std::uint32_t viewId = 0;
  std::string method;
  std::vector<NetValue> args;
  bool operator==(const RpcCall&) const = default;
};
struct EventRaised {
  int sender = 0;
  std::uint8_t code = 0;
  std::vector<NetValue> content;
  bool operator==(const EventRaised&) const = default;
};
struct RoomLeft {
  bool operator==(const RoomLeft&) const = default;
};

using ServerMessage = std::variant<Welcome, Refused, LobbyJoined, LobbyLeft, RoomList, RoomJoined, OperationFailed,
                                   PlayerEntered, PlayerLeft, MasterChanged, RoomFlags, PlayerProperties,
                                   ObjectCreated, ObjectDestroyed, RpcCall, EventRaised, RoomLeft>;

}  // namespace platform::net::wire
