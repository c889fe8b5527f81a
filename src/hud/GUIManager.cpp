#include "hud/GUIManager.h"

#include "data/CurrentMatchTeam.h"
#include "data/GameSaveLoadSystem.h"
#include "hud/AutoplayManager.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "platform/Log.h"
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

void GUIManager::GoToMenu() {
  if (LoadingScreen) LoadingScreen->SetActive(true);
  runtime().LoadScene("MenuScene");
}

void GUIManager::CallToDeleteTheGame() { GameSaveLoadSystem::DeleteSavedMatch(); }

void GUIManager::RegisterMethods(platform::MethodTable& table) const {
  table.Add("BatsmanShotMeterValOff", &GUIManager::BatsmanShotMeterValOff);
  table.Add("Skip", &GUIManager::Skip);
}

void GUIManager::AutoplayStart(bool fullinnings) {
  MatchController* match = MatchController::Get();
  AutoplayManager* screen = AutoplayManager::Instance();
  if (!match || !match->AutoplayOversRemain()) {
    platform::Log::Warning("autoplay asked for with no overs left in the innings; nothing charged");
    return;
  }
  fullInningsAutoplay = fullinnings;
  if (screen) {
    if (screen->AutoplayLoadingScreen) screen->AutoplayLoadingScreen->SetActive(true);
    lastAutoplayCharge = static_cast<int>(fullinnings ? screen->FullInningPrice : screen->PerAutoplayPrice);
  }
  match->AutoPlaySystem(fullinnings);
}

void GUIManager::AutoPlayStop() {
  MatchController* match = MatchController::Get();
  if (!match) return;
  match->Autoplay = false;
  match->ForcefullyStopAutoplay = false;
  match->TFH_Info = -1;
  CallToSaveTheGame();
}
