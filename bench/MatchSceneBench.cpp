// One second of game time of a match-sized scene: up to 22 character movers walking, one rigid
// ball bouncing on the ground, the boundary wall, two sets of stumps and 24 animators with events.
// The frame cost should grow in step with the number of movers.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/Runtime.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/CylinderWall.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using namespace platform;

namespace {

constexpr const char* kController = R"({
  "parameters": [{"name": "Run", "type": "trigger"}],
  "clips": [
    {"name": "Idle", "frames": 60, "events": [{"frame": 10, "method": "Step"}, {"frame": 40, "method": "Step"}]},
    {"name": "Run", "frames": 40, "events": [{"frame": 5, "method": "Step"}, {"frame": 35, "method": "Step"}]}],
  "layers": [{"name": "Base", "states": [{"name": "Idle", "clip": "Idle", "loop": true},
                                         {"name": "Run", "clip": "Run", "exit": "Idle"}],
    "transitions": [{"from": "Any", "to": "Run", "conditions": [{"trigger": "Run"}]}]}]})";

// Target of the animation events, on every animated player (standing ones too, so no event
// goes unanswered and the frame never pays for a warning).
class Footsteps : public Component {
 public:
  void Step() {}

 protected:
  void RegisterMethods(MethodTable& t) const override { t.Add("Step", &Footsteps::Step); }
};

// Walks in a circle at running pace, as a fielder chasing would.
class Walker : public Component {
 public:
  explicit Walker(float phase) : phase_(phase) {}

 protected:
  void OnFrame() override {
    const float t = static_cast<float>(runtime().time()) + phase_;
    const float dt = runtime().deltaTime();
    GetComponent<CharacterMover>()->Move(glm::vec3(std::cos(t), 0.0f, std::sin(t)) * 6.0f * dt);
  }

 private:
  float phase_;
};

void BuildScene(Runtime& rt, int movers) {
  SceneObject& ground = rt.CreateObject("Ground");
  ground.SetTag("GroundCollider");
  ground.SetLocalPosition({0, -0.5f, 0});
  ground.AddComponent<BoxCollider>(glm::vec3(200, 1, 200)).SetMaterial({0.5f, 0.5f, 0.05f});
  rt.CreateObject("Boundary").AddComponent<CylinderWall>(70.0f).object().SetTag("BoundaryCollider");
  for (float z : {-10.06f, 10.06f})
    for (float x : {-0.11f, 0.0f, 0.11f}) {
      SceneObject& stump = rt.CreateObject("Stump");
      stump.SetLocalPosition({x, 0.36f, z});
      stump.AddComponent<BoxCollider>(glm::vec3(0.036f, 0.72f, 0.036f));
    }
  const auto controller = std::make_shared<const AnimatorController>(*AnimatorController::Parse(kController));
  for (int i = 0; i < 24; ++i) {
    SceneObject& player = rt.CreateObject("Player" + std::to_string(i));
    player.SetLocalPosition({std::cos(i * 0.26f) * 30.0f, 0.01f, std::sin(i * 0.26f) * 30.0f});
    if (i < movers) {
      player.AddComponent<CharacterMover>();
      player.AddComponent<Walker>(static_cast<float>(i));
    }
    player.AddComponent<Footsteps>();
    player.AddComponent<Animator>(controller);
  }
  SceneObject& ball = rt.CreateObject("Ball");
  ball.SetLocalPosition({0, 1.5f, 8});
  ball.AddComponent<SphereCollider>(0.036f).SetMaterial({0.5f, 0.6f, 0.05f});
  ball.AddComponent<Rigidbody>(1.0f).SetVelocity({3, 8, -30});
}

void BM_MatchSceneOneSecond(benchmark::State& state) {
  Runtime rt({.frameSeconds = 1.0 / 60.0});
  BuildScene(rt, static_cast<int>(state.range(0)));
  rt.Step();
  for (auto _ : state) rt.RunFor(1.0);
  state.counters["per_frame"] = benchmark::Counter(60.0 * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_MatchSceneOneSecond)->ArgName("movers")->Arg(0)->Arg(1)->Arg(11)->Arg(22)->Unit(benchmark::kMillisecond);
