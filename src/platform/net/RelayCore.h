#pragma once
// The relay's rooms, whatever carries its packets: lobbies and their room lists, rooms with their
// members, master client and flags, and per room the ordered buffer of object creations and kept
// calls that later arrivals are given first. Clients of one game version only ever meet each other.
// Every packet is decoded and checked against the sender's place (in a room, owner, master) before
// anything changes; a bad one is dropped with a warning, and warnings are rate-limited so a flood
// of bad packets cannot flood the log. A connection that sends no hello in time, stays silent too
// long, sends a message over the size limit or fills its room's buffer is told why and dropped.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/RateLimit.h"
#include "platform/net/WireMessages.h"

namespace platform::net {

class RelayCore {
 public:
  using PeerId = std::uint32_t;

  // Where the relay's packets go.
  class Outbox {
   public:
    virtual ~Outbox() = default;
    virtual void Send(PeerId peer, const std::vector<std::uint8_t>& packet) = 0;
    // Ends the peer's connection once what was sent to it has gone.
    virtual void Close(PeerId peer) = 0;
  };

  // What one connection may do and how long it may stay silent, in the seconds Advance is given.
  struct Limits {
    // From connecting to its hello: long enough for a lossy link's resends to a busy phone.
    double helloSeconds = 20;
    double idleSeconds = 900;       // silence out of a room (on the menu, a client only listens)
    double roomIdleSeconds = 1800;  // silence in a room, where a player may wait for a friend
    std::size_t roomBufferBytes = 4u << 20;    // kept creations and calls of one room
    std::size_t totalBufferBytes = 64u << 20;  // of all rooms together
    // Room joins and creations by name (the ways to find a room's name out), after a burst.
    double joinsPerSecond = 0.5;
    double joinBurst = 5;
  };

  explicit RelayCore(Outbox& outbox);
  RelayCore(Outbox& outbox, const Limits& limits);
  ~RelayCore();
  RelayCore(const RelayCore&) = delete;
  RelayCore& operator=(const RelayCore&) = delete;

  void Connected(PeerId peer);
  // A lost or closed connection leaves its room as a plain leave would.
  void Disconnected(PeerId peer);
  void Receive(PeerId peer, std::span<const std::uint8_t> packet);
  // Drops connections past their hello or silence time and ends rooms whose empty-room time has
  // run out.
  void Advance(double nowSeconds);

  std::size_t roomCount() const { return rooms_.size(); }
  // Entries kept for later arrivals in a room, or nullopt when there is no such room.
  std::optional<std::size_t> BufferedCount(const std::string& gameVersion, const std::string& room) const;
  // Bytes kept for later arrivals in every room together.
  std::size_t bufferedBytes() const { return bufferedBytes_; }
  std::size_t peerCount() const { return peers_.size(); }

 private:
  struct Member;
  struct ObjectRecord;
  struct BufferEntry;
  struct RoomState;
  struct Peer;
  using RoomKey = std::pair<std::string, std::string>;  // game version, room name

  void Handle(Peer& peer, const wire::Hello& m);
  void Handle(Peer& peer, const wire::JoinLobby& m);
  void Handle(Peer& peer, const wire::LeaveLobby& m);
  void Handle(Peer& peer, const wire::CreateRoom& m);
  void Handle(Peer& peer, const wire::JoinRoom& m);
  void Handle(Peer& peer, const wire::JoinRandomRoom& m);
  void Handle(Peer& peer, const wire::LeaveRoom& m);
  void Handle(Peer& peer, const wire::SetRoomFlags& m);
  void Handle(Peer& peer, const wire::SetPlayerProperties& m);
  void Handle(Peer& peer, const wire::CreateObject& m);
  void Handle(Peer& peer, const wire::DestroyObject& m);
  void Handle(Peer& peer, const wire::SendRpc& m);
  void Handle(Peer& peer, const wire::SendEvent& m);

  template <class... A>
  void Warn(fmt::format_string<A...> f, A&&... args) {
    if (!warnings_.Take(now_)) {
      ++warningsLeftOut_;
      return;
    }
    std::string line = fmt::format(f, std::forward<A>(args)...);
    if (warningsLeftOut_ > 0) line += fmt::format(" ({} warnings left out before it)", std::exchange(warningsLeftOut_, 0));
    Log::Warning("{}", line);
  }
  // Tells the peer why and ends its connection; it leaves its room as a lost connection would.
  void Drop(PeerId peer, const std::string& reason);
  std::optional<std::string> Overdue(const Peer& peer) const;
  bool JoinAllowed(Peer& peer, wire::Operation operation);

  void Send(PeerId peer, const wire::ServerMessage& message);
  void Fail(Peer& peer, wire::Operation operation, NetFailure failure);
  bool InRoom(const Peer& peer, const char* what);

  // Lobbies.
  std::string LobbyOf(const Peer& peer) const;
  RoomInfo ListEntry(const RoomState& room) const;
  void TellLobby(RoomState& room, bool ended);

  // Rooms.
  void Admit(Peer& peer, RoomState& room, PropertyTable properties, bool created);
  void Leave(Peer& peer, bool becomeInactive);
  void EndRoom(RoomState& room);
  void ClearObject(RoomState& room, std::uint32_t viewId);
  void HandOverMaster(RoomState& room);
  Member* MemberOf(const Peer& peer);
  // To the room's active members, the sender left out unless given as none.
  void Broadcast(RoomState& room, const std::vector<std::uint8_t>& packet, std::optional<PeerId> except);
  // Keeps the packet for later arrivals; false (and the sender dropped) when the room or the relay
  // has no room left for it.
  bool Keep(Peer& sender, std::uint32_t viewId, bool creation, const std::vector<std::uint8_t>& packet);
  template <class Which>
  void Unkeep(RoomState& room, Which which);

  Outbox& outbox_;
  Limits limits_;
  double now_ = 0;
  RateLimit warnings_{10, 20};
  std::size_t warningsLeftOut_ = 0;
  std::size_t bufferedBytes_ = 0;
  std::uint64_t roomsMade_ = 0;
  std::map<PeerId, Peer> peers_;
  std::map<RoomKey, std::unique_ptr<RoomState>> rooms_;
};

}  // namespace platform::net
