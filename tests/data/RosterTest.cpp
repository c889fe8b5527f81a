/*
 * Loads small tables through the fixture and checks the roster built from them: teams and their
 * player lists, cell defaults, lookups, pitches and configuration rows. Further tests cover player
 * copies, the stored account values and the parsing of enumeration names. Most tests build their
 * own fixture, whose tables must be written before the shared roster is first requested. Tests
 * that expect a log message start capturing before that request.
 */
#include <gtest/gtest.h>

#include "RosterFixture.h"
#include "data/PF_BackendData.h"
#include "data/PlayerMaker.h"
#include "platform/Log.h"
#include "platform/SecurePrefs.h"

namespace {

using testing_support::Cells;
using testing_support::RosterFixture;
using testing_support::TeamsTable;
using Bowling = PF_PlayerBowlingData;

// Keeps list order, so comparing the result checks both who is in a list and in what sequence.
std::vector<std::string> Names(const PlayerList& players) {
  std::vector<std::string> names;
  for (const auto& p : players) names.push_back(p->playerName);
  return names;
}

TEST(Roster, TeamsCollectTheirRowsInOrderWhereverTheyStand) {
  // Red's rows are split by a Blue one, and its later row carries another short name. Ann Bee's
  // first row takes batting order 0 from the table defaults, so the 5 in her second row would show
  // if it replaced the first.
  RosterFixture fixture(TeamsTable({
      {{"Player Name", "Ann Bee"}, {"Team Name", "Red"}, {"Short TName", "RED"}},
      {{"Player Name", "Cal Dee"}, {"Team Name", "Blue"}, {"Short TName", "BLU"}},
      {{"Player Name", "Eve Fay"}, {"Team Name", "Red"}, {"Short TName", "XXX"}, {"Batting Order", "1"}},
      {{"Player Name", "Ann Bee"}, {"Team Name", "Red"}, {"Batting Order", "5"}},
  }));
  PF_BackendData& roster = fixture.Roster();
  ASSERT_EQ(roster.allTeams.size(), 2u);
  auto red = roster.GetTeamData("Red");
  ASSERT_TRUE(red);
  EXPECT_EQ(red->shortTeamName, "RED");  // from the team's first row
  EXPECT_EQ(Names(red->allPlayersList), (std::vector<std::string>{"Ann Bee", "Eve Fay"}));
  EXPECT_EQ(red->GetPlayerFromName("Ann Bee")->battingOrder, 0);     // the repeated row is ignored
  EXPECT_EQ(red->allPlayers.at("Eve Fay"), red->allPlayersList[1]);  // one object in map and lists
  EXPECT_EQ(roster.GetAllTeamNames(), roster.teamNames1);
}

TEST(Roster, RowsBecomePlayersWithTheTableDefaults) {
  RosterFixture fixture(TeamsTable({
      {{"Player Name", "Reserve"},
       {"Team Name", "Red"},
       {"Batting Order", ""},
       {"Bowling Action", ""},
       {"Bowler Type", "raf"},
       {"Min Early Timing", "1"},
       {"Batting Style", ""}},
      {{"Player Name", "Keeper Only"},
       {"Team Name", "Red"},
       {"Wicket Keeper", "1"},
       {"Batsman", "0"},
       {"Batting Order", "3"},
       {"Bowling Action", "spin_2"}},
      {{"Player Name", "All Round"}, {"Team Name", "Red"}, {"Bowler", "1"}, {"Batting Order", "10"}},
  }));
  auto red = fixture.Roster().GetTeamData("Red");
  ASSERT_TRUE(red);
  auto reserve = red->GetPlayerFromName("Reserve");
  // The cell is present but empty, so the fixture's 0 is not used and the loader's own default of
  // 12 applies.
  EXPECT_EQ(reserve->battingOrder, 12);
  // An empty action cell falls back to medium_0 with variant 0. For "spin_2" below, the variant is
  // the number after the underscore.
  EXPECT_EQ(reserve->playerBowlingData.bowlerAction, Bowling::BowlerAction::medium_0);
  EXPECT_EQ(reserve->playerBowlingData.actionVariant, 0);
  EXPECT_EQ(reserve->playerBowlingData.bowlerType, Bowling::BowlerType::RAF);
  // Timing is scaled by 0.95 on loading, so a cell of 1 becomes 0.95.
  EXPECT_FLOAT_EQ(reserve->playerBattingData.minEarlyTiming, 0.95f);
  EXPECT_FLOAT_EQ(reserve->playerBattingData.maxShotPower, 0.5f);  // shot power is not scaled
  // The empty cell keeps the fixture's "Moderate" out, and an empty style has no fallback of its
  // own.
  EXPECT_EQ(reserve->playerBattingData.battingStyle, PF_PlayerBattingData::BattingStyle::UNDEFINED);
  EXPECT_EQ(red->GetPlayerFromName("Keeper Only")->playerBowlingData.actionVariant, 2);
  // Orders 3 and 10 earn a place in the default eleven, while Reserve's 12 does not.
  EXPECT_EQ(Names(red->defaultTopeEleven), (std::vector<std::string>{"Keeper Only", "All Round"}));
  EXPECT_EQ(Names(red->allWicketKeepersList), (std::vector<std::string>{"Keeper Only"}));
  // Roles do not overlap here: All Round has both the Batsman and Bowler flags, so he is listed as
  // an all-rounder and in neither single-role list. Keeper Only has Batsman switched off and
  // appears just among the keepers.
  EXPECT_EQ(Names(red->allBatsmenList), (std::vector<std::string>{"Reserve"}));
  EXPECT_TRUE(red->allBowlersList.empty());
  EXPECT_EQ(Names(red->allRounderList), (std::vector<std::string>{"All Round"}));
  EXPECT_EQ(Names(red->defaultBestAllRounderList), (std::vector<std::string>{"All Round"}));
  // The one specialist batsman, Reserve, is also outside the default eleven.
  EXPECT_TRUE(red->defaultBestBatsmenList.empty());
  // A single-word name is kept whole, while a two-word name has its first word cut to an initial.
  EXPECT_EQ(reserve->ReturnShortName(), "Reserve");
  EXPECT_EQ(red->GetPlayerFromName("Keeper Only")->ReturnShortName(), "K. Only");
}

TEST(Roster, AMalformedCellIsReportedAndTheDefaultStands) {
  // Must start before the roster loads, because the warnings are logged while the cells are read.
  platform::LogCapture capture;
  RosterFixture fixture(TeamsTable({{{"Player Name", "Odd One"},
                                     {"Team Name", "Red"},
                                     {"Batting Order", "first"},
                                     {"Min Speed", "fast"},
                                     {"Bowler Type", "XYZ"}}}));
  auto player = fixture.Roster().GetPlayerData("Red", "Odd One");
  ASSERT_TRUE(player);
  // Text that is not a number gives the same 12 as an empty cell. The speed falls to 0 and the
  // unknown bowler type to UNDEFINED, so one bad cell does not cost the player his row.
  EXPECT_EQ(player->battingOrder, 12);
  EXPECT_EQ(player->playerBowlingData.minSpeed, 0.0f);
  EXPECT_EQ(player->playerBowlingData.bowlerType, Bowling::BowlerType::UNDEFINED);
  // The escaped quotes are part of the expected message, so the warning has to name the column.
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "\"Batting Order\""));
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "\"Min Speed\""));
}

TEST(Roster, UnknownTeamsPlayersAndPitchesGiveNothing) {
  RosterFixture fixture(TeamsTable({{{"Player Name", "Ann Bee"}, {"Team Name", "Red"}}}),
                        testing_support::kConfigurationTable,
                        "Pitch Type,Bounce,Swing Factor\ndry,1,1\nGreen,1,1\n");
  PF_BackendData& roster = fixture.Roster();
  EXPECT_EQ(roster.GetTeamData("Green"), nullptr);
  EXPECT_TRUE(roster.IsKnownTeam("Red"));
  // Team names match exactly: a different case, a trailing space and an empty name all miss.
  for (const char* name : {"Green", "red", "Red ", ""}) EXPECT_FALSE(roster.IsKnownTeam(name)) << name;
  EXPECT_EQ(roster.GetPlayerData("Green", "Ann Bee"), nullptr);
  EXPECT_EQ(roster.GetPlayerData("Red", "ann bee"), nullptr);
  EXPECT_TRUE(roster.GetAllPlayersForTeam("Green").empty());
  EXPECT_EQ(roster.GetAllPlayersForTeam("Red"), (std::vector<std::string>{"Ann Bee"}));
  // A kind written in lower case is stored as written, so the Dry lookup misses it.
  EXPECT_TRUE(roster.allPitches.contains("dry"));
  // The kind itself is parsed ignoring case, so the entry has the type Dry although its key is
  // "dry".
  EXPECT_EQ(roster.allPitches.at("dry")->pitchType, PF_Pitch::PitchType::Dry);
  EXPECT_EQ(roster.GetPitchData(PF_Pitch::PitchType::Dry), nullptr);
  ASSERT_TRUE(roster.GetPitchData(PF_Pitch::PitchType::Green));
  // Dusty is a valid kind with no row in this table, so the lookup gives null.
  EXPECT_EQ(roster.GetPitchData(PF_Pitch::PitchType::Dusty), nullptr);
}

TEST(Roster, MissingTablesLoadAsAnEmptyRosterAndTheServiceIsOne) {
  // All three files exist but hold no text, not even a header.
  RosterFixture fixture("", "", "");
  PF_BackendData* first = PF_BackendData::GetSharedInstance();
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->allTeams.empty());
  EXPECT_TRUE(first->gameConfigurations.allConfigurations.empty());
  EXPECT_TRUE(first->allPitches.empty());
  // A second request must return the same object and not load another roster.
  EXPECT_EQ(PF_BackendData::GetSharedInstance(), first);
  EXPECT_TRUE(first->object().keptAcrossLoads());
}

TEST(Roster, TablesSavedWithAByteOrderMarkLoadWhole) {
  const std::string bom = "\xEF\xBB\xBF";
  RosterFixture fixture(bom + TeamsTable({{{"Player Name", "Ann Bee"}, {"Team Name", "Red"}}}),
                        bom + testing_support::kConfigurationTable, bom + testing_support::kPitchTable);
  PF_BackendData& roster = fixture.Roster();
  ASSERT_TRUE(roster.GetPlayerData("Red", "Ann Bee"));
  ASSERT_EQ(roster.gameConfigurations.allConfigurations.size(), 1u);
  // This is the table's first column, and "Pitch Type" is the first of the pitch table. A mark
  // left in place would become part of those header names and their cells would not be found.
  EXPECT_FLOAT_EQ(roster.gameConfigurations.allConfigurations[0].shotPowerPercentageAtAnimationSpeed1X, 95);
  EXPECT_TRUE(roster.GetPitchData(PF_Pitch::PitchType::Dry));
}

TEST(Roster, AConfigurationTableWithoutARowIsAnError) {
  // The two cases are an empty file and a header with no row under it.
  for (const std::string table : {"", "versionNumber,availableTeams\n"}) {
    // A new capture for each table, so the second case cannot pass on the first one's message.
    platform::LogCapture capture;
    RosterFixture fixture(TeamsTable({{{"Player Name", "Ann Bee"}, {"Team Name", "Red"}}}), table);
    EXPECT_EQ(fixture.Roster().gameConfigurations.Current(), nullptr);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "configuration table")) << table;
    // The teams still load, so the error stays confined to the configurations.
    EXPECT_TRUE(fixture.Roster().GetTeamData("Red"));
  }
}

TEST(Roster, TheRosterServiceNeedsItsTemplate) {
  // A bare runtime without the fixture, so no template is registered and the service cannot be
  // created.
  platform::Runtime runtime;
  platform::LogCapture capture;
  EXPECT_EQ(PF_BackendData::GetSharedInstance(), nullptr);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "PF_BackendData"));
}

TEST(Roster, ConfigurationRowsAndTheirOverride) {
  RosterFixture fixture(TeamsTable({}));
  auto& configurations = fixture.Roster().gameConfigurations;
  ASSERT_EQ(configurations.allConfigurations.size(), 1u);
  // Taken by value, so it still holds the loaded row after the override below replaces the stored
  // one.
  const auto row = configurations.allConfigurations[0];
  EXPECT_EQ(row.availableTeams, (std::vector<std::string>{"Red", "Blue"}));
  EXPECT_EQ(row.maxSkillLevel, 3);
  EXPECT_FLOAT_EQ(row.maxShotHeight, 0.7f);
  // The constructor takes no skill level, version or team names, so the skill level starts at 5
  // and the version at 0.
  PF_GameConfigurations::Configurations tuned(90, 20, 15, 9, 9, 35, 0.6f, 0.1f, 0.9f, 24, 11, 2, 6);
  EXPECT_EQ(tuned.maxSkillLevel, 5);
  EXPECT_EQ(tuned.versionNumber, 0);
  EXPECT_FLOAT_EQ(tuned.minBounce, 0.1f);
  configurations.OverrideConf(1, tuned);  // index equal to the row count: nothing
  EXPECT_FLOAT_EQ(configurations.allConfigurations[0].shotPowerPercentageAtAnimationSpeed1X, 95);
  configurations.OverrideConf(0, tuned);
  const auto& now = configurations.allConfigurations[0];
  EXPECT_FLOAT_EQ(now.shotPowerPercentageAtAnimationSpeed1X, 90);
  // The override takes the tuned numbers but keeps the old row's skill level 3, version 7 and
  // available teams. The short team names are not carried over and end up empty.
  EXPECT_EQ(now.maxSkillLevel, 3);
  EXPECT_EQ(now.versionNumber, 7);
  EXPECT_EQ(now.availableTeams, row.availableTeams);
  EXPECT_TRUE(now.shortTeamNames.empty());
}

TEST(Roster, MakeAplayerCopiesAreIndependentOfTheRoster) {
  RosterFixture fixture(
      TeamsTable({{{"Player Name", "Ann Bee"}, {"Player Display Name", "A. Bee"}, {"Team Name", "Red"}}}));
  PlayerMaker& maker = fixture.runtime.CreateObject("maker").AddComponent<PlayerMaker>();
  fixture.runtime.Step();
  ASSERT_EQ(PlayerMaker::GetSharedInstance(), &maker);
  auto original = fixture.Roster().GetPlayerData("Red", "Ann Bee");
  // Marks the roster's player, so a copy that shared his statistics would show 40 instead of 0.
  original->_currentMatchBattingStats->runScored = 40;

  auto copy = maker.MakeAplayer("Ann Bee", 2, 4, "Red", "A. Bee");
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, original);
  EXPECT_EQ(copy->_currentMatchBattingStats->runScored, 0);
  EXPECT_EQ(copy->_playerAttributes.playerLevel, 2);
  EXPECT_EQ(copy->_playerAttributes.slotNumber, 4);
  // The name passed in equals the table's display name, so it does not count as one chosen by the
  // user.
  EXPECT_EQ(copy->playerUserDefinedDisplayName, "");
  EXPECT_EQ(copy->DisplayThisName, "A. Bee");
  copy->_playerAttributes.playerLevel = 3;
  copy->_currentMatchBattingStats->runScored = 7;
  // Level 3 and 7 runs were written to the copy, and the original keeps its level 0 and 40 runs.
  EXPECT_EQ(original->_playerAttributes.playerLevel, 0);
  EXPECT_EQ(original->_currentMatchBattingStats->runScored, 40);

  // This overload takes no slot, which leaves the slot number at -1. "Annie" differs from the
  // table's "A. Bee", so it is stored as the user's own name and displayed.
  auto renamed = maker.MakeAplayer("Ann Bee", 1, "Red", "Annie");
  EXPECT_EQ(renamed->_playerAttributes.slotNumber, -1);
  EXPECT_EQ(renamed->playerUserDefinedDisplayName, "Annie");
  EXPECT_EQ(renamed->DisplayThisName, "Annie");
  EXPECT_EQ(renamed->GetPlayerNameToDisplay(), "Annie");
  // An unknown player or an unknown team gives null, not a blank player.
  EXPECT_EQ(maker.MakeAplayer("Nobody", 1, "Red", "N"), nullptr);
  EXPECT_EQ(maker.MakeAplayer("Ann Bee", 1, "Green", "A. Bee"), nullptr);
}

TEST(Roster, AccountNameAndTokenLiveInTheEncryptedStore) {
  RosterFixture fixture(TeamsTable({}));
  PF_BackendData& roster = fixture.Roster();
  // Without an argument the call reads the store, and with one it writes to it.
  EXPECT_EQ(roster.Token(), "");
  roster.Token("t0k3n");
  EXPECT_EQ(platform::SecurePrefs::GetString("token"), "t0k3n");
  EXPECT_EQ(roster.token, "");  // writing leaves the cached copy alone
  EXPECT_EQ(roster.Token(), "t0k3n");
  roster.UserName("batter");
  // This read matters for the last check: it leaves "batter" in the cached copy, which answers
  // once the key is deleted.
  EXPECT_EQ(roster.UserName(), "batter");
  platform::SecurePrefs::DeleteKey("username");
  EXPECT_EQ(roster.UserName(), "batter");  // the last value read is the default
}

TEST(Roster, EnumerationNamesParseIgnoringCaseOrByNumber) {
  EXPECT_EQ(PF_BackendData::ParseEnum<Bowling::BowlerType>("lals"), Bowling::BowlerType::LALS);
  // A number is matched against the enumerators' values, so -1 finds UNDEFINED and 6 finds
  // medium_1. 42 belongs to no enumerator and gives nothing, as does an unknown name.
  EXPECT_EQ(PF_BackendData::ParseEnum<Bowling::BowlerType>("-1"), Bowling::BowlerType::UNDEFINED);
  EXPECT_EQ(PF_BackendData::ParseEnum<Bowling::BowlerAction>("6"), Bowling::BowlerAction::medium_1);
  EXPECT_EQ(PF_BackendData::ParseEnum<Bowling::BowlerAction>("42"), std::nullopt);
  EXPECT_EQ(PF_BackendData::ParseEnum<PF_Pitch::PitchType>("Wet"), std::nullopt);
}

}  // namespace
