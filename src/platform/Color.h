#pragma once
// A colour as 8-bit RGBA, as widgets, materials and the screen fade keep it.
#include <cstdint>

namespace platform {

struct Color {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  static constexpr Color White() { return {255, 255, 255, 255}; }
  static constexpr Color Black() { return {0, 0, 0, 255}; }
  static constexpr Color Red() { return {255, 0, 0, 255}; }
  static constexpr Color Yellow() { return {255, 235, 4, 255}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace platform
