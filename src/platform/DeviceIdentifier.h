#pragma once
// The device's unique identifier: the machine's id hashed for this game, so the id the system keeps
// for itself never leaves the machine and two applications on it cannot match theirs. The id is
// /etc/machine-id, else D-Bus's copy; a machine without one gets a random identifier for the run.
#include <string>
#include <string_view>

namespace platform {

class DeviceIdentifier {
 public:
  // 32 lower-case hexadecimal digits, the same on each call.
  static const std::string& Get();
  // The identifier for a machine id: its hash keyed by the game's name.
  static std::string Derive(std::string_view machineId);
};

}  // namespace platform
