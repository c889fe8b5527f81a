#pragma once
// A named object in the scene: ordered children (screens reach elements by child position), a
// transform, tag, layer and components. Objects are created and destroyed through the Runtime.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/Liveness.h"

namespace platform {

class Component;
class Runtime;
struct Template;
template <class T>
class Handle;

class SceneObject {
 public:
  SceneObject(Runtime& runtime, std::string name);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  Runtime& runtime() const { return *runtime_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // Runs enable or disable callbacks of the subtree when its activity in the hierarchy changes.
  void SetActive(bool active);
  bool IsDestroyed() const { return destroyed_; }

  // Survives scene loads; a child becomes a root object, keeping its world pose.
  void KeepAcrossLoads();
  bool keptAcrossLoads() const { return keepAcrossLoads_; }

  // Hierarchy.
  SceneObject* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  SceneObject* GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
  }
  std::size_t siblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void SetAsLastSibling();
  // nullptr makes it a root object.
  void SetParent(SceneObject* parent, bool keepWorldPose = true);
  SceneObject& CreateChild(std::string name);
  // Path of child names separated by '/', relative to this object; inactive objects are found too.
  SceneObject* Find(std::string_view path) const;
  // Names from the root down, separated by '/'.
  std::string Path() const;
  const Template* sourceTemplate() const { return template_.get(); }

  // Transform. World values are cached until this object or an ancestor moves.
  glm::vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(glm::vec3 p) {
    localPosition_ = p;
    Moved();
  }
  glm::quat localRotation() const { return localRotation_; }
  void SetLocalRotation(glm::quat r) {
    localRotation_ = r;
    Moved();
  }
  glm::vec3 localScale() const { return localScale_; }
  void SetLocalScale(glm::vec3 s) {
    localScale_ = s;
    Moved();
  }
  glm::vec3 position() const;
  void SetPosition(glm::vec3 world);
  glm::quat rotation() const;
  void SetRotation(glm::quat world);
  glm::vec3 lossyScale() const;
  glm::mat4 localToWorld() const;
  glm::vec3 TransformPoint(glm::vec3 local) const;
  glm::vec3 InverseTransformPoint(glm::vec3 world) const;
  glm::vec3 TransformDirection(glm::vec3 local) const { return rotation() * local; }
  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  // Changes whenever the world transform may have changed.
  std::uint64_t transformVersion() const { return transformVersion_; }

  // Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Runtime;
  template <class>
  friend class Handle;

  struct World {
    glm::mat4 matrix{1.0f};
    glm::mat4 inverse{1.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    bool valid = false;
    bool inverseValid = false;
  };

  // Marks the world values of this object and its descendants stale. A stale object's
  // descendants are all stale, so marking stops there.
  void Moved();
  const World& world() const;
  const glm::mat4& worldInverse() const;

  Component& Attach(std::unique_ptr<Component> component, bool quiet);
  // Counts `delta` more components that are not quiet here and in every ancestor.
  void AddLoud(std::ptrdiff_t delta);
  std::unique_ptr<SceneObject> Detach();
  void Adopt(std::unique_ptr<SceneObject> child, std::size_t index);

  Runtime* runtime_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool keepAcrossLoads_ = false;
  bool destroyed_ = false;
  Liveness liveness_;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::ptrdiff_t loud_ = 0;  // components that are not quiet, in this object and its descendants
  std::shared_ptr<const Template> template_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  mutable World world_;
  std::uint64_t transformVersion_ = 0;
};

}  // namespace platform

// Component needs SceneObject complete, and the templates below need Component.
#include "platform/Component.h"

namespace platform {

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
  return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), Component::HasNoCallbacks<T>()));
}

// The exact class is the usual case, and comparing types is much cheaper than a failed cast.
template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& owned : components_) {
    Component* c = owned.get();
    if (c->IsDestroyed()) continue;
    if constexpr (std::is_base_of_v<Component, T>)
      if (typeid(*c) == typeid(T)) return static_cast<T*>(c);
    if (auto* t = dynamic_cast<T*>(c)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
  return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (const auto& child : children_)
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  out = GetComponents<T>();
  for (const auto& child : children_) {
    auto more = child->GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (T* t = o->GetComponent<T>()) return t;
  return nullptr;
}

}  // namespace platform
