// One whole twenty-over innings played live on the real Gameplay scene, nobody at the controls:
// the computer bowls for the user's side and bats for the other, the field and the runners play
// each ball out, and the gates between balls are answered with their buttons. The clock runs
// uncapped. Setting up the match and its walk-out is not timed. A ball that is never counted is
// reported as an error with the scene's state, never a hang.
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include "match/LiveInnings.h"

namespace {

constexpr int kInningsBalls = 120;
constexpr double kStallSeconds = 120;

void BM_LiveInnings(benchmark::State& state) {
  std::optional<testing_support::LiveInnings> innings;
  double gameSeconds = 0, wallSeconds = 0;
  int balls = 0;
  for (auto _ : state) {
    state.PauseTiming();
    innings.reset();
    innings.emplace(1);
    if (!innings->Start("India", "New Zealand")) {
      state.ResumeTiming();
      state.SkipWithError(innings->error.c_str());
      break;
    }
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

BENCHMARK(BM_LiveInnings)->Unit(benchmark::kSecond)->Iterations(1);
