/*
 * Fills a player from his table row and derives names and strength figures from the result. The
 * constructor stores the row first, then reads every cell from that stored copy and hands it on to
 * the bowling and batting records. The strength methods compute from those records at each call
 * and cache nothing.
 */
#include "data/PF_Player.h"

#include "data/PF_Constants.h"
#include "data/TableCells.h"

PF_Player::PF_Player(PF_CSVReader::Row row, std::string name, std::string team, std::string shortTeam)
    : _playerDataReferenceFromCSV(std::move(row)) {
  using C = PF_Constants;
  // Cells are read from the member because the parameter row has already been moved from.
  const PF_CSVReader::Row& cells = _playerDataReferenceFromCSV;
  playerName = std::move(name);
  const std::string owner = "player \"" + playerName + "\"";
  playerDisplayName = TableCells::RequiredText(cells, C::PLAYER_DISPLAY_NAME, owner);
  // Must follow the display name above, which it returns here because no user-defined name is set
  // yet. DisplayThisName is a copy and does not follow later changes to either name.
  DisplayThisName = GetPlayerNameToDisplay();
  teamName = std::move(team);
  shortTeamName = std::move(shortTeam);
  // Only the value 1 sets a flag; 2 counts as false just as 0 does.
  isWicketKeeper = TableCells::WholeNumber(cells, C::WICKET_KEEPER, "0", owner) == 1;
  isBatsman = TableCells::WholeNumber(cells, C::BATSMAN, "0", owner) == 1;
  isBowler = TableCells::WholeNumber(cells, C::BOWLER, "0", owner) == 1;
  isCaptain = TableCells::WholeNumber(cells, C::CAPTAIN, "0", owner) == 1;
  battingOrder = TableCells::WholeNumber(cells, C::BATTING_ORDER, "12", owner);
  skinTone = TableCells::RequiredText(cells, C::SKIN_TONE, owner);
  hairType = TableCells::RequiredText(cells, C::HAIR_TYPE, owner);
  facialType = TableCells::RequiredText(cells, C::FACIAL_TYPE, owner);
  playerBowlingData = PF_PlayerBowlingData(cells, owner);
  playerBattingData = PF_PlayerBattingData(cells, owner);
}

std::string PF_Player::GetPlayerNameToDisplay() const {
  return playerUserDefinedDisplayName.empty() ? playerDisplayName : playerUserDefinedDisplayName;
}

bool PF_Player::IsAllRounder() const {
  return isBatsman && isBowler;
}

float PF_Player::GetBowlingStrength() const {
  const auto& b = playerBowlingData;
  // Half the average speed plus half the average swing, times 100. Speeds 0.6 and 0.8 with swings
  // 0.4 and 0.6 give (0.35 + 0.25) * 100 = 60.
  return ((b.minSpeed + b.maxSpeed) * 0.25f + (b.minSwing + b.maxSwing) * 0.25f) * 100.0f;
}

// Shot power enters unscaled; only the timing terms carry the factor 100.
float PF_Player::GetBattingStrength() const {
  const auto& b = playerBattingData;
  // Half the average shot power plus half the average timing times 100. Powers 60 and 80 give 35,
  // four timings of 0.5 give 25, together 60.
  return (b.minShotPower + b.maxShotPower) * 0.25f +
         (b.minEarlyTiming + b.maxEarlyTiming + b.minLateTiming + b.maxLateTiming) * 0.125f * 100.0f;
}

float PF_Player::GetFieldingStrength() const {
  // The same figure for every player; no field is read.
  return 70.0f;
}

std::string PF_Player::ReturnShortName() const {
  const std::string_view name = playerName;
  const auto space = name.find(' ');
  // An empty name leaves here too, so the code below has at least one character to take as the
  // initial.
  if (space == std::string_view::npos) return playerName;
  // The initial is the first character, which may take several bytes in UTF-8.
  std::size_t initial = 1;
  while (initial < name.size() && (static_cast<unsigned char>(name[initial]) & 0xC0) == 0x80) ++initial;
  std::string shortName(name.substr(0, initial));
  shortName += '.';
  // Adds the remaining words one at a time. For "Ann Bee Cee" the text grows from "A." to "A. Bee"
  // and then "A. Bee Cee"; a double space in the name stays double.
  for (std::string_view rest = name.substr(space + 1);;) {
    const auto end = rest.find(' ');
    shortName += ' ';
    shortName.append(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return shortName;
}
