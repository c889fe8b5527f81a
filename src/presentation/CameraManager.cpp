/*
 * Moves the live view between the gameplay cameras in answer to match events and direct calls.
 * SelectCamera turns the listed cameras off, then either cuts through HandOver or starts a flight.
 * A flight is stepped by CameraLerp in the late frame, and on arrival it calls SelectCamera again
 * without a transition, so both ways end in HandOver. Until then currentCameraStyle still names
 * the camera being left, and nextCam the one being flown to.
 */
#include "presentation/CameraManager.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "match/BallAfterHit.h"
#include "match/Controller.h"
#include "match/MatchEvents.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/CameraMath.h"
#include "presentation/CompleteFollow.h"
#include "presentation/CutSceneManager.h"
#include "presentation/FieldCamManager.h"
#include "presentation/ShotCameraDirector.h"
#include "presentation/SmoothFollow_Update.h"

namespace {
constexpr float kArrivedWithin = 0.1f;

void PlaceAt(platform::SceneObject& object, const platform::SceneObject& from, bool keepRotation) {
  object.SetPosition(from.position());
  if (!keepRotation) object.SetRotation(from.rotation());
}
}  // namespace

void CameraManager::OnCreate() {
  // The match events are subscribed to only when the claim succeeds, so an instance that fails it
  // does not switch cameras on them.
  if (ClaimInstance()) ListenToTheMatch();
  fieldCamManager = GetComponent<FieldCamManager>();
}

void CameraManager::ListenToTheMatch() {
  using namespace match_events;
  matchEvents_.push_back(MatchEvents::Subscribe<BowlerAtCrease>(
      [this](const BowlerAtCrease&) { SelectCamera(CameraStyle::c_PitchCam, true, false, nullptr, true); }));
  matchEvents_.push_back(MatchEvents::Subscribe<BallStruck>([this](const BallStruck&) {
    const Controller* delivery = Controller::Instance();
    if (delivery && delivery->ballAfterHit) StartRoutine(ShotCam(0.1f, &delivery->ballAfterHit->object()));
  }));
  matchEvents_.push_back(MatchEvents::Subscribe<BallDead>(
      [this](const BallDead&) { SelectCamera(CameraStyle::c_BowlerWalk, false, false, nullptr, true); }));
}

platform::Routine CameraManager::ShotCam(float wait, platform::SceneObject* ballPref) {
  co_await platform::Wait::Seconds(wait);
  SelectCamera(CameraStyle::c_ShotCam, false, true, ballPref, false);
}

void CameraManager::OnStart() {
  cameraInitialPositions.clear();
  // A missing camera still gets an entry, a zero one, so that the positions keep the same indices
  // as the cameras.
  for (const auto& camera : cameras) cameraInitialPositions.push_back(camera ? camera->position() : glm::vec3(0.0f));
}

void CameraManager::OnLateFrame() {
  if (inTransition) CameraLerp(runtime().deltaTime());
}

platform::Camera* CameraManager::CameraOf(CameraStyle style) const {
  const auto index = static_cast<std::size_t>(style);
  return index < cameras.size() ? cameras[index].get() : nullptr;
}

ShotCameraDirector* CameraManager::ShotDirector() const {
  const platform::Camera* shot = CameraOf(CameraStyle::c_ShotCam);
  return shot ? shot->GetComponent<ShotCameraDirector>() : nullptr;
}

void CameraManager::DisableAllCameras() {
  for (const auto& handle : cameras) {
    platform::Camera* camera = handle.get();
    if (!camera) continue;
    camera->SetEnabled(false);
    camera->object().SetActive(false);
  }
}

// currentCameraStyle is left alone, so the next switch still starts from the camera recorded
// there, and its DisableAllCameras turns this one off.
void CameraManager::EnableOverrideCamera(CameraStyle overrideStyle) {
  platform::Camera* camera = CameraOf(overrideStyle);
  if (!camera) return;
  camera->SetEnabled(true);
  camera->object().SetActive(true);
}

void CameraManager::DisableTransitionCam() {
  if (platform::Camera* flyer = transitionCam.get()) flyer->SetEnabled(false);
}

void CameraManager::AssignBowlerTargets(platform::SceneObject* t) {
  for (const CameraStyle style : {CameraStyle::c_BowlerCam, CameraStyle::c_BowlerWalk}) {
    const platform::Camera* camera = CameraOf(style);
    if (SmoothFollow_Update* follow = camera ? camera->GetComponent<SmoothFollow_Update>() : nullptr)
      follow->target = t;
  }
}

void CameraManager::SelectCamera(CameraStyle cameraStyle, bool transition, bool forceInitialPosition,
                                 platform::SceneObject* followTarget, bool useOwnRotation) {
  DisableAllCameras();
  // A refusal comes after the cameras are off but before any state is written, so
  // currentCameraStyle, csHandOverCam and inTransition keep their values.
  if (const CutSceneManager* scenes = CutSceneManager::Instance();
      scenes && scenes->currentCutScene != CutSceneManager::CutSceneStyle::cs_None)
    return;
  csHandOverCam = cameraStyle;
  inTransition = transition;
  const platform::Camera* chosen = CameraOf(cameraStyle);
  if (followTarget && chosen)
    if (ShotCameraDirector* director = chosen->GetComponent<ShotCameraDirector>())
      director->DefaultSettings(followTarget, false);
  // Without a transition camera or a camera to fly to, the switch is a cut.
  if (transition && chosen && transitionCam) {
    StartFlight(cameraStyle, forceInitialPosition);
    return;
  }
  // A flight that was asked for but cannot be made must clear the flag again, or OnLateFrame would
  // go on stepping towards an old target.
  inTransition = false;
  HandOver(cameraStyle, useOwnRotation);
}

void CameraManager::StartFlight(CameraStyle cameraStyle, bool forceInitialPosition) {
  platform::Camera& chosen = *CameraOf(cameraStyle);
  platform::Camera& flyer = *transitionCam;
  const auto index = static_cast<std::size_t>(cameraStyle);
  // Done before GoTolerp reads the camera's position. Only a flight uses forceInitialPosition; a
  // cut ignores it.
  if (forceInitialPosition && index < cameraInitialPositions.size())
    chosen.object().SetPosition(cameraInitialPositions[index]);
  nextCam = cameraStyle;
  flyer.SetEnabled(!ActionReplayManager::Running());
  flyer.object().SetActive(true);
  // A flight begun while another is in the air starts again from the camera last handed over to,
  // not from where the flyer had got to.
  if (const platform::Camera* leaving = CameraOf(currentCameraStyle)) {
    PlaceAt(flyer.object(), leaving->object(), false);
    // The flight starts with the view it leaves, not with the last flight's.
    flyer.SetFieldOfView(leaving->fieldOfView());
  }
  if (CompleteFollow* overlay = nonBloomCam.get()) overlay->ChangeTarget(&flyer);
  // Comes after the flyer is placed, because initDis is measured from the flyer's position.
  GoTolerp(&chosen.object(), chosen.rotation(), chosen.fieldOfView(), lerpSpeed);
}

void CameraManager::HandOver(CameraStyle cameraStyle, bool useOwnRotation) {
  platform::Camera* chosen = CameraOf(cameraStyle);
  platform::Camera* flyer = transitionCam.get();
  // A flight that ended or was cut short hands over from where it stopped; the flight's object
  // is up even when a replay keeps its camera from drawing.
  const bool fromFlight = flyer && flyer->object().activeSelf();
  if (chosen && fromFlight) {
    // After a flight the shot camera keeps its own pose; on a plain cut it is put where the live
    // camera stood, like the others.
    if (cameraStyle != CameraStyle::c_ShotCam) PlaceAt(chosen->object(), flyer->object(), useOwnRotation);
  } else if (const platform::Camera* leaving = CameraOf(currentCameraStyle); chosen && leaving) {
    PlaceAt(chosen->object(), leaving->object(), useOwnRotation);
  }
  // Turning the object off also resets the test for fromFlight, so the next cut starts from the
  // live camera rather than from this flight's end.
  if (flyer) {
    flyer->SetEnabled(false);
    flyer->object().SetActive(false);
  }
  if (chosen) {
    // The shot view is drawn by the follow camera its director shows.
    chosen->SetEnabled(cameraStyle != CameraStyle::c_ShotCam);
    chosen->object().SetActive(true);
    if (CompleteFollow* overlay = nonBloomCam.get()) overlay->ChangeTarget(chosen);
  }
  // Set last, since the branch above needs the old style to find the camera being left.
  currentCameraStyle = cameraStyle;
}

void CameraManager::GoTolerp(platform::SceneObject* targetTransform, glm::quat targetRotation, float targetFOV,
                             float) {
  if (!targetTransform) return;
  lerpPosition = targetTransform->position();
  lerpRotation = targetRotation;
  lerpTrasform = targetTransform;
  lerpFOV = targetFOV;
  const platform::Camera* flyer = transitionCam.get();
  initDis = flyer ? glm::distance(flyer->position(), lerpPosition) : 0.0f;
}

void CameraManager::CameraLerp(float dt) {
  platform::Camera* flyer = transitionCam.get();
  const platform::SceneObject* target = lerpTrasform.get();
  if (!flyer || !target) {
    inTransition = false;
    return;
  }
  platform::SceneObject& body = flyer->object();
  // The target's pose is read afresh each frame, so the flight homes in on a camera that is itself
  // moving; lerpPosition only served to measure initDis.
  const float d = glm::distance(body.position(), target->position());
  if (d > kArrivedWithin) {
    // The step is the fraction f * dt of the remaining distance, which gives an even speed over
    // the first half and a slowing one after it. With initDis 20 and dt 0.02, the step is 0.4 at d
    // = 20 (f = 1), still 0.4 at d = 10 (f = 2), and 0.2 at d = 5, where f is held at 2.
    const float f = std::clamp(initDis / d, 1.0f, 2.0f);
    body.SetPosition(camera_math::Lerp(body.position(), target->position(), f * dt));
    body.SetRotation(glm::slerp(body.rotation(), target->rotation(), camera_math::Clamp01(f * dt)));
    // The field of view has its own rate: at lerpSpeed 10 and dt 0.02 it closes a fifth of the gap
    // each frame, well ahead of the position.
    flyer->SetFieldOfView(camera_math::Lerp(flyer->fieldOfView(), lerpFOV, dt * lerpSpeed));
    return;
  }
  // Snapped exactly onto the target first, because HandOver copies the flyer's pose back to the
  // chosen camera and would otherwise shift it by up to kArrivedWithin.
  body.SetPosition(target->position());
  body.SetRotation(target->rotation());
  flyer->SetFieldOfView(lerpFOV);
  // Cleared here because SelectCamera returns early during a cut-scene without touching the flag,
  // and the arrival would then repeat every frame.
  inTransition = false;
  SelectCamera(nextCam, false, false, nullptr, false);
}
