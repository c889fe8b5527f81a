// One over of six balls played live on the real Gameplay scene, nobody at the controls: the
// computer bowls and bats, the field and the runners play each ball out. The figure is the cost of
// a frame. Building the scene and the walk-out before the first ball is not timed.
#include <benchmark/benchmark.h>

#include <optional>

#include "match/LiveInnings.h"

namespace {

constexpr int kOverBalls = 6;
constexpr double kStallSeconds = 120;

void BM_GameplayPlayedOver(benchmark::State& state) {
  std::optional<testing_support::LiveInnings> innings;
  std::uint64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    innings.reset();
    innings.emplace(1);
    if (!innings->Start("India", "New Zealand")) {
      state.ResumeTiming();
      state.SkipWithError(innings->error.c_str());
      break;
    }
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

}  // namespace

BENCHMARK(BM_GameplayPlayedOver)->Unit(benchmark::kMillisecond);
