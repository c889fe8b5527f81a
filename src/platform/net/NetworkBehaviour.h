#pragma once
// A component that sends and receives remote calls through its object's NetworkView. A class lists
// the calls it receives in RegisterRpcs, once; incoming calls reach it only after their method
// name and argument types have been matched against that list.
#include <string>
#include <utility>

#include "platform/Component.h"
#include "platform/net/NetworkView.h"
#include "platform/net/RpcTable.h"

namespace platform::net {

class NetworkBehaviour : public Component {
 public:
  NetworkView* networkView() const { return GetComponent<NetworkView>(); }
  // Sends the call through the object's view; false when nothing was sent.
  template <class... A>
  bool CallRpc(const std::string& method, RpcTarget target, A&&... args) const {
    return SendThroughView(method, target, {NetValue(std::forward<A>(args))...});
  }
  const RpcTable& Rpcs() const;

 protected:
  // A derived class adds its base's calls first.
  virtual void RegisterRpcs(RpcTable&) const {}

 private:
  bool SendThroughView(const std::string& method, RpcTarget target, std::vector<NetValue> args) const;
};

}  // namespace platform::net
