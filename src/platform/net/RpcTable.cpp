/*
 * Finds a remote call by name and tests its arguments; Accepts must hold before call runs, since
 * that indexes args without a bounds check.
 */
#include "platform/net/RpcTable.h"

namespace platform::net {

bool RpcTable::Entry::Accepts(const std::vector<NetValue>& args) const {
  if (args.size() != signature.size()) return false;
  for (std::size_t i = 0; i < args.size(); ++i)
    if (TypeOf(args[i]) != signature[i]) return false;
  return true;
}

const RpcTable::Entry* RpcTable::Find(std::string_view name) const {
  const auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace platform::net
