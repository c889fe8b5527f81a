#pragma once
// Owns the clock, the scene's objects and the scheduled work. One Step(realSeconds) is a frame:
//   systems' BeginFrame; start callbacks of new components; fixed physics steps of 0.02 s of scaled time (as many as
//   the accumulator holds); frame callbacks; animation; late callbacks; due routines, delayed
//   calls and delayed destroys; replies; a pending scene load; then destroyed objects are freed.
// The preference stores are saved at each scene load and when the runtime ends.
// Scaled time is real time x timeScale: at 0 no physics step runs and scaled waits and delayed
// calls do not advance, while frame callbacks and real-time waits go on.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/Component.h"
#include "platform/ComponentList.h"
#include "platform/RuntimeSystem.h"
#include "platform/SceneObject.h"
#include "platform/SceneRegistry.h"

namespace platform {

struct RuntimeOptions {
  std::uint64_t seed = 0;
  // The frame length RunFor and RunUntil step with.
  double frameSeconds = 1.0 / 60.0;
};

class Runtime {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;

  explicit Runtime(RuntimeOptions options = {});
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  // The live runtime; there is one at a time.
  static Runtime& Current();
  static bool Exists() { return current_ != nullptr; }

  // Clock.
  void Step(double realSeconds);
  void Step() { Step(options_.frameSeconds); }
  void RunFor(double realSeconds);
  // Steps until done() holds; false when limitRealSeconds passed first.
  bool RunUntil(const std::function<bool()>& done, double limitRealSeconds);
  float timeScale() const { return timeScale_; }
  // 0..100; a negative or non-finite scale is refused with a warning.
  void SetTimeScale(float scale);
  double time() const { return time_; }
  double realTime() const { return realTime_; }
  // The scaled frame time, or the fixed step inside a physics step.
  float deltaTime() const { return inPhysicsStep_ ? kFixedDeltaTime : static_cast<float>(deltaTime_); }
  float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
  float fixedDeltaTime() const { return kFixedDeltaTime; }
  double timeSinceSceneLoad() const { return time_ - sceneLoadTime_; }
  std::uint64_t frameCount() const { return frame_; }
  // The seed the game's random draws started from.
  std::uint64_t seed() const { return options_.seed; }
  std::uint64_t physicsStepCount() const { return physicsSteps_; }

  // Scenes.
  SceneRegistry& registry() { return registry_; }
  // Takes effect at the end of the frame; an unknown name logs an error and changes nothing.
  void LoadScene(const std::string& name);
  void ReloadScene() { LoadScene(sceneName_); }
  const std::string& sceneName() const { return sceneName_; }

  // Objects.
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  // A new object built by the template, as the parent's last child; nullptr for an unknown name.
  SceneObject* Instantiate(const std::string& templateName, SceneObject* parent = nullptr);
  // A fresh build of the original's template (state changed since is not copied).
  SceneObject* Instantiate(const SceneObject& original, SceneObject* parent);
  // Destroyed at once (callbacks run, it leaves its parent) or after delaySeconds of scaled time.
  // Its memory is freed at the end of the frame.
  void Destroy(SceneObject& object, double delaySeconds = 0);
  void Destroy(Component& component);
  // Path from a root object, names separated by '/'; inactive objects are found too.
  SceneObject* Find(std::string_view path) const;
  const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  // Runs build, then the creation and enable callbacks of every component it added, in order.
  void Build(const std::function<void()>& build);

  // Systems.
  template <class T>
  T& GetSystem();
  template <class T>
  T* FindSystem() const;

 private:
  friend class Component;
  friend class SceneObject;

  struct RoutineEntry;
  struct DelayedCall;
  struct DelayedDestroy {
    SceneObject* object;
    double due;
  };
  enum class Phase { Physics, Frame };

  void Register(Component& component);
  // `activeAt`: the count of activity changes at which the component's object was seen active in
  // the hierarchy; while no change has happened since, the walk up to the root is spared.
  void Activate(Component& component, std::optional<std::uint64_t> activeAt = std::nullopt);
  void Deactivate(Component& component);
  // The component went live, or stopped being live: it joins or leaves the passes' lists.
  void Join(Component& component);
  void Leave(Component& component);
  void JoinCallbacks(Component& component);
  // A quiet component stops being quiet.
  void Awaken(Component& component);
  void PropagateActivity(SceneObject& object, bool active);
  // The components of the object and of the descendants whose activity follows it.
  static void CollectFollowers(const SceneObject& object, std::vector<Component*>& out);
  void DestroyNow(SceneObject& object);
  // Runs the destroy callback and drops the component's slot, delayed calls and routines.
  void Retire(Component& component);
  SceneObject* BuildFromTemplate(std::shared_ptr<const Template> source, SceneObject* parent);
  void FlushCreated(std::size_t fromSlot);

  void RunStarts();
  void RunPhysicsStep();
  // Calls the callback on each live started member; one that reaches the base class's empty
  // callback leaves the list for good.
  void ForEachLive(ComponentList& list, std::uint8_t unusedBit, void (Component::*callback)());
  void RunDelayedCalls();
  DelayedCall* NextDueCall();
  void RunDelayedDestroys();
  void ApplySceneLoad();
  void EndFrame();

  RoutineId StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutines(Component& owner);
  void StopEntry(RoutineEntry& entry);
  void Arm(RoutineEntry& entry);
  bool IsDue(const RoutineEntry& entry, Phase phase) const;
  void ResumeRoutines(Phase phase);

  void AddDelayedCall(Component& owner, const std::string& method, double seconds, double repeatRate);
  void CancelDelayedCalls(const Component& owner, const std::string* method);
  bool HasDelayedCall(const Component& owner, const std::string* method) const;

  static inline Runtime* current_ = nullptr;

  RuntimeOptions options_;
  float timeScale_ = 1.0f;
  double time_ = 0, realTime_ = 0, deltaTime_ = 0, unscaledDeltaTime_ = 0;
  double accumulator_ = 0, sceneLoadTime_ = 0;
  std::uint64_t frame_ = 0, physicsSteps_ = 0;
  bool inPhysicsStep_ = false;
  int building_ = 0;

  SceneRegistry registry_;
  std::string sceneName_;
  std::optional<std::string> pendingScene_;

  std::vector<std::unique_ptr<RuntimeSystem>> systems_;
  std::vector<std::type_index> systemTypes_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::vector<Component*> components_;  // creation order; nullptr once destroyed
  bool componentsRemoved_ = false;
  std::uint64_t nextOrder_ = 0;
  std::uint64_t activityChanges_ = 0;  // objects shown, hidden or moved to another parent
  std::vector<Component*> followers_;  // storage for the components a change of activity reaches
  ComponentList starting_{Component::kStarting};  // live, not started yet
  ComponentList physicsStep_{Component::kPhysicsStepList};
  ComponentList frameCallbacks_{Component::kFrameList};
  ComponentList lateFrame_{Component::kLateFrameList};
  std::vector<std::unique_ptr<SceneObject>> graveyard_;
  std::vector<SceneObject*> componentSweep_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  std::vector<DelayedCall> calls_;
  std::vector<DelayedDestroy> destroys_;
  std::uint64_t nextId_ = 1;
};

template <class T>
T* Runtime::FindObjectOfType(bool includeInactive) const {
  for (Component* c : components_)
    if (auto* t = dynamic_cast<T*>(c); t && !c->IsDestroyed() && (includeInactive || c->object().activeInHierarchy()))
      return t;
  return nullptr;
}

template <class T>
T& Runtime::GetSystem() {
  if (T* found = FindSystem<T>()) return *found;
  auto& added = systems_.emplace_back(std::make_unique<T>(*this));
  systemTypes_.emplace_back(typeid(T));
  return static_cast<T&>(*added);
}

template <class T>
T* Runtime::FindSystem() const {
  for (std::size_t i = 0; i < systems_.size(); ++i)
    if (systemTypes_[i] == typeid(T)) return static_cast<T*>(systems_[i].get());
  return nullptr;
}

}  // namespace platform
