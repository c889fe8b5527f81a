#include "WallClockPace.h"

#include <thread>

#include "platform/Runtime.h"

void WallClockPace::SetOn(bool on) {
  if (!on) {
    origin_.reset();
    return;
  }
  const auto elapsed = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(runtime_.realTime()));
  origin_ = Clock::now() - elapsed;
}

void WallClockPace::BeginFrame(float) {
  if (!origin_) return;
  const auto due = *origin_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(runtime_.realTime()));
  std::this_thread::sleep_until(due);
}
