// What the client does with each message the relay sends, once the queue lets it through.
#include <algorithm>
#include <string>

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/net/NetClient.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkView.h"

namespace platform::net {
namespace {

// Separates the names with commas for Deliver's warning. An empty list gives an empty string,
// which the warning shows as ().
std::string Signature(const std::vector<NetType>& types) {
  std::string out;
  for (const NetType t : types) out += (out.empty() ? "" : ", ") + std::string(TypeName(t));
  return out;
}

std::vector<NetType> TypesOf(const std::vector<NetValue>& values) {
  std::vector<NetType> out;
  for (const NetValue& v : values) out.push_back(TypeOf(v));
  return out;
}

// The local actor number is a parameter because On(RoomJoined) builds its players before
// localActor_ is set.
Player PlayerFrom(const wire::PlayerRecord& record, int localActor) {
  return {record.actorNumber, record.isInactive, record.actorNumber == localActor, record.properties};
}

}  // namespace

// The type held in the variant selects the On overload, so a new kind of server message needs an
// overload of its own.
void NetClient::Dispatch(const wire::ServerMessage& message) {
  std::visit([this](const auto& m) { On(m); }, message);
}

// Room messages count in a room; after leaving or disconnecting, the ones still on their way are
// let go quietly.
bool NetClient::Accept(const char* what) const {
  if (state_ == ClientState::InRoom) return true;
  if (state_ != ClientState::LeavingRoom && state_ != ClientState::Disconnecting)
    Log::Warning("network: dropped {}: the client is in no room", what);
  return false;
}

// A reply counts only in the state that asked for it.
bool NetClient::Expected(ClientState asked, const char* what) const {
  // A mismatch leaves the state untouched, so a late or repeated reply cannot move the client on.
  if (state_ == asked) return true;
  Log::Warning("network: dropped {}", what);
  return false;
}

// Reads room_ without a check, so handlers must call Accept first. Inactive players are still
// listed and count as known.
bool NetClient::KnownSender(int actor, const char* what) const {
  if (room_->FindPlayer(actor)) return true;
  Log::Warning("network: dropped {} from actor {}, who is not in the room", what, actor);
  return false;
}

// ---- Connection and lobbies ----

void NetClient::On(const wire::Welcome&) {
  if (!Expected(ClientState::Connecting, "a welcome that came while not connecting")) return;
  // The state changes before the targets are told, so a target may join a lobby or room straight
  // from this callback. The other replies keep the same order.
  state_ = ClientState::OnMaster;
  Tell([](NetCallbacks& t) { t.OnConnectedToMaster(); });
}

// Take calls this directly rather than through the queue, so it works while the queue is paused.
// OnDisconnected follows later, when the transport reports the close, and refused_ then gives it
// its cause.
void NetClient::On(const wire::Refused& m) {
  Log::Warning("network: the relay ended this connection: {}", m.reason.empty() ? "no reason given" : m.reason);
  refused_ = true;
  held_.clear();
  ForgetRoom();
  state_ = ClientState::Disconnecting;
  transport_->Close();
}

void NetClient::On(const wire::LobbyJoined& m) {
  if (!Expected(ClientState::JoiningLobby, "a lobby join that was not asked for")) return;
  lobby_ = m.lobby;
  // The client may come straight from another lobby, whose rooms must not mix with the new ones.
  roomList_.clear();
  state_ = ClientState::InLobby;
  Tell([](NetCallbacks& t) { t.OnJoinedLobby(); });
}

void NetClient::On(const wire::LobbyLeft&) {
  if (!Expected(ClientState::LeavingLobby, "a lobby leave that was not asked for")) return;
  lobby_.reset();
  roomList_.clear();
  state_ = ClientState::OnMaster;
  Tell([](NetCallbacks& t) { t.OnLeftLobby(); });
}

void NetClient::On(const wire::RoomList& m) {
  // Lists still on their way while leaving the lobby or entering a room are stale.
  if (state_ != ClientState::InLobby) return;
  // A complete list replaces the old one; otherwise the entries are changes merged by name. With A
  // and B listed, an update that removes A and brings C leaves B and C. Removing a name that is
  // not listed does nothing.
  if (m.complete) roomList_.clear();
  for (const RoomInfo& entry : m.rooms) {
    // Searched anew for each entry, since erasing or appending invalidates earlier iterators.
    const auto same = std::find_if(roomList_.begin(), roomList_.end(), [&](const RoomInfo& r) { return r.name == entry.name; });
    if (entry.removedFromList) {
      if (same != roomList_.end()) roomList_.erase(same);
    } else if (same != roomList_.end()) {
      *same = entry;
    } else {
      roomList_.push_back(entry);
    }
  }
  // Targets get the entries of this message, removals included; the merged result is in
  // roomList().
  Tell([&](NetCallbacks& t) { t.OnRoomListUpdate(m.rooms); });
}

// ---- Entering and leaving ----

void NetClient::On(const wire::RoomJoined& m) {
  if (!Expected(ClientState::JoiningRoom, "a room entry that was not asked for")) return;
  // Both this player and the master must be listed and active. The code below dereferences the
  // local player's entry without a check.
  const auto has = [&](int actor) {
    return std::any_of(m.players.begin(), m.players.end(), [&](const auto& p) { return p.actorNumber == actor && !p.isInactive; });
  };
  if (!has(m.localActor) || !has(m.masterActor)) {
    Log::Warning("network: dropped entry to room \"{}\": it lists neither this player nor its master", m.name);
    return;
  }
  Room room{m.name, m.lobby, m.isVisible, m.isOpen, m.maxPlayers, m.masterActor, {}};
  for (const wire::PlayerRecord& p : m.players) room.players.push_back(PlayerFrom(p, m.localActor));
  // Players are kept in ascending actor order, which On(PlayerEntered) relies on to place
  // newcomers.
  std::sort(room.players.begin(), room.players.end(),
            [](const Player& a, const Player& b) { return a.actorNumber < b.actorNumber; });
  room_ = std::move(room);
  localActor_ = m.localActor;
  lastViewSerial_ = 0;
  // Entering a room ends the stay in the lobby, so leaving the room later leads to OnMaster and
  // not back to the lobby.
  lobby_.reset();
  roomList_.clear();
  state_ = ClientState::InRoom;
  // Properties set while the entry was under way went with no message: they follow now.
  Player& local = *room_->FindPlayer(localActor_);
  // Collects what differs from the relay's record. If the request carried {a:1} and the player
  // then set a to 2 and b to 3, this sends {a:2, b:3}.
  PropertyTable later;
  for (const auto& [key, value] : localProperties_)
    if (const auto had = local.properties.find(key); had == local.properties.end() || had->second != value) later.emplace(key, value);
  if (!later.empty()) {
    local.properties = localProperties_;
    // Sent before the targets are told, so properties they set in OnJoinedRoom go out after these
    // and win.
    Send(wire::SetPlayerProperties{later});
  }
  if (m.created) Tell([](NetCallbacks& t) { t.OnCreatedRoom(); });
  Tell([](NetCallbacks& t) { t.OnJoinedRoom(); });
}

void NetClient::On(const wire::OperationFailed& m) {
  if (!Expected(ClientState::JoiningRoom, "a failure of an operation that was not under way")) return;
  // lobby_ is kept while an entry is under way, so after a failure it tells whether the client was
  // in a lobby. With the state restored first, a target may answer a failed random join by
  // creating a room.
  state_ = lobby_ ? ClientState::InLobby : ClientState::OnMaster;
  const NetFailure failure = m.failure;
  const std::string message(FailureMessage(failure));
  Log::Message("network: {}", message);
  switch (m.operation) {
    case wire::Operation::CreateRoom: Tell([&](NetCallbacks& t) { t.OnCreateRoomFailed(failure, message); }); break;
    case wire::Operation::JoinRoom: Tell([&](NetCallbacks& t) { t.OnJoinRoomFailed(failure, message); }); break;
    case wire::Operation::JoinRandomRoom: Tell([&](NetCallbacks& t) { t.OnJoinRandomFailed(failure, message); }); break;
  }
}

void NetClient::On(const wire::RoomLeft&) {
  if (!Expected(ClientState::LeavingRoom, "a room leave that was not asked for")) return;
  state_ = ClientState::OnMaster;
  Tell([](NetCallbacks& t) { t.OnLeftRoom(); });
  // A target may already have started joining something in OnLeftRoom; reporting the master server
  // would then be out of date.
  if (state_ == ClientState::OnMaster) Tell([](NetCallbacks& t) { t.OnConnectedToMaster(); });
}

// ---- Room members ----

void NetClient::On(const wire::PlayerEntered& m) {
  if (!Accept("a player's entry")) return;
  // Inactive players are still listed, so an entry under their number is dropped as well.
  if (room_->FindPlayer(m.player.actorNumber)) {
    Log::Warning("network: dropped the entry of actor {}, who is already in the room", m.player.actorNumber);
    return;
  }
  auto& players = room_->players;
  const Player player = PlayerFrom(m.player, localActor_);
  // Inserting before the first higher number keeps the order: with 1, 3 and 7 present, 5 goes
  // before 7, and 9 goes to the end.
  const auto at = std::find_if(players.begin(), players.end(), [&](const Player& p) { return p.actorNumber > player.actorNumber; });
  players.insert(at, player);
  Tell([&](NetCallbacks& t) { t.OnPlayerEnteredRoom(player); });
}

void NetClient::On(const wire::PlayerLeft& m) {
  if (!Accept("a player's departure") || !KnownSender(m.actorNumber, "a departure")) return;
  // The local player must stay listed for as long as the room lasts, since
  // SetLocalPlayerProperties dereferences its entry.
  if (m.actorNumber == localActor_) {
    Log::Warning("network: dropped a departure of this very player");
    return;
  }
  Player* player = room_->FindPlayer(m.actorNumber);
  player->isInactive = m.becameInactive;
  // Copied before the erase, which would leave the pointer invalid. A player that became inactive
  // stays in the list, marked as such. Its objects are not touched here; they end through
  // On(ObjectDestroyed).
  const Player gone = *player;
  if (!m.becameInactive) std::erase_if(room_->players, [&](const Player& p) { return p.actorNumber == m.actorNumber; });
  Tell([&](NetCallbacks& t) { t.OnPlayerLeftRoom(gone); });
}

void NetClient::On(const wire::MasterChanged& m) {
  if (!Accept("a master client change") || !KnownSender(m.actorNumber, "a master client change")) return;
  const Player& master = *room_->FindPlayer(m.actorNumber);
  // The same rule as on entry: the master must be an active player.
  if (master.isInactive) {
    Log::Warning("network: dropped a master client change to inactive actor {}", m.actorNumber);
    return;
  }
  room_->masterActor = m.actorNumber;
  // Targets get a copy because one of them may leave the room, which destroys the player this
  // reference points to.
  const Player copy = master;
  Tell([&](NetCallbacks& t) { t.OnMasterClientSwitched(copy); });
}

void NetClient::On(const wire::RoomFlags& m) {
  if (!Accept("room flags")) return;
  // The relay's values replace both flags, including any that SetRoomFlags had already changed
  // locally.
  room_->isVisible = m.isVisible;
  room_->isOpen = m.isOpen;
  Tell([&](NetCallbacks& t) { t.OnRoomFlagsChanged(*room_); });
}

void NetClient::On(const wire::PlayerProperties& m) {
  if (!Accept("player properties") || !KnownSender(m.actorNumber, "player properties")) return;
  Player& player = *room_->FindPlayer(m.actorNumber);
  PropertyTable merged = player.properties;
  for (const auto& [key, value] : m.changes) merged.insert_or_assign(key, value);
  player.properties = std::move(merged);
  // Keeps the table that is carried into the next room equal to the relay's view of this player.
  if (player.isLocal) localProperties_ = player.properties;
  const Player copy = player;
  Tell([&](NetCallbacks& t) { t.OnPlayerPropertiesUpdate(copy, m.changes); });
}

// ---- Objects, calls and events ----

void NetClient::On(const wire::ObjectCreated& m) {
  if (!Accept("an object creation")) return;
  // Owner 0 marks an object of the room, which has no player to look up.
  if (m.owner != 0 && !KnownSender(m.owner, "an object creation")) return;
  const char* refusal = nullptr;
  if (views_.contains(m.spawn.viewId)) refusal = "its id is taken";
  else if (!runtime_.registry().FindTemplate(m.spawn.templateName)) refusal = "no template has that name";
  if (refusal) {
    Log::Warning("network: dropped object {} of template \"{}\": {}", m.spawn.viewId, m.spawn.templateName, refusal);
    return;
  }
  Build(m.spawn, m.owner);
}

void NetClient::On(const wire::ObjectDestroyed& m) {
  if (!Accept("an object's end")) return;
  NetworkView* view = FindView(m.viewId);
  // This can happen when the object has already gone here by other means, such as a scene load, so
  // it is logged as a plain message and not a warning.
  if (!view) {
    Log::Message("network: object {} ended, but it is not here", m.viewId);
    return;
  }
  view->Unbind();
  // The map does not own the view, so the pointer stays usable after the erase, until the object
  // itself is destroyed.
  views_.erase(m.viewId);
  runtime_.Destroy(view->object());
}

void NetClient::On(const wire::RpcCall& m) {
  if (!Accept("a remote call") || !KnownSender(m.sender, "a remote call")) return;
  NetworkView* view = FindView(m.viewId);
  if (!view) {
    Log::Warning("network: dropped call \"{}\" to object {}, which is not here", m.method, m.viewId);
    return;
  }
  Deliver(*view, m);
}

// Every component of the object that receives the method is called, and only when all of them
// take the arguments as they came.
void NetClient::Deliver(NetworkView& view, const wire::RpcCall& call) {
  // Receivers are gathered, then all checked, then called, in three passes. Checking while calling
  // could run some components before another one's mismatch drops the call.
  std::vector<std::pair<NetworkBehaviour*, const RpcTable::Entry*>> receivers;
  for (NetworkBehaviour* behaviour : view.object().GetComponents<NetworkBehaviour>())
    if (const RpcTable::Entry* entry = behaviour->Rpcs().Find(call.method)) receivers.emplace_back(behaviour, entry);
  if (receivers.empty()) {
    Log::Warning("network: dropped call \"{}\" to \"{}\": nothing there receives it", call.method, view.object().Path());
    return;
  }
  for (const auto& [behaviour, entry] : receivers) {
    if (entry->Accepts(call.args)) continue;
    Log::Warning("network: dropped call \"{}\" to \"{}\": it takes ({}), it came with ({})", call.method,
                 view.object().Path(), Signature(entry->signature), Signature(TypesOf(call.args)));
    return;
  }
  // An earlier receiver may destroy a later one, so each is asked right before its turn.
  for (const auto& [behaviour, entry] : receivers)
    if (!behaviour->IsDestroyed()) entry->call(*behaviour, call.args);
}

// Each target hears every event whatever its code, and has to pick out the codes it cares about.
void NetClient::On(const wire::EventRaised& m) {
  if (!Accept("an event") || !KnownSender(m.sender, "an event")) return;
  const NetEvent event{m.code, m.sender, m.content};
  Tell([&](NetCallbacks& t) { t.OnEvent(event); });
}

}  // namespace platform::net
