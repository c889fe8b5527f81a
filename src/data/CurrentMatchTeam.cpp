/*
 * Looks players up in the eleven and builds the batting order that goes into a saved match. Null
 * entries are skipped in the searches and never copied into the saved order.
 */
#include "data/CurrentMatchTeam.h"

#include <algorithm>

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

void CurrentMatchTeam::WriteSaveBattingOrder() { WriteSaveBattingOrder(Playing11); }

void CurrentMatchTeam::WriteSaveBattingOrder(const PlayerList& listing) {
  // The list is rebuilt from empty, so `listing` must not be this same list.
  SaveBattingOrderofBattingTeam.clear();
  for (const auto& player : PlayersBattingOrder)
    if (player) SaveBattingOrderofBattingTeam.push_back(player);
  const auto batted = [this](const PF_Player& player) {
    // Matching is by name, not by pointer, so a separate copy of a player who is already in the
    // order is not added twice.
    return std::any_of(PlayersBattingOrder.begin(), PlayersBattingOrder.end(),
                       [&player](const auto& entry) { return entry && entry->playerName == player.playerName; });
  };
  for (const auto& player : listing)
    if (player && !batted(*player)) SaveBattingOrderofBattingTeam.push_back(player);
}
