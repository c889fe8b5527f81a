#pragma once
// The follow camera of the shot view, hung under a stadium camera point and looking where the
// point looks: it dollies along its line of sight to keep the ball 10 to 15 away, closing in on a
// distant ball and backing off ever faster from one that comes close. The distance bands' field
// of view is recorded in `currentFOV`; the camera's own is left alone.
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/render/Camera.h"

class SmoothFollowBall2 : public platform::Component {
 public:
  platform::Handle<platform::SceneObject> target;
  float defaultFOV = 45;
  float nearFOV = 35;
  float farFOV = 55;
  platform::Camera* m_camera = nullptr;
  float zPos = 0;
  float ballDistance = 0;
  float currentFOV = 0;
  float zoomSpeedNor = 10;
  float zoomSpeedMax = 25;
  float zs = 0;
  float zoomLerpSpeed = 0.5f;

  void SetFollowTarget(platform::SceneObject* followTarget);
  void SetFollowSettings(float zoomNormalSpeed, float zoomMaximumSpeed, float zoom_LerpSpeed);
  // Starts 15 to 20 short of a ball 30 or more from the point along the line of sight; nearer,
  // on the point.
  void SetCamInitialZpos();
  void Dolly(float dt);

 protected:
  void OnLateFrame() override;
};
