/*
 * Serves every draw from one shared State. Next picks the source: the detached engine if there is
 * one, else the unread part of a replay, else the main engine. The public draws only map its raw
 * 32 bits into their range.
 */
#include "platform/Random.h"

#include "platform/RandomDraws.h"

namespace platform {
namespace {

Random::State& TheState() {
  static Random::State state;
  return state;
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
  State& state = TheState();
  // A recording in progress is kept, so draws made after a reseed are still appended to it.
  state.engine.Seed(seed);
  state.replay.clear();
  state.replayAt = 0;
  state.detached.reset();
}

std::uint32_t Random::Next() {
  State& state = TheState();
  if (state.detached) return state.detached->Next();
  const bool replaying = state.replayAt < state.replay.size();
  const std::uint32_t v = replaying ? state.replay[state.replayAt++] : state.engine.Next();
  // Replayed values are recorded as well, so a record made during a replay holds the full
  // sequence.
  if (state.recording) state.recording->push_back(v);
  return v;
}

int Random::Range(int a, int b) {
  // Returns before drawing: an empty range uses up no raw value, unlike the float overload, which
  // draws even when a equals b.
  if (b <= a) return a;
  return random_draws::Range(Next(), a, b);
}

float Random::Range(float a, float b) { return random_draws::Range(Next(), a, b); }

float Random::Value() { return random_draws::Value(Next()); }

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

void Random::Detach(std::uint64_t seed) {
  Xoshiro128 engine;
  engine.Seed(seed);
  TheState().detached = engine;
}

void Random::Attach() {
  TheState().detached.reset();
}

bool Random::Detached() {
  return TheState().detached.has_value();
}

}  // namespace platform
