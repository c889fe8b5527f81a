/*
 * Runs the client's side of the relay connection as a state machine. A request checks state_,
 * moves it to a waiting state and sends a message; the relay's reply, handled by an On overload,
 * moves it on, so a true result means asked for, not done. Incoming packets pass from the
 * transport through Service and Take into held_, and Drain dispatches them in order while the
 * queue runs. Connect comes first, and lobby and room requests are accepted once the relay's
 * welcome has been dispatched. ForgetRoom clears the room, its views and the local actor number
 * together whenever a room ends.
 */
#include "platform/net/NetClient.h"

#include <algorithm>
#include <utility>

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/net/NetService.h"
#include "platform/net/NetworkView.h"
#include "platform/net/WireCodec.h"

namespace platform::net {

NetClient::NetClient(Runtime& runtime, std::unique_ptr<Transport> transport)
    : runtime_(runtime), service_(runtime.GetSystem<NetService>()), transport_(std::move(transport)) {
  // Attaching comes last, when every member is already set up, because the service receives a
  // reference to this client.
  service_.Attach(*this);
}

// Only unbinds the views and leaves their objects in the scene, unlike ForgetRoom, which destroys
// them. No callback target is told.
NetClient::~NetClient() {
  for (const auto& [id, view] : views_) view->Unbind();
  service_.Detach(*this);
}

// Calls the targets in the order they were added. One added during the round first hears the next
// report, and one removed before its turn is skipped.
void NetClient::Tell(const std::function<void(NetCallbacks&)>& report) {
  // A target may remove itself, or another, while it is told.
  const std::vector<NetCallbacks*> targets = targets_;
  // The copy may still hold a pointer that was removed a moment ago, so each one is looked up in
  // the live list right before its call.
  for (NetCallbacks* target : targets)
    if (std::find(targets_.begin(), targets_.end(), target) != targets_.end()) report(*target);
}

// Adding a target twice has no effect. The list holds bare pointers, so a target must be removed
// before it is destroyed.
void NetClient::AddCallbackTarget(NetCallbacks& target) {
  if (std::find(targets_.begin(), targets_.end(), &target) == targets_.end()) targets_.push_back(&target);
}

void NetClient::RemoveCallbackTarget(NetCallbacks& target) { std::erase(targets_, &target); }

// True means the packet was handed to the transport, not that it arrived. A packet of exactly the
// maximum size still goes out.
bool NetClient::Send(const wire::ClientMessage& message) {
  std::vector<std::uint8_t> packet = WireCodec::Encode(message);
  if (packet.size() > wire::kMaxClientPacket) {
    Log::Warning("network: a message of {} bytes not sent: the relay takes at most {}", packet.size(),
                 wire::kMaxClientPacket);
    return false;
  }
  transport_->Send(std::move(packet));
  return true;
}

// ---- Connection ----

bool NetClient::Connect(const std::string& gameVersion) {
  // Disconnecting is refused too: a new attempt has to wait until the close has been reported
  // through OnDisconnected.
  if (state_ != ClientState::Disconnected) {
    Log::Warning("network: connect ignored: the client is already connected or on its way");
    return false;
  }
  if (!WireCodec::ValidName(gameVersion)) {
    Log::Warning("network: connect refused: \"{}\" is not a valid game version", gameVersion);
    return false;
  }
  gameVersion_ = gameVersion;
  // Both flags describe one attempt and decide the cause given in OnTransportClosed, so they start
  // afresh here.
  reachedRelay_ = false;
  refused_ = false;
  state_ = ClientState::Connecting;
  transport_->Open();
  return true;
}

// Ends the room and drops the held messages at once, but OnDisconnected is told only when Service
// meets the transport's Closed event. Until then Take ignores whatever still arrives.
void NetClient::Disconnect() {
  if (state_ == ClientState::Disconnected || state_ == ClientState::Disconnecting) return;
  held_.clear();
  ForgetRoom();
  state_ = ClientState::Disconnecting;
  transport_->Close();
}

bool NetClient::IsConnected() const {
  return state_ != ClientState::Disconnected && state_ != ClientState::Connecting &&
         state_ != ClientState::Disconnecting;
}

bool NetClient::IsConnectedAndReady() const {
  return state_ == ClientState::OnMaster || state_ == ClientState::InLobby || state_ == ClientState::InRoom;
}

// The state stays Connecting after the greeting is sent; only the relay's welcome makes the client
// connected in the sense of IsConnected.
void NetClient::OnTransportConnected() {
  if (state_ != ClientState::Connecting) return;
  reachedRelay_ = true;
  Tell([](NetCallbacks& t) { t.OnConnected(); });
  Send(wire::Hello{gameVersion_});
}

void NetClient::OnTransportClosed(TransportEvent::CloseReason reason) {
  if (state_ == ClientState::Disconnected) return;
  DisconnectCause cause = DisconnectCause::ConnectionLost;
  // A refusal is tested first because it also puts the client in Disconnecting, which the next
  // test would report as the client's own request. A close after reaching the relay that fits no
  // case stays ConnectionLost.
  if (refused_)
    cause = DisconnectCause::Refused;
  else if (state_ == ClientState::Disconnecting || reason == TransportEvent::CloseReason::Requested)
    cause = DisconnectCause::ClientRequest;
  else if (!reachedRelay_ || reason == TransportEvent::CloseReason::Unreachable)
    cause = DisconnectCause::ServerUnreachable;
  held_.clear();
  ForgetRoom();
  lobby_.reset();
  roomList_.clear();
  // Everything is reset before the targets are told, so a target may call Connect again from
  // OnDisconnected.
  state_ = ClientState::Disconnected;
  Log::Message("network: {}", CauseName(cause));
  Tell([cause](NetCallbacks& t) { t.OnDisconnected(cause); });
}

// ---- Servicing ----

void NetClient::KeepConnection() {
  // Once the limit is reached nothing more is polled until Service empties the list, but the flush
  // below still runs.
  if (kept_.size() < kMaxKeptEvents)
    for (TransportEvent& event : transport_->Poll()) kept_.push_back(std::move(event));
  transport_->Flush();
}

void NetClient::Service() {
  // Kept events are older than those polled now, so they go first. Taking them out of the member
  // leaves it free to collect new ones while these are handled.
  std::vector<TransportEvent> events = std::exchange(kept_, {});
  for (TransportEvent& event : transport_->Poll()) events.push_back(std::move(event));
  for (TransportEvent& event : events) {
    switch (event.kind) {
      case TransportEvent::Kind::Connected: OnTransportConnected(); break;
      case TransportEvent::Kind::Received: Take(event.packet); break;
      case TransportEvent::Kind::Closed:
        // Messages that arrived before the close are dispatched first. If the queue is paused they
        // stay held, and OnTransportClosed then discards them.
        Drain();
        OnTransportClosed(event.reason);
        break;
    }
  }
  Drain();
  transport_->Flush();
}

void NetClient::Take(const std::vector<std::uint8_t>& packet) {
  if (state_ == ClientState::Disconnected || state_ == ClientState::Disconnecting) return;
  auto decoded = WireCodec::DecodeServer(packet);
  if (!decoded.message) {
    Log::Warning("network: dropped a message from the relay: {}", decoded.error);
    // A relay of another protocol version is handled like a refusal and ends the connection; any
    // other undecodable packet is just dropped.
    if (decoded.otherVersion) On(wire::Refused{"it speaks another protocol version"});
    return;
  }
  // A refusal ends the connection whatever the queue holds.
  if (const auto* refusal = std::get_if<wire::Refused>(&*decoded.message)) return On(*refusal);
  held_.push_back(std::move(*decoded.message));
}

void NetClient::Drain() {
  while (queueRunning_ && !held_.empty()) {
    // The message is moved out before it is dispatched, because a handler may clear held_, for
    // instance by a target calling Disconnect. The loop tests queueRunning_ again each time, so a
    // target that pauses the queue stops it after the current message.
    const wire::ServerMessage message = std::move(held_.front());
    held_.pop_front();
    Dispatch(message);
  }
}

// ---- Lobbies ----

// On the master server or in a lobby, so free to enter a room.
bool NetClient::Joinable(const char* what) const {
  if (state_ == ClientState::OnMaster || state_ == ClientState::InLobby) return true;
  Log::Warning("network: {} ignored: the client is not on the master server or in a lobby", what);
  return false;
}

// A true result also means room_ holds a value: InRoom is set only after On(RoomJoined) has filled
// it. Callers rely on that when they dereference room_.
bool NetClient::InRoomFor(const char* what) const {
  if (InRoom()) return true;
  Log::Warning("network: {} ignored: the client is in no room", what);
  return false;
}

bool NetClient::JoinLobby(const std::string& name) {
  if (!Joinable("joining a lobby")) return false;
  if (!WireCodec::ValidName(name, true)) {
    Log::Warning("network: \"{}\" is not a valid lobby name", name);
    return false;
  }
  // Allowed from inside another lobby as well; lobby_ keeps the old name until the relay confirms
  // the new one.
  state_ = ClientState::JoiningLobby;
  Send(wire::JoinLobby{name});
  return true;
}

bool NetClient::LeaveLobby() {
  if (!InLobby()) {
    Log::Warning("network: leaving a lobby ignored: the client is in no lobby");
    return false;
  }
  state_ = ClientState::LeavingLobby;
  Send(wire::LeaveLobby{});
  return true;
}

// ---- Rooms ----

bool NetClient::CreateRoom(std::optional<std::string> name, const RoomOptions& options, std::optional<std::string> lobby) {
  if (!Joinable("creating a room")) return false;
  // Checked before the state changes, so a refused request leaves the client where it was. A
  // maxPlayers of 0 is accepted.
  const bool valid = (!name || WireCodec::ValidName(*name)) && (!lobby || WireCodec::ValidName(*lobby, true)) &&
                     options.maxPlayers >= 0 && options.maxPlayers <= wire::kMaxRoomPlayers &&
                     options.emptyRoomTtlMs <= wire::kMaxEmptyRoomTtlMs;
  if (!valid) {
    Log::Warning("network: creating room \"{}\" refused: a name or an option is out of range", name.value_or(""));
    return false;
  }
  // Creating, joining and random joining share this waiting state; a failure reply names the
  // operation it belongs to.
  state_ = ClientState::JoiningRoom;
  Send(wire::CreateRoom{std::move(name), options, std::move(lobby), localProperties_});
  return true;
}

bool NetClient::JoinRoom(const std::string& name) {
  if (!Joinable("joining a room")) return false;
  if (!WireCodec::ValidName(name)) {
    Log::Warning("network: \"{}\" is not a valid room name", name);
    return false;
  }
  state_ = ClientState::JoiningRoom;
  Send(wire::JoinRoom{name, localProperties_});
  return true;
}

bool NetClient::JoinRandomRoom() {
  if (!Joinable("joining a random room")) return false;
  state_ = ClientState::JoiningRoom;
  Send(wire::JoinRandomRoom{localProperties_});
  return true;
}

bool NetClient::LeaveRoom(bool becomeInactive) {
  if (!InRoomFor("leaving the room")) return false;
  // The room's objects are gone before the relay answers. Room messages still on their way then
  // meet LeavingRoom and are dropped by Accept.
  ForgetRoom();
  state_ = ClientState::LeavingRoom;
  Send(wire::LeaveRoom{becomeInactive});
  return true;
}

bool NetClient::IsMasterClient() const { return room_ && room_->masterActor == localActor_; }

bool NetClient::SetRoomVisible(bool visible) {
  wire::SetRoomFlags flags;
  flags.isVisible = visible;
  return SetRoomFlags(flags);
}

bool NetClient::SetRoomOpen(bool open) {
  wire::SetRoomFlags flags;
  flags.isOpen = open;
  return SetRoomFlags(flags);
}

bool NetClient::SetRoomFlags(const wire::SetRoomFlags& flags) {
  if (!InRoomFor("changing the room's flags")) return false;
  // An unset flag keeps its current value: SetRoomVisible(false) in an open room gives isVisible
  // false and isOpen true. The local copy changes at once, without a callback.
  room_->isVisible = flags.isVisible.value_or(room_->isVisible);
  room_->isOpen = flags.isOpen.value_or(room_->isOpen);
  Send(flags);
  return true;
}

// The room's network objects end here with it; the room's copy goes.
void NetClient::ForgetRoom() {
  // The map is emptied before any object is destroyed, so a view that calls Forget on its way out
  // cannot change the map being walked.
  const auto views = std::exchange(views_, {});
  for (const auto& [id, view] : views) {
    view->Unbind();
    if (!view->object().IsDestroyed()) runtime_.Destroy(view->object());
  }
  room_.reset();
  localActor_ = 0;
}

// ---- Player properties ----

bool NetClient::SetLocalPlayerProperties(const PropertyTable& changes) {
  // Merging into a copy means a refusal changes nothing. The whole result is checked, because all
  // of it travels with the next room entry. With {a:1, b:2} stored, a change {b:3} stores {a:1,
  // b:3} but sends only {b:3}.
  PropertyTable merged = localProperties_;
  for (const auto& [key, value] : changes) merged.insert_or_assign(key, value);
  if (!WireCodec::ValidProperties(merged)) {
    Log::Warning("network: player properties refused: a key or value is invalid, or the table is too large");
    return false;
  }
  localProperties_ = std::move(merged);
  if (!InRoom()) return true;
  // The local player is found here because On(RoomJoined) insists on its entry and On(PlayerLeft)
  // refuses to remove it.
  room_->FindPlayer(localActor_)->properties = localProperties_;
  Send(wire::SetPlayerProperties{changes});
  return true;
}

// ---- Events ----

bool NetClient::RaiseEvent(std::uint8_t code, std::vector<NetValue> content, EventReceivers receivers) {
  if (!InRoomFor("raising an event")) return false;
  if (!WireCodec::ValidValues(content)) {
    Log::Warning("network: event {} not sent: its content is invalid or too long", code);
    return false;
  }
  // No target is told here; events reach OnEvent only when the relay sends them.
  return Send(wire::SendEvent{code, receivers, std::move(content)});
}

}  // namespace platform::net
