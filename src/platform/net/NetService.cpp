#include "platform/net/NetService.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/net/EnetTransport.h"
#include "platform/net/NetClient.h"

namespace platform::net {

NetService::NetService(Runtime& runtime) : runtime_(runtime) {}

// The own client goes first, while the list it leaves is still there.
NetService::~NetService() { own_.reset(); }

void NetService::Detach(NetClient& client) { std::erase(clients_, &client); }

void NetService::Pump() {
  // A callback may make or end a client.
  const std::vector<NetClient*> clients = clients_;
  for (NetClient* client : clients)
    if (std::find(clients_.begin(), clients_.end(), client) != clients_.end()) client->Service();
}

NetClient& NetService::Client() {
  if (!own_)
    own_ = std::make_unique<NetClient>(runtime_, std::make_unique<EnetTransport>(relay_.empty() ? RelayAddress() : relay_));
  return *own_;
}

bool NetService::UseRelay(std::string address) {
  if (own_) return false;
  relay_ = std::move(address);
  return true;
}

std::string NetService::RelayAddress() {
  const char* setting = std::getenv("CRICKET_RELAY");
  if (setting && *setting) return setting;
  return "127.0.0.1:" + std::to_string(kDefaultRelayPort);
}

}  // namespace platform::net
