#pragma once
// One team of the roster: its players by name and in row order, sorted by role, and its default
// eleven (players whose batting order is 10 or less). The map and every list hold the same
// player objects. The map enumerates by name; row order is the lists'.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "data/PF_CSVReader.h"
#include "data/PF_Player.h"

class PF_Team {
 public:
  std::string teamName;
  std::string shortTeamName;
  std::map<std::string, std::shared_ptr<PF_Player>, std::less<>> allPlayers;
  PlayerList allPlayersList;
  // Batsmen who do not bowl, bowlers who do not bat, players who do both.
  PlayerList allBatsmenList;
  PlayerList allBowlersList;
  PlayerList allRounderList;
  PlayerList allWicketKeepersList;
  PlayerList defaultTopeEleven;
  PlayerList defaultBestBatsmenList;
  PlayerList defaultBestBowlersList;
  PlayerList defaultBestAllRounderList;

  // The row is not read: the team's rows come in through AddPlayer.
  PF_Team(const PF_CSVReader::Row& row, std::string name, std::string shortName);

  // A row naming a player the team already has is ignored (the first row's player stays).
  void AddPlayer(const PF_CSVReader::Row& row);
  void SetDefaultTopEleven(const std::shared_ptr<PF_Player>& player);
  void SetPlayerListsByExpertise(const std::shared_ptr<PF_Player>& player);
  void SetDefaultPlayerListsByExpertise(const std::shared_ptr<PF_Player>& player);
  // The first `number` players in row order (all of them, with a warning, when the team has fewer).
  PlayerList GetPlayersList(int number) const;
  // The first player whose name equals `name` exactly, or nullptr.
  std::shared_ptr<PF_Player> GetPlayerFromName(std::string_view name) const;
};
