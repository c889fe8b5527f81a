/*
 * Checks how career statistics are kept in the preference store: under which key, as which type,
 * and what a read gives when the record is absent or malformed. A key is the match mode's prefix,
 * then the statistic, then a player or team name if there is one, as in "T20_runsScoredAnn Bee".
 * The mode comes from the static MenuModesController::matchMode, so it must be set before a read
 * or a write. The fixture points the store at a temporary folder for each test and closes it
 * afterwards. The key lists and the accepted types are checked without the store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/BatsmanData.h"
#include "data/BowlerData.h"
#include "data/FeilderData.h"
#include "data/Player_Stats.h"
#include "menus/MenuModesController.h"
#include "platform/DataFolder.h"
#include "platform/PrefsStore.h"
#include "platform/SecurePrefs.h"
#include "platform/TempFolder.h"

namespace {

class CareerStats : public ::testing::Test {
 protected:
  // The folder is set before a test touches the store. The mode is static and outlives a test, so
  // it is put back to ODI, whose prefix is empty; the other tests can then use bare keys.
  void SetUp() override {
    platform::DataFolder::SetPath(temp_.Path());
    MenuModesController::matchMode = MatchMode::ODI;
  }
  // The store is a singleton, so it is closed here, before the fixture's temporary folder is
  // destroyed.
  void TearDown() override { platform::PrefsStore::Instance().Close(); }
  // Saves first and closes second, so that later reads depend on what was saved.
  static void Reopen() {
    platform::SecurePrefs::Save();
    platform::PrefsStore::Instance().Close();
  }
  testing_support::TempFolder temp_;
};

TEST_F(CareerStats, EachModeKeepsItsOwnKeysAcrossAStoreReopen) {
  struct Case {
    MatchMode mode;
    const char* prefix;
    int value;
  };
  // The values differ so that a mix-up between modes shows. For T20, 5 gives 5 matches, 6 wins, 50
  // runs, figures of "5/2" and 7 catches.
  const std::vector<Case> cases = {{MatchMode::ODI, "", 3},
                                   {MatchMode::T20, "T20", 5},
                                   {MatchMode::TestMatch, "TestMatch", 7},
                                   {MatchMode::None, "None", 11}};
  for (const auto& c : cases) {
    MenuModesController::matchMode = c.mode;
    // From the second case on, an earlier mode has already stored its count, so a zero here shows
    // that it did not leak into this one.
    EXPECT_EQ(Player_Stats::MatchesPlayed(), 0) << c.prefix;
    Player_Stats::MatchesPlayed(c.value);
    Player_Stats::SetKeyValue("_matchesWonWRTTeam", "New Zealand", c.value + 1);
    BatsmanData::SetKeyValue(BatsmanData::key_runsScored, "Ann Bee", c.value * 10);
    BowlerData::SetBestBowlingFigures(BowlerData::key_bestFigures, "Ann Bee", std::to_string(c.value) + "/2");
    FeilderData::SetKeyValue(FeilderData::key_catches, "Ann Bee", c.value + 2);
    Player_Stats::SetFastetMileStone(Player_Stats::key_fastest50, "31+Ann Bee+Red");
  }
  Reopen();
  // Reading starts only after all four modes are written, so a write that landed on another mode's
  // key would be noticed.
  for (const auto& c : cases) {
    MenuModesController::matchMode = c.mode;
    const std::string prefix = c.prefix;
    EXPECT_EQ(Player_Stats::GetStatsSaveKey("_matchesPlayed"), prefix + "_matchesPlayed");
    // Reads the literal key past the statistics classes, which pins the stored name itself.
    // Renaming a key would orphan the records already saved under it.
    EXPECT_EQ(platform::SecurePrefs::GetInt(prefix + "_matchesPlayed"), c.value);
    EXPECT_EQ(Player_Stats::GetKeyValue<int>("_matchesPlayed"), c.value);
    EXPECT_EQ(platform::SecurePrefs::GetInt(prefix + "_matchesWonWRTTeamNew Zealand"), c.value + 1);
    EXPECT_EQ(platform::SecurePrefs::GetInt(prefix + "_runsScoredAnn Bee"), c.value * 10);
    // Figures are stored as runs before wickets, so "5/2" reads as 5 runs and 2 wickets.
    EXPECT_EQ(BowlerData::GetBowlerBestFigureRuns("Ann Bee"), c.value);
    EXPECT_EQ(BowlerData::GetBowlerBestFigureWickets("Ann Bee"), 2);
    EXPECT_EQ(FeilderData::GetKeyValue<int>("_catches", "Ann Bee"), c.value + 2);
    EXPECT_EQ(Player_Stats::GetFastetMileStoneBalls(Player_Stats::key_fastest50), 31);
    // The player's runs and the user's runs are separate keys.
    EXPECT_EQ(Player_Stats::RunsScored(), 0);
  }
}

TEST_F(CareerStats, AbsentValuesReadAsTheirDefaults) {
  EXPECT_EQ(Player_Stats::GetKeyValue<int>("_runsScored"), 0);
  EXPECT_EQ(Player_Stats::GetKeyValue<float>("_longestSixHit"), 0.0f);
  // The typed read gives "0" for absent text, while BestBattingFigure gives an empty string for
  // the same record.
  EXPECT_EQ(Player_Stats::GetKeyValue<std::string>("_bestBattingFigures"), "0");
  EXPECT_EQ(Player_Stats::BestBattingFigure(), "");
  EXPECT_EQ(Player_Stats::GetBestBowlingFigures("_bestBowlingFigures"), "0/0");
  EXPECT_EQ(Player_Stats::GetHighestRunsWRTTeam("_highestRunsScoredWRTTeam", "Red"), "0/0");
  EXPECT_EQ(Player_Stats::GetRunsofHighestRunsWRTTeam("_highestRunsScoredWRTTeam", "Red"), 0);
  // The default milestone has -1 in its balls part, so the balls reader needs no case of its own
  // for an absent record.
  EXPECT_EQ(Player_Stats::GetFastetMileStone("_fastestCentury"), "-1+abc+def");
  EXPECT_EQ(Player_Stats::GetFastetMileStoneBalls("_fastestCentury"), -1);
  EXPECT_EQ(Player_Stats::GetBowlerBestFigureRuns(), 0);
  EXPECT_EQ(BowlerData::GetBestBowlingFigures("_bestFigures", "Ann Bee"), "0/0");
}

TEST_F(CareerStats, MalformedCompositeRecordsReadAsTheDefault) {
  struct Case {
    const char* stored;
    int runs, wickets;
  };
  // The two halves are read separately and a bad one counts as 0 alone: "12.5/3" keeps its 3
  // wickets, and 99999999999, too large for an int, still leaves the 1 after the slash.
  const std::vector<Case> cases = {{"145/6", 145, 6},      {"145", 145, 0}, {"/6", 0, 6},
                                   {"abc/def", 0, 0},      {"", 0, 0},      {"12.5/3", 0, 3},
                                   {"99999999999/1", 0, 1}};
  for (const auto& c : cases) {
    Player_Stats::SetHighestRunsWRTTeam("_highestRunsScoredWRTTeam", "Red", c.stored);
    EXPECT_EQ(Player_Stats::GetRunsofHighestRunsWRTTeam("_highestRunsScoredWRTTeam", "Red"), c.runs)
        << c.stored;
    EXPECT_EQ(Player_Stats::GetWicketsofHighestRunsWRTTeam("_highestRunsScoredWRTTeam", "Red"), c.wickets)
        << c.stored;
    Player_Stats::SetBestBowlingFigures("_bestBowlingFigures", c.stored);
    EXPECT_EQ(Player_Stats::GetBowlerBestFigureRuns(), c.runs) << c.stored;
  }
  // Balls are whatever stands before the first plus sign, so a plus inside the name does no harm.
  // An unreadable count gives -1 and not 0.
  for (auto [stored, balls] : std::vector<std::pair<const char*, int>>{
           {"18+Ann+Bee+Red", 18}, {"garbage", -1}, {"+Ann+Red", -1}, {"", -1}}) {
    Player_Stats::SetFastetMileStone("_fastestThirty", stored);
    EXPECT_EQ(Player_Stats::GetFastetMileStoneBalls("_fastestThirty"), balls) << stored;
  }
  // A value of another type than the record reads as absent.
  platform::SecurePrefs::SetInt(Player_Stats::GetStatsSaveKey("_bestBowlingFigures"), 5);
  EXPECT_EQ(Player_Stats::GetBowlerBestFigureRuns(), 0);
}

TEST_F(CareerStats, NamesAreKeyDataWhateverTheyHold) {
  const std::vector<std::string> names = {"A/B", "C+D", "E*F", "_runsScored", "", "Zoë 'Z' Ng"};
  // All the names are written before any is read, so two names sharing a key would show as an
  // overwritten value. Counting from 1 keeps each value apart from the default 0.
  for (std::size_t i = 0; i < names.size(); ++i)
    BatsmanData::SetKeyValue("_runsScored", names[i], static_cast<int>(i) + 1);
  for (std::size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(BatsmanData::GetKeyValue<int>("_runsScored", names[i]), static_cast<int>(i) + 1) << names[i];
  EXPECT_EQ(Player_Stats::GetKeyValue<int>("_runsScored"), 5);  // the empty name gives the user's key
}

TEST_F(CareerStats, BowlerEconomyAndAverageUseWholeNumbers) {
  struct Case {
    int runs, balls, wickets;
    float economy, average;
  };
  // Balls become whole overs first: 11 balls are 1 over, so 23 runs give 23, and 5 balls are 0
  // overs, which gives 0. The division drops its fraction too, so 45 runs in 10 overs give 4. The
  // average here is balls by wickets, 60 / 3 = 20, and is 0 without a wicket.
  const std::vector<Case> cases = {
      {23, 11, 0, 23, 0}, {23, 5, 1, 0, 5}, {100, 60, 3, 10, 20}, {45, 60, 0, 4, 0}};
  for (const auto& c : cases) {
    BowlerData::SetKeyValue(BowlerData::key_runsGiven, "Bo", c.runs);
    BowlerData::SetKeyValue(BowlerData::key_ballsDelivered, "Bo", c.balls);
    BowlerData::SetKeyValue(BowlerData::key_wickets, "Bo", c.wickets);
    EXPECT_EQ(BowlerData::GetBowlerEconomy("Bo"), c.economy) << c.runs << "/" << c.balls;
    EXPECT_EQ(BowlerData::GetBowlerAverage("Bo"), c.average) << c.balls << "/" << c.wickets;
  }
}

TEST_F(CareerStats, TypedValuesKeepTheirTypes) {
  Player_Stats::SetKeyValue("_longestSixHit", 92.5f);
  EXPECT_FLOAT_EQ(Player_Stats::LongestSixHit(), 92.5f);
  Player_Stats::SetKeyValue("_bestBattingFigures", std::string("120"));
  EXPECT_EQ(Player_Stats::BestBattingFigure(), "120");
  EXPECT_EQ(Player_Stats::GetKeyValue<int>("_bestBattingFigures"), 0);  // another type reads as absent
  EXPECT_TRUE(Player_Stats::SetKeyValue("_matchesWon", 4));
  // This read must come before the next check, which looks at the copy it leaves behind.
  EXPECT_EQ(Player_Stats::MatchesWon(), 4);
  EXPECT_EQ(Player_Stats::_matchesWon, 4);  // the last-read copy
}

// Only int, float and text are stored: anything else is refused when it is compiled.
static_assert(CareerInput<int> && CareerInput<float> && CareerInput<std::string> && CareerInput<const char*>);
static_assert(!CareerInput<bool> && !CareerInput<double> && !CareerInput<long> && !CareerInput<char>);
// Text may go in as a literal but is read back only as std::string.
static_assert(CareerValue<int> && CareerValue<std::string> && !CareerValue<double> &&
              !CareerValue<const char*>);

TEST(CareerKeyLists, HoldTheirKeysInOrder) {
  EXPECT_EQ(Player_Stats::allKeys[20], "_highestRunsScored");
  // The first list must be the opening stretch of allKeys, in the same order.
  for (std::size_t i = 0; i < Player_Stats::catogory1.size(); ++i)
    EXPECT_EQ(Player_Stats::catogory1[i], Player_Stats::allKeys[i]);
  // The fourth list sits in allKeys from index 31 and also opens the third. A key inserted earlier
  // in allKeys shifts that stretch and fails here.
  for (std::size_t i = 0; i < Player_Stats::catogory4.size(); ++i) {
    EXPECT_EQ(Player_Stats::catogory3[i], Player_Stats::catogory4[i]);
    EXPECT_EQ(Player_Stats::allKeys[31 + i], Player_Stats::catogory4[i]);
  }
  EXPECT_EQ(Player_Stats::catogory3.back(), "_multiplayerHighestRunsScoredWRTTeam");
}

}  // namespace
