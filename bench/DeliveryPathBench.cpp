// Building one delivery's path (ground track, heights, swing and the stumps sweep of every point
// after the bounce) at the fastest and the slowest speed the configuration allows.
#include <benchmark/benchmark.h>

#include "match/Ball.h"
#include "match/GameplayScene.h"
#include "platform/Runtime.h"
#include "platform/physics/BoxCollider.h"

namespace {

void BM_BuildDeliveryPath(benchmark::State& state) {
  platform::Runtime runtime;
  Ball* ball = nullptr;
  runtime.Build([&] {
    for (const float x : {0.114f, 0.0f, -0.114f}) {
      platform::SceneObject& stump = runtime.CreateObject("Stump");
      stump.SetLayer(GameplayScene::kWicketsLayer);
      stump.SetLocalPosition(glm::vec3(x, 0, -GameplayScene::kStumpsZ));
      stump.AddComponent<platform::BoxCollider>(glm::vec3(0.036f, 0.711f, 0.036f), glm::vec3(0, 0.3555f, 0));
    }
    ball = &runtime.CreateObject("Ball").AddComponent<Ball>();
  });
  runtime.Step();
  const float points = static_cast<float>(state.range(0));
  for (auto _ : state) {
    ball->MakeBall(glm::vec3(0.25f, 2.2f, 8.6f), glm::vec3(0.05f, 0.01f, -5.0f), glm::vec3(0, 0, -20.0f),
                   glm::vec3(0, 0.35f, -GameplayScene::kStumpsZ), false, -0.6f, points, 0.3f, false);
    benchmark::DoNotOptimize(ball->ballPath.data());
  }
  state.counters["points"] = static_cast<double>(ball->totalPointsOnPath);
}

BENCHMARK(BM_BuildDeliveryPath)->Arg(12)->Arg(25)->Unit(benchmark::kMicrosecond);

}  // namespace
