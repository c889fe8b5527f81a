// A bowler model's skill values: the player's range placed by the card level out of the
// configuration's highest level, spread by half a level step and kept inside the range.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "data/PlayerCharacteristics.h"
#include "data/RosterFixture.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "play/BowlerCharacterstics.h"

namespace {

using testing_support::RosterFixture;

const std::string kTeams = testing_support::TeamsTable({{{"Player Name", "Bo Swing"},
                                                         {"Team Name", "Red"},
                                                         {"Short TName", "RED"},
                                                         {"Min Speed", "0.2"},
                                                         {"Max Speed", "0.7"},
                                                         {"Min Swing", "0.1"},
                                                         {"Max Swing", "0.6"},
                                                         {"Min Bounce Factor", "0.2"},
                                                         {"Max Bounce Factor", "0.8"}}});

std::string Configuration(int maxSkillLevel) {
  return "shotPowerPercentageAtAnimationSpeed1X,shotMaxPowerAtFastFramePercentage,maxAnimSpeed,"
         "earlyTimingPercentage,lateTimingPercentage,powerMultiplier,versionNumber,maxSkillLevel,minBounce,"
         "maxBounce,minSpeed,maxSpeed,minSwing,maxSwing,maxShotHeight,availableTeams,shortTeamNames\n"
         "95,25,16,10,10,40,1," +
         std::to_string(maxSkillLevel) + ",0,1,24,72,1,5,0.7,Red,RED\n";
}

struct Interval {
  float lo, hi;
};

// The smallest and largest of many draws.
Interval Draws(const std::function<float()>& draw) {
  Interval seen{1e9f, -1e9f};
  for (int i = 0; i < 2000; ++i) {
    const float v = draw();
    seen.lo = std::min(seen.lo, v);
    seen.hi = std::max(seen.hi, v);
  }
  return seen;
}

class BowlerSkills : public testing::Test {
 protected:
  void Load(int maxSkillLevel) {
    fixture_ = std::make_unique<RosterFixture>(kTeams, Configuration(maxSkillLevel));
    platform::Random::Seed(7);
    platform::SceneObject& model = fixture_->runtime.CreateObject("Bowler");
    looks_ = &fixture_->runtime.CreateObject("Looks", &model).AddComponent<PlayerCharacteristics>();
    skills_ = &model.AddComponent<BowlerCharacterstics>();
    skills_->AssignBowlerData(fixture_->Roster().GetPlayerData("Red", "Bo Swing"));
    ASSERT_TRUE(skills_->bowlerPlayerData);
  }
  std::unique_ptr<RosterFixture> fixture_;
  PlayerCharacteristics* looks_ = nullptr;
  BowlerCharacterstics* skills_ = nullptr;
};

void ExpectWithin(const Interval& seen, Interval expected) {
  EXPECT_GE(seen.lo, expected.lo - 1e-6f);
  EXPECT_LE(seen.hi, expected.hi + 1e-6f);
  EXPECT_LT(seen.lo, expected.lo + 0.01f) << "the draws reach the low end";
  EXPECT_GT(seen.hi, expected.hi - 0.01f) << "the draws reach the high end";
}

TEST_F(BowlerSkills, EachLevelDrawsWithinHalfAStepOfItsBase) {
  Load(5);
  EXPECT_EQ(looks_->player, skills_->bowlerPlayerData) << "the model is dressed as the bowler";
  // Speed 0.2..0.7 and swing 0.1..0.6: step 0.1, half 0.05. Bounce 0.2..0.8: step 0.12, half 0.06,
  // its base not divided by the level count.
  struct Case {
    int level;
    Interval speed, swing, bounce;
  };
  const Case cases[] = {
      {0, {0.2f, 0.25f}, {0.1f, 0.15f}, {0.2f, 0.26f}},
      {1, {0.25f, 0.35f}, {0.15f, 0.25f}, {0.74f, 0.8f}},
      {2, {0.35f, 0.45f}, {0.25f, 0.35f}, {0.8f, 0.8f}},
      {5, {0.65f, 0.7f}, {0.55f, 0.6f}, {0.8f, 0.8f}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.level);
    skills_->bowlerCardLevel = k.level;
    ExpectWithin(Draws([this] { return skills_->GetRandomSpeedForLevelInterval(); }), k.speed);
    ExpectWithin(Draws([this] { return skills_->GetRandomSwingForLevelInterval(); }), k.swing);
    ExpectWithin(Draws([this] { return skills_->GetRandomBounceFactorForLevelInterval(); }), k.bounce);
  }
  ExpectWithin(Draws([this] { return skills_->GetFastestRandomSpeedForBowler(); }), {0.65f, 0.7f});
  ExpectWithin(Draws([this] { return skills_->GetLowestRandomSpeedForBowler(); }), {0.2f, 0.25f});
}

TEST_F(BowlerSkills, TheMeterSpeedAndTheNominalSpeedFollowTheFill) {
  Load(5);
  skills_->bowlerCardLevel = 1;
  // Base 0.3, step 0.1: an empty meter half a step above the base, a full one one and a half.
  EXPECT_NEAR(skills_->GetBowlerSpeedForLevelInterval(0), 0.35f, 1e-6f);
  EXPECT_NEAR(skills_->GetBowlerSpeedForLevelInterval(1), 0.45f, 1e-6f);
  skills_->bowlerCardLevel = 5;
  EXPECT_FLOAT_EQ(skills_->GetBowlerSpeedForLevelInterval(0.3f), 0.7f) << "clamped to the fastest";
  // The nominal speed's base is min + range x L, not divided, and is never clamped.
  skills_->bowlerCardLevel = 1;
  EXPECT_NEAR(skills_->GetCurrentBowlSpeed(0), 0.5f * 0.7f, 1e-6f);
  EXPECT_NEAR(skills_->GetCurrentBowlSpeed(0.7f), 0.9999995f * 0.7f, 1e-6f);
  EXPECT_NEAR(skills_->GetCurrentBowlSpeed(1), 1.214285f * 0.7f, 1e-6f);
  skills_->bowlerCardLevel = 3;
  EXPECT_GT(skills_->GetCurrentBowlSpeed(1), 0.7f) << "above the bowler's fastest";
}

TEST_F(BowlerSkills, AHighestLevelOfZeroIsReadAsOneWithAWarning) {
  platform::LogCapture log;
  Load(0);
  skills_->bowlerCardLevel = 0;
  // One level spans the whole range: level 0 draws within half the range above the minimum.
  ExpectWithin(Draws([this] { return skills_->GetRandomSpeedForLevelInterval(); }), {0.2f, 0.45f});
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "maxSkillLevel"));
}

}  // namespace
