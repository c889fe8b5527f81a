// The saved match written at the end of a ball: a twenty-over match after its first innings by
// autoplay (both sides' elevens, four innings slots, the over's balls). The whole save with its
// file, and its text alone, written straight and through the JSON document.
#include <benchmark/benchmark.h>

#include "AutoplayInnings.h"
#include "BenchFolder.h"
#include "data/DataTemplates.h"
#include "data/GameSaveLoadSystem.h"
#include "data/Save.h"
#include "economy/CurrencyManager.h"
#include "hud/TutorialSwitches.h"
#include "match/GameplayScene.h"
#include "match/MatchController.h"
#include "match/MatchTemplates.h"
#include "menus/MenuModesController.h"
#include "platform/Json.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "presentation/CutSceneManager.h"

namespace {

// A match at the start of its second innings, in a scene of its own.
class SavedMatchScene {
 public:
  SavedMatchScene() : runtime_(platform::RuntimeOptions{7}) {
    testing_support::SwitchTutorialsOff();
    platform::Resources::SetRoot(CRICKET_ASSETS_DIR);
    MenuModesController::matchMode = MatchMode::T20;
    DataTemplates::Register(runtime_);
    MatchTemplates::Register(runtime_);
    GameplayScene::Register(runtime_);
    MatchController& m = *MatchController::Instance();
    m._currentMatchType = MatchController::MatchTypes::SinglePlayerQuickMatch;
    m.totalOvers = 20;
    m.SetDefaultTeams();
    runtime_.LoadScene(GameplayScene::kSceneName);
    runtime_.Step();
    runtime_.Step();
    CutSceneManager::Instance()->DisableAllCutScenes();
    m.ResetCurrentMatchStats();
    platform::Random::Seed(1);
    CurrencyManager::GetInstance()->myWallet.SetBalls(1000000);
    bench_support::PlayFirstInnings();
  }

 private:
  BenchFolder folder_;
  platform::Runtime runtime_;
};

void BM_SaveMatch(benchmark::State& state) {
  const SavedMatchScene scene;
  for (auto _ : state) benchmark::DoNotOptimize(GameSaveLoadSystem::SaveGame());
}

void BM_SavedMatchText(benchmark::State& state) {
  const SavedMatchScene scene;
  const Save save = GameSaveLoadSystem::SaveCurrentState();
  for (auto _ : state) benchmark::DoNotOptimize(platform::Json::ToText(save));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(platform::Json::ToText(save).size()));
}

// The same text built as a JSON document first, as the writer did before.
void BM_SavedMatchTextThroughDocument(benchmark::State& state) {
  const SavedMatchScene scene;
  const Save save = GameSaveLoadSystem::SaveCurrentState();
  for (auto _ : state) benchmark::DoNotOptimize(platform::Json::Dump(platform::Json::ToJson(save)));
}

BENCHMARK(BM_SaveMatch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavedMatchText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavedMatchTextThroughDocument)->Unit(benchmark::kMillisecond);

}  // namespace
