#include "menus/GameMenuManager.h"

std::shared_ptr<PF_Player> GameMenuManager::GetPlayerByName(std::string_view name) const {
  for (const auto& player : myTopEleven)
    if (player && player->playerName == name) return player;
  return nullptr;
}

void GameMenuManager::ShowSquadAllPlayers(platform::ui::Button*) {}
