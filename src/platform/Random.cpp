#include "platform/Random.h"

#include <algorithm>
#include <optional>

namespace platform {
namespace {

// xoshiro128++: small state, fast, good statistical quality.
struct Engine {
  Random::State s{};
  std::optional<std::vector<std::uint32_t>> recording;
  std::vector<std::uint32_t> replay;
  std::size_t replayAt = 0;

  static std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

  std::uint32_t Generate() {
    const std::uint32_t result = Rotl(s[0] + s[3], 7) + s[0];
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
  }
};

Engine& TheEngine() {
  static Engine engine = [] {
    Engine e;
    e.s = {0x9e3779b9u, 0x243f6a88u, 0xb7e15162u, 0x4bf5c8a1u};
    return e;
  }();
  return engine;
}

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
  Engine& e = TheEngine();
  for (std::size_t i = 0; i < e.s.size(); i += 2) {
    const std::uint64_t v = SplitMix(seed);
    e.s[i] = static_cast<std::uint32_t>(v);
    e.s[i + 1] = static_cast<std::uint32_t>(v >> 32);
  }
  e.replay.clear();
  e.replayAt = 0;
}

std::uint32_t Random::Next() {
  Engine& e = TheEngine();
  const std::uint32_t v = e.replayAt < e.replay.size() ? e.replay[e.replayAt++] : e.Generate();
  if (e.recording) e.recording->push_back(v);
  return v;
}

int Random::Range(int a, int b) {
  if (b <= a) return a;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  return static_cast<int>(a + static_cast<std::int64_t>((Next() * span) >> 32));
}

float Random::Range(float a, float b) {
  // Rounding must not step outside the range's ends.
  const float v = a + (b - a) * Value();
  return std::clamp(v, std::min(a, b), std::max(a, b));
}

float Random::Value() { return static_cast<float>(Next() / 4294967295.0); }

Random::State Random::Snapshot() { return TheEngine().s; }

void Random::Restore(const State& state) { TheEngine().s = state; }

void Random::StartRecording() { TheEngine().recording.emplace(); }

std::vector<std::uint32_t> Random::StopRecording() {
  Engine& e = TheEngine();
  std::vector<std::uint32_t> out = e.recording ? std::move(*e.recording) : std::vector<std::uint32_t>{};
  e.recording.reset();
  return out;
}

void Random::Replay(std::vector<std::uint32_t> sequence) {
  Engine& e = TheEngine();
  e.replay = std::move(sequence);
  e.replayAt = 0;
}

bool Random::IsReplaying() {
  const Engine& e = TheEngine();
  return e.replayAt < e.replay.size();
}

}  // namespace platform
