/*
 * Keeps the relay's peers and rooms and answers each message through the outbox. Receive checks
 * and decodes a packet, then the Handle overload for its type changes the state and tells whoever
 * is concerned. A peer points to its room and the room lists the peer as a member, so Admit and
 * Leave change both sides together. Creations and buffered calls are stored encoded in the room
 * and replayed to later arrivals. Time moves only in Advance, and every timeout and rate limit
 * reads that clock.
 */
#include "platform/net/RelayCore.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/net/WireCodec.h"

namespace platform::net {
namespace {
// Beyond this a room keeps no more creations or calls: a runaway sender cannot exhaust the relay.
constexpr std::size_t kMaxBufferedEntries = 50'000;
}  // namespace

// A seat in a room. It can outlast its connection, so the actor number identifies it, not the peer
// id.
struct RelayCore::Member {
  std::optional<PeerId> peer;  // none once inactive
  int actor = 0;
  PropertyTable properties;
  bool active() const { return peer.has_value(); }
};

struct RelayCore::ObjectRecord {
  // Recorded for room objects too, but it gives no rights over them: those follow the master.
  int creator = 0;
  bool roomOwned = false;
};

struct RelayCore::BufferEntry {
  std::uint32_t viewId = 0;
  int sender = 0;
  // Lets Leave remove a player's calls yet keep the creations of room objects it made.
  bool creation = false;
  std::vector<std::uint8_t> packet;
};

struct RelayCore::RoomState {
  std::string version, name, lobby;
  RoomOptions options;
  // Taken from a counter that only grows, so the smallest value marks the oldest room.
  std::uint64_t order = 0;
  // Starts at 1 because 0 stands for no actor or the room itself. Numbers are not reused within a
  // room.
  int nextActor = 1;
  int master = 0;  // 0 while no member is active
  std::vector<Member> members;
  std::map<std::uint32_t, ObjectRecord> objects;
  std::vector<BufferEntry> buffer;
  // The sum of the packet sizes in buffer. The same bytes are counted in bufferedBytes_, so both
  // totals must change together.
  std::size_t bufferBytes = 0;
  // Set when the last active member goes and cleared when someone enters, so a room with an active
  // member has no end time.
  std::optional<double> endsAt;
  bool listed = false;  // lobby members were last told it is shown

  int seatLimit() const { return options.maxPlayers > 0 ? options.maxPlayers : wire::kMaxRoomPlayers; }
  // Inactive members count, since their seats are held.
  bool full() const { return static_cast<int>(members.size()) >= seatLimit(); }
  bool hasActive() const { return std::any_of(members.begin(), members.end(), [](const Member& m) { return m.active(); }); }
};

struct RelayCore::Peer {
  Peer(PeerId peer, double now, const Limits& limits)
      : id(peer), connectedAt(now), lastHeard(now), joins(limits.joinsPerSecond, limits.joinBurst) {}

  PeerId id = 0;
  double connectedAt = 0;
  double lastHeard = 0;  // its last well-formed message
  RateLimit joins;
  bool welcomed = false;
  std::string version;
  // An empty string is a lobby too, so being in none needs its own state.
  std::optional<std::string> lobby;
  // Stays valid because rooms are held by pointer and end only once no member is active.
  RoomState* room = nullptr;
  int actor = 0;
};

RelayCore::RelayCore(Outbox& outbox) : RelayCore(outbox, Limits{}) {}

RelayCore::RelayCore(Outbox& outbox, const Limits& limits) : outbox_(outbox), limits_(limits) {}

RelayCore::~RelayCore() = default;

std::optional<std::size_t> RelayCore::BufferedCount(const std::string& gameVersion, const std::string& room) const {
  const auto it = rooms_.find({gameVersion, room});
  if (it == rooms_.end()) return std::nullopt;
  // An existing room with nothing kept gives 0, which differs from the empty result for an unknown
  // room.
  return it->second->buffer.size();
}

// ---- Connections ----

void RelayCore::Connected(PeerId peer) {
  peers_.erase(peer);
  peers_.emplace(peer, Peer(peer, now_, limits_));
}

// A lost connection counts as leaving for good. The room is left before the peer is erased because
// Leave works on the Peer record. An unknown id is ignored, so a second notice for the same peer
// changes nothing.
void RelayCore::Disconnected(PeerId id) {
  const auto it = peers_.find(id);
  if (it == peers_.end()) return;
  if (it->second.room) Leave(it->second, false);
  peers_.erase(it);
}

void RelayCore::Receive(PeerId id, std::span<const std::uint8_t> packet) {
  const auto it = peers_.find(id);
  if (it == peers_.end()) {
    Warn("relay: a packet from unknown peer {}", id);
    return;
  }
  Peer& peer = it->second;
  // Checked before decoding, so no work is spent on an oversized packet.
  if (packet.size() > wire::kMaxClientPacket) {
    Warn("relay: dropped peer {}: it sent a message of {} bytes", id, packet.size());
    return Drop(id, fmt::format("a message may not be larger than {} bytes", wire::kMaxClientPacket));
  }
  auto decoded = WireCodec::DecodeClient(packet);
  if (!decoded.message) {
    Warn("relay: dropped a message from peer {}: {}", id, decoded.error);
    // Only another protocol version costs the connection here; any other undecodable message is
    // just dropped.
    if (decoded.otherVersion) Drop(id, "the relay speaks protocol version " + std::to_string(wire::kProtocolVersion));
    return;
  }
  if (!peer.welcomed && !std::holds_alternative<wire::Hello>(*decoded.message)) {
    Warn("relay: dropped a message from peer {} sent before its hello", id);
    return;
  }
  // Set after the checks, so malformed messages do not keep a silent peer connected.
  peer.lastHeard = now_;
  // A handler may drop the peer and erase its record, as Keep does, so peer must not be used after
  // this.
  std::visit([&](const auto& m) { Handle(peer, m); }, *decoded.message);
}

void RelayCore::Advance(double nowSeconds) {
  now_ = nowSeconds;
  // Collected first, because Drop erases from peers_ and would break the loop over it.
  std::vector<std::pair<PeerId, std::string>> overdue;
  for (const auto& [id, peer] : peers_)
    if (auto why = Overdue(peer)) overdue.emplace_back(id, std::move(*why));
  for (const auto& [id, why] : overdue) {
    Warn("relay: dropped peer {}: {}", id, why);
    Drop(id, why);
  }
  // Gathered only after the drops: losing its last active peer can end a room at once, which would
  // leave a stale pointer here.
  std::vector<RoomState*> due;
  for (const auto& [key, room] : rooms_)
    if (room->endsAt && *room->endsAt <= now_) due.push_back(room.get());
  for (RoomState* room : due) EndRoom(*room);
}

// Before the hello the time runs from the connection, afterwards from the last accepted message.
// With a limit of 5 seconds, a peer connected at 100 is overdue from 105 on.
std::optional<std::string> RelayCore::Overdue(const Peer& peer) const {
  if (!peer.welcomed) {
    if (now_ - peer.connectedAt < limits_.helloSeconds) return std::nullopt;
    return fmt::format("it sent no hello within {} seconds", limits_.helloSeconds);
  }
  const double allowed = peer.room ? limits_.roomIdleSeconds : limits_.idleSeconds;
  if (now_ - peer.lastHeard < allowed) return std::nullopt;
  return fmt::format("it was silent for {} seconds", allowed);
}

// The reason must go out before the close. Disconnected comes last and erases the Peer, so callers
// may not use a reference to it afterwards.
void RelayCore::Drop(PeerId peer, const std::string& reason) {
  Send(peer, wire::Refused{reason});
  outbox_.Close(peer);
  Disconnected(peer);
}

void RelayCore::Send(PeerId peer, const wire::ServerMessage& message) { outbox_.Send(peer, WireCodec::Encode(message)); }

void RelayCore::Fail(Peer& peer, wire::Operation operation, NetFailure failure) {
  Send(peer.id, wire::OperationFailed{operation, failure});
}

bool RelayCore::InRoom(const Peer& peer, const char* what) {
  if (peer.room) return true;
  Warn("relay: dropped {} from peer {}, which is in no room", what, peer.id);
  return false;
}

void RelayCore::Handle(Peer& peer, const wire::Hello& m) {
  if (peer.welcomed) {
    Warn("relay: dropped a second hello from peer {}", peer.id);
    return;
  }
  peer.welcomed = true;
  // Rooms are found by version and name together, so players of different game versions never
  // meet, even under the same room name.
  peer.version = m.gameVersion;
  Send(peer.id, wire::Welcome{});
}

// ---- Lobbies ----

std::string RelayCore::LobbyOf(const Peer& peer) const { return peer.lobby.value_or(""); }

RoomInfo RelayCore::ListEntry(const RoomState& room) const {
  return {.name = room.name,
          .playerCount = static_cast<int>(room.members.size()),
          .maxPlayers = room.options.maxPlayers,
          .isVisible = room.options.isVisible,
          .isOpen = room.options.isOpen};
}

// Lobby members hear of a shown room's every change, and once that it went (ended or hidden);
// a room never shown is never named.
void RelayCore::TellLobby(RoomState& room, bool ended) {
  // Hiding a listed room sends one removal and clears listed; further changes while it is hidden
  // then return early. Showing it again sends a normal entry.
  const bool shown = !ended && room.options.isVisible;
  if (!shown && !room.listed) return;
  room.listed = shown;
  RoomInfo entry = ListEntry(room);
  entry.removedFromList = !shown;
  // Encoded once, then sent as the same bytes to each lobby member.
  const auto packet = WireCodec::Encode(wire::ServerMessage{wire::RoomList{false, {entry}}});
  for (const auto& [id, p] : peers_)
    if (p.welcomed && p.version == room.version && p.lobby == room.lobby) outbox_.Send(id, packet);
}

void RelayCore::Handle(Peer& peer, const wire::JoinLobby& m) {
  if (peer.room) {
    Warn("relay: dropped a lobby join from peer {}, which is in a room", peer.id);
    return;
  }
  // Replaces an earlier lobby directly, with no LobbyLeft for it.
  peer.lobby = m.lobby;
  Send(peer.id, wire::LobbyJoined{m.lobby});
  wire::RoomList list{.complete = true, .rooms = {}};
  for (const auto& [key, room] : rooms_) {
    if (list.rooms.size() == wire::kMaxListedRooms) break;
    if (room->version == peer.version && room->lobby == m.lobby && room->options.isVisible)
      list.rooms.push_back(ListEntry(*room));
  }
  Send(peer.id, list);
}

void RelayCore::Handle(Peer& peer, const wire::LeaveLobby&) {
  if (!peer.lobby) {
    Warn("relay: dropped a lobby leave from peer {}, which is in no lobby", peer.id);
    return;
  }
  peer.lobby.reset();
  Send(peer.id, wire::LobbyLeft{});
}

// ---- Joining and leaving rooms ----

void RelayCore::Handle(Peer& peer, const wire::CreateRoom& m) {
  if (peer.room) {
    Warn("relay: dropped a room creation from peer {}, which is in a room", peer.id);
    return;
  }
  // Only a creation that gives a name is limited, as a generated name reveals nothing about the
  // names in use.
  if (m.name && !JoinAllowed(peer, wire::Operation::CreateRoom)) return;
  std::string name = m.name.value_or("");
  // Without a name this tries numbers until one is free. With roomsMade_ at 4 and "Room-5" taken,
  // the room becomes "Room-6" and its order is 7. An empty name that was given gets a single
  // number and can still fail as taken below.
  while (name.empty() || (!m.name && rooms_.contains({peer.version, name})))
    name = "Room-" + std::to_string(++roomsMade_);
  if (rooms_.contains({peer.version, name})) {
    Fail(peer, wire::Operation::CreateRoom, NetFailure::RoomNameTaken);
    return;
  }
  auto room = std::make_unique<RoomState>();
  room->version = peer.version;
  room->name = name;
  // The lobby named in the message wins, then the peer's current one, then the empty name.
  room->lobby = m.lobby.value_or(LobbyOf(peer));
  room->options = m.options;
  room->order = ++roomsMade_;
  // Taken before the pointer is moved into the map; the room itself does not move.
  RoomState& made = *room;
  rooms_.emplace(RoomKey{peer.version, name}, std::move(room));
  Admit(peer, made, m.properties, true);
}

void RelayCore::Handle(Peer& peer, const wire::JoinRoom& m) {
  if (peer.room) {
    Warn("relay: dropped a room join from peer {}, which is in a room", peer.id);
    return;
  }
  // Paid before the lookup, so failed and successful attempts both count.
  if (!JoinAllowed(peer, wire::Operation::JoinRoom)) return;
  const auto it = rooms_.find({peer.version, m.name});
  if (it == rooms_.end()) return Fail(peer, wire::Operation::JoinRoom, NetFailure::RoomNotFound);
  RoomState& room = *it->second;
  if (!room.options.isOpen) return Fail(peer, wire::Operation::JoinRoom, NetFailure::RoomClosed);
  if (room.full()) return Fail(peer, wire::Operation::JoinRoom, NetFailure::RoomFull);
  Admit(peer, room, m.properties, false);
}

// Each attempt tells whether a name is taken, so a client may not guess at names quickly.
bool RelayCore::JoinAllowed(Peer& peer, wire::Operation operation) {
  if (peer.joins.Take(now_)) return true;
  Warn("relay: refused a room entry by name from peer {}: too many attempts", peer.id);
  Fail(peer, operation, NetFailure::TooManyAttempts);
  return false;
}

void RelayCore::Handle(Peer& peer, const wire::JoinRandomRoom& m) {
  if (peer.room) {
    Warn("relay: dropped a random join from peer {}, which is in a room", peer.id);
    return;
  }
  // Scans every room for the oldest one that fits, which fills rooms in the order they were made.
  // A peer in no lobby searches the one with the empty name.
  RoomState* oldest = nullptr;
  for (const auto& [key, room] : rooms_) {
    const bool fits = room->version == peer.version && room->lobby == LobbyOf(peer) && room->options.isVisible &&
                      room->options.isOpen && !room->full();
    if (fits && (!oldest || room->order < oldest->order)) oldest = room.get();
  }
  if (!oldest) return Fail(peer, wire::Operation::JoinRandomRoom, NetFailure::NoRandomRoom);
  Admit(peer, *oldest, m.properties, false);
}

// Seats the peer without checking space or openness, so callers must do that first. The peer
// leaves its lobby, and so does not get the room's list entry sent at the end.
void RelayCore::Admit(Peer& peer, RoomState& room, PropertyTable properties, bool created) {
  const int actor = room.nextActor++;
  room.members.push_back({peer.id, actor, std::move(properties)});
  room.endsAt.reset();
  // There is no master while nobody is active, so the first to enter such a room takes over.
  if (room.master == 0) room.master = actor;
  peer.room = &room;
  peer.actor = actor;
  peer.lobby.reset();

  wire::RoomJoined joined{.created = created,
                          .name = room.name,
                          .lobby = room.lobby,
                          .isVisible = room.options.isVisible,
                          .isOpen = room.options.isOpen,
                          .maxPlayers = room.options.maxPlayers,
                          .masterActor = room.master,
                          .localActor = actor,
                          .players = {}};
  // Includes the newcomer and the inactive members.
  for (const Member& m : room.members) joined.players.push_back({m.actor, !m.active(), m.properties});
  Send(peer.id, joined);
  // Sent after the room's description and in the order kept, so an object's creation arrives
  // before the calls made on it.
  for (const BufferEntry& entry : room.buffer) outbox_.Send(peer.id, entry.packet);
  const wire::PlayerRecord record{actor, false, room.members.back().properties};
  Broadcast(room, WireCodec::Encode(wire::ServerMessage{wire::PlayerEntered{record}}), peer.id);
  TellLobby(room, false);
}

void RelayCore::Handle(Peer& peer, const wire::LeaveRoom& m) {
  if (!InRoom(peer, "a room leave")) return;
  // The leaver is no longer an active member when the broadcasts go out, so it gets only the
  // RoomLeft that follows.
  Leave(peer, m.becomeInactive);
  Send(peer.id, wire::RoomLeft{});
}

// Leaving for good takes the player's own objects and the calls it kept with it; an inactive
// player keeps both, and its seat.
void RelayCore::Leave(Peer& peer, bool becomeInactive) {
  // Both are saved before the peer is cleared, since the rest of the method still needs them.
  RoomState& room = *peer.room;
  const int actor = peer.actor;
  peer.room = nullptr;
  peer.actor = 0;
  const auto member = std::find_if(room.members.begin(), room.members.end(), [&](const Member& m) { return m.actor == actor; });
  if (becomeInactive) {
    // Only the connection is cleared; the actor number and properties remain in the seat.
    member->peer.reset();
  } else {
    room.members.erase(member);
    // Listed first because ClearObject erases from the map being walked.
    std::vector<std::uint32_t> owned;
    for (const auto& [id, object] : room.objects)
      if (!object.roomOwned && object.creator == actor) owned.push_back(id);
    for (const std::uint32_t id : owned) {
      ClearObject(room, id);
      Broadcast(room, WireCodec::Encode(wire::ServerMessage{wire::ObjectDestroyed{id}}), std::nullopt);
    }
    // The creations still held from this actor belong to room objects, which stay. Its calls go,
    // even those made on other players' objects.
    Unkeep(room, [&](const BufferEntry& e) { return !e.creation && e.sender == actor; });
  }
  Broadcast(room, WireCodec::Encode(wire::ServerMessage{wire::PlayerLeft{actor, becomeInactive}}), std::nullopt);
  if (room.master == actor) HandOverMaster(room);
  if (!room.hasActive()) {
    // EndRoom destroys the room, so nothing may use it after this.
    if (room.options.emptyRoomTtlMs == 0) return EndRoom(room);
    // Dividing by 1000.0 keeps fractions: 1500 ms from time 20 ends the room at 21.5.
    room.endsAt = now_ + room.options.emptyRoomTtlMs / 1000.0;
  }
  TellLobby(room, false);
}

void RelayCore::HandOverMaster(RoomState& room) {
  // Picks the lowest active actor number. If 2 is inactive while 5 and 3 are active, 3 takes over.
  // With nobody active it stays 0 and no message is sent.
  room.master = 0;
  for (const Member& m : room.members)
    if (m.active() && (room.master == 0 || m.actor < room.master)) room.master = m.actor;
  if (room.master != 0)
    Broadcast(room, WireCodec::Encode(wire::ServerMessage{wire::MasterChanged{room.master}}), std::nullopt);
}

void RelayCore::EndRoom(RoomState& room) {
  // The lobby is told first, while the room's name and lobby can still be read. The room's bytes
  // must leave the shared total before the room goes.
  TellLobby(room, true);
  bufferedBytes_ -= room.bufferBytes;
  rooms_.erase({room.version, room.name});
}

// ---- In a room ----

RelayCore::Member* RelayCore::MemberOf(const Peer& peer) {
  // Follows the room pointer unchecked, so the peer must be in a room. The result is valid only
  // until the member list changes.
  auto& members = peer.room->members;
  const auto it = std::find_if(members.begin(), members.end(), [&](const Member& m) { return m.actor == peer.actor; });
  return it == members.end() ? nullptr : &*it;
}

void RelayCore::Broadcast(RoomState& room, const std::vector<std::uint8_t>& packet, std::optional<PeerId> except) {
  for (const Member& m : room.members)
    if (m.active() && m.peer != except) outbox_.Send(*m.peer, packet);
}

// On false the sender has already been dropped, and its room may have ended with it. The caller
// must then return without touching either.
bool RelayCore::Keep(Peer& sender, std::uint32_t viewId, bool creation, const std::vector<std::uint8_t>& packet) {
  RoomState& room = *sender.room;
  const std::size_t bytes = packet.size();
  // The new packet is counted before it is stored, so neither byte limit is passed. The total
  // covers all rooms, so one room can be refused because others are full.
  if (room.buffer.size() >= kMaxBufferedEntries || room.bufferBytes + bytes > limits_.roomBufferBytes ||
      bufferedBytes_ + bytes > limits_.totalBufferBytes) {
    Warn("relay: dropped peer {}: its room's buffer is full", sender.id);
    Drop(sender.id, "the room keeps no more messages");
    return false;
  }
  room.buffer.push_back({viewId, sender.actor, creation, packet});
  room.bufferBytes += bytes;
  bufferedBytes_ += bytes;
  return true;
}

template <class Which>
void RelayCore::Unkeep(RoomState& room, Which which) {
  std::size_t freed = 0;
  // The entries left keep their order, which the replay in Admit depends on.
  std::erase_if(room.buffer, [&](const BufferEntry& e) {
    if (!which(e)) return false;
    freed += e.packet.size();
    return true;
  });
  room.bufferBytes -= freed;
  bufferedBytes_ -= freed;
}

void RelayCore::ClearObject(RoomState& room, std::uint32_t viewId) {
  room.objects.erase(viewId);
  // Takes the creation and every kept call on the object, whoever sent it, so later arrivals get
  // no call to an object they never saw.
  Unkeep(room, [&](const BufferEntry& e) { return e.viewId == viewId; });
}

void RelayCore::Handle(Peer& peer, const wire::SetRoomFlags& m) {
  if (!InRoom(peer, "room flags")) return;
  RoomState& room = *peer.room;
  // A flag left out keeps its value. Any member may change these, not just the master, and the
  // others receive both resulting values.
  room.options.isVisible = m.isVisible.value_or(room.options.isVisible);
  room.options.isOpen = m.isOpen.value_or(room.options.isOpen);
  const wire::RoomFlags flags{room.options.isVisible, room.options.isOpen};
  Broadcast(room, WireCodec::Encode(wire::ServerMessage{flags}), peer.id);
  TellLobby(room, false);
}

void RelayCore::Handle(Peer& peer, const wire::SetPlayerProperties& m) {
  if (!InRoom(peer, "player properties")) return;
  Member& member = *MemberOf(peer);
  // Merged in a copy and checked as a whole, because small changes can add up to a table that is
  // too large. A refusal leaves the old properties untouched.
  PropertyTable merged = member.properties;
  for (const auto& [key, value] : m.changes) merged.insert_or_assign(key, value);
  if (!WireCodec::ValidProperties(merged)) {
    Warn("relay: dropped player properties from peer {}: the merged table is too large", peer.id);
    return;
  }
  member.properties = std::move(merged);
  // Only the changes are sent; later arrivals get the full table from Admit.
  Broadcast(*peer.room, WireCodec::Encode(wire::ServerMessage{wire::PlayerProperties{peer.actor, m.changes}}), peer.id);
}

void RelayCore::Handle(Peer& peer, const wire::CreateObject& m) {
  if (!InRoom(peer, "an object creation")) return;
  RoomState& room = *peer.room;
  const std::uint32_t id = m.spawn.viewId;
  const char* refusal = nullptr;
  // The upper 16 bits of an id hold its creator's actor number, so actor 3 may use 196608 to
  // 262143. Clients can thus pick ids without asking the relay.
  if (static_cast<int>(id >> 16) != peer.actor) refusal = "its id is not in the sender's range";
  else if (room.objects.contains(id)) refusal = "its id is taken";
  else if (m.roomOwned && room.master != peer.actor) refusal = "only the master client creates room objects";
  if (refusal) {
    Warn("relay: dropped object {} from peer {}: {}", id, peer.id, refusal);
    return;
  }
  const auto packet = WireCodec::Encode(wire::ServerMessage{wire::ObjectCreated{m.roomOwned ? 0 : peer.actor, m.spawn}});
  // Comes before the object is recorded or announced, since a failure drops the peer and may end
  // the room.
  if (!Keep(peer, id, true, packet)) return;
  room.objects[id] = {peer.actor, m.roomOwned};
  Broadcast(room, packet, peer.id);
}

void RelayCore::Handle(Peer& peer, const wire::DestroyObject& m) {
  if (!InRoom(peer, "an object's end")) return;
  RoomState& room = *peer.room;
  const auto it = room.objects.find(m.viewId);
  if (it == room.objects.end()) {
    Warn("relay: dropped the end of unknown object {} from peer {}", m.viewId, peer.id);
    return;
  }
  // A room object may be ended by whoever is master now, even if another player created it.
  const bool allowed = it->second.roomOwned ? room.master == peer.actor : it->second.creator == peer.actor;
  if (!allowed) {
    Warn("relay: dropped the end of object {} from peer {}, which may not end it", m.viewId, peer.id);
    return;
  }
  ClearObject(room, m.viewId);
  Broadcast(room, WireCodec::Encode(wire::ServerMessage{wire::ObjectDestroyed{m.viewId}}), peer.id);
}

void RelayCore::Handle(Peer& peer, const wire::SendRpc& m) {
  if (!InRoom(peer, "a remote call")) return;
  RoomState& room = *peer.room;
  if (!room.objects.contains(m.viewId)) {
    Warn("relay: dropped call \"{}\" from peer {} to unknown object {}", m.method, peer.id, m.viewId);
    return;
  }
  const auto packet = WireCodec::Encode(wire::ServerMessage{wire::RpcCall{peer.actor, m.viewId, m.method, m.args}});
  switch (m.target) {
    case RpcTarget::OthersBuffered:
      // Kept before it is sent, so a call that cannot be stored reaches nobody.
      if (Keep(peer, m.viewId, false, packet)) Broadcast(room, packet, peer.id);
      break;
    case RpcTarget::Others: Broadcast(room, packet, peer.id); break;
    case RpcTarget::All: Broadcast(room, packet, std::nullopt); break;
  }
}

void RelayCore::Handle(Peer& peer, const wire::SendEvent& m) {
  if (!InRoom(peer, "an event")) return;
  const auto packet = WireCodec::Encode(wire::ServerMessage{wire::EventRaised{peer.actor, m.code, m.content}});
  // Events are not kept, so a player who enters later does not receive them.
  Broadcast(*peer.room, packet, m.receivers == EventReceivers::All ? std::nullopt : std::optional(peer.id));
}

}  // namespace platform::net
