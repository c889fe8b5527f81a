/*
 * Starts ENet on first use and turns address text into the form ENet connects or binds with.
 */
#include "platform/net/EnetLibrary.h"

#include <enet/enet.h>

#include <charconv>
#include <cstdlib>

#include "platform/Log.h"

namespace platform::net {

bool EnetLibrary::Initialize() {
  // The static runs this once and keeps the result, so a failed start is not retried.
  static const bool ready = [] {
    if (enet_initialize() != 0) {
      Log::Error("network: ENet could not start");
      return false;
    }
    std::atexit(enet_deinitialize);
    return true;
  }();
  return ready;
}

std::optional<EnetLibrary::HostPort> EnetLibrary::Parse(const std::string& address) {
  // The last colon splits, so a host may itself contain colons.
  const auto colon = address.rfind(':');
  if (colon == std::string::npos || colon == 0) return std::nullopt;
  unsigned port = 0;
  const char* first = address.data() + colon + 1;
  const char* last = address.data() + address.size();
  const auto [end, error] = std::from_chars(first, last, port);
  // The port is parsed wider than 16 bits, so 70000 is refused here instead of wrapping to 4464 in
  // the cast.
  if (error != std::errc() || end != last || port == 0 || port > 65535) return std::nullopt;
  return HostPort{address.substr(0, colon), static_cast<std::uint16_t>(port)};
}

bool EnetLibrary::Resolve(const HostPort& where, ENetAddress& out) {
  out.port = where.port;
  return enet_address_set_host(&out, where.host.c_str()) == 0;
}

}  // namespace platform::net
