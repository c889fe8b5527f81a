#include "platform/Runtime.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/PrefsStore.h"
#include "platform/CosmeticRandom.h"
#include "platform/Random.h"

namespace platform {
namespace {
// Sums of frame times drift; a due time this close counts as reached.
constexpr double kEpsilon = 1e-9;
}  // namespace

struct Runtime::RoutineEntry {
  RoutineId id;
  Component* owner;
  Routine routine;
  RoutineRun run;
  double due = 0;
  std::uint64_t armedFrame = 0;
  std::uint64_t armedStep = 0;
  bool running = false;
  bool stopped = false;
};

struct Runtime::DelayedCall {
  std::uint64_t id;
  Component* owner;
  std::string method;
  double due;
  double repeatRate;  // <= 0: once
  std::uint64_t scheduledFrame;
  bool cancelled = false;
};

Runtime::Runtime(RuntimeOptions options) : options_(options) {
  if (current_) throw std::logic_error("a Runtime already exists");
  current_ = this;
  Random::Seed(options_.seed);
  CosmeticRandom::Seed(options_.seed);
}

Runtime::~Runtime() {
  while (!roots_.empty()) DestroyNow(*roots_.front());
  PrefsStore::SaveAll();
  routines_.clear();
  graveyard_.clear();
  systems_.clear();
  current_ = nullptr;
}

Runtime& Runtime::Current() {
  if (!current_) throw std::logic_error("no Runtime exists");
  return *current_;
}

// ---- Clock ----

void Runtime::SetTimeScale(float scale) {
  // A NaN would spread into every clock for good; keep the scale there is.
  if (!std::isfinite(scale) || scale < 0.0f) {
    Log::Warning("time scale {} refused; it stays {}", scale, timeScale_);
    return;
  }
  timeScale_ = std::min(scale, 100.0f);
}

void Runtime::Step(double realSeconds) {
  realSeconds = std::max(0.0, realSeconds);
  ++frame_;
  unscaledDeltaTime_ = realSeconds;
  deltaTime_ = realSeconds * timeScale_;
  realTime_ += realSeconds;
  time_ += deltaTime_;
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeginFrame(static_cast<float>(realSeconds));

  RunStarts();
  accumulator_ += deltaTime_;
  while (accumulator_ + kEpsilon >= kFixedDeltaTime) {
    accumulator_ -= kFixedDeltaTime;
    RunPhysicsStep();
  }
  ForEachLive(frameCallbacks_, Component::kNoFrame, &Component::OnFrame);
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Animate(static_cast<float>(deltaTime_));
  ForEachLive(lateFrame_, Component::kNoLateFrame, &Component::OnLateFrame);
  ResumeRoutines(Phase::Frame);
  RunDelayedCalls();
  RunDelayedDestroys();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Pump();
  if (pendingScene_) ApplySceneLoad();
  EndFrame();
}

void Runtime::RunFor(double realSeconds) {
  for (double elapsed = 0; elapsed + kEpsilon < realSeconds; elapsed += options_.frameSeconds)
    Step(std::min(options_.frameSeconds, realSeconds - elapsed));
}

bool Runtime::RunUntil(const std::function<bool()>& done, double limitRealSeconds) {
  for (double elapsed = 0; !done(); elapsed += options_.frameSeconds) {
    if (elapsed + kEpsilon >= limitRealSeconds) return false;
    Step(options_.frameSeconds);
  }
  return true;
}

// Components going live during a start are started in the same pass when they come later.
void Runtime::RunStarts() {
  starting_.ForEach([this](Component& c) {
    starting_.Remove(c);
    if (!c.live_ || c.started_) return;
    c.started_ = true;
    JoinCallbacks(c);
    c.OnStart();
  });
}

void Runtime::ForEachLive(ComponentList& list, std::uint8_t unusedBit, void (Component::*callback)()) {
  list.ForEach([&](Component& c) {
    if (!c.live_ || !c.started_) return;
    (c.*callback)();
    if (c.unused_ & unusedBit) list.Remove(c);
  });
}

void Runtime::RunPhysicsStep() {
  ++physicsSteps_;
  inPhysicsStep_ = true;
  ForEachLive(physicsStep_, Component::kNoPhysicsStep, &Component::OnPhysicsStep);
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Simulate(kFixedDeltaTime);
  inPhysicsStep_ = false;
  ResumeRoutines(Phase::Physics);
}

// ---- Scenes ----

void Runtime::LoadScene(const std::string& name) {
  if (!registry_.FindScene(name)) {
    Log::Error("no scene named \"{}\"", name);
    return;
  }
  pendingScene_ = name;
}

void Runtime::ApplySceneLoad() {
  const std::string name = std::move(*pendingScene_);
  pendingScene_.reset();
  std::vector<SceneObject*> leaving;
  for (const auto& root : roots_)
    if (!root->keepAcrossLoads_) leaving.push_back(root.get());
  for (SceneObject* object : leaving) DestroyNow(*object);
  // Preference writes stay in memory until here, so bursts of them cost no disk flush each.
  PrefsStore::SaveAll();
  sceneName_ = name;
  sceneLoadTime_ = time_;
  // Copied: a builder may register scenes while it runs.
  const SceneRegistry::SceneBuilder builder = *registry_.FindScene(name);
  Build([&] { builder(*this); });
}

void Runtime::EndFrame() {
  // The pass lists let go of destroyed components before their memory goes.
  if (componentsRemoved_)
    for (ComponentList* list : {&starting_, &physicsStep_, &frameCallbacks_, &lateFrame_}) list->Compact();
  for (SceneObject* object : componentSweep_)
    std::erase_if(object->components_, [object](const auto& c) {
      if (!c->destroyed_) return false;
      if (!c->quiet_) object->AddLoud(-1);
      return true;
    });
  componentSweep_.clear();
  graveyard_.clear();
  // Slots only move when a destroyed component leaves the list.
  if (componentsRemoved_) {
    std::erase(components_, nullptr);
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = i;
    componentsRemoved_ = false;
  }
  std::erase_if(routines_, [](const auto& e) { return e->stopped; });
}

// ---- Objects ----

SceneObject& Runtime::CreateObject(std::string name, SceneObject* parent) {
  auto object = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& ref = *object;
  if (parent) parent->Adopt(std::move(object), parent->childCount());
  else roots_.push_back(std::move(object));
  return ref;
}

SceneObject* Runtime::Instantiate(const std::string& templateName, SceneObject* parent) {
  auto found = registry_.FindTemplate(templateName);
  if (!found) {
    Log::Error("no template named \"{}\"", templateName);
    return nullptr;
  }
  return BuildFromTemplate(std::move(found), parent);
}

SceneObject* Runtime::Instantiate(const SceneObject& original, SceneObject* parent) {
  if (!original.template_) {
    Log::Error("\"{}\" was not made from a template and cannot be copied", original.Path());
    return nullptr;
  }
  return BuildFromTemplate(original.template_, parent);
}

SceneObject* Runtime::BuildFromTemplate(std::shared_ptr<const Template> source, SceneObject* parent) {
  SceneObject* made = nullptr;
  Build([&] {
    made = &CreateObject(source->name, parent);
    made->template_ = source;
    source->build(*made);
  });
  return made;
}

void Runtime::Build(const std::function<void()>& build) {
  const std::size_t from = components_.size();
  ++building_;
  build();
  --building_;
  if (building_ == 0) FlushCreated(from);
}

void Runtime::FlushCreated(std::size_t fromSlot) {
  for (std::size_t i = fromSlot; i < components_.size(); ++i)
    if (Component* c = components_[i]) Activate(*c);
}

void Runtime::Register(Component& component) {
  component.slot_ = components_.size();
  component.order_ = nextOrder_++;
  components_.push_back(&component);
  if (building_ == 0) Activate(component);
}

void Runtime::Activate(Component& c, std::optional<std::uint64_t> activeAt) {
  // Its creation callback is empty, so it counts as created once its build is over.
  if (c.quiet_) {
    if (building_ == 0) c.created_ = true;
    return;
  }
  const auto active = [&] { return activeAt == activityChanges_ || c.object_->activeInHierarchy(); };
  if (c.destroyed_ || !active()) return;
  if (!c.created_) {
    if (building_ > 0) return;
    c.created_ = true;
    c.OnCreate();
  }
  if (c.enabled_ && !c.live_ && !c.destroyed_ && active()) {
    c.live_ = true;
    Join(c);
    c.OnEnable();
  }
}

void Runtime::Deactivate(Component& c) {
  if (c.live_) {
    c.live_ = false;
    Leave(c);
    c.OnDisable();
  }
  StopRoutines(c);
}

void Runtime::Join(Component& c) {
  if (c.started_) JoinCallbacks(c);
  else starting_.Insert(c);
}

void Runtime::JoinCallbacks(Component& c) {
  if (!(c.unused_ & Component::kNoPhysicsStep)) physicsStep_.Insert(c);
  if (!(c.unused_ & Component::kNoFrame)) frameCallbacks_.Insert(c);
  if (!(c.unused_ & Component::kNoLateFrame)) lateFrame_.Insert(c);
}

void Runtime::Leave(Component& c) {
  if (c.lists_ == 0) return;
  starting_.Remove(c);
  physicsStep_.Remove(c);
  frameCallbacks_.Remove(c);
  lateFrame_.Remove(c);
}

// In pre-order, straight from the object's own lists. Quiet components are left out, and so is
// every subtree that holds only quiet ones: a shown panel can hold hundreds of widgets.
void Runtime::CollectFollowers(const SceneObject& object, std::vector<Component*>& out) {
  if (object.loud_ == 0) return;
  for (const auto& c : object.components_)
    if (!c->quiet_) out.push_back(c.get());
  for (const auto& child : object.children_)
    if (child->activeSelf_) CollectFollowers(*child, out);
}

namespace {
void CollectSubtree(SceneObject& object, std::vector<SceneObject*>& out) {
  out.push_back(&object);
  for (std::size_t i = 0; i < object.childCount(); ++i) CollectSubtree(*object.GetChild(i), out);
}

std::vector<Component*> ComponentsOf(const std::vector<SceneObject*>& objects) {
  std::vector<Component*> out;
  for (SceneObject* o : objects)
    for (const auto& c : o->components()) out.push_back(c.get());
  return out;
}
}  // namespace

// Shown, the followers are all active in the hierarchy until a callback changes some activity.
// The list's storage is kept for the next change; one made by a callback meanwhile has its own.
void Runtime::PropagateActivity(SceneObject& object, bool active) {
  std::vector<Component*> components = std::move(followers_);
  components.clear();
  CollectFollowers(object, components);
  const std::uint64_t seen = activityChanges_;
  for (Component* c : components) {
    if (active) Activate(*c, seen);
    else Deactivate(*c);
  }
  followers_ = std::move(components);
}

void Runtime::Destroy(SceneObject& object, double delaySeconds) {
  if (object.destroyed_) return;
  if (delaySeconds > 0) {
    destroys_.push_back({&object, time_ + delaySeconds});
    return;
  }
  DestroyNow(object);
}

void Runtime::DestroyNow(SceneObject& object) {
  if (object.destroyed_) return;
  std::vector<SceneObject*> objects;
  CollectSubtree(object, objects);
  for (SceneObject* o : objects) {
    o->destroyed_ = true;
    o->liveness_.End();
  }
  const std::vector<Component*> components = ComponentsOf(objects);
  for (Component* c : components) Deactivate(*c);
  for (Component* c : components) Retire(*c);
  std::erase_if(destroys_, [&](const DelayedDestroy& d) {
    return std::find(objects.begin(), objects.end(), d.object) != objects.end();
  });
  graveyard_.push_back(object.Detach());
}

void Runtime::Destroy(Component& c) {
  if (c.destroyed_) return;
  Deactivate(c);
  Retire(c);
  componentSweep_.push_back(c.object_);
}

// After the destroy callback, so what it scheduled or started ends with the component too.
void Runtime::Retire(Component& c) {
  if (c.created_) c.OnDestroy();
  c.destroyed_ = true;
  c.liveness_.End();
  Leave(c);
  components_[c.slot_] = nullptr;
  componentsRemoved_ = true;
  CancelDelayedCalls(c, nullptr);
  StopRoutines(c);
}

void Runtime::RunDelayedDestroys() {
  std::vector<SceneObject*> due;
  for (const DelayedDestroy& d : destroys_)
    if (time_ + kEpsilon >= d.due) due.push_back(d.object);
  for (SceneObject* object : due) DestroyNow(*object);
}

SceneObject* Runtime::Find(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->name() != head) continue;
    if (slash == std::string_view::npos) return root.get();
    return root->Find(path.substr(slash + 1));
  }
  return nullptr;
}

// ---- Routines ----

RoutineId Runtime::StartRoutine(Component& owner, Routine routine) {
  if (owner.destroyed_ || !owner.object_->activeInHierarchy()) {
    Log::Warning("a routine of \"{}\" cannot start: the object is inactive", owner.object_->Path());
    return 0;
  }
  auto entry = std::make_unique<RoutineEntry>(RoutineEntry{nextId_++, &owner, std::move(routine), {}});
  RoutineEntry& e = *entry;
  routines_.push_back(std::move(entry));
  if (owner.quiet_) Awaken(owner);
  owner.hasRoutines_ = true;
  e.running = true;
  const bool alive = e.routine.Begin(e.run);
  e.running = false;
  if (!alive || e.stopped) {
    StopEntry(e);
    return e.id;
  }
  Arm(e);
  return e.id;
}

// Its routine must stop when the object is hidden, so it is visited from now on. Its callbacks
// are known empty: it counts as started with no per-frame callbacks.
void Runtime::Awaken(Component& c) {
  c.live_ = c.QuietlyLive();
  c.quiet_ = false;
  c.started_ = true;
  c.unused_ = Component::kNoPhysicsStep | Component::kNoFrame | Component::kNoLateFrame;
  c.object_->AddLoud(1);
}

void Runtime::StopEntry(RoutineEntry& e) {
  e.stopped = true;
  if (!e.running) e.routine = Routine();
}

void Runtime::StopRoutine(RoutineId id) {
  for (auto& e : routines_)
    if (e->id == id && !e->stopped) StopEntry(*e);
}

// A hidden panel's widgets mostly never ran a routine: they spare the look through them all.
void Runtime::StopRoutines(Component& owner) {
  if (!owner.hasRoutines_) return;
  for (auto& e : routines_)
    if (e->owner == &owner && !e->stopped) StopEntry(*e);
  owner.hasRoutines_ = false;
}

void Runtime::Arm(RoutineEntry& e) {
  e.armedFrame = frame_;
  e.armedStep = physicsSteps_;
  if (e.run.wait.kind == WaitSpec::Kind::ScaledSeconds) e.due = time_ + e.run.wait.seconds;
  if (e.run.wait.kind == WaitSpec::Kind::RealSeconds) e.due = realTime_ + e.run.wait.seconds;
}

bool Runtime::IsDue(const RoutineEntry& e, Phase phase) const {
  using Kind = WaitSpec::Kind;
  const WaitSpec& w = e.run.wait;
  if (w.kind == Kind::PhysicsStep) return phase == Phase::Physics && physicsSteps_ > e.armedStep;
  if (phase != Phase::Frame || frame_ <= e.armedFrame) return false;
  switch (w.kind) {
    case Kind::NextFrame: return true;
    case Kind::ScaledSeconds: return w.seconds <= 0 || time_ + kEpsilon >= e.due;
    case Kind::RealSeconds: return realTime_ + kEpsilon >= e.due;
    case Kind::Until: return !w.condition || w.condition();
    case Kind::PhysicsStep: break;
  }
  return false;
}

void Runtime::ResumeRoutines(Phase phase) {
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineEntry& e = *routines_[i];
    if (e.stopped || !IsDue(e, phase)) continue;
    e.running = true;
    e.run.leaf.resume();
    e.running = false;
    if (e.run.done || e.stopped) StopEntry(e);
    else Arm(e);
  }
}

// ---- Delayed calls ----

void Runtime::AddDelayedCall(Component& owner, const std::string& method, double seconds, double repeatRate) {
  if (owner.destroyed_) return;
  calls_.push_back({nextId_++, &owner, method, time_ + std::max(0.0, seconds), repeatRate, frame_});
}

void Runtime::CancelDelayedCalls(const Component& owner, const std::string* method) {
  for (DelayedCall& call : calls_)
    if (call.owner == &owner && (!method || call.method == *method)) call.cancelled = true;
}

bool Runtime::HasDelayedCall(const Component& owner, const std::string* method) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& call) {
    return !call.cancelled && call.owner == &owner && (!method || call.method == *method);
  });
}

// One call at a time, the earliest due first, so a long frame runs every repetition of a repeating
// call that fell due, in turn with the other calls.
void Runtime::RunDelayedCalls() {
  while (DelayedCall* next = NextDueCall()) {
    Component* owner = next->owner;
    const std::string method = next->method;
    // Re-armed before the call, so a repeating call can cancel itself.
    if (next->repeatRate > 0) next->due += next->repeatRate;
    else next->cancelled = true;
    owner->CallMethod(method);  // may add calls, so `next` is not used past here
  }
  std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });
}

// Calls scheduled in this frame wait for the next one, even when due at once.
Runtime::DelayedCall* Runtime::NextDueCall() {
  DelayedCall* best = nullptr;
  for (DelayedCall& call : calls_) {
    if (call.cancelled || call.scheduledFrame >= frame_ || time_ + kEpsilon < call.due) continue;
    if (!best || call.due < best->due || (call.due == best->due && call.id < best->id)) best = &call;
  }
  return best;
}

}  // namespace platform
