#pragma once
// The roster service: loads the teams, configuration and pitch tables once and answers lookups;
// it also keeps the account's user name and token in the encrypted preference store. One
// instance, created from the template "PF_BackendData" on first use and kept across scene loads.
// Lookups of a team, player or pitch the roster does not have give nothing.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/EnumNames.h"
#include "data/PF_CSVReader.h"
#include "data/PF_GameConfigurations.h"
#include "data/PF_Pitch.h"
#include "data/PF_Team.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"

class PF_BackendData : public platform::Component, public platform::SingleInstance<PF_BackendData> {
 public:
  // Team maps enumerate by name.
  std::map<std::string, std::shared_ptr<PF_Team>, std::less<>> allTeams;
  PF_GameConfigurations gameConfigurations;
  std::map<std::string, std::shared_ptr<PF_Pitch>, std::less<>> allPitches;
  // The results of the last GetAllPlayersForTeam and GetAllTeamNames.
  std::vector<std::string> playerNames;
  std::vector<std::string> teamNames1;
  static constexpr std::string_view USERNAME = "username";
  std::string userName;
  static constexpr std::string_view TOKEN = "token";
  std::string token;

  // The instance; the first call creates it from its template in the current runtime and loads
  // the three tables. nullptr (with an error) when there is no runtime or no such template.
  static PF_BackendData* GetSharedInstance();

  void ReadTeamsDataFileAndLoadTeams();
  // A table without a row is an error in the log: every reader of the tuning needs its first row.
  void ReadAndLoadGameConfigurations();
  void ReadPithcesDataFileAndLoadPitches();
  // Rows of one team need not be adjacent; a team's short name is that of its first row.
  void LoadTeams(const std::vector<PF_CSVReader::Row>& rows);
  // Stored under the kind's text as written; a later row of the same kind is ignored.
  void LoadPitches(const std::vector<PF_CSVReader::Row>& rows);

  std::shared_ptr<PF_Team> GetTeamData(std::string_view teamName) const;
  // Whether the roster has a team of exactly this name (case counts).
  bool IsKnownTeam(std::string_view teamName) const;
  std::shared_ptr<PF_Player> GetPlayerData(std::string_view teamName, std::string_view playerName) const;
  std::shared_ptr<PF_Pitch> GetPitchData(PF_Pitch::PitchType type) const;
  std::vector<std::string> GetAllTeamNames();
  // Empty for a team the roster does not have.
  std::vector<std::string> GetAllPlayersForTeam(std::string_view teamName);

  // Read from the encrypted store with the last value read as the default; writing stores it.
  std::string UserName();
  void UserName(std::string_view value);
  // The account token; empty when signed out. Never logged.
  std::string Token();
  void Token(std::string_view value);

  // The value the text names, case ignored, or the value a whole-number text stands for.
  template <NamedEnum E>
  static std::optional<E> ParseEnum(std::string_view text) {
    return EnumNames<E>::Parse(text, true);
  }

 protected:
  void OnCreate() override;
};
