/*
 * Builds a team's roster one row at a time and answers lookups on it. AddPlayer creates a single
 * shared player for an accepted row and files it in the map, the row-order list, the role lists
 * and, by batting order, the default eleven. The lists therefore follow the order of the rows.
 */
#include "data/PF_Team.h"

#include <algorithm>

#include "data/PF_Constants.h"
#include "data/TableCells.h"
#include "platform/Log.h"

namespace {

// Role lists in the order all-rounders, batsmen, bowlers; a pure keeper fits none of them.
PlayerList* RoleList(const PF_Player& player, PlayerList& allRounders, PlayerList& batsmen,
                     PlayerList& bowlers) {
  // Tested first, since a player with both flags would otherwise be taken for a plain batsman.
  if (player.isBatsman && player.isBowler) return &allRounders;
  if (player.isBatsman) return &batsmen;
  if (player.isBowler) return &bowlers;
  return nullptr;
}

}  // namespace

PF_Team::PF_Team(const PF_CSVReader::Row&, std::string name, std::string shortName)
    : teamName(std::move(name)), shortTeamName(std::move(shortName)) {}

void PF_Team::AddPlayer(const PF_CSVReader::Row& row) {
  auto name = TableCells::Text(row, PF_Constants::PLAYER_NAME);
  if (!name || name->empty()) {
    platform::Log::Warning("team \"{}\": a row without a player name is skipped", teamName);
    return;
  }
  // Checked before anything is stored: the map would refuse a second entry, but the lists would
  // take a duplicate.
  if (allPlayers.contains(*name)) {
    platform::Log::Message("team \"{}\" already has \"{}\"; the later row is ignored", teamName, *name);
    return;
  }
  auto player = std::make_shared<PF_Player>(row, *name, teamName, shortTeamName);
  allPlayers.emplace(*name, player);
  allPlayersList.push_back(player);
  SetDefaultTopEleven(player);
  SetPlayerListsByExpertise(player);
}

void PF_Team::SetDefaultTopEleven(const std::shared_ptr<PF_Player>& player) {
  // Order 10 still gets in and 11 does not. Nothing caps the list's length or sorts it by batting
  // order.
  if (player->battingOrder > 10) return;
  defaultTopeEleven.push_back(player);
  SetDefaultPlayerListsByExpertise(player);
}

void PF_Team::SetPlayerListsByExpertise(const std::shared_ptr<PF_Player>& player) {
  if (PlayerList* list = RoleList(*player, allRounderList, allBatsmenList, allBowlersList))
    list->push_back(player);
  // Independent of the role list, so a keeper who bats stands in two lists.
  if (player->isWicketKeeper) allWicketKeepersList.push_back(player);
}

void PF_Team::SetDefaultPlayerListsByExpertise(const std::shared_ptr<PF_Player>& player) {
  PlayerList* list =
      RoleList(*player, defaultBestAllRounderList, defaultBestBatsmenList, defaultBestBowlersList);
  if (list) list->push_back(player);
}

PlayerList PF_Team::GetPlayersList(int number) const {
  // A negative number becomes 0 before the cast, which would otherwise turn -1 into a huge count.
  const auto count = static_cast<std::size_t>(std::max(number, 0));
  if (count > allPlayersList.size())
    platform::Log::Warning("team \"{}\" has {} players, {} were asked for", teamName, allPlayersList.size(),
                           number);
  const auto end =
      allPlayersList.begin() + static_cast<std::ptrdiff_t>(std::min(count, allPlayersList.size()));
  return PlayerList(allPlayersList.begin(), end);
}

std::shared_ptr<PF_Player> PF_Team::GetPlayerFromName(std::string_view name) const {
  auto found = allPlayers.find(name);
  return found == allPlayers.end() ? nullptr : found->second;
}
