// The saved match written at the end of a ball: a twenty-over match after its first innings by
// autoplay (both sides' elevens, four innings slots, the over's balls). The whole save with its
// file, and its text alone, written straight and through the JSON document.
#include <benchmark/benchmark.h>

#include "BenchFolder.h"
#include "data/DataTemplates.h"
#include "data/GameSaveLoadSystem.h"
#include "data/Save.h"
#include "economy/CurrencyManager.h"
#include "hud/GUIMenuBlockers.h"
#include "hud/TutorialSwitches.h"
#include "match/GameplayScene.h"
#include "match/MatchController.h"
#include "match/MatchTemplates.h"
#include "menus/MenuModesController.h"
#include "platform/Json.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/ui/Click.h"
#include "presentation/CutSceneAnimationKeys.h"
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
    GUIMenuBlockers::Instance()->SelectBatting();
    platform::ui::Click("Canvas/BatsmanSelectionPanel/BattingEntries/Row0");
    platform::ui::Click("Canvas/BatsmanSelectionPanel/BattingEntries/Row1");
    platform::ui::Click("Canvas/BatsmanSelectionPanel/ConfirmButton");
    platform::ui::Click("Canvas/BowlerSelectionPanel/SelectionControls/ConfirmButton");
    CutSceneManager::Instance()->DisableAllCutScenes();
    CutSceneAnimationKeys::FirstBall();
    platform::ui::Click("Canvas/HUD/MatchButtons/AutoplayButton");
    platform::ui::Click("Canvas/AutoplayScreen/InningsButton");
    if (GUIMenuBlockers::Instance()->currentBlocker == GUIMenuBlockers::BlockerMenus::bm_OverComplete_MatchStats)
      platform::ui::Click("Canvas/OverCompletePanel/ContinueButton");
    platform::ui::Click("Canvas/InningsCompletePanel/ContinueButton");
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
