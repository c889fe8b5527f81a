#pragma once
// Helpers the cut-scene manager and the cut-scene events share: the actors of the field they hide
// and show, the cameras and gates they hand over to, the crowd and the commentary, and the replay
// flags the dismissal chain reads. Each does nothing when its component is missing.
#include <cstddef>

#include "hud/GUIMenuBlockers.h"
#include "match/Controller.h"
#include "match/WicketsManager.h"
#include "menus/SettingController.h"
#include "platform/SceneObject.h"
#include "play/BowlerMovement.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/CameraManager.h"
#include "presentation/CutSceneManager.h"
#include "presentation/PF_SoundManager.h"

namespace cutscene_internal {

using Gate = GUIMenuBlockers::BlockerMenus;
using Scene = CutSceneManager::CutSceneStyle;
using Camera = CameraManager::CameraStyle;
using Commentary = PF_SoundManager::CommentarySequenceTypes;
using Sound = PF_SoundManager::SoundClips;

inline void Play(Scene style) {
  if (CutSceneManager* scenes = CutSceneManager::Instance()) scenes->EnableCutScene(style);
}
inline void StopScenes() {
  if (CutSceneManager* scenes = CutSceneManager::Instance()) scenes->DisableAllCutScenes();
}
inline void Select(Camera style, bool useOwnRotation = false) {
  if (CameraManager* cameras = CameraManager::Instance())
    cameras->SelectCamera(style, false, false, nullptr, useOwnRotation);
}
inline void AllCamerasOff() {
  if (CameraManager* cameras = CameraManager::Instance()) cameras->DisableAllCameras();
}
// Opens a gate with the play HUD hidden.
inline void Open(Gate gate, float timescale = 0) {
  if (GUIMenuBlockers* gates = GUIMenuBlockers::Instance()) gates->EnableBlockerMenu(gate, true, timescale);
}
inline void GameplayPanel(bool shown) {
  GUIMenuBlockers* gates = GUIMenuBlockers::Instance();
  if (!gates) return;
  if (shown)
    gates->EnableGameplayPanel(false);
  else
    gates->DisableGameplayPanel();
}
inline void AskNextBall() {
  if (Controller* delivery = Controller::Instance()) delivery->NextBall(Camera::c_BowlerCam, false);
}
inline void Speak(Commentary sequence) {
  if (PF_SoundManager* sound = PF_SoundManager::GetInstance()) sound->PlayCommentarySequence(sequence);
}
inline void Effect(Sound clip, float volume) {
  if (PF_SoundManager* sound = PF_SoundManager::GetInstance()) sound->PlaySoundEffect(clip, volume);
}
// The crowd's roar, unless the crowd is switched off in the settings.
inline void CrowdCheer() {
  if (!SettingController::GetCrowdOnOffStatus()) Effect(Sound::k_SixAudience, 1);
}
inline void StumpsBack() {
  if (const Controller* delivery = Controller::Instance())
    if (delivery->wicketManager) delivery->wicketManager->object().SetActive(true);
}
// The first two children of the current bowler's body holder: his model and kit.
inline platform::SceneObject* BowlerBodyHolder() {
  const Controller* delivery = Controller::Instance();
  if (!delivery || !delivery->BowlerGameobject) return nullptr;
  const BowlerMovement* movement = delivery->BowlerGameobject->GetComponent<BowlerMovement>();
  return movement ? movement->BowlerGOMaster : nullptr;
}
inline void BowlerBody(bool shown) {
  platform::SceneObject* master = BowlerBodyHolder();
  if (!master) return;
  for (std::size_t i = 0; i < 2; ++i)
    if (platform::SceneObject* part = master->GetChild(i)) part->SetActive(shown);
}

// Replays are on and none runs nor has just run for the dismissal.
inline bool ReplaysLive() {
  const ActionReplayManager* replays = ActionReplayManager::instance();
  return replays && replays->isReplaysEnabled && !replays->isInReplayMode && !replays->replayIterationOut;
}
inline bool ReplayDue() {
  const ActionReplayManager* replays = ActionReplayManager::instance();
  return replays && replays->showReplayForCurrentBall && replays->isReplaysEnabled &&
         replays->replayIterationOut;
}
inline bool ReplaysEnabled() {
  const ActionReplayManager* replays = ActionReplayManager::instance();
  return replays && replays->isReplaysEnabled;
}

}  // namespace cutscene_internal
