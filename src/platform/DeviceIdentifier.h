#pragma once
// The device's unique identifier: the machine's id hashed for this game, so the id the system keeps
// for itself never leaves the machine and two applications on it cannot match theirs. A machine
// without one gets a random identifier for the run.
#include <string>

namespace platform {

class DeviceIdentifier {
 public:
  // 32 lower-case hexadecimal digits, the same on each call.
  static const std::string& Get();
};

}  // namespace platform
