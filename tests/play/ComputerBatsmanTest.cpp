// The computer batsman's inputs for a ball: his base power by his power multiplier, and the loft,
// defence, step-out and power each predicted outcome asks of him, drawn many times.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "match/MatchController.h"
#include "match/PerBallData.h"
#include "platform/Random.h"
#include "play/BatsmanCharacteristics.h"
#include "play/BattingInputManager.h"

namespace {
// Draws the computer batsman's inputs from a seeded generator and compares their bounds and
// frequencies with tables of expected values. One test feeds a batsman's skills to AiBasePower,
// the other hands a predicted outcome and a base power of 100 to AiInputsFor. Both divide a count
// by the same number of draws, which decides how tight the tolerances can be: over 4000 draws a
// true share of 0.25 typically strays by about 0.007, well inside 0.03.
constexpr int kDraws = 4000;

TEST(ComputerBatsman, BasePowerFollowsThePowerMultiplier) {
  platform::Random::Seed(7);
  struct Case {
    float multiplier;
    float lo, hi;
    float shareBelowMultiplier;  // of the draws under p x m
  };
  // At 0.8 the power spans 60 to 100 and a fifth of the draws fall under 80; at 0.79 it starts at
  // 79 and ends near 84.2, so none fall under the product.
  for (const Case& c : std::vector<Case>{{0.8f, 60, 100, 0.2f}, {0.79f, 79, 100 * 16.0f / 19.0f, 0}}) {
    SCOPED_TRACE(c.multiplier);
    BatsmanCharacteristics skills;
    skills.shotPowerPercentageAtAnimationSpeed1X = 100;
    skills.powerMultiplier = c.multiplier;
    int below = 0;
    for (int i = 0; i < kDraws; ++i) {
      const float p = BattingInputManager::AiBasePower(skills);
      ASSERT_GE(p, c.lo - 1e-3f);
      ASSERT_LE(p, c.hi + 1e-3f);
      if (p < 100 * c.multiplier) ++below;
    }
    EXPECT_NEAR(static_cast<float>(below) / kDraws, c.shareBelowMultiplier, 0.03f);
  }
}

TEST(ComputerBatsman, EachPredictedOutcomeAsksForItsShot) {
  platform::Random::Seed(11);
  using Wicket = MatchController::WicketType;
  struct Case {
    const char* name;
    std::function<void(PerBallData&)> outcome;
    float loftShare, defenceShare, advanceShare;
    float lo, hi;  // power over the base power
  };
  const std::vector<Case> cases{
      {"wicket", [](PerBallData& b) { b.wicket = Wicket::Bowled; }, 1, 0, 0, 0.5f, 0.85f},
      {"four", [](PerBallData& b) { b.isFour = true; }, 0.25f, 0, 0.10f, 0.7f, 1.3f},
      {"six", [](PerBallData& b) { b.isSix = true; }, 1, 0, 0.15f, 1, 1},
      {"three", [](PerBallData& b) { b.runsScored = 3; }, 0, 0, 0.05f, 0.6f, 0.95f},
      {"one", [](PerBallData& b) { b.runsScored = 1; }, 0, 0, 0.05f, 0.5f, 0.85f},
      {"dot", [](PerBallData&) {}, 0, 1, 0, 0.45f, 0.55f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PerBallData outcome;
    // The dot case changes nothing, so a default record has to stand for a dot ball.
    c.outcome(outcome);
    int loft = 0, defence = 0, advance = 0;
    for (int i = 0; i < kDraws; ++i) {
      const auto in = BattingInputManager::AiInputsFor(outcome, 100);
      // With a base of 100 the factors read as power: a four may draw 70 to 130, a six exactly
      // 100.
      ASSERT_GE(in.power, 100 * c.lo - 1e-3f);
      ASSERT_LE(in.power, 100 * c.hi + 1e-3f);
      ASSERT_FALSE(in.loft && in.defence);
      loft += in.loft;
      defence += in.defence;
      advance += in.advance;
    }
    EXPECT_NEAR(static_cast<float>(loft) / kDraws, c.loftShare, 0.03f);
    EXPECT_NEAR(static_cast<float>(defence) / kDraws, c.defenceShare, 0.03f);
    EXPECT_NEAR(static_cast<float>(advance) / kDraws, c.advanceShare, 0.02f);
  }
}
}  // namespace
