#pragma once
// The camera switcher. So far only the styles and the live style: a switch records the style;
// moving the cameras belongs to the camera code.
#include <cstdint>

#include "platform/Component.h"
#include "platform/SingleInstance.h"

namespace platform {
class SceneObject;
}

class CameraManager : public platform::Component, public platform::SingleInstance<CameraManager> {
 public:
  enum class CameraStyle : std::int32_t {
    c_PitchCam = 0,
    c_BowlerCam = 1,
    c_ShotCam = 2,
    c_BowlerWalk = 3,
    c_MatchStart = 4,
    c_ShotCamClose = 5,
    c_BowlerSideCam = 6,
    c_BatsmanSideCam = 7,
    c_UmpireSideCam = 8
  };

  static CameraManager* Instance() { return Get(); }

  CameraStyle currentCameraStyle = CameraStyle::c_PitchCam;
  // All cameras are off (a cut-scene films); the next selection switches one on.
  bool allCamerasOff = false;

  void SelectCamera(CameraStyle cameraStyle, bool transition, bool forceInitialPosition,
                    platform::SceneObject* followTarget, bool useOwnRotation);
  void EnableOverrideCamera(CameraStyle cameraStyle);
  void DisableAllCameras() { allCamerasOff = true; }
  // The flight between two views stops; no flight is drawn yet.
  void DisableTransitionCam() {}

 protected:
  void OnCreate() override { ClaimInstance(); }
};
