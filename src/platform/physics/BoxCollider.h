#pragma once
// A box collider; size is the full edge lengths in the object's own units.
#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(glm::vec3 size = glm::vec3(1.0f), glm::vec3 center = glm::vec3(0.0f))
      : Collider(center), size_(size) {}

  glm::vec3 size() const { return size_; }
  void SetSize(glm::vec3 size);
  ColliderShape Shape() const override;

 private:
  glm::vec3 size_;
};

}  // namespace platform
