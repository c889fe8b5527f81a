// Frames of the real Gameplay scene (saves written off the frame, as the game does), one by one: the spread of frame times while the ball is live
// (from its release to its end), and how a frame grows with the fielders on the field. Setting up
// the match is not timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/GameSaveLoadSystem.h"
#include "match/GameplayScene.h"
#include "match/LiveInnings.h"
#include "platform/BackgroundWriter.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CapsuleCollider.h"
#include "play/FielderAI.h"
#include "play/FielderManager.h"

namespace {

using testing_support::LiveInnings;
using Clock = std::chrono::steady_clock;

constexpr int kOverBalls = 6;
constexpr double kStallSeconds = 120;

bool BallIsLive() {
  const auto state = Controller::Instance()->ballState;
  return state >= Controller::BallState::bs_Bowled && state < Controller::BallState::bs_BallDead;
}

double Percentile(std::vector<double>& values, double fraction) {
  if (values.empty()) return 0;
  const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
  return values[at];
}

bool Start(benchmark::State& state, std::optional<LiveInnings>& innings) {
  // The last match's save lands before its folder goes.
  if (innings) GameSaveLoadSystem::FinishSaving();
  innings.reset();
  innings.emplace(1);
  if (innings->Start("India", "New Zealand")) return true;
  state.SkipWithError(innings->error.c_str());
  return false;
}

// Every frame of an over, timed alone; the median and 99th percentile of those with the ball live.
void BM_GameplayLiveBallFrames(benchmark::State& state) {
  std::optional<LiveInnings> innings;
  const platform::BackgroundWriter writer;
  std::vector<double> live;
  for (auto _ : state) {
    state.PauseTiming();
    if (!Start(state, innings)) break;
    const int target = innings->Batting().BallsFaced + kOverBalls;
    const double start = innings->runtime.time();
    state.ResumeTiming();
    while (!innings->InningsOver() && innings->Batting().BallsFaced < target) {
      const bool wasLive = BallIsLive();
      const auto begin = Clock::now();
      innings->Step();
      const double us = std::chrono::duration<double, std::micro>(Clock::now() - begin).count();
      if (wasLive) live.push_back(us);
      if (innings->runtime.time() - start > kOverBalls * kStallSeconds) {
        state.SkipWithError("the over never ended");
        break;
      }
    }
  }
  state.counters["live_frames"] = benchmark::Counter(static_cast<double>(live.size()), benchmark::Counter::kAvgIterations);
  state.counters["live_median_us"] = Percentile(live, 0.5);
  state.counters["live_p99_us"] = Percentile(live, 0.99);
}

// A figure standing for a fielder beyond the scene's own: his trigger capsule on the fielders'
// layer and his animator, running a wide circle as a fielder chasing would.
class Runner : public platform::Component {
 public:
  explicit Runner(float phase) : phase_(phase) {}

 protected:
  void OnFrame() override {
    const float t = static_cast<float>(runtime().time()) * 0.2f + phase_;
    object().SetPosition(glm::vec3(40.0f * std::cos(t), 0, 40.0f * std::sin(t)));
  }

 private:
  float phase_;
};

// The scene's nine fielders when `fielders` is at most nine (the rest taken off the field), with
// running figures added beyond that.
void FieldOf(LiveInnings& innings, int fielders) {
  FielderManager& field = *FielderManager::Instance();
  int shown = 0;
  for (FielderAI* fielder : field.fielders)
    if (fielder && !fielder->isBowler) fielder->object().SetActive(shown++ < fielders);
  const auto animation = platform::AnimatorController::Load("Animations/Fielder");
  for (int i = GameplayScene::kFielders; i < fielders; ++i) {
    platform::SceneObject& figure = innings.runtime.CreateObject("ExtraFielder_" + std::to_string(i));
    figure.SetLayer(GameplayScene::kFielderLayer);
    figure.AddComponent<platform::CapsuleCollider>(0.4f, 1.8f, 1, glm::vec3(0, 0.9f, 0)).SetTrigger(true);
    figure.AddComponent<Runner>(static_cast<float>(i) * 0.5f);
    figure.CreateChild("Model").AddComponent<platform::Animator>(animation);
  }
}

// One second of game time of the match scene as the ball is bowled, played and fielded.
void BM_GameplayFielders(benchmark::State& state) {
  std::optional<LiveInnings> innings;
  const platform::BackgroundWriter writer;
  if (!Start(state, innings)) return;
  FieldOf(*innings, static_cast<int>(state.range(0)));
  std::uint64_t frames = 0;
  for (auto _ : state) {
    const double until = innings->runtime.time() + 1.0;
    const std::uint64_t first = innings->runtime.frameCount();
    while (innings->runtime.time() < until && !innings->InningsOver()) innings->Step();
    frames += innings->runtime.frameCount() - first;
    if (innings->InningsOver()) {
      state.PauseTiming();
      if (!Start(state, innings)) break;
      FieldOf(*innings, static_cast<int>(state.range(0)));
      state.ResumeTiming();
    }
  }
  state.counters["per_frame"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_GameplayLiveBallFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameplayFielders)->ArgName("fielders")->Arg(0)->Arg(1)->Arg(11)->Arg(22)->Unit(benchmark::kMillisecond);
