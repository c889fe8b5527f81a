#pragma once
// Drives a runtime while HTTP requests are out: steps frames, sleeping on the client between them
// instead of spinning, until a condition holds or a real-time limit passes.
#include <chrono>
#include <functional>
#include <thread>

#include "platform/HttpClient.h"
#include "platform/Runtime.h"

namespace testing_support {

// False when wallSeconds of real time passed first.
inline bool PumpUntil(platform::Runtime& runtime, const std::function<bool()>& done, double wallSeconds) {
  using Clock = std::chrono::steady_clock;
  auto& http = runtime.GetSystem<platform::HttpClient>();
  const auto limit =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(wallSeconds));
  while (!done()) {
    if (Clock::now() >= limit) return false;
    if (http.inFlight() > 0)
      http.WaitForActivity(0.005);
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    runtime.Step();
  }
  return true;
}

// Steps for wallSeconds of real time whatever happens.
inline void PumpFor(platform::Runtime& runtime, double wallSeconds) {
  PumpUntil(
      runtime, [] { return false; }, wallSeconds);
}

}  // namespace testing_support
