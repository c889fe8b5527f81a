// A batsman model's skill values: the player's ranges at the card level times the first
// configuration row, and the model dressed as the player.
#include <gtest/gtest.h>

#include "data/PlayerCharacteristics.h"
#include "data/RosterFixture.h"
#include "platform/SceneObject.h"
#include "play/BatsmanCharacteristics.h"

namespace {

using testing_support::RosterFixture;

// The maximum early timing is twice the minimum, so a level step is as large as the minimum itself
// and level n gives n + 1 times it. The late range of 0.4 to 0.8 has the same shape, while power
// climbs by 0.2 a level from 0.7.
const std::string kTeams = testing_support::TeamsTable({{{"Player Name", "Ann Early"},
                                                         {"Team Name", "Red"},
                                                         {"Short TName", "RED"},
                                                         {"Min Early Timing", "1"},
                                                         {"Max Early Timing", "2"},
                                                         {"Min Late Timing", "0.4"},
                                                         {"Max Late Timing", "0.8"},
                                                         {"Min Shot Power", "0.7"},
                                                         {"Max Shot Power", "0.9"}}});

TEST(BatsmanSkills, TheLevelScalesTheWholeRangeAndTheConfigurationMultiplies) {
  RosterFixture fixture(kTeams);
  platform::SceneObject& parent = fixture.runtime.CreateObject("BatsmanParent");
  platform::SceneObject& model = fixture.runtime.CreateObject("Model", &parent);
  // The looks component sits beside the model under their shared parent, not below the model, and
  // a load on the model is expected to reach it there.
  auto& looks = fixture.runtime.CreateObject("Looks", &parent).AddComponent<PlayerCharacteristics>();
  auto& skills = model.AddComponent<BatsmanCharacteristics>();
  EXPECT_FLOAT_EQ(skills.earlyTimingPercentage, 50) << "construction values until a player is loaded";
  const auto player = fixture.Roster().GetPlayerData("Red", "Ann Early");
  ASSERT_TRUE(player);
  const PF_PlayerBattingData& bd = player->playerBattingData;
  struct Case {
    int level;
    float early, late, power;
  };
  // The table's timing values come scaled by the player's timing multiplier; configuration row:
  // early 10, late 10, speed-1 power 95, fast-frame power 25, animation speed 16.
  const Case cases[] = {
      {0, bd.minEarlyTiming * 10, bd.minLateTiming * 10, 0.7f},
      {1, bd.maxEarlyTiming * 10, bd.maxLateTiming * 10, 0.9f},
      {3, (bd.minEarlyTiming + 3 * (bd.maxEarlyTiming - bd.minEarlyTiming)) * 10,
       (bd.minLateTiming + 3 * (bd.maxLateTiming - bd.minLateTiming)) * 10, 0.7f + 3 * 0.2f},
  };
  // Level 3 lies past the top of the range and must not be clamped: power becomes 0.7 + 3 * 0.2 =
  // 1.3, although the player's maximum is 0.9.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.level);
    // He bats at the level of the card he holds.
    player->_playerAttributes.playerLevel = k.level;
    // The load finds the player again by name, so the level written through `player` counts only
    // because the roster returns the same record, not a copy.
    skills.OverLoadBatsmanData("Red", "Ann Early");
    EXPECT_EQ(skills.batsmanCardLevel, k.level);
    EXPECT_FLOAT_EQ(skills.earlyTimingPercentage, k.early);
    EXPECT_FLOAT_EQ(skills.lateTimingPercentage, k.late);
    EXPECT_NEAR(skills.powerMultiplier, k.power, 1e-5f);
    EXPECT_FLOAT_EQ(skills.shotPowerPercentageAtAnimationSpeed1X, 95);
    EXPECT_FLOAT_EQ(skills.shotMaxPowerAtFastFramePercentage, 25);
    EXPECT_FLOAT_EQ(skills.maxAnimSpeed, 16);
    EXPECT_EQ(looks.player, skills.batsmanPlayerData) << "the model is dressed as the player";
  }
  EXPECT_FLOAT_EQ(bd.maxEarlyTiming / bd.minEarlyTiming, 2.0f);
  skills.batsmanCardLevel = 2;
  // The player's own card still says 3, which would give four times the minimum. Getting three
  // times shows that the recalculation reads the model's batsmanCardLevel.
  skills.SetDataForLevel();
  EXPECT_FLOAT_EQ(skills.earlyTimingPercentage, 3 * bd.minEarlyTiming * 10) << "min 1, max 2, level 2: 3 x config";
}

}  // namespace
