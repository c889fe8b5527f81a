/*
 * Loads the three data tables into shared records and answers lookups on them. GetSharedInstance
 * runs the whole load when it creates the instance: each Read method passes a path to
 * PF_CSVReader, and the rows become teams with their players, tuning values, or pitches. After
 * that the lookups only search the two maps, and hand out the shared objects themselves, not
 * copies. The user name and token take another path: they go through the preference store, with a
 * member holding the last value read.
 */
#include "data/PF_BackendData.h"

#include "data/PF_Constants.h"
#include "data/TableCells.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SecurePrefs.h"

PF_BackendData* PF_BackendData::GetSharedInstance() {
  // Only the path that creates the instance reads the tables; a live instance is returned as it
  // is, without a reload.
  if (PF_BackendData* live = Get()) return live;
  PF_BackendData* made = InstantiateKept("PF_BackendData", "roster service");
  if (!made) return nullptr;
  made->ReadTeamsDataFileAndLoadTeams();
  made->ReadAndLoadGameConfigurations();
  made->ReadPithcesDataFileAndLoadPitches();
  return made;
}

void PF_BackendData::OnCreate() {
  ClaimKeptInstance();
}

void PF_BackendData::ReadTeamsDataFileAndLoadTeams() {
  LoadTeams(PF_CSVReader::Read(PF_Constants::TEAMS_DATA_FILE_PATH));
}

void PF_BackendData::ReadAndLoadGameConfigurations() {
  // The old configurations are replaced even when the new table has no row, and Current() then
  // gives nullptr.
  gameConfigurations =
      PF_GameConfigurations(PF_CSVReader::Read(PF_Constants::GAME_CONFIGURATIONS_DATA_FILE_PATH));
  if (gameConfigurations.allConfigurations.empty())
    platform::Log::Error(
        "the configuration table \"{}\" has no row; gameplay tuning and the menus' teams are missing",
        PF_Constants::GAME_CONFIGURATIONS_DATA_FILE_PATH);
}

void PF_BackendData::ReadPithcesDataFileAndLoadPitches() {
  LoadPitches(PF_CSVReader::Read(PF_Constants::PITCHES_DATA_FILE_PATH));
}

void PF_BackendData::LoadTeams(const std::vector<PF_CSVReader::Row>& rows) {
  // Clearing drops only the map's references. Whoever still holds a team from an earlier load
  // keeps that old object, separate from the one built here.
  allTeams.clear();
  for (const auto& row : rows) {
    auto name = TableCells::Text(row, PF_Constants::TEAM_NAME);
    if (!name || name->empty()) {
      platform::Log::Warning("teams table: a row without a team name is skipped");
      continue;
    }
    // Rows are grouped by name: rows for A, B, A make two teams, and the third row joins the first
    // team. The row that creates a team goes through AddPlayer below like the later ones.
    auto found = allTeams.find(*name);
    if (found == allTeams.end()) {
      const std::string shortName = TableCells::Text(row, PF_Constants::TEAM_NAME_SHORT).value_or("");
      found = allTeams.emplace(*name, std::make_shared<PF_Team>(row, *name, shortName)).first;
    }
    found->second->AddPlayer(row);
  }
}

void PF_BackendData::LoadPitches(const std::vector<PF_CSVReader::Row>& rows) {
  allPitches.clear();
  for (const auto& row : rows) {
    std::string kind = TableCells::Text(row, "Pitch Type").value_or("");
    // The check comes before the record is built, so a repeated kind neither constructs a PF_Pitch
    // nor reports its bad cells.
    if (!allPitches.contains(kind)) allPitches.emplace(std::move(kind), std::make_shared<PF_Pitch>(row));
  }
}

std::shared_ptr<PF_Team> PF_BackendData::GetTeamData(std::string_view teamName) const {
  auto found = allTeams.find(teamName);
  return found == allTeams.end() ? nullptr : found->second;
}

bool PF_BackendData::IsKnownTeam(std::string_view teamName) const {
  return allTeams.find(teamName) != allTeams.end();
}

std::shared_ptr<PF_Player> PF_BackendData::GetPlayerData(std::string_view teamName,
                                                         std::string_view playerName) const {
  // Either step can fail: an unknown team stops here with nullptr, and an unknown player is left
  // to the team's own lookup.
  auto team = GetTeamData(teamName);
  return team ? team->GetPlayerFromName(playerName) : nullptr;
}

std::shared_ptr<PF_Pitch> PF_BackendData::GetPitchData(PF_Pitch::PitchType type) const {
  // The key is the enum entry's exact name and the map compares case, so a row whose kind is
  // written "dry" is not found for PitchType::Dry.
  auto found = allPitches.find(EnumNames<PF_Pitch::PitchType>::Name(type));
  return found == allPitches.end() ? nullptr : found->second;
}

std::vector<std::string> PF_BackendData::GetAllTeamNames() {
  teamNames1.clear();
  for (const auto& [name, team] : allTeams) teamNames1.push_back(team->teamName);
  return teamNames1;
}

std::vector<std::string> PF_BackendData::GetAllPlayersForTeam(std::string_view teamName) {
  // Emptied before the lookup, so an unknown team gives an empty list and not the names of the
  // team asked for before.
  playerNames.clear();
  if (auto team = GetTeamData(teamName))
    for (const auto& [name, player] : team->allPlayers) playerNames.push_back(player->playerName);
  return playerNames;
}

std::string PF_BackendData::UserName() {
  userName = platform::SecurePrefs::GetString(USERNAME, userName);
  return userName;
}

void PF_BackendData::UserName(std::string_view value) {
  // Only the store is written; the userName member takes the new value at the next read through
  // UserName().
  platform::SecurePrefs::SetString(USERNAME, value);
}

std::string PF_BackendData::Token() {
  token = platform::SecurePrefs::GetString(TOKEN, token);
  return token;
}

void PF_BackendData::Token(std::string_view value) {
  platform::SecurePrefs::SetString(TOKEN, value);
}
