// Live play on the real Gameplay scene, saves written off the frame as the game does, nobody at the controls: the computer bowls for the user's
// side and bats for the other, the field and the runners play each ball out, and the gates between
// balls are answered with their buttons. The clock runs uncapped. Setting up the match and its
// walk-out is not timed. A ball that is never counted is reported as an error with the scene's
// state, never a hang.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <optional>

#include "data/GameSaveLoadSystem.h"
#include "match/LiveInnings.h"
#include "platform/BackgroundWriter.h"

namespace {

using testing_support::LiveInnings;

constexpr int kOverBalls = 6;
constexpr int kInningsBalls = 120;
constexpr double kStallSeconds = 120;

// A fresh innings at its first ball, with the timing paused; false, the benchmark skipped with the
// reason, when it does not start.
bool StartUntimed(benchmark::State& state, std::optional<LiveInnings>& innings) {
  state.PauseTiming();
  // The last match's save lands before its folder goes.
  if (innings) GameSaveLoadSystem::FinishSaving();
  innings.reset();
  innings.emplace(1);
  if (innings->Start("India", "New Zealand")) return true;
  state.ResumeTiming();
  state.SkipWithError(innings->error.c_str());
  return false;
}

// One over of six balls; the figure is the cost of a frame.
void BM_GameplayPlayedOver(benchmark::State& state) {
  std::optional<LiveInnings> innings;
  const platform::BackgroundWriter writer;
  std::uint64_t frames = 0;
  for (auto _ : state) {
    if (!StartUntimed(state, innings)) break;
    const std::uint64_t first = innings->runtime.frameCount();
    state.ResumeTiming();
    if (!innings->Play(kOverBalls, kStallSeconds)) {
      state.SkipWithError(innings->error.c_str());
      break;
    }
    frames += innings->runtime.frameCount() - first;
  }
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["per_frame"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One whole twenty-over innings, as game seconds per wall second.
void BM_LiveInnings(benchmark::State& state) {
  std::optional<LiveInnings> innings;
  const platform::BackgroundWriter writer;
  double gameSeconds = 0, wallSeconds = 0;
  int balls = 0;
  for (auto _ : state) {
    if (!StartUntimed(state, innings)) break;
    const double gameStart = innings->runtime.time();
    const int ballsStart = innings->Batting().BallsFaced;
    state.ResumeTiming();
    const auto wallStart = std::chrono::steady_clock::now();
    const bool played = innings->Play(kInningsBalls, kStallSeconds);
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    state.PauseTiming();
    gameSeconds += innings->runtime.time() - gameStart;
    balls += innings->Batting().BallsFaced - ballsStart;
    state.ResumeTiming();
    if (!played) {
      state.SkipWithError(innings->error.c_str());
      break;
    }
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["game_s_per_wall_s"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
  state.counters["balls"] = balls / iterations;
  state.counters["ms_per_ball"] = balls > 0 ? 1000 * wallSeconds / balls : 0;
}

}  // namespace

BENCHMARK(BM_GameplayPlayedOver)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveInnings)->Unit(benchmark::kSecond)->Iterations(1);
