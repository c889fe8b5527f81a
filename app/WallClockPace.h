#pragma once
// Holds the runtime's frames to the wall clock while it is on, as a phone's display does: a
// headless game that plays another game over the network must not run ahead of it.
#include <chrono>
#include <optional>

#include "platform/RuntimeSystem.h"

namespace platform {
class Runtime;
}

class WallClockPace : public platform::RuntimeSystem {
 public:
  explicit WallClockPace(platform::Runtime& runtime) : runtime_(runtime) {}
  void SetOn(bool on);
  bool on() const { return origin_.has_value(); }
  void BeginFrame(float unscaledDeltaTime) override;

 private:
  using Clock = std::chrono::steady_clock;
  platform::Runtime& runtime_;
  // When the runtime's real time would have been 0 on the wall clock.
  std::optional<Clock::time_point> origin_;
};
