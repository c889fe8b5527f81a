#pragma once
// A view into the scene: its pose is its object's, plus a field of view, a depth and the layers it
// draws. The desktop window draws the live cameras (enabled, on an active object) from the lowest
// depth up, each over the last.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <cstdint>
#include <vector>

#include "platform/Component.h"

namespace platform {

class Runtime;

class Camera : public Component {
 public:
  struct Ray {
    glm::vec3 origin, direction;  // direction has unit length
  };

  float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
  // Clamped to 1..179 degrees.
  void SetFieldOfView(float degrees);
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  // One bit per object layer; all layers by default.
  std::uint32_t cullingMask() const { return cullingMask_; }
  void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
  bool Draws(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer & 1u); }
  float nearClipPlane() const { return nearClipPlane_; }
  void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
  float farClipPlane() const { return farClipPlane_; }
  void SetFarClipPlane(float distance) { farClipPlane_ = distance; }

  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 forward() const;

  // The ray from the near plane through a screen point in pixels (origin bottom-left, y up), for
  // the screen size of the runtime's input.
  Ray ScreenPointToRay(glm::vec2 screenPoint) const;

  // The live cameras of the runtime by depth, lowest first; equal depths in hierarchy order.
  static std::vector<Camera*> AllCameras(const Runtime& runtime);
  static std::vector<Camera*> AllCameras();

 private:
  float fieldOfView_ = 60.0f;
  float depth_ = 0.0f;
  float nearClipPlane_ = 0.3f;
  float farClipPlane_ = 1000.0f;
  std::uint32_t cullingMask_ = ~0u;
};

}  // namespace platform
