/*
 * Keeps a list of clients, services them on each Pump, and makes one client of its own the first
 * time Client is called. The list holds plain pointers and owns none of them; only own_ is owned
 * here. The relay address and the timeout are read when that client is made, so UseRelay has to
 * come before the first Client call.
 */
#include "platform/net/NetService.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <utility>

#include "platform/Log.h"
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

void NetService::KeepConnections() {
  // Walks the live list, unlike Pump, so KeepConnection must not add or remove a client.
  for (NetClient* client : clients_) client->KeepConnection();
}

NetClient& NetService::Client() {
  if (!own_)
    own_ = std::make_unique<NetClient>(runtime_, std::make_unique<EnetTransport>(relay_.empty() ? RelayAddress() : relay_,
                                                                        ConnectTimeoutMs()));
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

std::uint32_t NetService::ConnectTimeoutMs() {
  const char* setting = std::getenv("CRICKET_CONNECT_TIMEOUT");
  if (!setting || !*setting) return 0;
  const std::string text(setting);
  double seconds = 0;
  // The number must use up the whole text: "2.5" gives 2500, while "2.5s" is refused. The negated
  // comparison also refuses NaN, and the upper bound keeps the cast to milliseconds in range.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (ec != std::errc() || end != text.data() + text.size() || !(seconds >= kShortestConnectTimeout) ||
      seconds > kLongestConnectTimeout) {
    Log::Warning("network: CRICKET_CONNECT_TIMEOUT \"{}\" is not {} to {} seconds; the transport's own bound holds",
                 text.substr(0, 40), kShortestConnectTimeout, kLongestConnectTimeout);
    return 0;
  }
  return static_cast<std::uint32_t>(seconds * 1000);
}

}  // namespace platform::net
