/*
 * Keeps the scene tree and the transforms hung on it. A parent owns its children, while the
 * runtime owns the objects without a parent, so moving an object passes its ownership from one
 * list to another through Detach and Adopt. Changes of place or activity also bump the runtime's
 * activityChanges_ and may make it run callbacks through PropagateActivity. World transforms are
 * computed on demand from the root down and cached; setters write local values and then call Moved
 * to drop the cache.
 */
#include "platform/SceneObject.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/Runtime.h"

namespace platform {

SceneObject::SceneObject(Runtime& runtime, std::string name) : runtime_(&runtime), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void SceneObject::SetActive(bool active) {
  if (destroyed_ || activeSelf_ == active) return;
  activeSelf_ = active;
  ++runtime_->activityChanges_;
  // Under an inactive ancestor the hierarchy state stays false either way, so there is nothing to
  // propagate; the new flag counts once the ancestors are active.
  if (parent_ == nullptr || parent_->activeInHierarchy()) runtime_->PropagateActivity(*this, active);
}

void SceneObject::KeepAcrossLoads() {
  if (parent_) SetParent(nullptr);
  keepAcrossLoads_ = true;
}

std::size_t SceneObject::siblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : runtime_->roots_;
  const auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == this; });
  return static_cast<std::size_t>(it - siblings.begin());
}

void SceneObject::SetSiblingIndex(std::size_t index) {
  auto& siblings = parent_ ? parent_->children_ : runtime_->roots_;
  const std::size_t from = siblingIndex();
  // The index is the place after removal: moving A to 2 in A B C D gives B C D, then B C A D. One
  // less than the current size is thus the last valid insertion point.
  index = std::min(index, siblings.size() - 1);
  auto self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void SceneObject::SetAsLastSibling() {
  const auto& siblings = parent_ ? parent_->children_ : runtime_->roots_;
  SetSiblingIndex(siblings.size() - 1);
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto& siblings = parent_ ? parent_->children_ : runtime_->roots_;
  const auto it = siblings.begin() + static_cast<std::ptrdiff_t>(siblingIndex());
  auto self = std::move(*it);
  siblings.erase(it);
  // The ancestors must give up the whole subtree's count while parent_ still leads to them; Adopt
  // adds the same count to the new chain.
  if (parent_) parent_->AddLoud(-loud_);
  parent_ = nullptr;
  ++runtime_->activityChanges_;
  Moved();
  return self;
}

void SceneObject::Adopt(std::unique_ptr<SceneObject> child, std::size_t index) {
  child->parent_ = this;
  AddLoud(child->loud_);
  ++runtime_->activityChanges_;
  child->Moved();
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
  if (parent == parent_ || destroyed_) return;
  for (const SceneObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Activity and world pose depend on the ancestors, so they are read before Detach cuts the link.
  const bool wasActive = activeInHierarchy();
  const glm::vec3 worldPosition = position();
  const glm::quat worldRotation = rotation();
  const glm::vec3 worldScale = lossyScale();
  auto self = Detach();
  if (parent) parent->Adopt(std::move(self), parent->children_.size());
  else runtime_->roots_.push_back(std::move(self));
  if (keepWorldPose) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
    // World scale is a per-axis product, so division undoes it: world scale 6 under a parent of
    // scale 2 gives local scale 3.
    localScale_ = worldScale / parentScale;
  }
  Moved();
  if (activeInHierarchy() != wasActive) runtime_->PropagateActivity(*this, !wasActive);
}

void SceneObject::AddLoud(std::ptrdiff_t delta) {
  for (SceneObject* o = this; o; o = o->parent_) o->loud_ += delta;
}

SceneObject& SceneObject::CreateChild(std::string name) { return runtime_->CreateObject(std::move(name), this); }

// An empty path returns this object, and empty segments are skipped, so "/A//B" equals "A/B". With
// duplicate names only the first match is followed: if just the second "Row" has an "Icon",
// "Row/Icon" gives nullptr.
SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* at = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (head.empty()) continue;
    const auto it = std::find_if(at->children_.begin(), at->children_.end(),
                                 [&](const auto& c) { return c->name_ == head; });
    if (it == at->children_.end()) return nullptr;
    at = it->get();
  }
  return const_cast<SceneObject*>(at);
}

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void SceneObject::Moved() {
  if (!world_.valid) return;
  world_.valid = false;
  world_.inverseValid = false;
  // Advances only when valid values go stale, so several moves with no world read between them
  // count once.
  ++transformVersion_;
  for (const auto& child : children_) child->Moved();
}

// Built exactly as the chain of parents would build it, so cached values equal fresh ones.
const SceneObject::World& SceneObject::world() const {
  if (world_.valid) return world_;
  // Applied right to left: with scale 2, no rotation and translation 5 along x, a local x of 1
  // becomes 2, then 7.
  const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
  if (parent_) {
    // Validating the parent first ensures that a valid object has only valid ancestors, which is
    // what lets Moved stop at a stale one.
    const World& up = parent_->world();
    world_.matrix = up.matrix * local;
    world_.rotation = up.rotation * localRotation_;
    world_.scale = up.scale * localScale_;
  } else {
    world_.matrix = local;
    world_.rotation = localRotation_;
    world_.scale = localScale_;
  }
  world_.valid = true;
  world_.inverseValid = false;
  return world_;
}

const glm::mat4& SceneObject::worldInverse() const {
  const World& w = world();
  // w refers to world_ itself, so the inverse is computed at most once per valid matrix, and only
  // if asked for.
  if (!w.inverseValid) {
    world_.inverse = glm::inverse(w.matrix);
    world_.inverseValid = true;
  }
  return world_.inverse;
}

glm::mat4 SceneObject::localToWorld() const { return world().matrix; }

glm::vec3 SceneObject::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void SceneObject::SetPosition(glm::vec3 world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
  Moved();
}

glm::quat SceneObject::rotation() const { return world().rotation; }

void SceneObject::SetRotation(glm::quat world) {
  // World rotation is parent times local, so the parent's inverse must stand on the left;
  // quaternion products do not commute.
  localRotation_ = parent_ ? glm::inverse(parent_->rotation()) * world : world;
  Moved();
}

glm::vec3 SceneObject::lossyScale() const { return world().scale; }

glm::vec3 SceneObject::TransformPoint(glm::vec3 local) const {
  return glm::vec3(world().matrix * glm::vec4(local, 1.0f));
}

glm::vec3 SceneObject::InverseTransformPoint(glm::vec3 world) const {
  return glm::vec3(worldInverse() * glm::vec4(world, 1.0f));
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, bool quiet) {
  Component& ref = *component;
  ref.object_ = this;
  ref.quiet_ = quiet;
  if (!quiet) AddLoud(1);
  components_.push_back(std::move(component));
  // Registration comes last, when the component is owned, counted and knows its object and quiet
  // flag. The reference survives growth of the vector, which moves only the pointers.
  runtime_->Register(ref);
  return ref;
}

}  // namespace platform
