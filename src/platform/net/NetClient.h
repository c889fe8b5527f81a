#pragma once
// A client of the multiplayer service: connects with a game version (only clients of equal
// versions meet), joins lobbies and rooms, keeps a copy of the current room and every member's
// properties, creates network objects by template name, and sends remote calls and events.
// Everything it hears is checked before it changes anything or reaches a component, and is
// dispatched in arrival order on the main thread when the runtime services it each frame; a
// paused message queue holds all of it, in order, until resumed. It lives no longer than its runtime.
#include <cstdint>
#include <deque>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/NetCallbacks.h"
#include "platform/net/NetTypes.h"
#include "platform/net/Transport.h"
#include "platform/net/WireMessages.h"

namespace platform {
class Runtime;
class SceneObject;
}  // namespace platform

namespace platform::net {

class NetService;
class NetworkView;

enum class ClientState {
  Disconnected,
  Connecting,
  OnMaster,  // welcomed by the relay, in no lobby or room
  JoiningLobby,
  InLobby,
  LeavingLobby,
  JoiningRoom,
  InRoom,
  LeavingRoom,
  Disconnecting,
};

class NetClient {
 public:
  NetClient(Runtime& runtime, std::unique_ptr<Transport> transport);
  ~NetClient();
  NetClient(const NetClient&) = delete;
  NetClient& operator=(const NetClient&) = delete;

  // ---- Connection ----
  bool Connect(const std::string& gameVersion);
  void Disconnect();
  ClientState state() const { return state_; }
  // Welcomed by the relay, whatever it is doing now.
  bool IsConnected() const;
  // Connected, and no lobby or room operation is under way.
  bool IsConnectedAndReady() const;
  const std::string& gameVersion() const { return gameVersion_; }

  void AddCallbackTarget(NetCallbacks& target);
  void RemoveCallbackTarget(NetCallbacks& target);

  // ---- Lobbies ----
  // An empty name is the default lobby.
  bool JoinLobby(const std::string& name);
  bool LeaveLobby();
  bool InLobby() const { return state_ == ClientState::InLobby; }
  const std::optional<std::string>& lobby() const { return lobby_; }
  // The lobby's visible rooms as last reported.
  const std::vector<RoomInfo>& roomList() const { return roomList_; }

  // ---- Rooms ----
  // No name: the relay names it. No lobby: the lobby this client is in, or the default one.
  bool CreateRoom(std::optional<std::string> name, const RoomOptions& options = {},
                  std::optional<std::string> lobby = std::nullopt);
  bool JoinRoom(const std::string& name);
  // The oldest visible, open room with a free seat in the lobby this client is in.
  bool JoinRandomRoom();
  // Becoming inactive keeps this player listed, with its objects, calls and seat, in the room.
  bool LeaveRoom(bool becomeInactive = false);
  bool InRoom() const { return state_ == ClientState::InRoom; }
  const Room* currentRoom() const { return room_ ? &*room_ : nullptr; }
  int localActor() const { return localActor_; }
  bool IsMasterClient() const;
  bool SetRoomVisible(bool visible);
  bool SetRoomOpen(bool open);

  // ---- The local player's properties ----
  // Merged into the local copy at once, carried into the next room joined, and sent to the others
  // while in a room.
  bool SetLocalPlayerProperties(const PropertyTable& changes);
  const PropertyTable& localProperties() const { return localProperties_; }

  // ---- Network objects ----
  // Built from the runtime's template of that name, owned by the local player (until it leaves)
  // or, for the master client only, by the room. nullptr when it cannot be made.
  SceneObject* Instantiate(const std::string& templateName, glm::vec3 position = glm::vec3(0.0f),
                           glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  SceneObject* InstantiateRoomObject(const std::string& templateName, glm::vec3 position = glm::vec3(0.0f),
                                     glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  // Ends the object here and for everyone; only its owner, or the master client for a room object.
  bool Destroy(NetworkView& view);
  NetworkView* FindView(std::uint32_t viewId) const;

  // ---- Remote calls and events ----
  bool SendRpc(const NetworkView& view, const std::string& method, RpcTarget target, std::vector<NetValue> args);
  bool RaiseEvent(std::uint8_t code, std::vector<NetValue> content, EventReceivers receivers = EventReceivers::Others);

  // ---- Message queue ----
  // While paused, every call, creation, event, property change and room change heard is held, in
  // order; resuming lets them through from the next service on.
  void SetMessageQueueRunning(bool running) { queueRunning_ = running; }
  bool isMessageQueueRunning() const { return queueRunning_; }
  std::size_t heldMessageCount() const { return held_.size(); }

  // Polls the transport and dispatches what the queue lets through; the runtime calls it each frame.
  void Service();
  // Between frames (a script awaiting its next line): the transport keeps acknowledging and
  // resending, and what it brings waits, undispatched, for the next Service.
  void KeepConnection();
  // Transport events kept between frames at most; beyond, the transport holds them itself.
  static constexpr std::size_t kMaxKeptEvents = 4096;

 private:
  friend class NetworkView;

  void Tell(const std::function<void(NetCallbacks&)>& report);
  bool Send(const wire::ClientMessage& message);
  bool Joinable(const char* what) const;
  bool InRoomFor(const char* what) const;
  bool Accept(const char* what) const;
  bool Expected(ClientState asked, const char* what) const;
  bool SetRoomFlags(const wire::SetRoomFlags& flags);
  void Take(const std::vector<std::uint8_t>& packet);
  void Drain();
  void OnTransportConnected();
  void OnTransportClosed(TransportEvent::CloseReason reason);
  void ForgetRoom();
  void Forget(const NetworkView& view);
  SceneObject* Spawn(const std::string& templateName, glm::vec3 position, glm::quat rotation, bool roomOwned);
  SceneObject* Build(const wire::ObjectSpawn& spawn, int owner);
  bool KnownSender(int actor, const char* what) const;

  void Dispatch(const wire::ServerMessage& message);
  void On(const wire::Welcome&);
  void On(const wire::Refused&);
  void On(const wire::LobbyJoined& m);
  void On(const wire::LobbyLeft&);
  void On(const wire::RoomList& m);
  void On(const wire::RoomJoined& m);
  void On(const wire::OperationFailed& m);
  void On(const wire::PlayerEntered& m);
  void On(const wire::PlayerLeft& m);
  void On(const wire::MasterChanged& m);
  void On(const wire::RoomFlags& m);
  void On(const wire::PlayerProperties& m);
  void On(const wire::ObjectCreated& m);
  void On(const wire::ObjectDestroyed& m);
  void On(const wire::RpcCall& m);
  void On(const wire::EventRaised& m);
  void On(const wire::RoomLeft&);
  void Deliver(NetworkView& view, const wire::RpcCall& call);

  Runtime& runtime_;
  NetService& service_;
  std::unique_ptr<Transport> transport_;
  ClientState state_ = ClientState::Disconnected;
  std::string gameVersion_;
  bool reachedRelay_ = false;
  bool refused_ = false;
  std::vector<NetCallbacks*> targets_;

  std::optional<std::string> lobby_;
  std::vector<RoomInfo> roomList_;
  std::optional<Room> room_;
  int localActor_ = 0;
  PropertyTable localProperties_;
  std::map<std::uint32_t, NetworkView*> views_;
  std::uint32_t lastViewSerial_ = 0;

  std::deque<wire::ServerMessage> held_;
  bool queueRunning_ = true;
  std::vector<TransportEvent> kept_;
};

}  // namespace platform::net
