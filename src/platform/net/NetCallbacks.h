#pragma once
// What a multiplayer client reports, on the main thread while it is serviced. Override what is
// needed; a target is registered with NetClient::AddCallbackTarget and removed before it goes.
#include <string>
#include <vector>

#include "platform/net/NetTypes.h"

namespace platform::net {

class NetCallbacks {
 public:
  virtual ~NetCallbacks() = default;

  // The transport reached the relay; the relay's welcome follows.
  virtual void OnConnected() {}
  // Welcomed by the relay, and again each time a room has been left.
  virtual void OnConnectedToMaster() {}
  virtual void OnDisconnected(DisconnectCause) {}

  virtual void OnJoinedLobby() {}
  virtual void OnLeftLobby() {}
  // The whole list on joining a lobby, then each change (removed entries included).
  virtual void OnRoomListUpdate(const std::vector<RoomInfo>&) {}

  virtual void OnCreatedRoom() {}
  virtual void OnCreateRoomFailed(NetFailure, const std::string& /*message*/) {}
  virtual void OnJoinedRoom() {}
  virtual void OnJoinRoomFailed(NetFailure, const std::string& /*message*/) {}
  virtual void OnJoinRandomFailed(NetFailure, const std::string& /*message*/) {}
  virtual void OnLeftRoom() {}

  virtual void OnPlayerEnteredRoom(const Player&) {}
  // The player as it was, isInactive set when it left with the become-inactive flag.
  virtual void OnPlayerLeftRoom(const Player&) {}
  virtual void OnMasterClientSwitched(const Player&) {}
  // Another player's properties changed; the player's copy already holds them.
  virtual void OnPlayerPropertiesUpdate(const Player&, const PropertyTable& /*changes*/) {}
  // Another member changed the room's visible or open flag.
  virtual void OnRoomFlagsChanged(const Room&) {}
  virtual void OnEvent(const NetEvent&) {}
};

}  // namespace platform::net
