/*
 * Hides the players and umpire for the opening and brings them back for the first ball. OnStart
 * enters the opening state, and ChangeMatchState with MatchFirstBall then shows the field. Each
 * manager is looked up at the moment of the switch, and one that is absent is skipped.
 */
#include "match/MatchStateManager.h"

#include "hud/GUIMenuBlockers.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "match/UmpireManager.h"
#include "play/BattingShotSelection.h"
#include "play/FielderManager.h"
#include "play/WicketKeeperControl.h"
#include "presentation/CutSceneManager.h"

namespace {

void ShowField() {
  if (CutSceneManager* scenes = CutSceneManager::Instance()) scenes->DisableAllCutScenes();
  if (FielderManager* field = FielderManager::Instance()) field->EnableAllFielders();
  if (BattingShotSelection* pair = Controller::BattingPair()) pair->EnableBothBatsmen();
  if (WicketKeeperControl* keeper = WicketKeeperControl::Instance()) keeper->EnableKeeper();
  if (UmpireManager* umpires = UmpireManager::GetSharedInstance()) umpires->EnableUmpire();
  // Comes last, so the field is already shown when the first ball starts.
  if (GUIMenuBlockers* gates = GUIMenuBlockers::Instance()) gates->StartMatchFirstBall();
}

void HideField() {
  if (FielderManager* field = FielderManager::Instance()) field->DisableAllFielders(false);
  if (Controller* delivery = Controller::Instance()) delivery->DisableAllBowlers();
  if (BattingShotSelection* pair = Controller::BattingPair()) pair->DisableBothBatsmen();
  if (UmpireManager* umpires = UmpireManager::GetSharedInstance()) umpires->DisableUmpire();
  if (WicketKeeperControl* keeper = WicketKeeperControl::Instance()) keeper->DisableKeeper();
}

}  // namespace

void MatchStateManager::OnStart() {
  const MatchController* match = MatchController::Instance();
  if (!match || !match->savedMatchLoaded) ChangeMatchState(MatchState::InitialCamAndBlockers);
}

void MatchStateManager::ChangeMatchState(MatchState state) {
  // Stored before the field is switched, so code called from there already reads the new state.
  // Setting the same state again repeats its steps.
  matchState = state;
  if (state == MatchState::MatchFirstBall) ShowField();
  if (state == MatchState::InitialCamAndBlockers) HideField();
}
