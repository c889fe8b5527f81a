// One delivery on the real Gameplay scene, bowled as the delivery tests bowl it, from the bowler's
// run-up to the struck ball's rest: the release, a swipe as the ball leaves the hand, the stroke,
// the launch and the ball's run. The figure is game seconds simulated per wall second. Building
// the scene and the wait for the run-up are not timed.
#include <benchmark/benchmark.h>

#include <glm/geometric.hpp>
#include <optional>

#include "play/BattingScene.h"
#include "play/BowlerMovement.h"

namespace {

using testing_support::BattingScene;

// Below this speed (units a second) the struck ball counts as at rest.
constexpr float kRestSpeed = 0.1f;

bool AtRestOrOutOfPlay(const Controller& c) {
  const platform::SceneObject& struck = c.ballAfterHit->object();
  if (!struck.activeInHierarchy() || c.ballState == Controller::BallState::bs_Boundary) return true;
  return glm::length(struck.GetComponent<platform::Rigidbody>()->velocity()) < kRestSpeed;
}

void BM_DeliveryFromRunUpToRest(benchmark::State& state) {
  std::optional<BattingScene> scene;
  double gameSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    scene.reset();
    scene.emplace();
    Controller& c = scene->controller();
    const BowlerMovement& bowler = *c.bowlerMovement.at(static_cast<std::size_t>(c.currentBowlerIndex));
    c.NextBall(CameraManager::CameraStyle::c_BowlerCam, false);
    if (!scene->runtime.RunUntil([&] { return bowler.bowlerState == BowlerMovement::BowlerState::bs_Runup; }, 60)) {
      state.SkipWithError("the bowler never ran up");
      break;
    }
    const double from = scene->runtime.time();
    state.ResumeTiming();
    const bool released =
        scene->runtime.RunUntil([&] { return c.ballState == Controller::BallState::bs_Bowled; }, 10);
    if (released) scene->Swipe({960, 700}, {960, 300}, 2);
    const bool launched =
        released && scene->runtime.RunUntil([&] { return c.ballState == Controller::BallState::bs_InPlay; }, 3);
    const bool rested = launched && scene->runtime.RunUntil([&] { return AtRestOrOutOfPlay(c); }, 60);
    gameSeconds += scene->runtime.time() - from;
    if (!rested) {
      state.SkipWithError(!released ? "the ball was not released" : !launched ? "the stroke launched nothing"
                                                                               : "the struck ball never came to rest");
      break;
    }
  }
  state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
  state.counters["game_s_per_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_DeliveryFromRunUpToRest)->Unit(benchmark::kMillisecond)->UseRealTime();
