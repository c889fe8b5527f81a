/*
 * Gives the system's local time until a moment is set, then that moment plus the real time the
 * runtime has counted since.
 */
#include "platform/LocalClock.h"

#include <cmath>
#include <ctime>

#include "platform/Runtime.h"

namespace platform {

LocalClock& LocalClock::Get() { return Runtime::Current().GetSystem<LocalClock>(); }

LocalTime LocalClock::CurrentTime() { return Runtime::Exists() ? Get().Now() : SystemNow(); }

LocalTime LocalClock::Now() const {
  if (!setAt_) return SystemNow();
  const double passed = runtime_.realTime() - setAtRealTime_;
  // Rounded down to whole seconds: 2.9 seconds after being set to 10:00:00 it reads 10:00:02.
  return setAt_->AddSeconds(static_cast<std::int64_t>(std::floor(passed)));
}

void LocalClock::Set(const LocalTime& at) {
  setAt_ = at;
  setAtRealTime_ = runtime_.realTime();
}

LocalTime LocalClock::SystemNow() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  if (::localtime_r(&now, &parts) == nullptr) return {};
  // A leap second comes as 60, which From would refuse.
  return LocalTime::From(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min,
                         parts.tm_sec < 60 ? parts.tm_sec : 59)
      .value_or(LocalTime{});
}

}  // namespace platform
