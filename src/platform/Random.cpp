#include "platform/Random.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// xoshiro128++: small state, fast, good statistical quality.
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint32_t Generate(std::array<std::uint32_t, 4>& s) {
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

Random::State& TheState() {
  static Random::State state = [] {
    Random::State s;
    s.engine = {0x9e3779b9u, 0x243f6a88u, 0xb7e15162u, 0x4bf5c8a1u};
    return s;
  }();
  return state;
}

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
  State& state = TheState();
  for (std::size_t i = 0; i < state.engine.size(); i += 2) {
    const std::uint64_t v = SplitMix(seed);
    state.engine[i] = static_cast<std::uint32_t>(v);
    state.engine[i + 1] = static_cast<std::uint32_t>(v >> 32);
  }
  state.replay.clear();
  state.replayAt = 0;
}

std::uint32_t Random::Next() {
  State& state = TheState();
  const bool replaying = state.replayAt < state.replay.size();
  const std::uint32_t v = replaying ? state.replay[state.replayAt++] : Generate(state.engine);
  if (state.recording) state.recording->push_back(v);
  return v;
}

int Random::Range(int a, int b) {
  if (b <= a) return a;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  return static_cast<int>(a + static_cast<std::int64_t>((Next() * span) >> 32));
}

float Random::Range(float a, float b) {
  const float t = Value();
  // A span too wide for a float (it would give infinity, and NaN at t = 0) is taken in double.
  const float span = b - a;
  const float v =
      std::isfinite(span) ? a + span * t : static_cast<float>(a + (static_cast<double>(b) - a) * t);
  // Rounding must not step outside the range's ends.
  return std::clamp(v, std::min(a, b), std::max(a, b));
}

float Random::Value() { return static_cast<float>(Next() / 4294967295.0); }

Random::State Random::Snapshot() { return TheState(); }

void Random::Restore(const State& state) { TheState() = state; }

void Random::StartRecording() { TheState().recording.emplace(); }

std::vector<std::uint32_t> Random::StopRecording() {
  State& state = TheState();
  std::vector<std::uint32_t> out =
      state.recording ? std::move(*state.recording) : std::vector<std::uint32_t>{};
  state.recording.reset();
  return out;
}

void Random::Replay(std::vector<std::uint32_t> sequence) {
  State& state = TheState();
  state.replay = std::move(sequence);
  state.replayAt = 0;
}

bool Random::IsReplaying() {
  const State& state = TheState();
  return state.replayAt < state.replay.size();
}

}  // namespace platform
