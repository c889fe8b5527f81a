#include "data/CurrentMatchTeam.h"

std::shared_ptr<PF_Player> CurrentMatchTeam::GetCaptain() const {
  for (const auto& player : Playing11)
    if (player && player->isCaptain) return player;
  return Playing11.empty() ? nullptr : Playing11.front();
}

std::shared_ptr<PF_Player> CurrentMatchTeam::GetPlayerFromName(std::string_view name) const {
  for (const auto& player : Playing11)
    if (player && player->playerName == name) return player;
  return nullptr;
}
