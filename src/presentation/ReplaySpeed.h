#pragma once
// The speeds a replay runs at, each a time scale the replay eases towards.
#include <array>
#include <cstdint>

enum class ReplaySpeed : std::int32_t {
  Normal = 0,
  SlowerVeryFine = 1,
  SlowerFine = 2,
  SlowerNormal = 3,
  Slowest = 4,
  FasterFine = 5,
  Faster = 6,
  Fastest = 7
};

inline float TimeScaleOf(ReplaySpeed speed) {
  static constexpr std::array<float, 8> kScales{1.0f, 0.9f, 0.75f, 0.5f, 0.25f, 1.25f, 1.5f, 2.0f};
  const auto i = static_cast<std::size_t>(speed);
  return i < kScales.size() ? kScales[i] : 1.0f;
}
