#pragma once
// Behaviour attached to a scene object. The runtime calls the callbacks in a fixed order:
// OnCreate (first activation), OnEnable, OnStart (before its first step), OnPhysicsStep, OnFrame,
// OnLateFrame, OnDisable, OnDestroy; components of one phase run in creation order.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/Contact.h"
#include "platform/Liveness.h"
#include "platform/MethodTable.h"
#include "platform/Routine.h"

namespace platform {

class SceneObject;
class Runtime;
template <class T>
class Handle;

using RoutineId = std::uint64_t;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  SceneObject& object() const { return *object_; }
  Runtime& runtime() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and created.
  bool IsActiveAndEnabled() const { return quiet_ ? QuietlyLive() : live_; }
  bool IsDestroyed() const { return destroyed_; }

  template <class T>
  T* GetComponent() const;

  // Timed routines; they stop when the object is deactivated or destroyed.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Delayed calls by method name, in scaled time; they go on while the object is inactive and end
  // with the component. Scheduling one name twice queues two calls.
  void Invoke(const std::string& method, double seconds);
  void InvokeRepeating(const std::string& method, double seconds, double repeatRate);
  void CancelInvoke();
  void CancelInvoke(const std::string& method);
  bool IsInvoking(const std::string& method) const;
  bool IsInvoking() const;

  // Calls a registered method; an unknown name logs a warning and returns false.
  bool CallMethod(std::string_view method, const EventArg& arg = {});
  // Whether this component's class registered the method.
  bool HasMethod(std::string_view method) const { return Methods().Find(method) != nullptr; }

  // One line about the component's state for tree dumps; empty says nothing.
  virtual std::string Describe() const { return {}; }

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  // The base versions of these three do nothing and tell the runtime so: a component whose
  // callback reaches one is not called for it again.
  virtual void OnPhysicsStep();
  virtual void OnFrame();
  virtual void OnLateFrame();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnContactEnter(const Contact&) {}
  virtual void OnContactExit(const Contact&) {}
  virtual void OnTriggerEnter(SceneObject&) {}
  virtual void OnTriggerExit(SceneObject&) {}

  // Each class adds its callable methods; a derived class calls its base's first.
  virtual void RegisterMethods(MethodTable&) const {}

 private:
  friend class SceneObject;
  friend class Runtime;
  friend class ComponentCallbacks;
  friend class ComponentList;
  template <class>
  friend class Handle;

  const MethodTable& Methods() const;

  // A class that overrides none of the lifecycle callbacks (most widgets): its components are
  // quiet, so showing or hiding their objects calls nothing and the runtime need not visit them.
  // Whether one is live is worked out when asked instead of kept.
  template <class T>
  static constexpr bool HasNoCallbacks() {
    using Callback = void (Component::*)();
    return requires { requires std::is_same_v<decltype(&T::OnCreate), Callback>; } &&
           requires { requires std::is_same_v<decltype(&T::OnEnable), Callback>; } &&
           requires { requires std::is_same_v<decltype(&T::OnStart), Callback>; } &&
           requires { requires std::is_same_v<decltype(&T::OnPhysicsStep), Callback>; } &&
           requires { requires std::is_same_v<decltype(&T::OnFrame), Callback>; } &&
           requires { requires std::is_same_v<decltype(&T::OnLateFrame), Callback>; } &&
           requires { requires std::is_same_v<decltype(&T::OnDisable), Callback>; } &&
           requires { requires std::is_same_v<decltype(&T::OnDestroy), Callback>; };
  }
  bool QuietlyLive() const;

  enum Unused : std::uint8_t { kNoPhysicsStep = 1, kNoFrame = 2, kNoLateFrame = 4 };
  // Membership bits of the runtime's pass lists.
  enum Lists : std::uint8_t { kStarting = 1, kPhysicsStepList = 2, kFrameList = 4, kLateFrameList = 8 };

  SceneObject* object_ = nullptr;
  std::size_t slot_ = 0;    // position in the runtime's creation-ordered list
  std::uint64_t order_ = 0;  // creation rank, kept for good
  std::uint8_t unused_ = 0;  // Unused bits of callbacks found empty
  std::uint8_t lists_ = 0;   // Lists bits
  std::uint8_t held_ = 0;    // Lists bits of the lists holding an entry for it, member or not
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool live_ = false;
  bool destroyed_ = false;
  bool hasRoutines_ = false;  // a routine started since its routines were last stopped
  bool quiet_ = false;        // see HasNoCallbacks; it stops being quiet when it starts a routine
  Liveness liveness_;
};

}  // namespace platform

#include "platform/SceneObject.h"

template <class T>
T* platform::Component::GetComponent() const {
  return object_->GetComponent<T>();
}
