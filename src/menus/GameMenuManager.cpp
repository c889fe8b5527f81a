#include "menus/GameMenuManager.h"

#include "data/PlayerStatsController.h"
#include "hud/ScreenParts.h"
#include "platform/SceneObject.h"

std::shared_ptr<PF_Player> GameMenuManager::GetPlayerByName(std::string_view name) const {
  for (const auto& player : myTopEleven)
    if (player && player->playerName == name) return player;
  return nullptr;
}

void GameMenuManager::ShowSquadAllPlayers(platform::ui::Button*) {}

void GameMenuManager::OnStart() {
  if (CurrentMenuState == MenuState::None) CurrentMenuState = MenuState::OnMainMenuScreen;
  OnMenuStateChanged();
}

void GameMenuManager::ShowPlayerStats() {
  if (defalutTeamSelectionScreen && defalutTeamSelectionScreen->activeInHierarchy())
    PreviousState = MenuState::DefaultTeamSelection;
  CurrentMenuState = MenuState::PlayerStats;
  // Shown at once: the panel's first showing is what creates the statistics screen.
  OnMenuStateChanged();
  if (PlayerStatsController* stats = PlayerStatsController::GetInstance()) stats->ShowPlayerStats();
}

void GameMenuManager::OnMenuStateChanged() {
  switch (CurrentMenuState) {
    case MenuState::OnQuickMatchScreen:
    case MenuState::ProfileScreen:
    case MenuState::TestMatchScreen:
    case MenuState::PlayerCustomizationScreen:
      return;
    default:
      break;
  }
  ScreenParts::Show(homeScreen, CurrentMenuState == MenuState::OnMainMenuScreen);
  ScreenParts::Show(defalutTeamSelectionScreen, CurrentMenuState == MenuState::DefaultTeamSelection);
  ScreenParts::Show(playerStatePanel, CurrentMenuState == MenuState::PlayerStats);
}
