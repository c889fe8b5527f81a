/*
 * Finds the call table of a component's class and passes outgoing calls to the view on its object,
 * refusing them with a warning when there is none.
 */
#include "platform/net/NetworkBehaviour.h"

#include <map>
#include <typeindex>

#include "platform/Log.h"
#include "platform/SceneObject.h"

namespace platform::net {

const RpcTable& NetworkBehaviour::Rpcs() const {
  // One table per class, built on first use.
  static std::map<std::type_index, RpcTable> tables;
  // As the class is polymorphic, this is the type of the whole object, so each derived class gets
  // its own table.
  const std::type_index type(typeid(*this));
  auto it = tables.find(type);
  if (it == tables.end()) {
    it = tables.emplace(type, RpcTable{}).first;
    RegisterRpcs(it->second);
  }
  return it->second;
}

bool NetworkBehaviour::SendThroughView(const std::string& method, RpcTarget target, std::vector<NetValue> args) const {
  const NetworkView* view = networkView();
  if (!view) {
    Log::Warning("network: call \"{}\" not sent: \"{}\" has no network view", method, object().Path());
    return false;
  }
  return view->Rpc(method, target, std::move(args));
}

}  // namespace platform::net
