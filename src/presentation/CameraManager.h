#pragma once
// The scene's camera switcher: one gameplay camera per style, switched by a hard cut or by the
// flight of a separate transition camera, with the overlay camera riding on whichever is live.
// While a cut-scene plays a switch turns every gameplay camera off and is refused. The live
// camera is enabled on an active object; every other listed camera is disabled on an inactive one.
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/Component.h"
#include "platform/EventChannel.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/SingleInstance.h"
#include "platform/render/Camera.h"
#include "presentation/CameraStyle.h"
#include "presentation/CompleteFollow.h"

class FieldCamManager;
class ShotCameraDirector;
namespace platform {
class SceneObject;
}

class CameraManager : public platform::Component, public platform::SingleInstance<CameraManager> {
 public:
  using CameraStyle = ::CameraStyle;
  static constexpr std::size_t kStyles = 9;

  static CameraManager* Instance() { return Get(); }

  // One camera per style, indexed by it; a missing one is skipped.
  std::vector<platform::Handle<platform::Camera>> cameras;
  // Where each listed camera stood when the scene started.
  std::vector<glm::vec3> cameraInitialPositions;
  platform::Handle<platform::Camera> transitionCam;
  FieldCamManager* fieldCamManager = nullptr;
  CameraStyle currentCameraStyle = CameraStyle::c_PitchCam;
  platform::Handle<CompleteFollow> nonBloomCam;
  bool inTransition = false;
  glm::vec3 lerpPosition{0.0f};
  platform::Handle<platform::SceneObject> lerpTrasform;
  glm::quat lerpRotation{1.0f, 0.0f, 0.0f, 0.0f};
  float lerpFOV = 60;
  float initDis = 0;
  float lerpSpeed = 10;
  CameraStyle nextCam = CameraStyle::c_PitchCam;
  CameraStyle csHandOverCam = CameraStyle::c_PitchCam;

  // With `transition` the transition camera flies from the live view to the style's camera and
  // the switch completes on arrival; without, the style's camera starts where the live view was
  // (keeping its own rotation with `useOwnRotation`). A follow target re-aims a shot camera.
  void SelectCamera(CameraStyle cameraStyle, bool transition, bool forceInitialPosition,
                    platform::SceneObject* followTarget, bool useOwnRotation);
  // Shows one camera over whatever is live, without a switch.
  void EnableOverrideCamera(CameraStyle overrideStyle);
  void DisableAllCameras();
  // Stops drawing the flight; its object stays as it is.
  void DisableTransitionCam();
  void GoTolerp(platform::SceneObject* targetTransform, glm::quat targetRotation, float targetFOV, float lerpSpeed);
  // One frame of the flight, of `dt` scaled seconds.
  void CameraLerp(float dt);
  // The bowler cameras trail `t`.
  void AssignBowlerTargets(platform::SceneObject* t);

  platform::Camera* CameraOf(CameraStyle style) const;
  // The director on the shot-view camera, or nullptr.
  ShotCameraDirector* ShotDirector() const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnLateFrame() override;
  void OnDestroy() override { matchEvents_.clear(); }

 private:
  // The flight to the pitch in the bowler's last strides, the shot view on the struck ball, the
  // bowler's walk back.
  void ListenToTheMatch();
  // The shot view follows the struck ball once it is on its way.
  platform::Routine ShotCam(float wait, platform::SceneObject* ballPref);
  std::vector<platform::EventChannel::Subscription> matchEvents_;
  void StartFlight(CameraStyle cameraStyle, bool forceInitialPosition);
  void HandOver(CameraStyle cameraStyle, bool useOwnRotation);
};
