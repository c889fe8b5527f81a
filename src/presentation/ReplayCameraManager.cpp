/*
 * Showing the replay camera turns the other cameras off, notes the shot's angle and picks the
 * opening view; the release, the hit and a run-out throw then each change what the camera follows
 * or where it hangs. The angle is read at the opening and used only after the hit, so
 * `SetReplayCamera` has to run before `BallAfterHitIsOn`. Each view works by reparenting the one
 * camera and rewriting the targets that `ReplayCamera` eases towards.
 */
#include "presentation/ReplayCameraManager.h"

#include "match/Controller.h"
#include "platform/CosmeticRandom.h"
#include "platform/SceneObject.h"
#include "platform/render/Camera.h"
#include "play/BattingShotSelection.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/CameraManager.h"
#include "presentation/LookAt.h"
#include "presentation/ReplayCamAnimation1.h"
#include "presentation/ReplayCamera.h"
#include "presentation/ShotCameraDirector.h"

namespace {
// Uniform in [0, 1).
float HalfOpen() {
  return std::min(platform::CosmeticRandom::Value(), 0.9999f);
}

void Restart(platform::SceneObject* point) {
  if (!point) return;
  if (auto* rise = point->GetComponent<ReplayCamAnimation1>()) rise->ResetAndInitialize();
}
}  // namespace

void ReplayCameraManager::ShowActionReplayCamera() {
  if (CameraManager* cameras = CameraManager::Instance()) cameras->DisableAllCameras();
  const ActionReplayManager* replay = ActionReplayManager::instance();
  SetReplayCamera(camLookTarget, replay && replay->replayIterationOut,
                  replay ? replay->wicketType : MatchController::WicketType::None);
  if (replayCamera) replayCamera->SetActive(true);
}

void ReplayCameraManager::HideActionReplayCamera() {
  if (replayCamera) replayCamera->SetActive(false);
}

void ReplayCameraManager::SetReplayCamera(platform::SceneObject* ballTarget, bool,
                                          MatchController::WicketType) {
  camLookTarget = ballTarget;
  // Kept until `BallAfterHitIsOn` turns it into a ground point. Without a shot selection it is 0,
  // which falls in the first quadrant.
  shot_angle = battingShotSel ? battingShotSel->currentShotAngle : 0.0f;
  if (battingShotSel && battingShotSel->StrikerIsLefty())
    shot_angle = ShotCameraDirector::MirrorForLeftHander(shot_angle);
  SetShotCamera();
}

void ReplayCameraManager::SetShotCamera() {
  currentReplayCameraType = ReplayCameraType::bowlerOnly;
  const bool bowlerView = HalfOpen() > 0.5f;
  // Entries 0 and 1 are the bowler views, 2 and 3 the dolly views. Draws of 0.3 and then 0.7 give
  // 2 + 1 = 3, a dolly view, and the settings applied at the end follow the same first draw.
  const std::size_t entry = (bowlerView ? 0 : 2) + (HalfOpen() < 0.5f ? 0 : 1);
  platform::SceneObject* point = allStadiumsCameraPoints.bowlerCams[entry];
  if (!point) return;
  Restart(point);
  HangCameraUnder(point);
  const Controller* delivery = Controller::Instance();
  // The look-at target sits 0.1 to just under 1.5 above the bowler's origin, so the framing varies
  // between replays. Without a bowler it stays where it was.
  if (platform::SceneObject* bowler = delivery ? delivery->GetCurrentBowlerObject() : nullptr)
    Make_CamTarget_ChildOf(bowler, glm::vec3(0, 0.1f + 1.4f * HalfOpen(), 0));
  if (auto* look = point->GetComponent<LookAt>()) look->lookTarget = camLookTarget;
  // Comes after the camera is hung, since hanging it zeroes the local position and this sets the
  // view's starting depth.
  Apply(bowlerView ? bowlerCamProperties : dollyBowlerCamProperties);
}

void ReplayCameraManager::Make_CamTarget_ChildOf(platform::SceneObject* parentObj, glm::vec3 positionAdd) {
  if (!camLookTarget || !parentObj) return;
  // The local offset and identity rotation set after this leave nothing over from the previous
  // parent.
  camLookTarget->SetParent(parentObj, false);
  camLookTarget->SetLocalPosition(positionAdd);
  camLookTarget->SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void ReplayCameraManager::BowlerIsReleasingBall(platform::SceneObject* ballTrans) {
  Make_CamTarget_ChildOf(ballTrans, glm::vec3(0.0f));
}

int ReplayCameraManager::GroundPointFor(float angle) {
  // A boundary belongs to the lower quadrant: 90 gives 0, 90.5 gives 1, and 360 gives 3 although 0
  // gives 0.
  if (angle >= 0 && angle <= 90) return 0;
  if (angle > 90 && angle <= 180) return 1;
  if (angle > 180 && angle <= 270) return 2;
  if (angle > 270 && angle <= 360) return 3;
  return -1;
}

void ReplayCameraManager::BallAfterHitIsOn(platform::SceneObject* ballTrans) {
  Make_CamTarget_ChildOf(ballTrans, glm::vec3(0.0f));
  // An angle outside 0 to 360 leaves the opening view's point selected, and the camera is then
  // hung there again with the after-hit settings.
  if (currentReplayCameraType == ReplayCameraType::bowlerOnly)
    if (const int entry = GroundPointFor(shot_angle); entry >= 0)
      selectedCameraTransform = allStadiumsCameraPoints.groundStaticCams[static_cast<std::size_t>(entry)];
  platform::SceneObject* point = selectedCameraTransform;
  if (!point) return;
  HangCameraUnder(point);
  Restart(point);
  if (auto* look = point->GetComponent<LookAt>()) look->lookTarget = camLookTarget;
  Apply(ballAfterHitCam);
}

// Picks one of the two run-out points and sets only easing targets, not the field of view itself,
// so the camera zooms from whatever the previous view had reached. The replay's speed becomes
// `SlowerFine`, a time scale of 0.75.
void ReplayCameraManager::FielderHasThrownBall_RunOutCase() {
  platform::SceneObject* point = allStadiumsCameraPoints.runOutCams[HalfOpen() > 0.5f ? 1 : 0];
  if (point) HangCameraUnder(point);
  if (replayCameraScript) {
    replayCameraScript->currentFOV = runout_fov;
    replayCameraScript->zoomSpeed_FOV = zoom_speed;
    replayCameraScript->current_zPosition = 0;
    replayCameraScript->zoomSpeed_zPos = 3;
  }
  if (ActionReplayManager* replay = ActionReplayManager::instance())
    replay->replaySpeed = ReplaySpeed::SlowerFine;
}

void ReplayCameraManager::HangCameraUnder(platform::SceneObject* point) {
  // Recorded even when there is no camera to hang, so the selection stays current.
  selectedCameraTransform = point;
  if (!replayCamera || !point) return;
  replayCamera->SetParent(point, false);
  replayCamera->SetLocalPosition(glm::vec3(0.0f));
  replayCamera->SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void ReplayCameraManager::Apply(const CameraProperties& properties) {
  if (!replayCameraScript) return;
  // The initial values take effect at once, as a cut to the new view; the final values and rates
  // are left for `ReplayCamera` to ease towards over the next frames.
  if (replayCameraScript->mCameraComponent)
    replayCameraScript->mCameraComponent->SetFieldOfView(properties.initialFOV);
  replayCameraScript->currentFOV = properties.finalFOV;
  replayCameraScript->zoomSpeed_FOV = properties.changeSpeed_FOV;
  if (replayCamera) replayCamera->SetLocalPosition(glm::vec3(0, 0, properties.initialZPos));
  replayCameraScript->current_zPosition = properties.finalZpos;
  replayCameraScript->zoomSpeed_zPos = properties.changeSpeed_ZPos;
}
