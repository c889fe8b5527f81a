/*
 * Ties the loading code to the shipped tables through compile-time texts, so that a path or column
 * is spelled in one place. The roster service passes the paths to the CSV reader, and the team and
 * player code uses the column names as keys into each parsed row. Matching is exact, so a changed
 * header in the table needs the same change here. The columns of the configuration and pitch
 * tables are not listed; the constructors of those records spell them out themselves.
 */
#pragma once
// Resource paths and column names of the data tables, and two store keys. Column names are the
// header texts of the teams table exactly, spaces included.
#include <array>
#include <string_view>

// Holds constants only and needs no instance. The views point at string literals, so they stay
// valid for the whole run and can be kept or passed on freely.
class PF_Constants {
 public:
  // Paths are given without a file extension, as PF_CSVReader::Read expects. A path that matches
  // no resource is a fatal error there.
  static constexpr std::string_view TEAMS_DATA_FILE_PATH = "DataFiles/Cricket Data - Teams";
  static constexpr std::string_view GAME_CONFIGURATIONS_DATA_FILE_PATH =
      "DataFiles/Cricket Data - Game Configurations";
  static constexpr std::string_view PITCHES_DATA_FILE_PATH = "DataFiles/Cricket Data - Pitches";

  // First in the shipped column order, and the reader skips a line whose first cell is empty, so a
  // line with nothing here gives no player. Moving another column to the front would change which
  // lines are skipped.
  static constexpr std::string_view PLAYER_NAME = "Player Name";
  static constexpr std::string_view PLAYER_DISPLAY_NAME = "Player Display Name";
  // Groups the rows into teams and is the key of the team map. Names that differ only in case make
  // two teams, and a row with an empty name is skipped with a warning.
  static constexpr std::string_view TEAM_NAME = "Team Name";
  // The header text differs in form from the constant's name; the text is what must match the
  // table. Only the first row of a team supplies its short name.
  static constexpr std::string_view TEAM_NAME_SHORT = "Short TName";
  // This and the next three columns are flags. PF_Player sets a flag only when the cell reads as
  // 1, and takes an empty cell as 0.
  static constexpr std::string_view WICKET_KEEPER = "Wicket Keeper";
  static constexpr std::string_view BATSMAN = "Batsman";
  static constexpr std::string_view BOWLER = "Bowler";
  static constexpr std::string_view CAPTAIN = "Captain";
  // An empty cell reads as 12, which lies outside the default eleven, since that takes values of
  // 10 or less.
  static constexpr std::string_view BATTING_ORDER = "Batting Order";
  static constexpr std::string_view BOWLER_TYPE = "Bowler Type";
  static constexpr std::string_view MIN_SPEED = "Min Speed";
  static constexpr std::string_view MAX_SPEED = "Max Speed";
  static constexpr std::string_view MIN_SWING = "Min Swing";
  static constexpr std::string_view MAX_SWING = "Max Swing";
  static constexpr std::string_view MIN_BOUNCE_FACTOR = "Min Bounce Factor";
  static constexpr std::string_view MAX_BOUNCE_FACTOR = "Max Bounce Factor";
  static constexpr std::string_view BATSMAN_TYPE = "Batsman Type";
  static constexpr std::string_view BATTING_STYLE = "Batting Style";
  static constexpr std::string_view MIN_EARLY_TIMING = "Min Early Timing";
  static constexpr std::string_view MAX_EARLY_TIMING = "Max Early Timing";
  static constexpr std::string_view MIN_LATE_TIMING = "Min Late Timing";
  static constexpr std::string_view MAX_LATE_TIMING = "Max Late Timing";
  static constexpr std::string_view MIN_SHOT_POWER = "Min Shot Power";
  static constexpr std::string_view MAX_SHOT_POWER = "Max Shot Power";
  // The three appearance columns are read as required texts, without a default.
  static constexpr std::string_view SKIN_TONE = "Skin Tone";
  static constexpr std::string_view HAIR_TYPE = "Hair Type";
  static constexpr std::string_view FACIAL_TYPE = "Facial Hair Type";
  static constexpr std::string_view BOWLING_ACTION = "Bowling Action";

  // These two are keys, not column names, and so do not appear in TEAMS_TABLE_COLUMNS.
  static constexpr std::string_view TOP_ELEVEN_DATA = "SelectedTopEleven";
  static constexpr std::string_view CP_TOP_ELEVEN = "TopElevenData";

  // Every column of the teams table, in the order the shipped table writes them.
  static constexpr std::array<std::string_view, 28> TEAMS_TABLE_COLUMNS{PLAYER_NAME,
                                                                        PLAYER_DISPLAY_NAME,
                                                                        TEAM_NAME,
                                                                        TEAM_NAME_SHORT,
                                                                        WICKET_KEEPER,
                                                                        BATSMAN,
                                                                        BOWLER,
                                                                        CAPTAIN,
                                                                        BATTING_ORDER,
                                                                        BOWLER_TYPE,
                                                                        MIN_SPEED,
                                                                        MAX_SPEED,
                                                                        MIN_SWING,
                                                                        MAX_SWING,
                                                                        MIN_BOUNCE_FACTOR,
                                                                        MAX_BOUNCE_FACTOR,
                                                                        BATSMAN_TYPE,
                                                                        BATTING_STYLE,
                                                                        MIN_EARLY_TIMING,
                                                                        MAX_EARLY_TIMING,
                                                                        MIN_LATE_TIMING,
                                                                        MAX_LATE_TIMING,
                                                                        MIN_SHOT_POWER,
                                                                        MAX_SHOT_POWER,
                                                                        SKIN_TONE,
                                                                        HAIR_TYPE,
                                                                        FACIAL_TYPE,
                                                                        BOWLING_ACTION};
};
