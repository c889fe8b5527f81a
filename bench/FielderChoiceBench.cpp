// The fielders' choice for one struck ball on the real "Gameplay" scene with the shipped field:
// the line test's sphere cast, the catch test and the reach test of the nine fielders and the
// bowler along a ground ball that nobody can catch or cut off.
#include <benchmark/benchmark.h>

#include <glm/geometric.hpp>

#include "match/DeliveryScene.h"
#include "play/FielderManager.h"

namespace {

void BM_FielderChoiceForOneHit(benchmark::State& state) {
  testing_support::DeliveryScene scene;
  scene.NewMatch();
  FielderManager& field = *FielderManager::Instance();
  // The first ball's field, on preset 0.
  field.EnableAllFielders();
  scene.runtime.Step();
  // An off drive along the ground at 25 m/s, 60 m to the rope, past mid-off.
  const glm::vec3 from(0, 0.5f, -9), dir = glm::normalize(glm::vec3(1, 0, 2.5f));
  std::vector<glm::vec3> path;
  for (int i = 0; i < 120; ++i) path.push_back(from + dir * (0.5f * static_cast<float>(i)));
  FielderManager::HitBall hit;
  hit.path = &path;
  hit.dropIndex = 2;
  hit.boundaryIndex = static_cast<int>(path.size()) - 1;
  hit.dropTime = 0.04f;
  hit.boundaryTime = 0.02f * static_cast<float>(hit.boundaryIndex);
  hit.ballAfterHit = &scene.controller().ballAfterHit->object();
  hit.shotOrigin = from;
  hit.shotDirection = dir;
  hit.ballAfterHitGhost = scene.runtime.Find("BallAfterHitGhost");
  hit.ghostTimeDiff = 0.1f;
  for (auto _ : state) {
    field.FindAndActivateFieldersNew(hit);
    benchmark::DoNotOptimize(field.activeFielders.data());
    state.PauseTiming();
    field.ResetFielders();
    state.ResumeTiming();
  }
  state.counters["chasers"] = static_cast<double>(field.activeFielders.size());
}
BENCHMARK(BM_FielderChoiceForOneHit)->Unit(benchmark::kMicrosecond);

}  // namespace
