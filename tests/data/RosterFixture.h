/*
 * Turns sparse rows of cells into a full teams table, then writes it with a configuration table
 * and a pitch table as files under a temporary assets folder. The resource root and the data
 * folder are pointed there before the templates are registered on the runtime, so a later request
 * for the roster finds its tables in place.
 */
#pragma once
// A runtime with the game-data templates over an assets folder of small tables written by the
// test, and a temporary data folder for the preference stores.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "data/DataTemplates.h"
#include "data/PF_BackendData.h"
#include "data/PF_Constants.h"
#include "platform/DataFolder.h"
#include "platform/PrefsStore.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/TempFolder.h"

namespace testing_support {

using Cells = std::map<std::string, std::string>;

// A teams table holding every column: each row's cells over a plain right-handed batsman.
inline std::string TeamsTable(const std::vector<Cells>& rows) {
  // Stands in only for a cell the row leaves out. A row that gives "" writes an empty cell
  // instead, which is how a test reaches the loader's own defaults.
  const Cells defaults = {{"Wicket Keeper", "0"},
                          {"Batsman", "1"},
                          {"Bowler", "0"},
                          {"Captain", "0"},
                          {"Batting Order", "0"},
                          {"Bowler Type", "RAMF"},
                          {"Batsman Type", "RHB"},
                          {"Batting Style", "Moderate"},
                          {"Skin Tone", "skin_light"},
                          {"Hair Type", "none"},
                          {"Facial Hair Type", "facial_0"},
                          {"Bowling Action", "medium_0"}};
  std::string text;
  for (auto column : PF_Constants::TEAMS_TABLE_COLUMNS) text += std::string(column) + ",";
  // The comma after the last column becomes the line end, so no nameless extra column appears.
  text.back() = '\n';
  for (const auto& row : rows) {
    for (auto column : PF_Constants::TEAMS_TABLE_COLUMNS) {
      const std::string name(column);
      // The row's own cell wins, then the player name for the display name, then the defaults,
      // then 0.5 for a Min or Max column. Any other column stays empty. A row must hold "Player
      // Name" unless it gives a display name, because at() throws.
      if (row.contains(name))
        text += row.at(name);
      else if (name == "Player Display Name")
        text += row.at("Player Name");
      else if (defaults.contains(name))
        text += defaults.at(name);
      else if (name.starts_with("Min ") || name.starts_with("Max "))
        text += "0.5";
      text += ",";
    }
    text.back() = '\n';
  }
  return text;
}

inline const std::string kConfigurationTable =
    "shotPowerPercentageAtAnimationSpeed1X,shotMaxPowerAtFastFramePercentage,maxAnimSpeed,"
    "earlyTimingPercentage,"
    "lateTimingPercentage,powerMultiplier,versionNumber,maxSkillLevel,minBounce,maxBounce,minSpeed,maxSpeed,"
    "minSwing,"
    "maxSwing,maxShotHeight,availableTeams,shortTeamNames\n"
    "95,25,16,10,10,40,7,3,0,1,25,12,1,5,0.7,Red+Blue,RED+BLU\n";
inline const std::string kPitchTable = "Pitch Type,Bounce,Swing Factor\nDry,0.8,0.6\nGreen,1,1.0\n";

class RosterFixture {
 public:
  explicit RosterFixture(const std::string& teams, const std::string& configurations = kConfigurationTable,
                         const std::string& pitches = kPitchTable) {
    std::filesystem::create_directories(Assets() / "DataFiles");
    Write(PF_Constants::TEAMS_DATA_FILE_PATH, teams);
    Write(PF_Constants::GAME_CONFIGURATIONS_DATA_FILE_PATH, configurations);
    Write(PF_Constants::PITCHES_DATA_FILE_PATH, pitches);
    platform::Resources::SetRoot(Assets());
    platform::DataFolder::SetPath(temp_.Path() / "data");
    DataTemplates::Register(runtime);
  }
  // The body runs before the members are destroyed, so the store closes while its temporary folder
  // still exists.
  ~RosterFixture() { platform::PrefsStore::Instance().Close(); }

  // Dereferences without a check, so a test expecting no service must ask for the shared instance
  // itself.
  PF_BackendData& Roster() { return *PF_BackendData::GetSharedInstance(); }

  platform::Runtime runtime;

 private:
  std::filesystem::path Assets() const { return temp_.Path() / "assets"; }
  void Write(std::string_view resource, const std::string& text) {
    // Binary mode keeps line ends and a byte order mark exactly as given. The unnamed stream
    // closes at the end of the statement, so the file is complete before anything reads it.
    std::ofstream(Assets() / (std::string(resource) + ".csv"), std::ios::binary) << text;
  }
  TempFolder temp_;
};

}  // namespace testing_support
