#pragma once
// The static single instance of a component class. The class exposes it under its own accessor
// name (`Instance`, `GetInstance`, `GetSharedInstance`) and claims it in OnCreate.
#include <string_view>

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

  // Takes the slot even from a live instance: the last one made wins.
  void ClaimLatestInstance() { slot_ = this; }

  // For objects kept across scene loads: the first instance is kept, and a later one destroys
  // its own object. True when this one is the instance.
  bool ClaimKeptInstance();

  // For instances made on first use from a template and kept across loads: the new instance,
  // claimed, or nullptr (logged) when there is no runtime or the template gives none. `what`
  // names the instance in the log.
  static T* InstantiateKept(std::string_view templateName, std::string_view what);

 private:
  static inline SingleInstance* slot_ = nullptr;
};

}  // namespace platform

#include "platform/Log.h"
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

template <class T>
T* platform::SingleInstance<T>::InstantiateKept(std::string_view templateName, std::string_view what) {
  if (!Runtime::Exists()) {
    Log::Error("the {} needs a running runtime", what);
    return nullptr;
  }
  SceneObject* object = Runtime::Current().Instantiate(std::string(templateName));
  T* made = object ? object->GetComponent<T>() : nullptr;
  if (!made) {
    Log::Error("the template \"{}\" gave no {}", templateName, what);
    return nullptr;
  }
  // Claimed here as well as on creation: inside a scene build the creation callback runs later.
  made->ClaimKeptInstance();
  return made;
}
