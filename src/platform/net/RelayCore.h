#pragma once
// The relay's rooms, whatever carries its packets: lobbies and their room lists, rooms with their
// members, master client and flags, and per room the ordered buffer of object creations and kept
// calls that later arrivals are given first. Clients of one game version only ever meet each other.
// Every packet is decoded and checked against the sender's place (in a room, owner, master) before
// anything changes; a bad one is dropped with a warning.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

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

  explicit RelayCore(Outbox& outbox);
  ~RelayCore();
  RelayCore(const RelayCore&) = delete;
  RelayCore& operator=(const RelayCore&) = delete;

  void Connected(PeerId peer);
  // A lost or closed connection leaves its room as a plain leave would.
  void Disconnected(PeerId peer);
  void Receive(PeerId peer, std::span<const std::uint8_t> packet);
  // Ends rooms whose empty-room time has run out.
  void Advance(double nowSeconds);

  std::size_t roomCount() const { return rooms_.size(); }
  // Entries kept for later arrivals in a room, or nullopt when there is no such room.
  std::optional<std::size_t> BufferedCount(const std::string& gameVersion, const std::string& room) const;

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

  void Send(PeerId peer, const wire::ServerMessage& message);
  void Fail(Peer& peer, wire::Operation operation, NetFailure failure);
  bool InRoom(const Peer& peer, const char* what) const;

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
  void Keep(RoomState& room, std::uint32_t viewId, int sender, bool creation, std::vector<std::uint8_t> packet);

  Outbox& outbox_;
  double now_ = 0;
  std::uint64_t roomsMade_ = 0;
  std::map<PeerId, Peer> peers_;
  std::map<RoomKey, std::unique_ptr<RoomState>> rooms_;
};

}  // namespace platform::net
