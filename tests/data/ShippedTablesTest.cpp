// The invariants the shipped data tables keep, so that an edit cannot break them silently.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "data/DataTemplates.h"
#include "data/PF_BackendData.h"
#include "data/PF_CSVReader.h"
#include "data/PF_Constants.h"
#include "data/RosterReport.h"
#include "data/TableCells.h"
#include "data/TeamStrength.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"

namespace {

using Bowling = PF_PlayerBowlingData;
using Type = Bowling::BowlerType;

// The order is part of the check: the configuration row is compared with this list element by
// element, and the roster report must list the teams in the same sequence. A new side has to be
// added here at its place in the menu.
const std::vector<std::string> kTeams = {"Australia",    "India",       "England",     "New Zealand",
                                         "South Africa", "Pakistan",    "West Indies", "Sri Lanka",
                                         "Bangladesh",   "Afghanistan", "Zimbabwe",    "Canada",
                                         "Ireland",      "Netherlands", "Scotland"};

// The appearance value names the player models accept, exactly (case counts).
const std::set<std::string> kSkinTones = {"skin_light",  "skin_medium",  "skin_dark",
                                          "skin_light1", "skin_medium1", "skin_dark1"};
// "none" is written out as a value of its own, because an empty cell is refused in every column.
const std::set<std::string> kHairTypes = {"none", "hair_1", "hair_2", "hair_3"};
const std::set<std::string> kFacialTypes = {"facial_0", "facial_1", "facial_2", "facial_3"};

class ShippedTables : public ::testing::Test {
 protected:
  // The asset folder is set before the templates are registered, so that the roster loads from the
  // shipped tables. The macro comes from the build. The roster pointer is borrowed from the shared
  // instance and is not deleted here.
  void SetUp() override {
    platform::Resources::SetRoot(CRICKET_ASSETS_DIR);
    DataTemplates::Register(runtime_);
    roster_ = PF_BackendData::GetSharedInstance();
    ASSERT_TRUE(roster_);
  }
  platform::Runtime runtime_;
  PF_BackendData* roster_ = nullptr;
};

TEST_F(ShippedTables, EveryRowFillsEveryColumnWithAcceptedValues) {
  // Reads the table again as raw cells and does not use the loaded roster, so a bad cell is seen
  // as it was written and not after a loader has replaced it.
  const auto rows = PF_CSVReader::Read(PF_Constants::TEAMS_DATA_FILE_PATH);
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) {
    const std::string who = TableCells::Text(row, PF_Constants::PLAYER_NAME).value_or("?");
    for (auto column : PF_Constants::TEAMS_TABLE_COLUMNS) {
      auto text = TableCells::Text(row, column);
      // Being an ASSERT, this ends the test at the first blank cell. The parses further down
      // dereference their cells without a check and rely on that, so the columns they use must
      // stay in TEAMS_TABLE_COLUMNS.
      ASSERT_TRUE(text && !text->empty()) << who << ": " << column;
    }
    for (auto flag :
         {PF_Constants::WICKET_KEEPER, PF_Constants::BATSMAN, PF_Constants::BOWLER, PF_Constants::CAPTAIN}) {
      const std::string text = TableCells::Text(row, flag).value_or("");
      EXPECT_TRUE(text == "0" || text == "1") << who << ": " << flag;
    }
    const std::pair<std::string_view, std::string_view> ranges[] = {
        {PF_Constants::MIN_SPEED, PF_Constants::MAX_SPEED},
        {PF_Constants::MIN_SWING, PF_Constants::MAX_SWING},
        {PF_Constants::MIN_BOUNCE_FACTOR, PF_Constants::MAX_BOUNCE_FACTOR},
        {PF_Constants::MIN_EARLY_TIMING, PF_Constants::MAX_EARLY_TIMING},
        {PF_Constants::MIN_LATE_TIMING, PF_Constants::MAX_LATE_TIMING},
        {PF_Constants::MIN_SHOT_POWER, PF_Constants::MAX_SHOT_POWER}};
    // Both ends lie in 0 to 1 and may be equal: 0.4..0.4 passes, 0.6..0.4 does not. A value that
    // is not a number fails as well, since its comparisons are false.
    for (const auto& [low, high] : ranges) {
      const float lo = TableCells::Decimal(row, low, std::nullopt, who);
      const float hi = TableCells::Decimal(row, high, std::nullopt, who);
      EXPECT_TRUE(0.0f <= lo && lo <= hi && hi <= 1.0f) << who << ": " << low << " " << lo << ".." << hi;
    }
    // A cell can parse and still be wrong: UNDEFINED is a member of the enumeration, so it is
    // excluded separately from text that matches no name. The checks below do the same for action,
    // hand and style.
    const auto type = EnumNames<Type>::Parse(*TableCells::Text(row, PF_Constants::BOWLER_TYPE));
    EXPECT_TRUE(type && *type != Type::UNDEFINED) << who;
    const auto action =
        EnumNames<Bowling::BowlerAction>::Parse(*TableCells::Text(row, PF_Constants::BOWLING_ACTION));
    EXPECT_TRUE(action && *action != Bowling::BowlerAction::Count) << who;
    const auto hand = EnumNames<PF_PlayerBattingData::BatsmanType>::Parse(
        *TableCells::Text(row, PF_Constants::BATSMAN_TYPE));
    EXPECT_TRUE(hand && *hand != PF_PlayerBattingData::BatsmanType::UNDEFINED) << who;
    const auto style = EnumNames<PF_PlayerBattingData::BattingStyle>::Parse(
        *TableCells::Text(row, PF_Constants::BATTING_STYLE));
    EXPECT_TRUE(style && *style != PF_PlayerBattingData::BattingStyle::UNDEFINED) << who;
    EXPECT_TRUE(kSkinTones.contains(*TableCells::Text(row, PF_Constants::SKIN_TONE))) << who;
    EXPECT_TRUE(kHairTypes.contains(*TableCells::Text(row, PF_Constants::HAIR_TYPE))) << who;
    EXPECT_TRUE(kFacialTypes.contains(*TableCells::Text(row, PF_Constants::FACIAL_TYPE))) << who;
  }
}

TEST_F(ShippedTables, TheFifteenSidesEachFieldABalancedDefaultEleven) {
  // With the count equal and every listed name found in the loop, the roster can hold no side
  // beyond those in kTeams.
  ASSERT_EQ(roster_->allTeams.size(), kTeams.size());
  // Per-player career keys carry no team, so a name is unique across the whole roster.
  std::set<std::string> everyName;
  for (const auto& name : kTeams) {
    auto team = roster_->GetTeamData(name);
    ASSERT_TRUE(team) << name;
    const auto& players = team->allPlayersList;
    EXPECT_GE(players.size(), 15u) << name;
    EXPECT_LE(players.size(), 18u) << name;
    ASSERT_EQ(team->defaultTopeEleven.size(), 11u) << name;
    std::set<int> orders;
    int keepers = 0, captains = 0, batsmen = 0, bowlers = 0, pace = 0, spin = 0;
    std::set<std::string> displayNames;
    for (std::size_t i = 0; i < players.size(); ++i) {
      const PF_Player& p = *players[i];
      // A star ends a record in the saved eleven, so names in the tables stay free of it.
      EXPECT_EQ(p.playerName.find('*'), std::string::npos) << p.playerName;
      EXPECT_EQ(p.playerDisplayName.find('*'), std::string::npos) << p.playerDisplayName;
      // The insert reports false for a name already present, which catches a repeat across all
      // sides; display names need to differ only within one side.
      EXPECT_TRUE(everyName.insert(p.playerName).second) << p.playerName;
      EXPECT_TRUE(displayNames.insert(p.playerDisplayName).second) << name << ": " << p.playerDisplayName;
      // Reserves must have an order above 10, so they never compete with the eleven for a place,
      // and they are left out of the counts below.
      if (i >= 11) {
        EXPECT_GT(p.battingOrder, 10) << p.playerName;
        continue;
      }
      // Compares pointers, not names: the default eleven must share its objects with the full
      // list.
      EXPECT_EQ(team->defaultTopeEleven[i], players[i]) << name << ": the first 11 rows are the eleven";
      orders.insert(p.battingOrder);
      keepers += p.isWicketKeeper;
      captains += p.isCaptain;
      // An all-rounder counts as a bowler and not as a batsman, so the minimum of two is met by
      // players who only bat.
      batsmen += p.isBatsman && !p.isBowler;
      bowlers += p.isBowler;
      const Type type = p.playerBowlingData.bowlerType;
      // Depends on the order of the enumeration: types up to and including LAMF count as pace and
      // later ones as spin. A type added to BowlerType has to go on the correct side of that
      // border.
      if (p.isBowler) (type <= Type::LAMF ? pace : spin) += 1;
    }
    // Eleven players must cover 0 to 10 exactly. Two players sharing order 4 would leave only ten
    // entries in the set and fail.
    EXPECT_EQ(orders, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << name;
    EXPECT_GE(keepers, 1) << name;
    EXPECT_GE(captains, 1) << name;
    EXPECT_GE(batsmen, 2) << name;
    EXPECT_GE(bowlers, 5) << name;
    EXPECT_GE(pace, 1) << name;
    EXPECT_GE(spin, 1) << name;
  }
}

TEST_F(ShippedTables, TheConfigurationRowIsPlayableAndThePitchesAreThere) {
  const auto& rows = roster_->gameConfigurations.allConfigurations;
  ASSERT_FALSE(rows.empty());
  const auto& row = rows.front();
  EXPECT_GT(row.maxSkillLevel, 0);
  // Vector equality compares sequence as well as content, and the short names below are matched to
  // the teams by position, so the two lists have to be edited together.
  EXPECT_EQ(row.availableTeams, kTeams);
  EXPECT_EQ(row.shortTeamNames.size(), row.availableTeams.size());
  for (std::size_t i = 0; i < row.availableTeams.size(); ++i)
    EXPECT_EQ(roster_->GetTeamData(row.availableTeams[i])->shortTeamName, row.shortTeamNames[i]);
  for (auto type : {PF_Pitch::PitchType::Dry, PF_Pitch::PitchType::Green, PF_Pitch::PitchType::Dusty}) {
    auto pitch = roster_->GetPitchData(type);
    ASSERT_TRUE(pitch) << EnumNames<PF_Pitch::PitchType>::Name(type);
    EXPECT_EQ(pitch->pitchType, type);
    EXPECT_GT(pitch->bounce, 0.0f);
    EXPECT_GT(pitch->swingFactor, 0.0f);
  }
}

TEST_F(ShippedTables, LoadingWarnsOfNothing) {
  // The capture starts after SetUp has already loaded the tables, which is why all three are
  // loaded again here. Lines at Message level are allowed; any other level fails and prints its
  // text.
  platform::LogCapture capture;
  roster_->ReadTeamsDataFileAndLoadTeams();
  roster_->ReadAndLoadGameConfigurations();
  roster_->ReadPithcesDataFileAndLoadPitches();
  for (const auto& line : capture.Lines()) EXPECT_EQ(line.level, platform::LogLevel::Message) << line.text;
}

TEST_F(ShippedTables, TeamStrengthsAreInRange) {
  for (const auto& name : kTeams) {
    const float combined = TeamStrength::GetTeamCombinedStrength(name);
    const float full = TeamStrength::GetTeamCombinedWithFullStrength(name);
    EXPECT_GT(combined, 20.0f) << name;
    EXPECT_LE(full, 100.0f) << name;
    // Together with the two checks above, this bounds both values: combined lies over 20 and under
    // full, and full is at most 100.
    EXPECT_GT(full, combined) << name;
    for (float part :
         {TeamStrength::GetTeamBattingStrength(name), TeamStrength::GetTeamBowlingStrength(name),
          TeamStrength::GetTeamBattingFullStrength(name), TeamStrength::GetTeamBowlingWithFullStrength(name)})
      EXPECT_TRUE(part > 0.0f && part <= 100.0f) << name << ": " << part;
    // Fielding is the same for every side, 60 now and 90 at full strength, so these numbers follow
    // the formula and not the tables.
    EXPECT_FLOAT_EQ(TeamStrength::GetTeamFielingStrength(name), 60.0f) << name;
    EXPECT_FLOAT_EQ(TeamStrength::GetTeamFielingWithFullStrength(name), 90.0f) << name;
  }
  EXPECT_GT(TeamStrength::GetTeamCombinedStrength("Australia"),
            TeamStrength::GetTeamCombinedStrength("Canada"));
}

TEST_F(ShippedTables, TheRosterReportListsEveryTeamInMenuOrder) {
  std::ostringstream out;
  ASSERT_TRUE(RosterReport::PrintTeamStrengths(out));
  const std::string text = out.str();
  EXPECT_NE(text.find("roster: 15 teams"), std::string::npos) << text;
  std::size_t at = 0;
  for (const auto& name : kTeams) {
    // Each search starts where the previous team was found, so a team listed too early is missed
    // and the test fails. The line break and the bracket around the name keep it from matching
    // inside another line.
    at = text.find("\n  " + name + " (", at);
    ASSERT_NE(at, std::string::npos) << name << "\n" << text;
  }
}

}  // namespace
