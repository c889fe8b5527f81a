#pragma once
// A weak reference to a scene object or a component, for a field whose target can be destroyed
// before its holder: empty once the target is destroyed (at once, not when its memory goes). A
// value type; testing and dereferencing cost a pointer check and one load.
#include <cassert>
#include <concepts>
#include <memory>

#include "platform/SceneObject.h"

namespace platform {

template <class T>
class Handle {
  static_assert(std::derived_from<T, SceneObject> || std::derived_from<T, Component>,
                "a handle names a scene object or a component");

 public:
  Handle() = default;
  Handle(T* target) : target_(target), alive_(target ? TokenOf(*target) : nullptr) {}
  Handle(T& target) : Handle(&target) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Handle(const Handle<U>& other) : target_(other.target_), alive_(other.alive_) {}

  // nullptr once the target is destroyed.
  T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    T* target = get();
    assert(target && "dereferencing an empty handle");
    return target;
  }
  T& operator*() const { return *operator->(); }
  void reset() { *this = Handle(); }

  // Handles are equal when they give the same target; all empty handles are equal.
  bool operator==(const Handle& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  template <class>
  friend class Handle;

  static std::shared_ptr<const bool> TokenOf(const SceneObject& o) { return o.liveness_.Token(); }
  static std::shared_ptr<const bool> TokenOf(const Component& c) { return c.liveness_.Token(); }

  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace platform
