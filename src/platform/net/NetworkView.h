#pragma once
// The network identity of an object a multiplayer client created or was told of: its id, its
// owner (a player's actor number, or 0 for the room) and the template it was built from. Remote
// calls are addressed to it and reach the NetworkBehaviour components on its object.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/net/NetTypes.h"

namespace platform::net {

class NetClient;

class NetworkView : public Component {
 public:
  std::uint32_t viewId() const { return viewId_; }
  int ownerActor() const { return owner_; }
  bool isRoomObject() const { return owner_ == 0; }
  const std::string& templateName() const { return templateName_; }
  // The client it belongs to; nullptr once that client has let it go.
  NetClient* client() const { return client_; }
  // Owned by the local player, or a room object while the local player is the master client.
  bool IsMine() const;
  bool Rpc(const std::string& method, RpcTarget target, std::vector<NetValue> args) const;

 protected:
  void OnDestroy() override;

 private:
  friend class NetClient;
  void Bind(NetClient& client, std::uint32_t viewId, int owner, std::string templateName);
  void Unbind() { client_ = nullptr; }

  NetClient* client_ = nullptr;
  std::uint32_t viewId_ = 0;
  int owner_ = 0;
  std::string templateName_;
};

}  // namespace platform::net
