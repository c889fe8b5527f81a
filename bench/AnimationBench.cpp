// 24 animators (the fielders, keeper, bowler, batsmen and umpires of a match) with a few events each,
// advanced for one second of game time in frames of 1/60 s.
#include <benchmark/benchmark.h>

#include "platform/Runtime.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"

using namespace platform;

namespace {

// Builds one runtime with 24 objects, each holding an animator on one shared controller and a
// component that counts events, and drives the animation system directly, frame by frame. A clip
// event names its method as text, and the component registers a method under that name. Each
// counter adds to the same total through a reference to the benchmark's local variable, which
// becomes the reported figure.
class EventCounter : public Component {
 public:
  explicit EventCounter(std::int64_t& count) : count_(count) {}
  void Hit(int) { ++count_; }

 protected:
  void RegisterMethods(MethodTable& t) const override { t.Add("Hit", &EventCounter::Hit); }

 private:
  std::int64_t& count_;
};

// The "method" texts here must match the name that the counter registers. The benchmark sets the
// Run trigger and never touches Ready.
constexpr const char* kController = R"({
  "parameters": [{"name": "Run", "type": "trigger"}, {"name": "Ready", "type": "bool"}],
  "clips": [
    {"name": "Idle", "frames": 60, "events": [{"frame": 10, "method": "Hit", "argument": 1},
                                             {"frame": 40, "method": "Hit", "argument": 2}]},
    {"name": "Run", "frames": 40, "events": [{"frame": 5, "method": "Hit", "argument": 3},
      {"frame": 20, "method": "Hit", "argument": 4}, {"frame": 35, "method": "Hit", "argument": 5}]}],
  "layers": [{"name": "Base", "states": [{"name": "Idle", "clip": "Idle", "loop": true},
                                         {"name": "Run", "clip": "Run", "exit": "Idle"}],
    "transitions": [{"from": "Any", "to": "Run", "conditions": [{"trigger": "Run"}]},
                    {"from": "Idle", "to": "Run", "conditions": [{"bool": "Ready", "equals": true}]}]}]})";

void BM_AnimateOneSecond(benchmark::State& state) {
  Runtime rt;
  const auto controller = std::make_shared<const AnimatorController>(*AnimatorController::Parse(kController));
  std::int64_t events = 0;
  std::vector<Animator*> animators;
  for (int i = 0; i < 24; ++i) {
    SceneObject& o = rt.CreateObject("model" + std::to_string(i));
    o.AddComponent<EventCounter>(events);
    animators.push_back(&o.AddComponent<Animator>(controller));
  }
  AnimationSystem& system = rt.GetSystem<AnimationSystem>();
  for (auto _ : state) {
    for (int frame = 0; frame < 60; ++frame) {
      // True at frames 0, 20 and 40, so one pass sets 3 * 24 = 72 triggers.
      if (frame % 20 == 0)
        for (Animator* a : animators) a->SetTrigger("Run");
      system.Animate(1.0f / 60.0f);
    }
  }
  // The total and the animators' states carry over from one iteration to the next, so the division
  // gives a mean.
  state.counters["events_per_game_second"] =
      benchmark::Counter(static_cast<double>(events) / state.iterations());
}

}  // namespace

BENCHMARK(BM_AnimateOneSecond)->Unit(benchmark::kMicrosecond);
