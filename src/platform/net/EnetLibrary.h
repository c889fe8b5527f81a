#pragma once
// ENet set up once for the process, and addresses written "host:port".
#include <cstdint>
#include <optional>
#include <string>

struct _ENetAddress;

namespace platform::net {

class EnetLibrary {
 public:
  // Idempotent; false when ENet cannot start.
  static bool Initialize();
  struct HostPort {
    std::string host;
    std::uint16_t port = 0;
  };
  // "host:port" with a port of 1 to 65535; nullopt otherwise.
  static std::optional<HostPort> Parse(const std::string& address);
  // Fills an ENet address; false when the host cannot be resolved.
  static bool Resolve(const HostPort& where, _ENetAddress& out);
};

}  // namespace platform::net
