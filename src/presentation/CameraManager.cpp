#include "presentation/CameraManager.h"

void CameraManager::SelectCamera(CameraStyle cameraStyle, bool, bool, platform::SceneObject*, bool) {
  currentCameraStyle = cameraStyle;
  allCamerasOff = false;
}

void CameraManager::EnableOverrideCamera(CameraStyle cameraStyle) {
  currentCameraStyle = cameraStyle;
  allCamerasOff = false;
}
