/*
 * Runs a state machine over clip time. The setters write into values_, and the next advance reads
 * them through FirstFiring, Fires and Holds. AdvanceLayer spends the frame's seconds in pieces and
 * returns to the transitions after an event, a wrap or an exit; Enter changes the state and MoveTo
 * the time within it. Calls made by Fire can come back into this class, so progress is stored in
 * the layer before the call, and epoch_ and entries show afterwards what changed.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/animation/AnimationSystem.h"

namespace platform {

namespace {

using Type = AnimatorController::ParameterType;
using Test = AnimatorController::Condition::Test;

// A chain of zero-length state changes this long within one advance is a data fault, not animation.
constexpr int kMaxEntriesPerAdvance = 32;

const char* TypeName(Type type) {
  switch (type) {
    case Type::Trigger:
      return "trigger";
    case Type::Bool:
      return "bool";
    case Type::Int:
      return "int";
    case Type::Float:
      return "float";
  }
  return "";
}

}  // namespace

// The system is kept so that the destructor leaves the same one without asking for the current
// runtime; it must outlive the animator.
Animator::Animator() : system_(&Runtime::Current().GetSystem<AnimationSystem>()) {
  system_->Add(*this);
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : Animator() {
  SetController(std::move(controller));
}

Animator::~Animator() {
  system_->Remove(*this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // values_ stays parallel to the controller's parameters, so one index from ParameterIndex serves
  // both.
  values_.clear();
  setTriggers_ = 0;  // a trigger has no default
  if (controller_)
    for (const auto& p : controller_->parameters()) values_.push_back(p.initial);
  ResetLayers();
}

void Animator::ResetLayers() {
  // Tells a Fire in progress that the layers were rebuilt, even if the new controller has the same
  // number of them.
  ++epoch_;
  layers_.assign(controller_ ? controller_->layers().size() : 0, LayerState{});
  for (std::size_t i = 0; i < layers_.size(); ++i) Enter(i, controller_->layers()[i].defaultState, 0);
}

void Animator::OnEnable() {
  // The first enable does not rewind, so a Play made before it is kept. A Play made while disabled
  // is lost to the rewind.
  if (!rewindOnEnable_) return;
  rewindOnEnable_ = false;
  ResetLayers();
}

void Animator::OnDisable() {
  rewindOnEnable_ = true;
}

// ---- Parameters ----

std::optional<std::size_t> Animator::ParameterIndex(std::string_view name, Type type, bool triggerToo) const {
  if (!controller_) {
    Log::Warning("animator on \"{}\" has no controller (parameter \"{}\")", object().Path(), name);
    return std::nullopt;
  }
  const auto index = controller_->FindParameter(name);
  if (!index) {
    Log::Warning("animator on \"{}\": no parameter \"{}\"", object().Path(), name);
    return std::nullopt;
  }
  const Type actual = controller_->parameters()[*index].type;
  // SetBool does not pass triggerToo: writing a trigger's flag directly would bypass Latch and
  // upset its count.
  if (actual != type && !(triggerToo && actual == Type::Trigger)) {
    Log::Warning("animator on \"{}\": \"{}\" is of type {}, not {}", object().Path(), name, TypeName(actual),
                 TypeName(type));
    return std::nullopt;
  }
  return index;
}

void Animator::SetTrigger(std::string_view name) {
  if (const auto i = ParameterIndex(name, Type::Trigger)) Latch(*i, true);
}

void Animator::ResetTrigger(std::string_view name) {
  if (const auto i = ParameterIndex(name, Type::Trigger)) Latch(*i, false);
}

void Animator::Latch(std::size_t parameter, bool set) {
  bool& flag = values_[parameter].flag;
  // Setting a trigger twice counts once, so a single reset brings setTriggers_ back to 0. A wrong
  // count would make FirstFiring choose the wrong list.
  if (flag == set) return;
  flag = set;
  if (set)
    ++setTriggers_;
  else
    --setTriggers_;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (const auto i = ParameterIndex(name, Type::Bool)) values_[*i].flag = value;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (const auto i = ParameterIndex(name, Type::Int)) values_[*i].integer = value;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (const auto i = ParameterIndex(name, Type::Float)) values_[*i].number = value;
}

bool Animator::GetBool(std::string_view name) const {
  const auto i = ParameterIndex(name, Type::Bool, true);
  return i && values_[*i].flag;
}

int Animator::GetInteger(std::string_view name) const {
  const auto i = ParameterIndex(name, Type::Int);
  return i ? values_[*i].integer : 0;
}

float Animator::GetFloat(std::string_view name) const {
  const auto i = ParameterIndex(name, Type::Float);
  return i ? values_[*i].number : 0.0f;
}

// ---- States ----

const Animator::LayerState* Animator::FindLayer(int layer) const {
  if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return nullptr;
  return &layers_[static_cast<std::size_t>(layer)];
}

// Unchecked: the layer must be below layers_.size(). The public methods ask FindLayer first.
const AnimatorController::State& Animator::StateOf(std::size_t layer) const {
  return controller_->layers()[layer].states[layers_[layer].state];
}

const AnimatorController::Clip& Animator::ClipOf(std::size_t layer) const {
  return controller_->clips()[StateOf(layer).clip];
}

void Animator::Play(std::string_view name, int layer, float normalizedTime) {
  if (!FindLayer(layer)) {
    Log::Warning("animator on \"{}\": no layer {} to play \"{}\"", object().Path(), layer, name);
    return;
  }
  // Layers exist only while there is a controller, so controller_ is not null from here on.
  const auto index = static_cast<std::size_t>(layer);
  const auto& states = controller_->layers()[index].states;
  const auto state = controller_->layers()[index].FindState(name);
  if (!state) {
    Log::Warning("animator on \"{}\": no state \"{}\" in layer {}", object().Path(), name, layer);
    return;
  }
  double t = std::max(0.0, static_cast<double>(normalizedTime));
  int loops = 0;
  // A normalizedTime of 2.25 starts a looping clip a quarter of the way in with 2 loops counted; a
  // clip that does not loop starts at its end.
  if (states[*state].loop) {
    loops = static_cast<int>(std::floor(t));
    t -= loops;
  } else {
    t = std::min(t, 1.0);
  }
  Enter(index, *state, t * controller_->clips()[states[*state].clip].length, loops);
}

const std::string& Animator::CurrentStateName(int layer) const {
  // The name is returned by reference, so the empty one must outlive the call.
  static const std::string none;
  return FindLayer(layer) ? StateOf(static_cast<std::size_t>(layer)).name : none;
}

float Animator::NormalizedTime(int layer) const {
  const LayerState* run = FindLayer(layer);
  if (!run) return 0;
  // Two loops and 0.5 seconds into a 2-second clip give 2.25.
  return static_cast<float>(run->loops + run->time / ClipOf(static_cast<std::size_t>(layer)).length);
}

bool Animator::IsInState(std::string_view name, int layer) const {
  // Without the layer test, an unknown layer would match an empty name.
  return FindLayer(layer) && CurrentStateName(layer) == name;
}

std::string Animator::Describe() const {
  if (!controller_) return "animator without controller";
  std::string out = "animator";
  for (std::size_t i = 0; i < layers_.size(); ++i)
    out += fmt::format("{} {}: {} {:.2f}", i ? ";" : "", controller_->layers()[i].name, StateOf(i).name,
                       NormalizedTime(static_cast<int>(i)));
  return out;
}

void Animator::Enter(std::size_t layer, std::size_t state, double clipTime, int loops) {
  LayerState& run = layers_[layer];
  run.state = state;
  run.time = clipTime;
  run.loops = loops;
  const auto& events = ClipOf(layer).events;
  // Needs the events sorted by time. With events at 0, 0.5 and 1, entering at 0.5 gives index 1:
  // the event at 0.5 is still to fire and the one at 0 is skipped.
  run.nextEvent = static_cast<std::size_t>(
      std::lower_bound(events.begin(), events.end(), clipTime,
                       [](const AnimatorController::Event& e, double t) { return e.time < t; }) -
      events.begin());
  // Grows on re-entering the same state too, so AdvanceLayer can also count changes made by Play.
  ++run.entries;
}

bool Animator::Holds(const AnimatorController::Condition& c) const {
  const AnimatorController::Value& v = values_[c.parameter];
  // The test alone decides which field is read, so it must suit the parameter's type. Greater and
  // less are strict: a value equal to the operand meets neither.
  switch (c.test) {
    case Test::Trigger:
      return v.flag;
    case Test::BoolEquals:
      return v.flag == c.operand.flag;
    case Test::IntEquals:
      return v.integer == c.operand.integer;
    case Test::IntGreater:
      return v.integer > c.operand.integer;
    case Test::IntLess:
      return v.integer < c.operand.integer;
    case Test::FloatGreater:
      return v.number > c.operand.number;
    case Test::FloatLess:
      return v.number < c.operand.number;
  }
  return false;
}

bool Animator::Fires(const AnimatorController::Transition& t) const {
  // With no conditions this is true, so such a transition fires as soon as it is tried.
  return std::all_of(t.conditions.begin(), t.conditions.end(), [this](const auto& c) { return Holds(c); });
}

const AnimatorController::Transition* Animator::FirstFiring(std::size_t layer) const {
  const std::size_t current = layers_[layer].state;
  const auto& transitions = controller_->layers()[layer].transitions;
  // A transition that tests a trigger cannot fire now, so the current state's shorter list is
  // enough.
  if (setTriggers_ == 0) {
    for (const std::size_t i : controller_->layers()[layer].untriggered[current])
      if (Fires(transitions[i])) return &transitions[i];
    return nullptr;
  }
  for (const auto& t : transitions)
    if (AnimatorController::Leaves(t, current) && Fires(t)) return &t;
  return nullptr;
}

bool Animator::TryTransition(std::size_t layer) {
  const AnimatorController::Transition* fired = FirstFiring(layer);
  if (!fired) return false;
  // Only the triggers this transition tests are cleared; others stay set for later transitions.
  // Clearing comes before the next try, so one trigger cannot drive two changes in a chain.
  for (const auto& c : fired->conditions)
    if (c.test == Test::Trigger) Latch(c.parameter, false);
  Enter(layer, fired->to, 0);
  return true;
}

// ---- Advancing ----

void Animator::Advance(float deltaTime) {
  if (!controller_) return;
  for (std::size_t i = 0; i < layers_.size(); ++i)
    if (!AdvanceLayer(i, deltaTime)) return;
}

bool Animator::AdvanceLayer(std::size_t layer, double seconds) {
  std::uint64_t counted = layers_[layer].entries;
  int changesLeft = kMaxEntriesPerAdvance;
  // Counts the changes of state since the last look; false once there were too many.
  const auto withinLimit = [&] {
    // The 32nd change leaves 0 and passes; the 33rd gives -1 and stops the layer until the next
    // advance.
    changesLeft -= static_cast<int>(layers_[layer].entries - counted);
    counted = layers_[layer].entries;
    if (changesLeft >= 0) return true;
    Log::Warning("animator on \"{}\": layer \"{}\" changed state over {} times in one frame", object().Path(),
                 controller_->layers()[layer].name, kMaxEntriesPerAdvance);
    return false;
  };
  while (true) {
    while (TryTransition(layer))
      if (!withinLimit()) return true;
    // Counts entries that no transition followed: an exit from the end of the loop or a Play from
    // an event.
    if (!withinLimit()) return true;
    // Looked up again on each pass, as a transition, an exit or an event may have changed the
    // state.
    LayerState& run = layers_[layer];
    const AnimatorController::State& state = StateOf(layer);
    const AnimatorController::Clip& clip = ClipOf(layer);
    const double rate = static_cast<double>(speed) * state.speed;
    // The negated test also stops on NaN, and the divisions by rate below need a rate above 0.
    if (!(rate > 0) || seconds <= 0) return true;
    const double end = run.time + seconds * rate;
    const bool reachesEnd = end >= clip.length;

    if (run.nextEvent < clip.events.size()) {
      const AnimatorController::Event& event = clip.events[run.nextEvent];
      // An event exactly at end waits for the next advance, unless the clip ends there. With a
      // length and end of 1, an event at 1 fails the first test, and without reachesEnd the wrap
      // or exit would skip it.
      if (event.time < end || reachesEnd) {
        // seconds is frame time and the event times are clip time. At rate 2, going from 0.2 to an
        // event at 0.6 costs 0.2 of 0.5 seconds and leaves 0.3. The max absorbs rounding below 0.
        seconds = std::max(0.0, seconds - (event.time - run.time) / rate);
        MoveTo(layer, event.time);
        // Stepped before the call: the event may Play another state, which sets nextEvent anew,
        // and a later increment would skip an event there.
        ++run.nextEvent;
        if (!Fire(clip, event)) return false;
        continue;
      }
    }
    if (!reachesEnd) {
      MoveTo(layer, end);
      return true;
    }
    seconds = std::max(0.0, seconds - (clip.length - run.time) / rate);
    MoveTo(layer, clip.length);
    if (state.loop) {
      // Set directly, because MoveTo would apply the root motion backwards over the whole clip.
      // entries does not grow, so wraps do not count towards the change limit.
      run.time = 0;
      ++run.loops;
      run.nextEvent = 0;
      continue;
    }
    // nextEvent is past the last event by now, so holding the frame does not fire the end events
    // again.
    if (!state.exit) return true;  // holds its last frame
    Enter(layer, *state.exit, 0);
  }
}

void Animator::MoveTo(std::size_t layer, double clipTime) {
  LayerState& run = layers_[layer];
  const AnimatorController::Clip& clip = ClipOf(layer);
  if (applyRootMotion && clip.rootMotion && clipTime != run.time) {
    const auto& motion = *clip.rootMotion;
    // Only the share gained in this step is added, so changes to the position made elsewhere are
    // kept. Going from a fraction of 0.2 to 0.5 moves the object by 0.3 of the displacement.
    const double step = motion.Fraction(clipTime / clip.length) - motion.Fraction(run.time / clip.length);
    SceneObject& owner = object();
    owner.SetPosition(owner.position() + owner.rotation() * (motion.displacement * static_cast<float>(step)));
  }
  run.time = clipTime;
}

bool Animator::Fire(const AnimatorController::Clip& clip, const AnimatorController::Event& event) {
  const auto keep = controller_;  // a call may replace the controller while its event is in use
  const std::uint64_t epoch = epoch_;
  SceneObject& owner = object();
  bool handled = false;
  // Components added by a call join from the next event; destroyed ones stay in the list till the frame ends.
  const std::size_t count = owner.components().size();
  for (std::size_t i = 0; i < count; ++i) {
    // Indexed afresh each time, since a call that adds a component may reallocate the list.
    Component& target = *owner.components()[i];
    if (target.IsDestroyed() || !target.HasMethod(event.method)) continue;
    handled = true;
    target.CallMethod(event.method, event.argument);
    // Tested after each call, so a stopped animator does not reach the remaining components. Play
    // leaves epoch_ alone: the others still get the event, and the advance goes on in the new
    // state.
    if (IsDestroyed() || !IsActiveAndEnabled() || epoch != epoch_) return false;
  }
  if (!handled)
    Log::Warning("animation event \"{}\" of clip \"{}\" on \"{}\": no component has this method",
                 event.method, clip.name, owner.Path());
  return true;
}

}  // namespace platform
