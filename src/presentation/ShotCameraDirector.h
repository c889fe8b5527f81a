#pragma once
// Picks the stadium camera point for the shot view from the shot's direction (a left-hander's
// mirrored), with some chance between a high and a ground view, sets the point's height and the
// follow camera's dolly speeds, and hangs the follow camera under the point aimed at the ball. A
// throw keeps the point and only re-aims it. Lives on the shot-view camera.
#include <vector>

#include "match/Stadium.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "presentation/StadiumCameras.h"

class BattingShotSelection;
class SmoothFollowBall2;

class ShotCameraDirector : public platform::Component {
 public:
  // The shot selection whose current angle directs the view; the delivery's batting pair if unset.
  BattingShotSelection* battingShotSel = nullptr;
  SmoothFollowBall2* shotCamera_followScr = nullptr;
  platform::Handle<platform::SceneObject> target_ball;
  // One entry per stadium, indexed by its number.
  std::vector<StadiumCameras> allStadiumCameras;
  float cameraHeight = 20;
  float testCameraHeight = 15;
  platform::SceneObject* selectedCameraTransform = nullptr;

  void DefaultSettings(platform::SceneObject* ballTarget, bool ballThrowCam);
  void SetShotCamera(Stadium currentStadium, bool isBallThrowCamera, float shotAngle);
  // A camera number by shot angle, the behind-the-bat half drawn at random.
  static int SelectCamera(float shot_angle);
  // A left-hander's angle seen as a right-hander's.
  static float MirrorForLeftHander(float angle);

 protected:
  // The shot view goes off with the camera that carries it.
  void OnDisable() override;

 private:
  // The point of the high or the ground view, nullptr to keep the previous one; sets the height
  // and the follow settings that go with it.
  platform::SceneObject* ChoosePoint(const StadiumCameras& points, float angle);
  platform::SceneObject* FollowCameraObject() const;
};
