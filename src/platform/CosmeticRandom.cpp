#include "platform/CosmeticRandom.h"

#include "platform/RandomDraws.h"
#include "platform/Xoshiro128.h"

namespace platform {
namespace {

Xoshiro128& Engine() {
  static Xoshiro128 engine;
  return engine;
}

}  // namespace

// Apart from the game's stream even under the same seed.
void CosmeticRandom::Seed(std::uint64_t seed) { Engine().Seed(~seed); }

int CosmeticRandom::Range(int a, int b) {
  if (b <= a) return a;
  return random_draws::Range(Engine().Next(), a, b);
}

float CosmeticRandom::Range(float a, float b) { return random_draws::Range(Engine().Next(), a, b); }

float CosmeticRandom::Value() { return random_draws::Value(Engine().Next()); }

}  // namespace platform
