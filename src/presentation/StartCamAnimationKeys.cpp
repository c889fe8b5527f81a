/*
 * Ends the opening flight by switching to the bowler's camera and starting the next ball, with
 * startAnim as the guard.
 */
#include "presentation/StartCamAnimationKeys.h"

#include "hud/GUIManager.h"
#include "match/Controller.h"
#include "presentation/CameraManager.h"

void StartCamAnimationKeys::SwitchCam() {
  Controller* delivery = Controller::Instance();
  if (!delivery || !delivery->startAnim) return;
  // Cleared before anything else, so a repeated event returns above and cannot start a second
  // ball.
  delivery->startAnim = false;
  if (CameraManager* cameras = CameraManager::Instance())
    cameras->SelectCamera(CameraManager::CameraStyle::c_BowlerCam, false, false, nullptr, true);
  delivery->NextBall(CameraManager::CameraStyle::c_BowlerCam, false);
  if (!delivery->enableUserInput)
    if (GUIManager* display = GUIManager::Instance()) display->EnableBatsmanUI();
}

void StartCamAnimationKeys::RegisterMethods(platform::MethodTable& table) const {
  // Lets the method be found by this name, which must match the event's.
  table.Add("SwitchCam", &StartCamAnimationKeys::SwitchCam);
}
