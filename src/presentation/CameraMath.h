#pragma once
// Small pose helpers shared by the camera behaviours: y is up, an object looks along its local +z,
// headings are degrees about y with 0 along +z. Easing factors are clamped to 0..1.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/SceneObject.h"

namespace camera_math {

inline float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

inline glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t) { return a + (b - a) * Clamp01(t); }

// The heading of a rotation: where its forward axis points in the ground plane.
inline float YawDegrees(glm::quat rotation) {
  const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
  return glm::degrees(std::atan2(forward.x, forward.z));
}

inline glm::quat Heading(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

// Eases from one heading to another along the shorter arc.
inline float LerpAngle(float from, float to, float t) {
  float delta = std::fmod(to - from, 360.0f);
  if (delta < 0) delta += 360.0f;
  if (delta > 180.0f) delta -= 360.0f;
  return from + delta * Clamp01(t);
}

// The rotation whose forward axis points along `direction`, kept upright; identity for a zero
// direction and a plain pitch for one straight up or down.
inline glm::quat LookRotation(glm::vec3 direction) {
  const float length = glm::length(direction);
  if (length < 1e-6f) return glm::quat(1, 0, 0, 0);
  const glm::vec3 forward = direction / length;
  if (glm::length(glm::cross(forward, glm::vec3(0, 1, 0))) < 1e-6f)
    return glm::angleAxis(glm::radians(forward.y > 0 ? -90.0f : 90.0f), glm::vec3(1, 0, 0));
  return glm::quatLookAtLH(forward, glm::vec3(0, 1, 0));
}

// Turns the object to face a world point; a point on the object leaves it as it is.
inline void LookAt(platform::SceneObject& object, glm::vec3 point) {
  const glm::vec3 direction = point - object.position();
  if (glm::length(direction) < 1e-6f) return;
  object.SetRotation(LookRotation(direction));
}

// A critically damped step towards `target` that reaches it in about `smoothTime` seconds.
inline glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float dt) {
  if (dt <= 0) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const glm::vec3 change = current - target;
  const glm::vec3 temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  glm::vec3 result = target + (change + temp) * decay;
  // Never overshoot the target.
  if (glm::dot(target - current, result - target) > 0) {
    result = target;
    velocity = (result - target) / dt;
  }
  return result;
}

}  // namespace camera_math
