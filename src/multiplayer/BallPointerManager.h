#pragma once
// The marker the phone player drags to choose where the ball pitches. The component's object moves
// in a plane (x across the pitch, y along it) under the first touch; the marker eases after it on
// the pitch and its place, normalised to 0..1, is what the bowling screen sends. The marker shows
// while the component is enabled.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "platform/Component.h"

namespace platform {
class SceneObject;
}

class BallPointerManager : public platform::Component {
 public:
  static constexpr float kTouchDepth = 11.5f;
  static constexpr float kMaxLine = 1.2f;
  static constexpr float kMaxLength = 7.0f;
  // A drag across the pitch moves the pointer this many times less than one along it.
  static constexpr float kAcrossDamping = 7.0f;
  static constexpr float kLockedScale = 0.4f;

  // The visible marker on the pitch (local x across, local z along); may be absent.
  platform::SceneObject* pointer = nullptr;
  // The marker's idle pulse runs while this is on.
  bool pointerAnim = false;
  float moveSpeed = 1.0f;
  float lerpSpeed = 1.0f;
  glm::vec3 diff{0.0f};
  float normalizeX_Value = 0.5f;
  float normalizeY_Value = 0.5f;

  void SetMoveSpeed(float value) { moveSpeed = value; }
  void SetLerpSpeed(float value) { lerpSpeed = value; }
  // Shrinks the marker and stops its pulse; the normalised place of the marker, not the finger.
  glm::vec2 LockPointerPosition();

  // The pointer object after a drag of `delta` pixels over `dt` seconds, kept in its plane.
  static glm::vec3 Dragged(glm::vec3 position, glm::vec2 delta, float dt, float moveSpeed);
  // The marker moved towards the pointer object's (x, 0, y) by clamp01(dt * lerpSpeed) per component.
  static glm::vec3 Eased(glm::vec3 marker, glm::vec3 position, float dt, float lerpSpeed);
  // The marker's place as (line, length) in 0..1; the length rounded to hundredths, halves to even.
  static glm::vec2 Normalised(glm::vec3 marker);
  static float RoundHundredths(float value);

  std::string Describe() const override;

 protected:
  void OnEnable() override;
  // The marker is seen only while the pointer is.
  void OnDisable() override;
  void OnFrame() override;

 private:
  void FollowTouch(float dt);
  glm::vec3 TouchWorldPoint(glm::vec2 screenPoint) const;
  float pulse_ = 0.0f;
};
