// One whole five-day match of 90-over days played by autoplay in the game's own scene, from the
// first innings to the result, each session bought whole and each gate answered as the player
// does, saves written off the frame as the game does. The scene load is left out of the timing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "data/GameSaveLoadSystem.h"
#include "match/FiveDayGame.h"
#include "platform/BackgroundWriter.h"

namespace {

void BM_FiveDayMatch(benchmark::State& state) {
  std::optional<testing_support::FiveDayGame> game;
  const platform::BackgroundWriter writer;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    // The last match's save lands before its folder goes.
    if (game) GameSaveLoadSystem::FinishSaving();
    game.reset();
    game.emplace();
    MatchController& match = game->NewMatch(90, seed++);
    state.ResumeTiming();
    game->StartFirstInnings(true);
    if (!game->PlayToResult(3600)) state.SkipWithError("the match reached no result");
    benchmark::DoNotOptimize(match.WinnerIs.data());
  }
}

BENCHMARK(BM_FiveDayMatch)->Unit(benchmark::kMillisecond);

}  // namespace
