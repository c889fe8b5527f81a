/*
 * Checks the ranking of the best three batsmen and bowlers, the choice of innings to rank in each
 * match mode, and the lookups and saved batting order of a match side. Short tables of figures are
 * turned into player lists named by position, and the filled slots are turned back into names, so
 * an expected ranking reads as a list of positions. The first tests call the ranking directly with
 * slots of their own. The fixture tests go through MatchData, which depends on the shared mode and
 * on the controller's current innings, so both are set before each update.
 */
#include <gtest/gtest.h>
#include <spdlog/fmt/fmt.h>

#include <string>
#include <vector>

#include "data/CurrentMatchTeam.h"
#include "data/MatchData.h"
#include "data/TopPerformers.h"
#include "match/MatchController.h"
#include "menus/MenuModesController.h"
#include "platform/Runtime.h"

namespace {

// One batsman's innings. All zeros and not out is how the tables write a man who has not batted.
struct Bat {
  int runs, balls;
  bool out;
};
// One bowler's innings in the order wickets, runs, balls: {2, 30, 48} is 2 for 30 off 48 balls.
struct Bowl {
  int wickets, runs, balls;
};

// Builds players "b0", "b1" and so on, the number being the position in the list, so a name in a
// result tells where the player stood before ranking. The flag chooses which innings receives the
// figures; the other keeps what a new player starts with.
PlayerList Batsmen(const std::vector<Bat>& figures, bool firstInnings = false) {
  PlayerList players;
  for (std::size_t i = 0; i < figures.size(); ++i) {
    auto p = std::make_shared<PF_Player>();
    p->playerName = fmt::format("b{}", i);
    auto stats = std::make_shared<CM_BattingStats>();
    stats->runScored = figures[i].runs;
    stats->BallsFaced = figures[i].balls;
    stats->hasDismissed = figures[i].out;
    (firstInnings ? p->_currentMatchBattingStats_I1 : p->_currentMatchBattingStats) = stats;
    players.push_back(p);
  }
  return players;
}

// Works like Batsmen, with "w" names, and fills the bowling figures of the chosen innings.
PlayerList Bowlers(const std::vector<Bowl>& figures, bool firstInnings = false) {
  PlayerList players;
  for (std::size_t i = 0; i < figures.size(); ++i) {
    auto p = std::make_shared<PF_Player>();
    p->playerName = fmt::format("w{}", i);
    auto stats = std::make_shared<CM_BowlingStats>();
    stats->wicketsScored = figures[i].wickets;
    stats->runsGiven = figures[i].runs;
    stats->Ballsdelivered = figures[i].balls;
    (firstInnings ? p->_currentMatchBowlingStats_I1 : p->_currentMatchBowlingStats) = stats;
    players.push_back(p);
  }
  return players;
}

// The slots as names; "-" for an empty slot.
std::vector<std::string> Picked(const TopPerformers::Slots& slots) {
  std::vector<std::string> names;
  for (const auto& p : slots) names.push_back(p ? p->playerName : "-");
  return names;
}

TEST(TopPerformers, BatsmenRankByRunsThenNotOutThenBalls) {
  struct Case {
    const char* name;
    std::vector<Bat> order;
    std::vector<std::string> expected;
  };
  // Being not out is compared before balls faced, so 40 not out off 50 balls ranks above 40 out
  // off 30. Players who did not bat still fill the slots left over, in list order: with only the
  // third man scoring, the result is b2, b0, b1.
  const std::vector<Case> cases = {
      {"more runs wins", {{10, 12, true}, {55, 40, true}, {30, 20, false}}, {"b1", "b2", "b0"}},
      {"equal runs: not out beats out", {{40, 30, true}, {40, 50, false}, {5, 3, true}}, {"b1", "b0", "b2"}},
      {"both out: fewer balls wins", {{40, 50, true}, {40, 30, true}, {1, 1, true}}, {"b1", "b0", "b2"}},
      {"both out, equal balls: the earlier stays",
       {{40, 30, true}, {40, 30, true}, {1, 1, true}},
       {"b0", "b1", "b2"}},
      // Not out on 40 at positions 2 and 5: for slot 0 fewer balls wins; for slot 1 the earlier keeps it.
      {"not-out tie in slot 0",
       {{0, 0, false}, {0, 0, false}, {40, 35, false}, {0, 0, false}, {0, 0, false}, {40, 20, false}},
       {"b5", "b2", "b0"}},
      {"not-out tie in slot 1",
       {{90, 60, true}, {0, 0, false}, {40, 35, false}, {0, 0, false}, {0, 0, false}, {40, 20, false}},
       {"b0", "b2", "b5"}},
      {"only the opener batted",
       {{25, 30, false}, {0, 0, false}, {0, 0, false}, {0, 0, false}},
       {"b0", "b1", "b2"}},
      {"the opener did not bat but the third did",
       {{0, 0, false}, {0, 0, false}, {12, 9, false}},
       {"b2", "b0", "b1"}},
  };
  for (const auto& c : cases) {
    // Each case starts with empty slots, because the ranking leaves a slot it has no player for as
    // it was.
    TopPerformers::Slots slots;
    TopPerformers::RankBatsmen(Batsmen(c.order), slots, false);
    EXPECT_EQ(Picked(slots), c.expected) << c.name;
  }
}

TEST(TopPerformers, BowlersRankByWicketsThenRunsThenBalls) {
  struct Case {
    const char* name;
    std::vector<Bowl> order;
    std::vector<std::string> expected;
  };
  // Runs are compared before balls, and balls matter only when wickets and runs are both equal: 2
  // for 30 off 36 goes above 2 for 30 off 48. The wicketless bowler stays last although he gave
  // the fewest runs.
  const std::vector<Case> cases = {
      {"more wickets wins", {{1, 20, 36}, {3, 50, 60}, {2, 10, 24}}, {"w1", "w2", "w0"}},
      {"equal wickets: fewer runs", {{2, 40, 36}, {2, 30, 36}, {0, 5, 6}}, {"w1", "w0", "w2"}},
      {"2 for 30: fewer balls ranks higher", {{2, 30, 48}, {2, 30, 36}, {0, 5, 6}}, {"w1", "w0", "w2"}},
      {"2 for 30 off equal balls: the earlier", {{2, 30, 36}, {2, 30, 36}, {0, 5, 6}}, {"w0", "w1", "w2"}},
  };
  for (const auto& c : cases) {
    TopPerformers::Slots slots;
    TopPerformers::RankBowlers(Bowlers(c.order), slots, false);
    EXPECT_EQ(Picked(slots), c.expected) << c.name;
  }
}

TEST(TopPerformers, ShortListsLeaveTheMissingSlotsAsTheyWere) {
  auto previous = std::make_shared<PF_Player>();
  previous->playerName = "old";
  for (std::size_t size : {0u, 1u, 2u}) {
    TopPerformers::Slots slots = {previous, previous, previous};
    std::vector<Bowl> figures = {{1, 10, 12}, {2, 20, 18}};
    // Cuts the two bowlers down to the size under test, so size 0 ranks an empty list.
    figures.resize(size);
    TopPerformers::RankBowlers(Bowlers(figures), slots, false);
    // Indexed by the list size. With two bowlers, w1 leads with 2 wickets, w0 follows with 1, and
    // the third slot still holds the old player.
    const std::vector<std::vector<std::string>> expected = {
        {"old", "old", "old"}, {"w0", "old", "old"}, {"w1", "w0", "old"}};
    EXPECT_EQ(Picked(slots), expected[size]) << size;
  }
}

TEST(TopPerformers, FirstInningsRankingReadsTheFirstInningsFigures) {
  PlayerList order = Batsmen({{5, 5, true}, {60, 70, true}}, true);
  order[0]->_currentMatchBattingStats->runScored = 100;  // the current innings does not count here
  order[0]->_currentMatchBattingStats->BallsFaced = 80;
  TopPerformers::Slots slots;
  TopPerformers::RankBatsmen(order, slots, true);
  // Had the current innings been read, the 100 runs would have put b0 first. With two players the
  // third slot stays empty.
  EXPECT_EQ(Picked(slots), (std::vector<std::string>{"b1", "b0", "-"}));
}

// Puts a controller and a MatchData on one object and gives a team two batsmen for each innings,
// so a test can tell from the filled slots which innings was ranked.
class MatchDataModes : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SceneObject& object = runtime_.CreateObject("match");
    controller_ = &object.AddComponent<MatchController>();
    data_ = &object.AddComponent<MatchData>();
    // Lets one frame pass so that both components have started before a test uses them.
    runtime_.Step();
    team_.PlayersBattingOrder = Batsmen({{10, 10, true}, {20, 20, true}});
    team_.PlayersBattingOrder_I1 = Batsmen({{30, 30, true}, {40, 40, true}}, true);
  }
  // The mode is static and would otherwise carry over into tests that run later in the same
  // process.
  void TearDown() override { MenuModesController::matchMode = MatchMode::None; }
  platform::Runtime runtime_;
  MatchController* controller_ = nullptr;
  MatchData* data_ = nullptr;
  CurrentMatchTeam team_;
};

TEST_F(MatchDataModes, EachModeRanksItsInnings) {
  using N = MatchController::InningNumber;
  struct Case {
    MatchMode mode;
    N inning;
    bool current, first;
  };
  // The limited-overs modes rank the current innings alone. A five-day match does so in its second
  // innings, and in the third and fourth ranks the first-innings figures as well. With no mode
  // set, only the first-innings slots are filled.
  const std::vector<Case> cases = {{MatchMode::ODI, N::ThirdInning, true, false},
                                   {MatchMode::T20, N::FirstInning, true, false},
                                   {MatchMode::TestMatch, N::SecondInning, true, false},
                                   {MatchMode::TestMatch, N::ThirdInning, true, true},
                                   {MatchMode::TestMatch, N::FourthInning, true, true},
                                   {MatchMode::None, N::FirstInning, false, true}};
  ASSERT_EQ(MatchData::Instance(), data_);
  for (const auto& c : cases) {
    MenuModesController::matchMode = c.mode;
    controller_->CurrentInning = c.inning;
    // Both sets of slots are emptied for each case, so a slot that is not null afterwards was
    // written by this very update.
    team_._TopThreeBatsmen = {};
    team_._TopThreeBatsmen_I1 = {};
    data_->UpdateTopThreeBatsmen(team_);
    EXPECT_EQ(team_._TopThreeBatsmen[0] != nullptr, c.current)
        << static_cast<int>(c.mode) << "/" << static_cast<int>(c.inning);
    EXPECT_EQ(team_._TopThreeBatsmen_I1[0] != nullptr, c.first)
        << static_cast<int>(c.mode) << "/" << static_cast<int>(c.inning);
  }
}

TEST_F(MatchDataModes, AnEmptyCurrentListInAFiveDayMatchKeepsThePreviousSlots) {
  MenuModesController::matchMode = MatchMode::TestMatch;
  auto kept = std::make_shared<PF_Player>();
  team_._TopThreeBatsmen = {kept, kept, kept};
  team_.PlayersBattingOrder.clear();
  data_->UpdateTopThreeBatsmen(team_);
  EXPECT_EQ(team_._TopThreeBatsmen[0], kept);
  // A list with one bowler does fill its slot in the same mode, so the batting slots above were
  // kept because their list was empty and not because updates are skipped.
  team_.PlayerBowlingOrder = Bowlers({{1, 10, 6}});
  data_->UpdateTopThreeBowlers(team_);
  EXPECT_EQ(team_._TopThreeBowlers[0]->playerName, "w0");
}

TEST(CurrentMatchTeam, ANewSideAndItsLookups) {
  CurrentMatchTeam side;
  EXPECT_EQ(side.InningNum, 1);
  EXPECT_EQ(side.Result, MatchController::MatchResultType::None);
  EXPECT_TRUE(side.Playing11.empty());
  for (const auto& slot : side._TopThreeBowlers_I1) EXPECT_EQ(slot, nullptr);
  // With nobody in the eleven there is no first player to fall back on, so the captain is null.
  EXPECT_EQ(side.GetCaptain(), nullptr);
  side.Playing11 = Batsmen({{0, 0, false}, {0, 0, false}, {0, 0, false}});
  EXPECT_EQ(side.GetCaptain(), side.Playing11[0]);  // no captain: the first player
  side.Playing11[2]->isCaptain = true;
  EXPECT_EQ(side.GetCaptain(), side.Playing11[2]);
  EXPECT_EQ(side.GetPlayerFromName("b1"), side.Playing11[1]);
  // The lookup compares names with regard to case, and an unknown name gives null.
  EXPECT_EQ(side.GetPlayerFromName("B1"), nullptr);
}

TEST(CurrentMatchTeam, TheSavedBattingOrderIsTheBatsmenInThenTheRestOfTheEleven) {
  CurrentMatchTeam side;
  side.Playing11 = Batsmen(std::vector<Bat>(11, Bat{}));
  side.PlayersBattingOrder = {side.Playing11[3], side.Playing11[7]};
  // The order saved earlier is replaced and not added to: b0 stands in it beforehand, yet appears
  // once in the result, in his place among the rest. Two batsmen in and nine others make the
  // eleven names.
  side.SaveBattingOrderofBattingTeam = {side.Playing11[0]};
  side.WriteSaveBattingOrder();
  std::vector<std::string> names;
  for (const auto& player : side.SaveBattingOrderofBattingTeam) names.push_back(player->playerName);
  EXPECT_EQ(names, (std::vector<std::string>{"b3", "b7", "b0", "b1", "b2", "b4", "b5", "b6", "b8", "b9", "b10"}));
}

}  // namespace
