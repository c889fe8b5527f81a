/*
 * Connects a component to its runtime: enabling, routines and delayed calls are forwarded there
 * with the component as their owner. Methods can also be called by name, through a table shared by
 * all instances of a class.
 */
#include "platform/Component.h"

#include <map>
#include <typeindex>

#include "platform/Log.h"
#include "platform/Runtime.h"

namespace platform {

Runtime& Component::runtime() const { return object_->runtime(); }

// The base hooks only mark themselves as unused when run; an override that does not call its base
// leaves the bit clear.
void Component::OnPhysicsStep() { unused_ |= kNoPhysicsStep; }
void Component::OnFrame() { unused_ |= kNoFrame; }
void Component::OnLateFrame() { unused_ |= kNoLateFrame; }

bool Component::QuietlyLive() const {
  return created_ && enabled_ && !destroyed_ && object_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled || destroyed_) return;
  enabled_ = enabled;
  if (enabled) {
    runtime().Activate(*this);
  } else if (live_) {
    // live_ is cleared before OnDisable runs, so code called from there already sees the component
    // as not live. One that was never live gets no OnDisable.
    live_ = false;
    runtime().Leave(*this);
    OnDisable();
  }
}

RoutineId Component::StartRoutine(Routine routine) { return runtime().StartRoutine(*this, std::move(routine)); }

void Component::StopRoutine(RoutineId id) { runtime().StopRoutine(id); }

void Component::StopAllRoutines() { runtime().StopRoutines(*this); }

void Component::Invoke(const std::string& method, double seconds) {
  runtime().AddDelayedCall(*this, method, seconds, 0);
}

void Component::InvokeRepeating(const std::string& method, double seconds, double repeatRate) {
  // Written as a negation so that NaN is refused along with zero and negative rates; a rate of 0
  // is what Invoke passes for a single call.
  if (!(repeatRate > 0)) {
    Log::Warning("{}: a repeating call needs a positive rate", method);
    return;
  }
  runtime().AddDelayedCall(*this, method, seconds, repeatRate);
}

void Component::CancelInvoke() { runtime().CancelDelayedCalls(*this, nullptr); }

void Component::CancelInvoke(const std::string& method) { runtime().CancelDelayedCalls(*this, &method); }

bool Component::IsInvoking(const std::string& method) const { return runtime().HasDelayedCall(*this, &method); }

bool Component::IsInvoking() const { return runtime().HasDelayedCall(*this, nullptr); }

const MethodTable& Component::Methods() const {
  // One table per class, built on first use.
  static std::map<std::type_index, MethodTable> tables;
  const std::type_index type(typeid(*this));
  auto it = tables.find(type);
  if (it == tables.end()) {
    it = tables.emplace(type, MethodTable{}).first;
    // Runs only on the first instance of a class to ask, so what it registers must suit every
    // other instance. Map entries do not move, so returned references stay valid as more classes
    // are added.
    RegisterMethods(it->second);
  }
  return it->second;
}

bool Component::CallMethod(std::string_view method, const EventArg& arg) {
  const MethodTable::Method* found = Methods().Find(method);
  if (!found) {
    Log::Warning("{} on \"{}\" has no method \"{}\"", typeid(*this).name(), object_->Path(), method);
    return false;
  }
  (*found)(*this, arg);
  return true;
}

}  // namespace platform
