#pragma once
// How a raw 32-bit draw becomes a number in a range; shared by the game's streams.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform::random_draws {

// a..b-1; a when b <= a.
inline int Range(std::uint32_t raw, int a, int b) {
  if (b <= a) return a;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  return static_cast<int>(a + static_cast<std::int64_t>((raw * span) >> 32));
}

// 0..1, both ends included.
inline float Value(std::uint32_t raw) { return static_cast<float>(raw / 4294967295.0); }

// a..b, both ends included.
inline float Range(std::uint32_t raw, float a, float b) {
  const float t = Value(raw);
  // A span too wide for a float (it would give infinity, and NaN at t = 0) is taken in double.
  const float span = b - a;
  const float v =
      std::isfinite(span) ? a + span * t : static_cast<float>(a + (static_cast<double>(b) - a) * t);
  // Rounding must not step outside the range's ends.
  return std::clamp(v, std::min(a, b), std::max(a, b));
}

}  // namespace platform::random_draws
