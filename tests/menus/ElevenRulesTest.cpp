// The editor's pure steps: the rules of a finished eleven, the default eleven, the line-up order,
// renaming, the star bars and the flag strip's centre.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "menus/FlagStrip.h"
#include "menus/GameMenuManager.h"
#include "menus/TeamStrengthIndicator.h"

namespace {

using Counts = GameMenuManager::ElevenCounts;

// The assignment runs from right to left: the name is moved into DisplayThisName and copied from
// there into playerName. The default order 12 lies past the orders the best eleven takes, so a
// player must be given one to enter it.
std::shared_ptr<PF_Player> Player(std::string name, bool bat, bool bowl, bool keep, int order = 12) {
  auto p = std::make_shared<PF_Player>();
  p->playerName = p->DisplayThisName = std::move(name);
  p->isBatsman = bat;
  p->isBowler = bowl;
  p->isWicketKeeper = keep;
  p->battingOrder = order;
  return p;
}

// A refusal (or a rule's message) as expected: none, or that text.
void ExpectText(const char* got, const char* expected) {
  if (!expected) {
    EXPECT_EQ(got, nullptr);
    return;
  }
  // A null ends only this helper, so the caller's loop still goes on to its remaining cases.
  ASSERT_NE(got, nullptr);
  EXPECT_STREQ(got, expected);
}

std::vector<std::string> Names(const PlayerList& players) {
  std::vector<std::string> names;
  for (const auto& p : players) names.push_back(p->playerName);
  return names;
}

// The counts stand for bowlers, batsmen, keepers and captain, in that order. The first two rows
// lack a keeper and a captain as well, yet give the bowler or batsman message, so those two rules
// come before the others.
TEST(ElevenRules, TheFirstBrokenRuleGivesItsMessage) {
  struct Case {
    Counts counts;
    const char* message;
  };
  const std::vector<Case> cases = {
      {{4, 5, 0, 0}, "You need atleast 5 bowlers to complete the team."},
      {{5, 4, 0, 0}, "You need atleast 5 batsmen to complete the team."},
      {{5, 5, 0, 1}, "You need atleast 1 wicket keeper to complete the team."},
      {{5, 5, 1, 0}, "You must have a captain to complete the team."},
      // Five all-rounders count as five bowlers and five batsmen.
      {{5, 5, 1, 1}, nullptr},
      {{9, 9, 2, 1}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message ? c.message : "passes");
    ExpectText(GameMenuManager::BrokenTeamRule(c.counts), c.message);
  }
}

// Orders -1 and 11 fall outside the eleven and drop out. Orders nobody holds leave no gap, so 0, 1
// and 3 give just three names.
TEST(ElevenRules, TheBestElevenFollowsTheBattingOrderTheLaterOfTwoWinning) {
  PlayerList squad = {Player("late3", true, false, false, 3), Player("out", true, false, false, 11),
                      Player("zero", true, false, false, 0), Player("early3", true, false, false, 3),
                      Player("negative", true, false, false, -1), Player("one", false, true, false, 1)};
  // With first3 in front, three players share order 3. The last of them in the squad's own
  // sequence wins, which is early3.
  squad.insert(squad.begin(), Player("first3", true, false, false, 3));
  EXPECT_EQ(Names(GameMenuManager::BestElevenByBattingOrder(squad)),
            (std::vector<std::string>{"zero", "one", "early3"}));
}

// keeperAllround fits three roles but is listed with the keepers alone. Slot order holds within a
// group, and a player of no role is kept at the end, not dropped.
TEST(ElevenRules, TheLineUpPutsBatsmenKeepersAllRoundersThenBowlersEachOnce) {
  const PlayerList eleven = {Player("bowler1", false, true, false), Player("allround1", true, true, false),
                             Player("bat1", true, false, false),    Player("keeperAllround", true, true, true),
                             Player("none", false, false, false),   Player("bat2", true, false, false),
                             Player("bowler2", false, true, false), Player("keeper", true, false, true)};
  EXPECT_EQ(Names(GameMenuManager::LineUpOrder(eleven)),
            (std::vector<std::string>{"bat1", "bat2", "keeperAllround", "keeper", "allround1", "bowler1", "bowler2", "none"}));
}

// ANN BEE passes because the renamed player's own name does not count against him. Blanks alone
// count as empty.
TEST(ElevenRules, ANewNameIsRefusedWhenEmptyOrAnotherPlayersInAnyCase) {
  const PlayerList eleven = {Player("Ann Bee", true, false, false), Player("Cal Dee", false, true, false)};
  const PF_Player& renamed = *eleven[0];
  struct Case {
    const char* name;
    const char* refusal;
  };
  for (const Case& c : {Case{"", "empty"}, Case{"   ", "empty"}, Case{"cal dee", "taken"}, Case{"CAL DEE", "taken"},
                        Case{"ANN BEE", nullptr}, Case{"Eve Fay", nullptr}}) {
    SCOPED_TRACE(c.name);
    ExpectText(GameMenuManager::RenameRefusal(eleven, renamed, c.name), c.refusal);
  }
}

// A level of 50 gives two whole stars and 10/20 of the third. An exact multiple of twenty lights
// the next star whole, so 0 shows one star and 40 shows three; above 100 the bar stays at five.
TEST(StarBars, TwentiesFillStarsAndTheRemainderTheNext) {
  struct Case {
    float level;
    std::vector<float> fills;
  };
  for (const Case& c : {Case{0, {1, 0, 0, 0, 0}}, Case{10, {0.5f, 0, 0, 0, 0}}, Case{50, {1, 1, 0.5f, 0, 0}},
                        Case{40, {1, 1, 1, 0, 0}}, Case{59.999f, {1, 1, 1, 0, 0}}, Case{100, {1, 1, 1, 1, 1}},
                        Case{130, {1, 1, 1, 1, 1}}}) {
    SCOPED_TRACE(c.level);
    const std::vector<float> got = TeamStrengthIndicator::StarFills(c.level, 5);
    ASSERT_EQ(got.size(), c.fills.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.fills[i], 0.01f) << i;
  }
}

// An offset is rounded to the nearest entry and held within 0 to 14, so -3 gives the first of the
// fifteen and 40 the last.
TEST(FlagStripSteps, TheNearestEntryIsAtTheCentreAndEasingArrives) {
  EXPECT_EQ(FlagStrip::CentreIndex(15, 0.0f), 0u);
  EXPECT_EQ(FlagStrip::CentreIndex(15, 4.49f), 4u);
  EXPECT_EQ(FlagStrip::CentreIndex(15, 4.51f), 5u);
  EXPECT_EQ(FlagStrip::CentreIndex(15, -3.0f), 0u);
  EXPECT_EQ(FlagStrip::CentreIndex(15, 40.0f), 14u);
  float offset = 0;
  // At most 120 frames of 1/60 second give the easing two seconds. The exact comparison demands
  // that it lands on 5 itself, not merely close to it.
  for (int frame = 0; frame < 120 && offset != 5.0f; ++frame) offset = FlagStrip::EaseToward(offset, 5.0f, 1.0f / 60);
  EXPECT_EQ(offset, 5.0f);
}

}  // namespace
