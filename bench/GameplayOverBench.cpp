// One over of six computer deliveries played on the real Gameplay scene, bowled as the delivery
// tests bowl it; the figure is the cost of a frame. Building and tearing down the scene is not timed.
#include <benchmark/benchmark.h>

#include <optional>

#include "match/DeliveryScene.h"

namespace {

void BM_GameplayPlayedOver(benchmark::State& state) {
  std::optional<testing_support::DeliveryScene> scene;
  std::uint64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    scene.reset();
    scene.emplace();
    MatchController& match = scene->NewMatch(PF_PlayerBowlingData::BowlerType::RAMF);
    scene->controller().NextBall(CameraManager::CameraStyle::c_BowlerCam, false);
    const std::uint64_t first = scene->runtime.frameCount();
    state.ResumeTiming();
    if (!scene->runtime.RunUntil([&] { return match.BattingTeam()->BallsFaced >= 6; }, 240))
      state.SkipWithError("the over did not end");
    frames += scene->runtime.frameCount() - first;
  }
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["per_frame"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_GameplayPlayedOver)->Unit(benchmark::kMillisecond);
