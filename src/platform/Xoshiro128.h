/*
 * Produces 32-bit pseudo-random numbers from four words of state that Next reads and then steps,
 * so equal seeds give equal sequences. An instance that is not seeded starts from the fixed words
 * below.
 */
#pragma once
// xoshiro128++: small state, fast, good statistical quality; seeded by splitmix64.
#include <array>
#include <cstdint>

namespace platform {

struct Xoshiro128 {
  std::array<std::uint32_t, 4> s{0x9e3779b9u, 0x243f6a88u, 0xb7e15162u, 0x4bf5c8a1u};

  void Seed(std::uint64_t seed) {
    for (std::size_t i = 0; i < s.size(); i += 2) {
      // SplitMix advances seed through its reference, so the second pass draws a new value.
      const std::uint64_t v = SplitMix(seed);
      s[i] = static_cast<std::uint32_t>(v);
      s[i + 1] = static_cast<std::uint32_t>(v >> 32);
    }
  }

  std::uint32_t Next() {
    const std::uint32_t result = Rotl(s[0] + s[3], 7) + s[0];
    // Taken now because s[1] is overwritten below.
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
  }

 private:
  // k must be 1 to 31; a shift by 32 is undefined.
  static std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
  static std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
};

}  // namespace platform
