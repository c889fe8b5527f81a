#pragma once
// The replay camera switcher: it hangs the one replay camera under a stadium replay point for each
// phase of the replayed ball (a bowler or dolly view at the start, a ground view by the shot's
// direction once it is struck, a run-out view at the throw), with a look-at target riding on the
// bowler, then on the ball. Its view draws are cosmetic: they never touch the game's draws.
#include <array>
#include <cstdint>
#include <glm/vec3.hpp>

#include "data/MatchTypes.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"
#include "presentation/CameraProperties.h"
#include "presentation/StadiumReplayCameraPoints.h"

class BattingShotSelection;
class ReplayCamera;

class ReplayCameraManager : public platform::Component, public platform::SingleInstance<ReplayCameraManager> {
 public:
  enum class ReplayCameraType : std::int32_t {
    bowlerOnly = 0,
    bowlerAndField = 1,
    bowlerAndrunOut = 2,
    bowlerAndBowled = 3
  };

  static ReplayCameraManager* instance() { return Get(); }

  BattingShotSelection* battingShotSel = nullptr;
  platform::SceneObject* replayCamera = nullptr;
  ReplayCamera* replayCameraScript = nullptr;
  platform::SceneObject* camLookTarget = nullptr;
  StadiumReplayCameraPoints allStadiumsCameraPoints;
  float shot_angle = 0;
  float cameraHeight = 20;
  platform::SceneObject* selectedCameraTransform = nullptr;
  ReplayCameraType currentReplayCameraType = ReplayCameraType::bowlerOnly;
  CameraProperties bowlerCamProperties, dollyBowlerCamProperties, ballAfterHitCam;
  std::array<float, 4> fovs{}, zoomSpeeds{}, zPos{}, zoomSpeeds_zPos{};
  float runout_fov = 35;
  float zoom_speed = 1;

  void ShowActionReplayCamera();
  void HideActionReplayCamera();
  // The opening view; the dismissal arguments do not change the choice.
  void SetReplayCamera(platform::SceneObject* ballTarget, bool isOutReplay, WicketType wt);
  void Make_CamTarget_ChildOf(platform::SceneObject* parentObj, glm::vec3 positionAdd);
  void BowlerIsReleasingBall(platform::SceneObject* ballTrans);
  void BallAfterHitIsOn(platform::SceneObject* ballTrans);
  void FielderHasThrownBall_RunOutCase();

  // The ground point for a shot at `angle` (left-handers already mirrored): 0..3 by quadrant,
  // -1 outside 0..360.
  static int GroundPointFor(float angle);

 protected:
  void OnCreate() override { ClaimInstance(); }

 private:
  // The bowler or the dolly view, at even odds.
  void SetShotCamera();
  void HangCameraUnder(platform::SceneObject* point);
  void Apply(const CameraProperties& properties);
};
