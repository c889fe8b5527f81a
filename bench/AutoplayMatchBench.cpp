// One whole limited-overs match played by autoplay, from the new-match reset to the result: a
// twenty-over and a one-day match, over a scene with the scoreboard, display and gates.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchFolder.h"
#include "data/CurrentMatchTeam.h"
#include "data/DataTemplates.h"
#include "data/MatchData.h"
#include "hud/GUIManager.h"
#include "hud/GUIMenuBlockers.h"
#include "match/MatchController.h"
#include "match/MatchTemplates.h"
#include "menus/MenuModesController.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"

namespace {

void BuildScene(platform::Runtime& r) {
  r.CreateObject("Scoreboard").AddComponent<MatchData>();
  r.CreateObject("HUD").AddComponent<GUIManager>();
  r.CreateObject("Blockers").AddComponent<GUIMenuBlockers>();
}

void StartInnings(MatchController& m, bool userBats) {
  m.StartNewInnings(userBats);
  m.striker = m.BattingTeam()->Playing11[0];
  m.nonStriker = m.BattingTeam()->Playing11[1];
  m.bowler = m.BowlingTeam()->Playing11[10];
  GUIMenuBlockers::Instance()->HideBlockerMenu();
}

void CloseOverPanel(MatchController& m) {
  GUIMenuBlockers& gates = *GUIMenuBlockers::Instance();
  if (gates.currentBlocker != GUIMenuBlockers::BlockerMenus::bm_OverComplete_MatchStats) return;
  gates.HideBlockerMenu();
  if (m.overBalls == m.ballsInOver) m.NextOver();
}

void BM_AutoplayMatch(benchmark::State& state, MatchMode mode, int overs) {
  const BenchFolder folder;
  platform::Resources::SetRoot(CRICKET_ASSETS_DIR);
  MenuModesController::matchMode = mode;
  platform::Runtime runtime(platform::RuntimeOptions{7});
  DataTemplates::Register(runtime);
  MatchTemplates::Register(runtime);
  runtime.registry().AddScene("Gameplay", BuildScene);
  MatchController& m = *MatchController::Instance();
  runtime.LoadScene("Gameplay");
  runtime.Step();
  runtime.Step();
  std::uint64_t seed = 1;
  for (auto _ : state) {
    platform::Random::Seed(seed++);
    m._currentMatchType = MatchController::MatchTypes::SinglePlayerQuickMatch;
    m.totalOvers = overs;
    m.SetDefaultTeams();
    m.ResetCurrentMatchStats();
    StartInnings(m, true);
    m.AutoPlaySystem(true);
    CloseOverPanel(m);
    GUIMenuBlockers::Instance()->HideBlockerMenu();
    m.InningIncrement();
    StartInnings(m, false);
    m.AutoPlaySystem(true);
    CloseOverPanel(m);
    benchmark::DoNotOptimize(m.WinnerIs.data());
  }
  MenuModesController::matchMode = MatchMode::None;
}

BENCHMARK_CAPTURE(BM_AutoplayMatch, TwentyOvers, MatchMode::T20, 20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AutoplayMatch, OneDay, MatchMode::ODI, 50)->Unit(benchmark::kMillisecond);

}  // namespace
