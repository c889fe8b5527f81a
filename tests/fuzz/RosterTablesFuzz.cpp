// One text through the table reader and every roster loader: as the teams, the pitches and the
// game configurations, then the lookups, short names and strengths the menus ask of them.
#include <string>

#include "data/PF_BackendData.h"
#include "data/PF_CSVReader.h"
#include "data/PF_GameConfigurations.h"
#include "data/TeamStrength.h"
#include "fuzz/FuzzTarget.h"

namespace {

void WalkTeam(PF_BackendData& roster, const std::string& name) {
  const auto team = roster.GetTeamData(name);
  fuzz::Expect(team != nullptr, "every listed team is found by its name");
  fuzz::Expect(team->GetPlayersList(11).size() <= 11, "a list of eleven holds at most eleven");
  for (const auto& playerName : roster.GetAllPlayersForTeam(name)) {
    const auto player = roster.GetPlayerData(name, playerName);
    fuzz::Expect(player != nullptr, "every listed player is found by his name");
    player->ReturnShortName();
    for (int level = 0; level <= TeamStrength::NumOfUpgradesAllowed; ++level)
      TeamStrength::PlayerCombineStrength(*player, level);
  }
  TeamStrength::teamCombinedStrength(team->defaultTopeEleven);
  TeamStrength::teamBattingWithFullStrength(team->defaultBestBatsmenList);
  TeamStrength::teamBowlingWithFullStrength(team->defaultBestBowlersList);
}

}  // namespace

CRICKET_FUZZ_TARGET(RosterTables) {
  const auto rows = PF_CSVReader::ReadText(fuzz::Text(data, size));
  for (const auto& row : rows)
    for (const auto& [column, cell] : row) PF_CSVReader::CellText(cell);

  PF_BackendData roster;
  roster.LoadTeams(rows);
  for (const auto& name : roster.GetAllTeamNames()) WalkTeam(roster, name);
  roster.LoadPitches(rows);
  for (const auto type : {PF_Pitch::PitchType::Dry, PF_Pitch::PitchType::Green, PF_Pitch::PitchType::Dusty})
    roster.GetPitchData(type);
  const PF_GameConfigurations configurations(rows);
  fuzz::Expect(configurations.allConfigurations.size() == rows.size(), "one configuration a row");
}
