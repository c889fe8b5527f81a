#pragma once
// One cricketer of the roster, built from his row of the teams table, with his figures in the
// current match. Players are shared: a team's map and lists, a match side and the scorecards hold
// the same objects, so they live as std::shared_ptr. A default-built player is the blank record
// (empty names, no flags) that screens hold before a first choice.
#include <memory>
#include <string>
#include <vector>

#include "data/CM_BattingStats.h"
#include "data/CM_BowlingStats.h"
#include "data/CM_FeildingStats.h"
#include "data/PF_CSVReader.h"
#include "data/PF_PlayerBattingData.h"
#include "data/PF_PlayerBowlingData.h"

class PF_Player {
 public:
  // Card level and skill-card slot.
  struct PF_Player_Attributes {
    // -1: in no slot of the user's eleven.
    int slotNumber = -1;
    // 0 up to the highest card level.
    int playerLevel = 0;
    // Saved-match fields, in declaration order.
    template <class Self, class F>
    static void Fields(Self& self, F& f) {
      f("slotNumber", self.slotNumber);
      f("playerLevel", self.playerLevel);
    }
  };

  std::string playerName;
  std::string teamName;
  std::string shortTeamName;
  std::string playerDisplayName;
  std::string playerUserDefinedDisplayName;
  std::string DisplayThisName;
  bool isWicketKeeper = false;
  bool isBatsman = false;
  bool isBowler = false;
  bool isCaptain = false;
  // 10 or less: in the team's default eleven.
  int battingOrder = 12;
  PF_PlayerBowlingData playerBowlingData;
  PF_PlayerBattingData playerBattingData;
  std::string skinTone;
  std::string hairType;
  std::string facialType;
  std::shared_ptr<CM_BattingStats> _currentMatchBattingStats = std::make_shared<CM_BattingStats>();
  // The first-innings copies stay empty until the match's reset creates them.
  std::shared_ptr<CM_BattingStats> _currentMatchBattingStats_I1;
  std::shared_ptr<CM_BowlingStats> _currentMatchBowlingStats = std::make_shared<CM_BowlingStats>();
  std::shared_ptr<CM_BowlingStats> _currentMatchBowlingStats_I1;
  std::shared_ptr<CM_FeildingStats> _currentMatchFeildingStats = std::make_shared<CM_FeildingStats>();
  std::shared_ptr<CM_FeildingStats> _currentMatchFeildingStats_I1;
  PF_Player_Attributes _playerAttributes;
  // The row the player was built from, kept so that copies can be built again.
  PF_CSVReader::Row _playerDataReferenceFromCSV;

  // Saved-match fields, in declaration order; the table row is not saved.
  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("playerName", self.playerName);
    f("teamName", self.teamName);
    f("shortTeamName", self.shortTeamName);
    f("playerDisplayName", self.playerDisplayName);
    f("playerUserDefinedDisplayName", self.playerUserDefinedDisplayName);
    f("DisplayThisName", self.DisplayThisName);
    f("isWicketKeeper", self.isWicketKeeper);
    f("isBatsman", self.isBatsman);
    f("isBowler", self.isBowler);
    f("isCaptain", self.isCaptain);
    f("battingOrder", self.battingOrder);
    f("playerBowlingData", self.playerBowlingData);
    f("playerBattingData", self.playerBattingData);
    f("skinTone", self.skinTone);
    f("hairType", self.hairType);
    f("facialType", self.facialType);
    f("_currentMatchBattingStats", self._currentMatchBattingStats);
    f("_currentMatchBattingStats_I1", self._currentMatchBattingStats_I1);
    f("_currentMatchBowlingStats", self._currentMatchBowlingStats);
    f("_currentMatchBowlingStats_I1", self._currentMatchBowlingStats_I1);
    f("_currentMatchFeildingStats", self._currentMatchFeildingStats);
    f("_currentMatchFeildingStats_I1", self._currentMatchFeildingStats_I1);
    f("_playerAttributes", self._playerAttributes);
  }
  PF_Player() = default;
  PF_Player(PF_CSVReader::Row row, std::string name, std::string teamName, std::string shortTeamName);

  // The user's name for the player when he gave one, else the table's display name.
  std::string GetPlayerNameToDisplay() const;
  bool IsAllRounder() const;
  float GetBowlingStrength() const;
  float GetBattingStrength() const;
  float GetFieldingStrength() const;
  // "Ann Bee Cee" gives "A. Bee Cee"; a name without a space is given unchanged.
  std::string ReturnShortName() const;
};

using PlayerList = std::vector<std::shared_ptr<PF_Player>>;
