#pragma once
// Draws that only change what is seen or heard (a camera point, a commentary line, a stretch of
// the opening flight). They come from a stream of their own, seeded with the game's seed and
// never recorded or replayed, so the play of a match does not depend on its presentation.
#include <cstdint>

namespace platform {

class CosmeticRandom {
 public:
  static void Seed(std::uint64_t seed);
  // a..b-1; a when b <= a.
  static int Range(int a, int b);
  // a..b, both ends included.
  static float Range(float a, float b);
  // 0..1, both ends included.
  static float Value();
};

}  // namespace platform
