/*
 * Turns the first touch into a pitching spot. Each frame a drag moves the component's own object,
 * the marker eases towards it, and the marker's place is then normalised into the two fields that
 * LockPointerPosition returns. Enabling shows the marker and starts its pulse; locking stops the
 * pulse and shrinks it.
 */
#include "multiplayer/BallPointerManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>
#include <vector>

#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace {

// Close to 1/14, so with the 0.5 added in Normalised a marker z of 0 to 7 gives a length of 0.5 to
// 1.
constexpr float kLengthScale = 0.0714285f;
// The idle pulse: the marker breathes by this much of its size, this many times a second.
constexpr float kPulseDepth = 0.12f;
constexpr float kPulseRate = 1.5f;

// The camera tagged as the main one, else the first one drawn.
const platform::Camera* MainCamera(const platform::Runtime& runtime) {
  const std::vector<platform::Camera*> cameras = platform::Camera::AllCameras(runtime);
  for (const platform::Camera* camera : cameras)
    if (camera->object().tag() == "MainCamera") return camera;
  return cameras.empty() ? nullptr : cameras.front();
}

}  // namespace

// With dt 0.02 and speed 1, a drag of (70, 10) pixels adds 0.2 to both x and y. The clamps hold x
// within 1.2 either side and y within 0 to 7.
glm::vec3 BallPointerManager::Dragged(glm::vec3 position, glm::vec2 delta, float dt, float moveSpeed) {
  position += glm::vec3(delta.x / kAcrossDamping * dt * moveSpeed, delta.y * dt * moveSpeed, 0.0f);
  return {std::clamp(position.x, -kMaxLine, kMaxLine), std::clamp(position.y, 0.0f, kMaxLength), 0.0f};
}

// The object's y becomes the marker's z. Clamping t to 1 keeps a long frame from overshooting the
// target.
glm::vec3 BallPointerManager::Eased(glm::vec3 marker, glm::vec3 position, float dt, float lerpSpeed) {
  const float t = std::clamp(dt * lerpSpeed, 0.0f, 1.0f);
  const glm::vec3 target(position.x, 0.0f, position.y);
  return marker + (target - marker) * t;
}

// Expects a value already multiplied by 100: 62.5 gives 0.62 and 63.5 gives 0.64.
float BallPointerManager::RoundHundredths(float value) {
  // The default rounding mode sends halves to the even neighbour.
  return std::nearbyint(value) / 100.0f;
}

glm::vec2 BallPointerManager::Normalised(glm::vec3 marker) {
  return {(marker.x / kMaxLine + 1.0f) * 0.5f, RoundHundredths((marker.z * kLengthScale + 0.5f) * 100.0f)};
}

// Returns the values stored by the last OnFrame and does not measure the marker again.
glm::vec2 BallPointerManager::LockPointerPosition() {
  pointerAnim = false;
  if (pointer) pointer->SetLocalScale(glm::vec3(kLockedScale));
  return {normalizeX_Value, normalizeY_Value};
}

void BallPointerManager::OnEnable() {
  pointerAnim = true;
  pulse_ = 0.0f;
  if (!pointer) return;
  pointer->SetActive(true);
  pointer->SetLocalScale(glm::vec3(1.0f));
}

void BallPointerManager::OnDisable() {
  // The marker is a separate object and may already be destroyed when this component is disabled.
  if (pointer && !pointer->IsDestroyed()) pointer->SetActive(false);
}

void BallPointerManager::OnFrame() {
  const float dt = runtime().deltaTime();
  // The touch is handled first so that the normalised place below includes this frame's move.
  if (platform::Input::TouchCount() > 0) FollowTouch(dt);
  if (!pointer) return;
  const glm::vec2 normalised = Normalised(pointer->localPosition());
  normalizeX_Value = normalised.x;
  normalizeY_Value = normalised.y;
  if (pointerAnim) {
    pulse_ += dt;
    // The scale swings between 0.88 and 1.12. Once locked this is skipped, so the locked scale
    // stays.
    pointer->SetLocalScale(glm::vec3(1.0f + kPulseDepth * std::sin(pulse_ * kPulseRate * 6.2831853f)));
  }
}

void BallPointerManager::FollowTouch(float dt) {
  const platform::Touch touch = platform::Input::GetTouch(0);
  platform::SceneObject& self = object();
  if (touch.phase == platform::TouchPhase::Began) {
    diff = TouchWorldPoint(touch.position) - self.position();
  } else if (touch.phase == platform::TouchPhase::Moved) {
    self.SetLocalPosition(Dragged(self.localPosition(), touch.deltaPosition, dt, moveSpeed));
    if (pointer) pointer->SetLocalPosition(Eased(pointer->localPosition(), self.localPosition(), dt, lerpSpeed));
  }
}

glm::vec3 BallPointerManager::TouchWorldPoint(glm::vec2 screenPoint) const {
  const platform::Camera* camera = MainCamera(runtime());
  if (!camera) return object().position();
  const platform::Camera::Ray ray = camera->ScreenPointToRay(screenPoint);
  const float along = glm::dot(ray.direction, camera->forward());
  // Dividing by the cosine to the camera's forward axis puts the point on a plane kTouchDepth
  // ahead, not at that distance along the ray; the floor avoids dividing by zero.
  return camera->position() + ray.direction * (kTouchDepth / std::max(along, 1e-4f));
}

std::string BallPointerManager::Describe() const {
  char line[96];
  std::snprintf(line, sizeof line, "pointer %.2f %.2f%s", normalizeX_Value, normalizeY_Value,
                pointerAnim ? "" : " locked");
  return line;
}
