/*
 * Starts the display, deletes the saved match and ends autoplay, and fills the table through which
 * three methods can be called by name.
 */
#include "hud/GUIManager.h"

#include "data/CurrentMatchTeam.h"
#include "data/GameSaveLoadSystem.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingInputManager.h"
#include "play/BattingShotSelection.h"
#include "presentation/ActionReplayManager.h"


void GUIManager::OnStart() {
  StartScorePanels();
  StartControls();
  // The speed texts start as a 25-point path reads.
  ShowBallSpeed(25);
}

void GUIManager::CallToDeleteTheGame() {
  // A save still due from this frame's gates would bring it back.
  saveDue_ = false;
  GameSaveLoadSystem::DeleteSavedMatch();
}

void GUIManager::RegisterMethods(platform::MethodTable& table) const {
  // Callers by name depend on these strings, so renaming a method must not change its string
  // alone.
  table.Add("BatsmanShotMeterValOff", &GUIManager::BatsmanShotMeterValOff);
  table.Add("Skip", &GUIManager::Skip);
  table.Add("ShowTimingSliderTutorial", &GUIManager::ShowTimingSliderTutorial);
}

void GUIManager::AutoPlayStop() {
  MatchController* match = MatchController::Get();
  if (!match) return;
  // The three resets come before the save, which therefore runs with autoplay already off.
  match->Autoplay = false;
  match->ForcefullyStopAutoplay = false;
  match->TFH_Info = -1;
  CallToSaveTheGame();
}
