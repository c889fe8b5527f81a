#pragma once
// A capsule collider: height is end to end, caps included (never less than the diameter), along
// the axis given by direction (0 x, 1 y, 2 z).
#include "platform/physics/Collider.h"

namespace platform {

class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, int direction = 1,
                           glm::vec3 center = glm::vec3(0.0f));

  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  int direction() const { return direction_; }
  ColliderShape Shape() const override;

 private:
  float radius_;
  float height_;
  int direction_;
};

}  // namespace platform
