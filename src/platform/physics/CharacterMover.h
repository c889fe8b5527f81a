#pragma once
// A kinematic capsule for characters. Move sweeps the capsule by a displacement and stops at solid
// colliders, sliding along them with what is left (a few slides at most); no gravity, no forces,
// and it ignores colliders on its own object and its children. Dynamic bodies bounce off it,
// triggers see it, casts find it. isGrounded: after the last move, ground (a surface facing up
// within 45 degrees) lies within groundProbe below the capsule.
#include "platform/physics/CapsuleCollider.h"

namespace platform {

class CharacterMover : public CapsuleCollider {
 public:
  explicit CharacterMover(float radius = 0.3f, float height = 1.8f, glm::vec3 center = glm::vec3(0.0f, 0.9f, 0.0f))
      : CapsuleCollider(radius, height, 1, center) {}

  // Disabled, it moves the object without collisions.
  void Move(glm::vec3 displacement);
  bool isGrounded() const { return grounded_; }
  // The gap kept to surfaces it stops at.
  float skinWidth() const { return skinWidth_; }
  void SetSkinWidth(float width) { skinWidth_ = width < 0 ? 0 : width; }
  float groundProbe() const { return groundProbe_; }
  void SetGroundProbe(float distance) { groundProbe_ = distance < 0 ? 0 : distance; }

 private:
  float skinWidth_ = 0.01f;
  float groundProbe_ = 0.05f;
  bool grounded_ = false;
};

}  // namespace platform
