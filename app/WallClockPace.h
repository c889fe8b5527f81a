#pragma once
// Holds the runtime's frames to the wall clock while it is on, as a phone's display does: a
// headless game that plays another game over the network must not run ahead of it. A speed above 1
// runs the game's seconds that many times faster than the wall's, both games alike, so that a
// whole match between them takes less of a test's time.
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
  // Refused (false) unless positive and finite.
  bool SetSpeed(double speed);
  double speed() const { return speed_; }
  void BeginFrame(float unscaledDeltaTime) override;

 private:
  using Clock = std::chrono::steady_clock;
  platform::Runtime& runtime_;
  // When the runtime's real time would have been 0 on the wall clock.
  std::optional<Clock::time_point> origin_;
  double speed_ = 1;

  Clock::duration WallTime(double gameSeconds) const;
};
