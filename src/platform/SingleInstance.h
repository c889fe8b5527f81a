#pragma once
// The static single instance of a component class. The class exposes it under its own accessor
// name (`Instance`, `GetInstance`, `GetSharedInstance`) and claims it in OnCreate.
#include "platform/Component.h"

namespace platform {

template <class T>
class SingleInstance {
 public:
  // The live instance, or nullptr once it is destroyed.
  static T* Get() {
    T* t = static_cast<T*>(slot_);
    return t && !t->IsDestroyed() ? t : nullptr;
  }

 protected:
  SingleInstance() = default;
  ~SingleInstance() {
    if (slot_ == this) slot_ = nullptr;
  }

  // Takes the slot if it is empty; false when another instance holds it.
  bool ClaimInstance() {
    if (Get() && slot_ != this) return false;
    slot_ = this;
    return true;
  }

  // For objects kept across scene loads: the first instance is kept, and a later one destroys
  // its own object. True when this one is the instance.
  bool ClaimKeptInstance();

 private:
  static inline SingleInstance* slot_ = nullptr;
};

}  // namespace platform

#include "platform/Runtime.h"

template <class T>
bool platform::SingleInstance<T>::ClaimKeptInstance() {
  T& self = static_cast<T&>(*this);
  if (!ClaimInstance()) {
    self.runtime().Destroy(self.object());
    return false;
  }
  self.object().KeepAcrossLoads();
  return true;
}
