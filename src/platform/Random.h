#pragma once
// The game's one seedable random engine. Draws can be recorded and replayed, so a replay re-runs
// a ball with the same draws; the state can be snapshotted and restored, replay and record with it.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Xoshiro128.h"

namespace platform {

class Random {
 public:
  struct State {
    Xoshiro128 engine;
    std::vector<std::uint32_t> replay;
    std::size_t replayAt = 0;
    std::optional<std::vector<std::uint32_t>> recording;  // empty when not recording
    std::optional<Xoshiro128> detached;                   // set while a re-run draws aside
  };

  static void Seed(std::uint64_t seed);
  // a..b-1; a when b <= a.
  static int Range(int a, int b);
  // a..b, both ends included.
  static float Range(float a, float b);
  // 0..1, both ends included.
  static float Value();

  // Restoring also puts back where a replay stood and what was recorded up to the snapshot.
  static State Snapshot();
  static void Restore(const State& state);

  // Every raw draw from now on is appended to the record until StopRecording.
  static void StartRecording();
  static std::vector<std::uint32_t> StopRecording();
  // The next draws come from the sequence, in order; past its end the engine takes over again.
  static void Replay(std::vector<std::uint32_t> sequence);
  static bool IsReplaying();

  // While detached, draws come from an engine of their own seeded with `seed`, and the game's
  // engine, replay and record stand still: a ball re-run for show leaves the match's draws as
  // they were. Attach goes back to the game's engine.
  static void Detach(std::uint64_t seed);
  static void Attach();
  static bool Detached();

 private:
  static std::uint32_t Next();
};

}  // namespace platform
