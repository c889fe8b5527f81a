// A shot's parameters worked out from its facts, row by row: the timing windows' effects on power
// and height, the edge's chances and values, the power caps, the developer's switches, the replay
// and the other phone's shot. Each row scripts the draws and checks that exactly those are taken.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <vector>

#include "play/BattingAnimationKeys.h"

namespace {

using Keys = BattingAnimationKeys;
using Facts = Keys::ShotFacts;
using Shot = BattingShotSelection::BattingShot;

// Each draw takes the next fraction t of its range: a + t (b - a).
class ScriptedDraws : public Keys::ShotDraws {
 public:
  // The fractions are used strictly in order, so a row's list only makes sense beside the order in
  // which DecideShot draws.
  explicit ScriptedDraws(std::vector<float> fractions) : fractions_(std::move(fractions)) {}
  float Range(float a, float b) override { return a + Next() * (b - a); }
  // The upper bound is left out for fractions below 1: 0.5 over 0 to 5 gives 2. An empty range
  // returns a without using a fraction, so it does not count in taken().
  int Range(int a, int b) override { return b <= a ? a : a + static_cast<int>(Next() * static_cast<float>(b - a)); }
  float Value() override { return Next(); }
  // Compared with the script's length to catch too few draws; Next() itself reports one too many.
  std::size_t taken() const { return taken_; }

 private:
  // ADD_FAILURE does not stop the test, so a script that runs out still returns a middling value
  // and the decision finishes, leaving its other mismatches to be reported too.
  float Next() {
    if (taken_ >= fractions_.size()) {
      ADD_FAILURE() << "a draw more than the row scripts";
      return 0.5f;
    }
    return fractions_[taken_++];
  }
  std::vector<float> fractions_;
  std::size_t taken_ = 0;
};

Shot Stroke(float minAngle, float maxAngle) {
  Shot shot;
  shot.minAngle = minAngle;
  shot.maxAngle = maxAngle;
  shot.loftSupported = true;
  shot.minHeight = 0.2f;
  shot.maxHeight = 0.4f;
  shot.minLoftedHeight = 0.6f;
  shot.maxLoftedHeight = 1.0f;
  return shot;
}
// An angle draw of 0.5 gives 120. Facts keeps only a pointer to its stroke, so these constants
// must outlive the rows that point at them.
const Shot kDrive = Stroke(100, 140);
const Shot kGlance = Stroke(60, 60);

// The player bats a drive perfectly timed off a pace bowler: power 40 x 50% = 20, heights x 2,
// edge threshold 0.6 / 2.
Facts Base() {
  // Fields not set here keep the defaults of Facts, so a row states only what differs from this
  // one.
  Facts f;
  f.shot = &kDrive;
  f.maxShotHeight = 2;
  f.powerMultiplier = 40;
  f.shotPowerPercentage = 50;
  // Timing is judged by the distance from 50, the perfect moment, to either side.
  f.shotEarlyLate = 50;
  f.userBats = true;
  f.maxSpeed = 30;
  f.bowlerType = 0;
  f.maxEarlyTiming = 0.6f;
  f.timingMultiplier = 2;
  return f;
}

Facts With(const std::function<void(Facts&)>& change) {
  Facts f = Base();
  change(f);
  return f;
}

// An edge-prone stroke: badly timed (outside every window) with power 24.
Facts Mistimed(const std::function<void(Facts&)>& change = [](Facts&) {}) {
  // The row's own change runs last, so it can override the timing and power set here.
  return With([&](Facts& f) {
    // 30 away from 50, or 0.30 as a fraction, lies beyond even the widest late window of 0.18.
    f.shotEarlyLate = 20;
    f.shotPowerPercentage = 60;
    change(f);
  });
}

// The percentage is taken of the multiplier 40: 100 gives 40, 80 gives 32, 75 gives 30 and 50
// gives 20, which places the rows on either side of the caps at 36 and 30.
Facts Computer(float power) {
  return With([power](Facts& f) {
    f.userBats = false;
    // The computer's rows script no bowl speed draw. This value stands in its place, so the edge
    // row expects 15 x 3 = 45 from the delivery plus 20 / 5 = 4 from the stroke.
    f.bowlSpeedExtra = 3;
    f.shotPowerPercentage = power;
  });
}

// Angle, height and speed, in that order. The two records differ from each other and from any
// drawn result, so a row shows which source won.
const ShotParameters kRecord{77, 0.9f, 33};
const ShotParameters kRemote{66, 0.5f, 12};

struct ShotCase {
  const char* name;
  Facts facts;
  // Fractions of the draws in their order; for the player: angle, height, bowl speed, edge roll,
  // then the timing's, the edge's and the cap's.
  std::vector<float> draws;
  // The expected angle in the catalogue's degrees, before it is turned into a yaw, then the height
  // and speed factors.
  float angle, height, speed;
  bool snicked = false;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ShotCase; without it a failing row is printed as raw bytes.
void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.name; }

class ShotDecision : public ::testing::TestWithParam<ShotCase> {};

TEST_P(ShotDecision, WorksOutTheShot) {
  const ShotCase& c = GetParam();
  ScriptedDraws draws(c.draws);
  const Keys::ShotOutcome out = Keys::DecideShot(c.facts, draws);
  // Checked even when the values agree, because some branches give the same shot and differ only
  // in the draws they take.
  EXPECT_EQ(draws.taken(), c.draws.size()) << "draws taken";
  EXPECT_NEAR(out.angleVal, c.angle, 1e-4f);
  EXPECT_NEAR(out.heightPowerFactor, c.height, 1e-4f);
  EXPECT_NEAR(out.speedPowerFactor, c.speed, 1e-4f);
  EXPECT_EQ(out.hasSnicked, c.snicked);
  // The yaw by the striker's hand, the launch direction lifted by the height.
  const float yaw = c.facts.lefty ? c.angle - 90 : 360 - c.angle + 90;
  // The two hands mirror each other: angle 120 becomes a yaw of 330 for a right-hander and 30 for
  // a left-hander.
  EXPECT_NEAR(out.shotAngle, yaw, 1e-3f);
  const glm::vec3 up(0, 1, 0);
  const glm::vec3 flat = glm::angleAxis(glm::radians(yaw), up) * c.facts.forward;
  // The direction is not normalised: the height is added to the turned forward vector as it
  // stands.
  EXPECT_NEAR(glm::distance(out.direction, flat + up * c.height), 0, 1e-4f);
  // The lift is the arctangent of the height factor, so 0.6 is about 31 degrees.
  EXPECT_NEAR(std::tan(glm::radians(out.yAngle)), c.height, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Timing, ShotDecision,
    ::testing::Values(
        ShotCase{"perfect, standing", Base(), {.5f, .5f, 0, .5f}, 120, 0.6f, 20},
        ShotCase{"perfect trims power above 25", With([](Facts& f) { f.shotPowerPercentage = 80; }),
                 {.5f, .5f, 0, .5f, .5f}, 120, 0.6f, 32 * 0.65f},
        ShotCase{"perfect stepping out above 25",
                 With([](Facts& f) {
                   f.loft = true;
                   f.shotPowerPercentage = 80;
                 }),
                 {.5f, .5f, 0, .5f, .5f, .5f}, 120, 0.625f * 1.1f, 30 * 0.8f},
        ShotCase{"perfect advancing below 25", With([](Facts& f) { f.advance = true; }), {.5f, .5f, 0, .5f, .5f, .5f},
                 120, 0.6f * 1.125f, 20 * 0.8f},
        ShotCase{"imperfect, standing", With([](Facts& f) { f.shotEarlyLate = 42; }), {.5f, .5f, 0, .5f, .5f}, 120,
                 0.6f, 20},
        ShotCase{"imperfect's last quarter lowers the edge threshold", With([](Facts& f) { f.shotEarlyLate = 42; }),
                 {.5f, .5f, 0, .5f, .9f, .9f}, 120, 0.6f, 20},
        ShotCase{"imperfect stepping, first half",
                 With([](Facts& f) {
                   // Lofting counts as stepping out, which takes more draws than the standing
                   // stroke with the same timing. Timing of 42 is 0.08 from perfect, between the
                   // 0.04 and 0.1 windows.
                   f.loft = true;
                   f.shotEarlyLate = 42;
                 }),
                 {.5f, .5f, 0, .5f, .5f, .5f, .5f, .5f, .5f, .5f}, 120, 1.6f * 0.95f * 0.8f, 20 * 0.7f * 0.8f},
        ShotCase{"imperfect stepping, first half above 25",
                 With([](Facts& f) {
                   f.loft = true;
                   f.shotEarlyLate = 42;
                   // Power 32 is brought down to 25 before the 0.8 is applied. This path takes one
                   // draw fewer than the same stroke at power 20.
                   f.shotPowerPercentage = 80;
                 }),
                 {.5f, .5f, 0, .5f, .5f, .5f, .5f, .5f, .5f}, 120, 1.6f * 1.075f * 0.8f, 25 * 0.8f},
        ShotCase{"imperfect stepping, second half",
                 With([](Facts& f) {
                   // Only the sixth draw differs from the first-half row, 0.9 instead of 0.5, and
                   // it moves the power from 20 x 0.7 to 20 x 0.95 before the common 0.8.
                   f.loft = true;
                   f.shotEarlyLate = 42;
                 }),
                 {.5f, .5f, 0, .5f, .5f, .9f, .5f, .5f, .5f, .5f}, 120, 0.8f * 0.8f, 19 * 0.8f},
        ShotCase{"late, standing", With([](Facts& f) { f.shotEarlyLate = 35; }), {.5f, .5f, 0, .5f, .5f}, 120, 0.6f,
                 20},
        ShotCase{"late stepping below 25",
                 With([](Facts& f) {
                   f.loft = true;
                   // 0.15 from perfect, past the imperfect window of 0.1 but inside the late one
                   // of 0.18.
                   f.shotEarlyLate = 35;
                 }),
                 {.5f, .5f, 0, .5f, .5f, .5f, .5f}, 120, 1.6f * 1.55f, 20 * 0.6f},
        ShotCase{"late stepping above 25",
                 With([](Facts& f) {
                   f.loft = true;
                   f.shotEarlyLate = 35;
                   f.shotPowerPercentage = 80;
                 }),
                 {.5f, .5f, 0, .5f, .5f, .5f, .5f}, 120, 1.6f * 1.5f, 32 * 0.55f},
        ShotCase{"late's last quarter", With([](Facts& f) { f.shotEarlyLate = 35; }), {.5f, .5f, 0, .5f, .9f, .9f},
                 120, 0.6f, 20},
        ShotCase{"outside the windows power is capped at 20", Mistimed(), {.5f, .5f, 0, .5f, .9f, .5f}, 120, 0.6f,
                 0.9f * 20},
        ShotCase{"the expert's perfect window is narrower",
                 With([](Facts& f) {
                   // At this difficulty the perfect window is 0.007, so 49, which is 0.01 off,
                   // falls outside it. The resulting shot equals the perfect one; only the fifth
                   // draw shows that the imperfect branch ran.
                   f.matchDifficulty = 3;
                   f.shotEarlyLate = 49;
                 }),
                 {.5f, .5f, 0, .5f, .5f}, 120, 0.6f, 20}));

// The fifth draw is the edge's chance and the sixth its direction, or the cap's share when no edge
// comes. With bowl speed 0.5 and power 24 a flat pace edge has speed 15 x 0.5 + 24 / 5 = 12.3.
// Defence first cuts the power to a fifth, 4.8, so its edge gets only 0.96 from the stroke.
INSTANTIATE_TEST_SUITE_P(
    Edges, ShotDecision,
    ::testing::Values(
        ShotCase{"a pace bowler's edge", Mistimed(), {.5f, .5f, 0, .5f, .2f, .5f}, 250, 0.5f / 1.5f, 7.5f + 4.8f,
                 true},
        ShotCase{"defence edges behind", Mistimed([](Facts& f) { f.defence = true; }), {.5f, .5f, 0, .5f, .3f, .5f},
                 300, 0.5f / 1.5f, 7.5f + 0.96f, true},
        ShotCase{"defence above its chance", Mistimed([](Facts& f) { f.defence = true; }), {.5f, .5f, 0, .5f, .45f},
                 120, 0.6f, 4.8f},
        ShotCase{"advance and loft edge lofted",
                 Mistimed([](Facts& f) {
                   // Both flags are needed: a chance draw of 0.7 edges here, while the next row,
                   // with loft alone, escapes it.
                   f.advance = true;
                   f.loft = true;
                 }),
                 {.5f, .5f, 0, .5f, .7f, .5f}, 250, 0.5f / 3 + 0.3f, 4 + 6, true},
        ShotCase{"loft alone edges at 0.6", Mistimed([](Facts& f) { f.loft = true; }), {.5f, .5f, 0, .5f, .7f, .5f},
                 120, 1.6f, 0.9f * 20},
        ShotCase{"a spinner's lofted edge",
                 Mistimed([](Facts& f) {
                   f.loft = true;
                   // Spin has its own lofted formula: height 0.5 / 3 + 24 / 60 and speed 5 x 0.5 +
                   // 24 / 3.
                   f.bowlerType = 5;
                 }),
                 {.5f, .5f, 0, .5f, .5f, .5f}, 250, 0.5f / 3 + 0.4f, 2.5f + 8, true},
        ShotCase{"a spinner's flat edge", Mistimed([](Facts& f) { f.bowlerType = 5; }), {.5f, .5f, 0, .5f, .2f, .5f},
                 250, 0.5f / 1.5f, 5 + 4.8f, true},
        ShotCase{"a fine stroke edges behind", Mistimed([](Facts& f) { f.shot = &kGlance; }),
                 {.5f, .5f, 0, .5f, .2f, .5f}, 300, 0.5f / 1.5f, 7.5f + 4.8f, true},
        ShotCase{"an unknown bowler's edge only turns the stroke", Mistimed([](Facts& f) { f.bowlerType = -1; }),
                 {.5f, .5f, 0, .5f, .2f, .5f}, 250, 0.6f, 24, true}));

INSTANTIATE_TEST_SUITE_P(
    ComputerAndSwitches, ShotDecision,
    ::testing::Values(
        ShotCase{"the computer above 36", Computer(100), {.5f, .5f, .1f, .5f}, 120, 0.6f, 0.85f * 36},
        ShotCase{"the computer above 30", Computer(80), {.5f, .5f, .1f, .9f}, 120, 0.6f, 0.98f * 30},
        ShotCase{"the computer at 30 keeps it", Computer(75), {.5f, .5f, .1f}, 120, 0.6f, 30},
        ShotCase{"the computer's edge at the delivery's speed", Computer(50), {.5f, .5f, .5f, .2f, .5f}, 250,
                 3 / 1.5f, 45 + 4, true},
        ShotCase{"the developer's repeat",
                 With([](Facts& f) {
                   // The fixed values replace the drawn shot after the usual four draws, and are
                   // chosen to differ from its 120, 0.6 and 20.
                   f.useTestShotValues = true;
                   f.testAngle = 150;
                   f.testSpeedFactor = 21;
                   f.testheightFactor = 0.7f;
                 }),
                 {.5f, .5f, 0, .5f}, 150, 0.7f, 21},
        ShotCase{"the developer's edge", With([](Facts& f) { f.testSnick = true; }), {.5f, .5f, 0, .5f, .5f}, 250,
                 0.5f / 1.5f, 7.5f + 4, true},
        ShotCase{"the developer's edge with the repeat",
                 With([](Facts& f) {
                   // The repeat outranks the forced edge: no snick is reported, and the edge's
                   // direction draw of the row above is not taken.
                   f.testSnick = true;
                   f.useTestShotValues = true;
                   f.testAngle = 150;
                   f.testSpeedFactor = 21;
                   f.testheightFactor = 0.7f;
                 }),
                 {.5f, .5f, 0, 1}, 150, 0.7f, 21},
        ShotCase{"a replay plays its record",
                 With([](Facts& f) {
                   // The recorded shot replaces the result, but the live stroke's draws are still
                   // taken.
                   f.replaying = true;
                   f.replayed = kRecord;
                 }),
                 {.5f, .5f, 0, .5f}, 77, 0.9f, 33},
        ShotCase{"a replay rules out the edge and still takes the cap's draw",
                 Mistimed([](Facts& f) {
                   // Five draws, one fewer than a live mistimed stroke that escapes its edge,
                   // because the chance draw is gone. The cap's draw has no effect on the recorded
                   // speed of 33.
                   f.replaying = true;
                   f.replayed = kRecord;
                 }),
                 {.5f, .5f, 0, 1, .5f}, 77, 0.9f, 33},
        ShotCase{"a replay without its record keeps the drawn shot",
                 With([](Facts& f) { f.replaying = true; }), {.5f, .5f, 0, 1}, 120, 0.6f, 20},
        ShotCase{"the other phone's shot",
                 With([](Facts& f) {
                   f.userBats = false;
                   f.remote = kRemote;
                 }),
                 {.5f, .5f, 1}, 66, 0.5f, 12},
        ShotCase{"a replay on the bowling phone plays the record",
                 With([](Facts& f) {
                   f.userBats = false;
                   f.remote = kRemote;
                   // With both a record and a remote shot present, the record wins.
                   f.replaying = true;
                   f.replayed = kRecord;
                 }),
                 {.5f, .5f, 1}, 77, 0.9f, 33},
        ShotCase{"a left-handed striker's yaw", With([](Facts& f) { f.lefty = true; }), {.5f, .5f, 0, .5f}, 120,
                 0.6f, 20}));

// With b the bowl speed and p the power, a flat edge has height b / 1.5 and speed 15b + p / 5 off
// pace or 10b + p / 5 off spin. A lofted one has b / 3 + p / 80 and 8b + p / 4 off pace, b / 3 + p
// / 60 and 5b + p / 3 off spin. Types 0 and 3 follow the pace formulas here, 4 and 7 the spin
// ones. Loft outranks defence, as the third row shows.
TEST(SnickOf, TurnsTheStrokeAndSetsItsHeightAndPowerByBowler) {
  struct Case {
    bool defensive, lofted;
    int bowlerType;
    float angle;
    float turnedTo, height, speed;
  };
  // Bowl speed 2, shot power 40; the new angle's draw is halfway along its range.
  for (const Case c : {Case{true, false, 0, 120, 300, 2 / 1.5f, 30 + 8}, Case{false, true, 3, 120, 250, 2.0f / 3 + 0.5f, 16 + 10},
                       Case{true, true, 0, 120, 250, 2.0f / 3 + 0.5f, 16 + 10}, Case{false, false, 4, 271, 300, 2 / 1.5f, 20 + 8},
                       Case{false, true, 7, 90, 300, 2.0f / 3 + 40.0f / 60, 10 + 40.0f / 3}}) {
    SCOPED_TRACE(c.bowlerType);
    ScriptedDraws draws({.5f});
    // One fraction is scripted because an edge draws only its direction: 0.5 gives 250 between 240
    // and 260, or 300 between 280 and 320. Strokes at 90 and 271 go to the second range, as does a
    // grounded defensive one.
    const Keys::Snick snick = Keys::SnickOf(c.defensive, c.lofted, c.bowlerType, 2, c.angle, 40, draws);
    EXPECT_EQ(snick.angleVal, c.turnedTo);
    // Fatal on purpose, since the two optionals are dereferenced next.
    ASSERT_TRUE(snick.heightPowerFactor && snick.speedPowerFactor);
    EXPECT_NEAR(*snick.heightPowerFactor, c.height, 1e-4f);
    EXPECT_NEAR(*snick.speedPowerFactor, c.speed, 1e-4f);
  }
  ScriptedDraws draws({.5f});
  // Type 8 belongs to neither pace nor spin. The direction is still drawn, while height and speed
  // stay empty so that the caller keeps the stroke's own.
  const Keys::Snick unknown = Keys::SnickOf(false, false, 8, 2, 120, 40, draws);
  EXPECT_EQ(unknown.angleVal, 250);
  EXPECT_FALSE(unknown.heightPowerFactor || unknown.speedPowerFactor);
}

}  // namespace
