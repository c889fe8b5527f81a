// One whole limited-overs match played by autoplay in the game's own scene, from the new-match
// reset to the result, each innings started and each panel closed through the gates as the
// player does: a twenty-over and a one-day match. Saves are written off the frame as the game does;
// the scene load is left out of the timing.
#include <benchmark/benchmark.h>

#include "AutoplayInnings.h"
#include "BenchFolder.h"
#include "data/DataTemplates.h"
#include "economy/CurrencyManager.h"
#include "hud/TutorialSwitches.h"
#include "match/GameplayScene.h"
#include "platform/BackgroundWriter.h"
#include "match/MatchController.h"
#include "match/MatchTemplates.h"
#include "menus/MenuModesController.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "presentation/CutSceneManager.h"

namespace {

void PlayMatch(platform::Runtime& runtime) {
  bench_support::PlayFirstInnings();
  bench_support::PlaySecondInnings(runtime);
}

void BM_AutoplayMatch(benchmark::State& state, MatchMode mode, int overs) {
  const BenchFolder folder;
  const platform::BackgroundWriter writer;
  testing_support::SwitchTutorialsOff();
  platform::Resources::SetRoot(CRICKET_ASSETS_DIR);
  MenuModesController::matchMode = mode;
  platform::Runtime runtime(platform::RuntimeOptions{7});
  DataTemplates::Register(runtime);
  MatchTemplates::Register(runtime);
  GameplayScene::Register(runtime);
  MatchController& m = *MatchController::Instance();
  m._currentMatchType = MatchController::MatchTypes::SinglePlayerQuickMatch;
  m.totalOvers = overs;
  m.SetDefaultTeams();
  std::uint64_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    runtime.LoadScene(GameplayScene::kSceneName);
    runtime.Step();
    runtime.Step();
    CutSceneManager::Instance()->DisableAllCutScenes();
    m.ResetCurrentMatchStats();
    platform::Random::Seed(seed++);
    // Both innings' autoplay are bought.
    CurrencyManager::GetInstance()->myWallet.SetBalls(1000000);
    state.ResumeTiming();
    PlayMatch(runtime);
    benchmark::DoNotOptimize(m.WinnerIs.data());
  }
  MenuModesController::matchMode = MatchMode::None;
}

BENCHMARK_CAPTURE(BM_AutoplayMatch, TwentyOvers, MatchMode::T20, 20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AutoplayMatch, OneDay, MatchMode::ODI, 50)->Unit(benchmark::kMillisecond);

}  // namespace
