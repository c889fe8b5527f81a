#pragma once
// Ratings of about 0 to 100 from players' batting and bowling ranges at a card level (0 up to
// NumOfUpgradesAllowed), and their means over a list of players or a roster team. The per-team
// getters give 0 for a team the roster does not have; the means of an empty list are 0.
#include <string_view>

#include "data/PF_Player.h"

class TeamStrength {
 public:
  static constexpr int NumOfUpgradesAllowed = 3;

  // Filled only by FillTeamLists.
  static inline PlayerList batsmenList, bowlersList, AllrounderList, wicketKeeperList;

  static float PlayerBattingStrength(const PF_Player& player, int level);
  static float PlayerBowlingStrength(const PF_Player& player, int level);
  // 60, 70, 80 and 90 at levels 0 to 3; the player's own data plays no part.
  static float PlayerFieldingStrength(const PF_Player& player, int level);
  // By role: a pure batsman bats, a pure bowler bowls, any keeper bats, an all-rounder gets the
  // mean of both; anyone else 0.
  static float PlayerCombineStrength(const PF_Player& player, int level);

  // Means over a list, each player at his own level (or at the highest, for the full forms).
  static float teamCombinedStrength(const PlayerList& players);
  static float teamCombinedWithFullStrength(const PlayerList& players);
  static float teamBattingStrength(const PlayerList& players);
  static float teamBowlingStrength(const PlayerList& players);
  static float teamFieldingStrength(const PlayerList& players);
  static float teamBattingWithFullStrength(const PlayerList& players);
  static float teamBowlingWithFullStrength(const PlayerList& players);
  static float teamFieldingWithFullStrength(const PlayerList& players);
  // Sets every player's card level to `level` first (the players are changed).
  static float teamCombinedStrength(const PlayerList& players, int level);
  static void FillTeamLists(const PlayerList& players);

  // A roster team's default lists: eleven, best batsmen, best bowlers.
  static float GetTeamCombinedStrength(std::string_view teamName);
  static float GetTeamCombinedWithFullStrength(std::string_view teamName);
  static float GetTeamBattingStrength(std::string_view teamName);
  static float GetTeamBattingFullStrength(std::string_view teamName);
  static float GetTeamBowlingStrength(std::string_view teamName);
  static float GetTeamBowlingWithFullStrength(std::string_view teamName);
  static float GetTeamFielingStrength(std::string_view teamName);
  static float GetTeamFielingWithFullStrength(std::string_view teamName);
};
