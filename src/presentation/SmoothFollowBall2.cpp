/*
 * Moves the camera along its own forward axis at a speed chosen by its distance to the ball.
 * SetFollowTarget and SetFollowSettings supply the ball and speeds, SetCamInitialZpos picks the
 * start, and Dolly then runs every late frame, carrying its speed over in zs.
 */
#include "presentation/SmoothFollowBall2.h"

#include <glm/geometric.hpp>

#include "platform/CosmeticRandom.h"
#include "platform/Runtime.h"
#include "presentation/CameraMath.h"

namespace {
constexpr float kStartShortOfBallFrom = 30.0f;

// How the dolly speed eases for a ball `d` away: the speed aimed at, the easing factor per unit
// of dt x zoomLerpSpeed, and the band's field of view.
struct Band {
  float speed;
  float easing;
  float fov;
};
}  // namespace

void SmoothFollowBall2::SetFollowTarget(platform::SceneObject* followTarget) {
  target = followTarget;
  if (m_camera) currentFOV = defaultFOV;
}

void SmoothFollowBall2::SetFollowSettings(float zoomNormalSpeed, float zoomMaximumSpeed, float zoom_LerpSpeed) {
  zoomSpeedNor = zoomNormalSpeed;
  zoomSpeedMax = zoomMaximumSpeed;
  zoomLerpSpeed = zoom_LerpSpeed;
}

void SmoothFollowBall2::SetCamInitialZpos() {
  const platform::SceneObject* point = object().parent();
  const platform::SceneObject* ball = target.get();
  if (!point || !ball) return;
  const float d = glm::distance(point->position(), ball->position());
  if (d < kStartShortOfBallFrom) return;
  // For a ball 50 away, zPos falls between 30 and 35, leaving 15 to 20 to go.
  zPos = d - platform::CosmeticRandom::Range(15.0f, 20.0f);
  object().SetLocalPosition(glm::vec3(0, 0, zPos));
}

void SmoothFollowBall2::OnLateFrame() { Dolly(runtime().deltaTime()); }

void SmoothFollowBall2::Dolly(float dt) {
  const platform::SceneObject* ball = target.get();
  if (!ball) return;
  const float d = glm::distance(object().position(), ball->position());
  ballDistance = d;
  // This first band holds for a ball 3 or nearer; negative speeds back away.
  Band band{-3 * zoomSpeedMax, 3, farFOV};
  if (d > 30)
    band = {zoomSpeedMax, 1, nearFOV};
  else if (d > 15)
    band = {zoomSpeedNor, 1, defaultFOV};
  else if (d > 10)
    band = {0, 1, defaultFOV};
  else if (d > 7)
    band = {-zoomSpeedMax, 2, farFOV};
  else if (d > 3)
    band = {-2 * zoomSpeedMax, 2, farFOV};
  currentFOV = band.fov;
  // zoomLerpSpeed acts twice, on the easing and on the distance moved. With a maximum of 15, a
  // factor of 2, dt 0.02 and a ball 40 away, zs goes from 0 to 0.6 and the camera moves 0.024.
  zs = camera_math::Lerp(zs, band.speed, band.easing * dt * zoomLerpSpeed);
  object().SetPosition(object().position() + object().forward() * (zs * dt * zoomLerpSpeed));
}
