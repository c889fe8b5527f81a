// The fielders' choice for one struck ball on the real "Gameplay" scene with the shipped field:
// the line test's sphere cast, the catch test and the reach test of the nine fielders and the
// bowler along a ground ball that nobody can catch and one fielder cuts off.
#include <benchmark/benchmark.h>

#include <glm/geometric.hpp>

#include "BenchFolder.h"
#include "data/DataTemplates.h"
#include "match/BallAfterHit.h"
#include "match/Controller.h"
#include "match/GameplayScene.h"
#include "match/MatchTemplates.h"
#include "menus/MenuModesController.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "play/FielderAI.h"
#include "play/FielderManager.h"

namespace {

class FieldScene {
 public:
  FieldScene() : runtime(platform::RuntimeOptions{11}) {
    platform::Resources::SetRoot(CRICKET_ASSETS_DIR);
    MenuModesController::matchMode = MatchMode::T20;
    DataTemplates::Register(runtime);
    MatchTemplates::Register(runtime);
    GameplayScene::Register(runtime);
    runtime.LoadScene(GameplayScene::kSceneName);
    runtime.Step();
    runtime.Step();
    // A drive through the covers along the ground at 25 m/s, 60 m to the rope.
    const glm::vec3 from(0, 0.5f, -9), dir = glm::normalize(glm::vec3(1, 0, 1.2f));
    for (int i = 0; i < 120; ++i) path.push_back(from + dir * (0.5f * static_cast<float>(i)));
    const Controller& c = *Controller::Instance();
    hit.path = &path;
    hit.dropIndex = 2;
    hit.boundaryIndex = static_cast<int>(path.size()) - 1;
    hit.dropTime = 0.04f;
    hit.boundaryTime = 0.02f * static_cast<float>(hit.boundaryIndex);
    hit.ballAfterHit = &c.ballAfterHit->object();
    hit.shotOrigin = from;
    hit.shotDirection = dir;
    hit.ballAfterHitGhost = runtime.Find("BallAfterHitGhost");
    hit.ghostTimeDiff = 0.1f;
  }
  ~FieldScene() { MenuModesController::matchMode = MatchMode::None; }

  BenchFolder folder;
  platform::Runtime runtime;
  std::vector<glm::vec3> path;
  FielderManager::HitBall hit;
};

void BM_FielderChoiceForOneHit(benchmark::State& state) {
  FieldScene scene;
  FielderManager& field = *FielderManager::Instance();
  for (auto _ : state) {
    field.FindAndActivateFieldersNew(scene.hit);
    benchmark::DoNotOptimize(field.activeFielders.data());
    state.PauseTiming();
    field.ResetFielders();
    state.ResumeTiming();
  }
  state.counters["chasers"] = static_cast<double>(field.activeFielders.size());
}
BENCHMARK(BM_FielderChoiceForOneHit)->Unit(benchmark::kMicrosecond);

}  // namespace
