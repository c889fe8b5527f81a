#pragma once
// The local date and time the game reads (the daily bonus's days, the notification plan): the
// system's local time, or, once set (a test, the `clock` script verb), the moment it was set to,
// running on from there with the runtime's real time. Under a script the runtime's frames are the
// script's, so a set clock gives the same dates on every run.
#include <optional>

#include "platform/LocalTime.h"
#include "platform/RuntimeSystem.h"

namespace platform {

class Runtime;

class LocalClock : public RuntimeSystem {
 public:
  explicit LocalClock(Runtime& runtime) : runtime_(runtime) {}
  // The live runtime's.
  static LocalClock& Get();
  // The live runtime's now, or the system's when no runtime runs.
  static LocalTime CurrentTime();

  LocalTime Now() const;
  // Today's date at 00:00:00.
  LocalTime Today() const { return Now().Date(); }
  // From now on the clock reads `at`, then on with the runtime's real time.
  void Set(const LocalTime& at);
  // Back to the system's local time.
  void FollowSystem() { setAt_.reset(); }
  bool isSet() const { return setAt_.has_value(); }

  // The system's local time now (the epoch if the system cannot say).
  static LocalTime SystemNow();

 private:
  Runtime& runtime_;
  std::optional<LocalTime> setAt_;
  double setAtRealTime_ = 0;
};

}  // namespace platform
