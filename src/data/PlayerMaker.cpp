/*
 * Finds a player in the shared roster and builds a new player object from the same table row, then
 * sets the level and the names on it. The roster's own object is left unchanged.
 */
#include "data/PlayerMaker.h"

#include "data/PF_BackendData.h"

std::shared_ptr<PF_Player> PlayerMaker::MakeAplayer(std::string_view playerName, int level,
                                                    std::string_view teamName,
                                                    std::string_view displayName) const {
  PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  // A missing roster, team or player each passes on as null, so one test below covers all three.
  auto team = roster ? roster->GetTeamData(teamName) : nullptr;
  auto found = team ? team->GetPlayerFromName(playerName) : nullptr;
  if (!found) return nullptr;
  auto copy = std::make_shared<PF_Player>(found->_playerDataReferenceFromCSV, found->playerName,
                                          found->teamName, found->shortTeamName);
  copy->_playerAttributes.playerLevel = level;
  // Stays empty when the shown name equals the table's display name, so a filled text marks a name
  // of the user's own.
  copy->playerUserDefinedDisplayName =
      displayName != copy->playerDisplayName ? std::string(displayName) : std::string();
  copy->DisplayThisName = std::string(displayName);
  return copy;
}

std::shared_ptr<PF_Player> PlayerMaker::MakeAplayer(std::string_view playerName, int level, int slotNumber,
                                                    std::string_view teamName,
                                                    std::string_view displayName) const {
  // The slot is set only on a copy that was made; null goes straight back to the caller.
  auto copy = MakeAplayer(playerName, level, teamName, displayName);
  if (copy) copy->_playerAttributes.slotNumber = slotNumber;
  return copy;
}
