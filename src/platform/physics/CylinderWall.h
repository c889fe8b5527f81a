#pragma once
// A tall hollow cylinder standing on the object's y axis, open at top and bottom: the boundary
// around the field. Its side is a ring of flat panels that blocks and reports from both faces, so
// a ray or a ball from inside the field meets it on the way out (an upward ray along a launch line
// finds the boundary distance). It spans height around its centre; the default reaches far above
// anything a shot can climb. The panels' corners lie on the circle; between them the wall comes
// nearer to the centre by at most radius x (1 - cos(pi / segments)) (5 mm for 70 m and 256 panels).
// It is always static, even beside a Rigidbody.
#include "platform/physics/Collider.h"

namespace platform {

class CylinderWall : public Collider {
 public:
  explicit CylinderWall(float radius = 70.0f, float height = 2000.0f, int segments = 256,
                        glm::vec3 center = glm::vec3(0.0f));

  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  int segments() const { return segments_; }
  ColliderShape Shape() const override;

 private:
  float radius_;
  float height_;
  int segments_;
};

}  // namespace platform
