// From a quick match's confirmation in the menu to the first ball's input, headless: the fee paid,
// the half-second delay, the load of the match scene and each gate on the way answered at once
// (the line-up, the toss called heads and bowling chosen, the bowler and the computer's openers
// confirmed), until the user's delivery buttons are offered. The wall time is what the machine
// spends; the game time the counter gives is what the player waits through besides his presses.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "BenchFolder.h"
#include "GameScenes.h"
#include "economy/CurrencyManager.h"
#include "hud/GUIManager.h"
#include "menus/GameMenuManager.h"
#include "menus/MenuScene.h"
#include "platform/PrefsStore.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Click.h"

namespace {

constexpr double kLimitSeconds = 120;

constexpr std::array<const char*, 8> kGates{
    "Canvas/LineupScreen/ContinueButton",
    "Canvas/Gates/TossPanel/Selection/HeadsButton",
    "Canvas/Gates/BatBowlPanel/Selection/BowlButton",
    "Canvas/Gates/AiTossPanel/ContinueButton",
    "Canvas/BowlerSelectionPanel/BowlingTeamCard/BowlingEntries/Row0",
    "Canvas/BowlerSelectionPanel/SelectionControls/ConfirmButton",
    "Canvas/BatsmanSelectionPanel/BattingEntries/Row0",
    "Canvas/BatsmanSelectionPanel/ConfirmButton",
};

bool Shown(platform::Runtime& runtime, const char* path) {
  const platform::SceneObject* object = runtime.Find(path);
  return object && object->activeInHierarchy();
}

// The user's first input of the match: a delivery button he can press, or a ball to play at.
bool FirstBallInput(platform::Runtime& runtime) {
  const GUIManager* display = GUIManager::Instance();
  if (display && !display->ballDirectionButtons.empty()) {
    const platform::ui::Button* button = display->ballDirectionButtons.front();
    if (button && button->interactable() && button->object().activeInHierarchy()) return true;
  }
  return Shown(runtime, "Ball/BallObject");
}

void AnswerGates(platform::Runtime& runtime) {
  for (const char* gate : kGates)
    if (Shown(runtime, gate)) platform::ui::TryClick(gate);
}

// The menu on a fresh folder, India chosen, a two-over twenty-over match set up to its confirmation.
void OpenConfirmation(platform::Runtime& runtime) {
  runtime.LoadScene(MenuScene::kSceneName);
  runtime.Step();
  runtime.Step();
  GameMenuManager::instance()->ConfirmDefaultTeam("India");
  CurrencyManager::GetInstance()->myWallet.SetBalls(1000);
  platform::ui::TryClick("Canvas/HomeScreen/ModeScreens/OfflineModes/TwentyButton");
  runtime.Step();
  platform::ui::TryClick("Canvas/QuickMatchPanel/PlayButton");
  platform::ui::TryClick("Canvas/QuickMatchPanel/PlayButton");
}

void BM_SetUpConfirmationToFirstBall(benchmark::State& state) {
  platform::Resources::SetRoot(CRICKET_ASSETS_DIR);
  double gameSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const BenchFolder folder;
    {
      platform::Runtime runtime(platform::RuntimeOptions{11});
      RegisterGameScenes(runtime);
      OpenConfirmation(runtime);
      const double start = runtime.time();
      state.ResumeTiming();
      platform::ui::TryClick("Canvas/PopUps/Parent/MatchInfoPanel/PlayButton");
      const bool reached = runtime.RunUntil(
          [&runtime] {
            AnswerGates(runtime);
            return runtime.sceneName() == "Gameplay" && FirstBallInput(runtime);
          },
          kLimitSeconds);
      state.PauseTiming();
      if (!reached) state.SkipWithError("the first ball's input was not offered");
      gameSeconds = runtime.time() - start;
    }
    state.ResumeTiming();
  }
  state.counters["game_seconds"] = gameSeconds;
}

}  // namespace

BENCHMARK(BM_SetUpConfirmationToFirstBall)->Unit(benchmark::kMillisecond)->Iterations(5);
