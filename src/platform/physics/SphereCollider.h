#pragma once
// A sphere collider; the object's largest scale component scales the radius.
#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, glm::vec3 center = glm::vec3(0.0f))
      : Collider(center), radius_(radius) {}

  float radius() const { return radius_; }
  void SetRadius(float radius);
  ColliderShape Shape() const override;

 private:
  float radius_;
};

}  // namespace platform
