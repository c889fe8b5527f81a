#pragma once
// The values, records and codes that the multiplayer client, the relay and the wire share.
#include <cstdint>
#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::net {

// A remote-call argument, an event's content item or a player property value.
using NetValue = std::variant<bool, std::int32_t, float, std::string, glm::vec3, std::int64_t>;
// In the order of NetValue's alternatives; the wire carries these numbers, so new types go last.
enum class NetType : std::uint8_t { Bool, Int, Float, String, Vector3, Int64 };

inline NetType TypeOf(const NetValue& value) { return static_cast<NetType>(value.index()); }
std::string_view TypeName(NetType type);
// The value after its type's name, as a journal of calls writes it: "int32 4", "string rtmp://x".
std::string TypedText(const NetValue& value);

using PropertyTable = std::map<std::string, NetValue, std::less<>>;

// Who receives a remote call: the others, kept for later arrivals; everyone in the room, the sender
// too, in the relay's order; or the others, not kept.
enum class RpcTarget : std::uint8_t { OthersBuffered, All, Others };
enum class EventReceivers : std::uint8_t { Others, All };

// Why a room could not be created or joined.
enum class NetFailure : std::uint8_t {
  RoomFull = 1,
  RoomClosed,
  RoomNotFound,
  RoomNameTaken,
  NoRandomRoom,
  TooManyAttempts,  // the relay refuses entries by name for a while
};
std::string_view FailureMessage(NetFailure failure);

enum class DisconnectCause : std::uint8_t {
  ClientRequest,      // Disconnect() was called
  ServerUnreachable,  // the relay never answered
  ConnectionLost,     // the connection dropped
  Refused,            // the relay speaks another protocol version
};
std::string_view CauseName(DisconnectCause cause);

// The port the relay listens on and the game looks for unless told otherwise.
inline constexpr std::uint16_t kDefaultRelayPort = 7350;

struct RoomOptions {
  bool isVisible = true;
  bool isOpen = true;
  int maxPlayers = 0;  // 0: as many as the relay allows
  // How long a room with no active player stays open to joins; 0 ends it at once.
  std::uint32_t emptyRoomTtlMs = 0;
  bool operator==(const RoomOptions&) const = default;
};

// One room of a lobby's list. A removed entry tells that the room ended or was hidden.
struct RoomInfo {
  std::string name;
  int playerCount = 0;
  int maxPlayers = 0;
  bool isVisible = true;
  bool isOpen = true;
  bool removedFromList = false;
  bool operator==(const RoomInfo&) const = default;
};

struct Player {
  int actorNumber = 0;
  // Left with the become-inactive flag: still listed, its objects and calls kept, its seat held.
  bool isInactive = false;
  bool isLocal = false;
  PropertyTable properties;
  bool operator==(const Player&) const = default;
};

struct Room {
  std::string name;
  std::string lobby;
  bool isVisible = true;
  bool isOpen = true;
  int maxPlayers = 0;
  int masterActor = 0;
  std::vector<Player> players;  // by actor number

  const Player* FindPlayer(int actorNumber) const;
  Player* FindPlayer(int actorNumber);
  int playerCount() const { return static_cast<int>(players.size()); }
};

struct NetEvent {
  std::uint8_t code = 0;
  int sender = 0;
  std::vector<NetValue> content;
};

}  // namespace platform::net
