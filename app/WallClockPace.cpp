/*
 * Delays each frame while on, until the wall clock catches up with the runtime's real time.
 */
#include "WallClockPace.h"

#include <cmath>
#include <thread>

#include "platform/Runtime.h"

WallClockPace::Clock::duration WallClockPace::WallTime(double gameSeconds) const {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(gameSeconds / speed_));
}

void WallClockPace::SetOn(bool on) {
  if (!on) {
    origin_.reset();
    return;
  }
  origin_ = Clock::now() - WallTime(runtime_.realTime());
}

bool WallClockPace::SetSpeed(double speed) {
  if (!std::isfinite(speed) || speed <= 0) return false;
  const bool wasOn = on();
  speed_ = speed;
  // The origin depends on the speed: at 100 game seconds it lies 100 s back at speed 1 but 50 s at
  // speed 2.
  if (wasOn) SetOn(true);
  return true;
}

void WallClockPace::BeginFrame(float) {
  if (!origin_) return;
  std::this_thread::sleep_until(*origin_ + WallTime(runtime_.realTime()));
}
