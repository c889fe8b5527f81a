/*
 * Trails, zooms and turns a camera after a ball once per late frame. The distance to the pivot
 * decides whether Follow moves the camera, and the turn towards the ball ends each step it carries
 * out.
 */
#include "presentation/SmoothFollowBall.h"

#include <glm/geometric.hpp>

#include "match/Controller.h"
#include "platform/Runtime.h"
#include "presentation/CameraMath.h"

using namespace camera_math;

namespace {
constexpr float kLostBallY = -100.0f;
constexpr float kNarrowestFOV = 30.0f;
constexpr float kZoomDegreesPerSecond = 5.0f;
}  // namespace

void SmoothFollowBall::TakeCamera() {
  camera = GetComponent<platform::Camera>();
  if (camera) defaultFOV = camera->fieldOfView();
}

void SmoothFollowBall::DefaultSettings(platform::SceneObject* followTarget) {
  // The default is read from the camera only once; reading it again after a zoom would make the
  // narrowed view the default.
  if (!camera) TakeCamera();
  if (camera) camera->SetFieldOfView(defaultFOV);
  target = followTarget;
}

void SmoothFollowBall::OnLateFrame() { Follow(runtime().deltaTime()); }

void SmoothFollowBall::Follow(float dt) {
  const platform::SceneObject* ball = target.get();
  if (!ball || ball->position().y < kLostBallY) return;
  if (const Controller* delivery = Controller::Instance(); delivery && delivery->boundary) return;
  platform::SceneObject& self = object();
  const glm::vec3 at = ball->position();
  const float wantedHeight = Lerp(self.position().y, at.y + height, heightDamping * dt);
  // Without a pivot the distance counts as 0, so the camera keeps trailing at the default view.
  const float fromPivot = pivot ? glm::distance(self.position(), pivot->position()) : 0.0f;
  if (fromPivot < pivotMax) {
    const glm::vec3 behind = at - self.rotation() * glm::vec3(0, 0, 1) * distance;
    // Start and goal differ only in y, so x and z are taken at once and just the height is
    // smoothed; velocity carries over between frames.
    self.SetPosition(SmoothDamp(behind, glm::vec3(behind.x, wantedHeight, behind.z), velocity, smoothTime, dt));
    if (camera && static_cast<int>(camera->fieldOfView()) != static_cast<int>(defaultFOV))
      camera->SetFieldOfView(defaultFOV);
  }
  if (camera && fromPivot > pivotMax / 1.5f && camera->fieldOfView() > kNarrowestFOV)
    camera->SetFieldOfView(camera->fieldOfView() - kZoomDegreesPerSecond * dt);
  // This facing is the one the next frame measures its place behind the ball along.
  LookAt(self, at);
}
