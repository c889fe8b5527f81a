// One shot choice against a delivery on the real "Gameplay" scene with the shipped shot data:
// every version and sample of the swipe's bucket timed against the ball's path (and the choice
// recorded for the replay), and the computer batsman's choice over every bucket.
#include <benchmark/benchmark.h>

#include "BenchFolder.h"
#include "data/DataTemplates.h"
#include "match/Ball.h"
#include "match/Controller.h"
#include "match/GameplayScene.h"
#include "match/MatchTemplates.h"
#include "menus/MenuModesController.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "play/BattingShotSelection.h"

namespace {

class ShotScene {
 public:
  ShotScene() : runtime(platform::RuntimeOptions{11}) {
    platform::Resources::SetRoot(CRICKET_ASSETS_DIR);
    MenuModesController::matchMode = MatchMode::T20;
    DataTemplates::Register(runtime);
    MatchTemplates::Register(runtime);
    GameplayScene::Register(runtime);
    runtime.LoadScene(GameplayScene::kSceneName);
    runtime.Step();
    runtime.Step();
    Controller& c = *Controller::Instance();
    shots = c.battingShotSelection;
    shots->LoadAllTheShots_Conditional(true);
    // A good-length ball on middle stump, 30 path points to the stumps, half a second from the bat.
    Ball& ball = *c.ball;
    ball.MakeBall(glm::vec3(0.25f, 2.2f, 8.6f), glm::vec3(0, 0.01f, -4.5f), c.ballEndPosition->position(),
                  c.ballWicketsPosition->position(), false, 0, 30, 1, false);
    ball.ThrowBall(ball.startPosition);
    ball.ballMovePoints = 2;
  }
  ~ShotScene() { MenuModesController::matchMode = MatchMode::None; }

  std::size_t Samples() const {
    std::size_t n = 0;
    for (const auto& shot : shots->validShots)
      for (const auto& version : shot->shotVariety) n += version.batPositions.size();
    return n;
  }

  BenchFolder folder;
  platform::Runtime runtime;
  BattingShotSelection* shots = nullptr;
};

void BM_ShotChoiceForSwipe(benchmark::State& state) {
  ShotScene scene;
  const float angle = 45.0f * static_cast<float>(state.range(0)) + 22.5f;
  for (auto _ : state) {
    scene.shots->GetValidShotsForRange3(angle, false);
    scene.shots->StopAllRoutines();
  }
  state.counters["samples"] = static_cast<double>(scene.Samples());
}

void BM_ShotChoiceForComputer(benchmark::State& state) {
  ShotScene scene;
  for (auto _ : state) {
    scene.shots->GetValidShotsForAI(false);
    scene.shots->StopAllRoutines();
  }
  state.counters["samples"] = static_cast<double>(scene.Samples());
}

BENCHMARK(BM_ShotChoiceForSwipe)->Arg(2)->Arg(6)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShotChoiceForComputer)->Unit(benchmark::kMicrosecond);

}  // namespace
