/*
 * Checks how a player's card values and level become ratings, and how those ratings are averaged
 * over a team. The helper builds players that share one set of ranges and differ in their role
 * flags, so a difference between two of them at the same level comes from the role. The first test
 * works the ratings out from plain numbers; the later ones take their expected values from the
 * same rating functions and so rest on it. The last test goes through a roster fixture to look a
 * team up by name.
 */
#include <gtest/gtest.h>

#include "RosterFixture.h"
#include "data/TeamStrength.h"

namespace {

// Both the batting and the bowling ranges are filled whatever the role, so a player who rates 0
// does so because of his flags and not for lack of data.
std::shared_ptr<PF_Player> Player(bool batsman, bool bowler, bool keeper) {
  auto p = std::make_shared<PF_Player>();
  p->isBatsman = batsman;
  p->isBowler = bowler;
  p->isWicketKeeper = keeper;
  auto& bat = p->playerBattingData;
  bat.minEarlyTiming = 0.3f, bat.maxEarlyTiming = 0.6f;
  bat.minLateTiming = 0.2f, bat.maxLateTiming = 0.8f;
  bat.minShotPower = 0.4f, bat.maxShotPower = 0.7f;
  auto& bowl = p->playerBowlingData;
  bowl.minBounceFactor = 0.1f, bowl.maxBounceFactor = 0.4f;
  bowl.minSpeed = 0.5f, bowl.maxSpeed = 0.8f;
  bowl.minSwing = 0.3f, bowl.maxSwing = 0.9f;
  return p;
}

TEST(TeamStrength, PlayerRatingsInterpolateByCardLevel) {
  auto batsman = Player(true, false, false);
  // Level 3 takes the top of each range and level 0 the bottom. Level 1 lies a third of the way
  // up: bounce 0.1 + 0.3 / 3 = 0.2, speed 0.6, swing 0.5. The weights 33, 33 and 34 add up to 100.
  EXPECT_FLOAT_EQ(TeamStrength::PlayerBattingStrength(*batsman, 3), 33 * 0.6f + 33 * 0.8f + 34 * 0.7f);
  EXPECT_FLOAT_EQ(TeamStrength::PlayerBattingStrength(*batsman, 0), 33 * 0.3f + 33 * 0.2f + 34 * 0.4f);
  EXPECT_FLOAT_EQ(TeamStrength::PlayerBowlingStrength(*batsman, 1), 33 * 0.2f + 33 * 0.6f + 34 * 0.5f);
  for (auto [level, fielding] : std::vector<std::pair<int, float>>{{0, 60}, {1, 70}, {2, 80}, {3, 90}})
    EXPECT_FLOAT_EQ(TeamStrength::PlayerFieldingStrength(*batsman, level), fielding) << level;
}

TEST(TeamStrength, CombinedStrengthFollowsTheRole) {
  struct Case {
    const char* role;
    bool bat, bowl, keep;
    float expected;
  };
  auto sample = Player(false, false, false);
  const float batting = TeamStrength::PlayerBattingStrength(*sample, 2);
  const float bowling = TeamStrength::PlayerBowlingStrength(*sample, 2);
  // Keeping decides first: a keeper is rated by his batting even when he also bowls. Only the
  // all-rounder who does not keep gets the mean, here (56.7 + 56.8) / 2 = 56.75 at level 2.
  const std::vector<Case> cases = {{"batsman", true, false, false, batting},
                                   {"bowler", false, true, false, bowling},
                                   {"keeper who bowls", false, true, true, batting},
                                   {"all-rounder who keeps", true, true, true, batting},
                                   {"pure keeper", false, false, true, batting},
                                   {"all-rounder", true, true, false, (batting + bowling) / 2},
                                   {"no role", false, false, false, 0}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(TeamStrength::PlayerCombineStrength(*Player(c.bat, c.bowl, c.keep), 2), c.expected)
        << c.role;
}

TEST(TeamStrength, TeamMeansCountEveryPlayerAndAnEmptyListIsZero) {
  PlayerList team = {Player(true, false, false), Player(false, false, false)};
  team[0]->_playerAttributes.playerLevel = 3;
  const float batting = TeamStrength::PlayerBattingStrength(*team[0], 3);
  EXPECT_FLOAT_EQ(TeamStrength::teamCombinedStrength(team), batting / 2);  // the role-less player counts as 0
  // The first player fields at level 3 for 90 and the second at level 0 for 60, which makes 75; at
  // full strength both count 90.
  EXPECT_FLOAT_EQ(TeamStrength::teamFieldingStrength(team), 75.0f);
  EXPECT_FLOAT_EQ(TeamStrength::teamFieldingWithFullStrength(team), 90.0f);
  EXPECT_FLOAT_EQ(TeamStrength::teamCombinedStrength(team, 0),
                  TeamStrength::PlayerBattingStrength(*team[0], 0) / 2);
  EXPECT_EQ(team[0]->_playerAttributes.playerLevel, 0);  // that form sets the levels
  for (float empty : {TeamStrength::teamCombinedStrength({}), TeamStrength::teamBattingStrength({}),
                      TeamStrength::teamBowlingWithFullStrength({}), TeamStrength::teamFieldingStrength({})})
    EXPECT_EQ(empty, 0.0f);
}

TEST(TeamStrength, AnUnknownTeamRatesZero) {
  testing_support::RosterFixture fixture(
      testing_support::TeamsTable({{{"Player Name", "Ann Bee"}, {"Team Name", "Red"}}}));
  // A rating above zero for "Red" shows that the roster was loaded, so the zeros below come from
  // the missing name.
  EXPECT_GT(TeamStrength::GetTeamCombinedStrength("Red"), 0.0f);
  for (float strength :
       {TeamStrength::GetTeamCombinedStrength("Green"), TeamStrength::GetTeamBattingFullStrength("Green"),
        TeamStrength::GetTeamBowlingStrength("Green"), TeamStrength::GetTeamFielingWithFullStrength("Green")})
    EXPECT_EQ(strength, 0.0f);
}

}  // namespace
