// One version's samples timed against the ball's path, row by row: the early case delayed to meet
// the ball, the late case sped up, the closest miss, a ball already past, and the hit threshold and
// miss distance carried over from the versions before.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "play/BattingShotSelection.h"

namespace {

using Selection = BattingShotSelection;
using Facts = Selection::ChoiceFacts;
using Evaluation = Selection::Evaluation;
using Version = Selection::BattingShotInformation;

// A straight delivery down the z axis, a quarter of a metre a physics step; the delivery proper
// ends at point 60 and the ball is at point 10 (0.2 s in).
constexpr float kStep = 0.25f;
float PointZ(int j) { return 30 - kStep * static_cast<float>(j); }

std::vector<glm::vec3> Path() {
  std::vector<glm::vec3> path;
  for (int j = 0; j < 80; ++j) path.emplace_back(0, 1, PointZ(j));
  return path;
}
const std::vector<glm::vec3> kPath = Path();

Facts Standard() {
  Facts facts;
  facts.path = &kPath;
  facts.maxPointsOnPath = 60;
  facts.ballMovePoints = 10;
  // Early and late windows of half, up to 16 times the clip's speed, 75% power at normal speed.
  facts.skills = {50, 50, 16, 75, 25, 1};
  return facts;
}

// One bat sample: where the bat point is (x across the line, z along it) in the batsman's frame.
struct Bat {
  float z;
  float x = 0;
};

// A version sampled at 50 a second (a frame a physics step) from `centerFrame`; the blade points
// straight up, so the bat point itself is the contact.
Version Sampled(std::vector<Bat> bats, int centerFrame) {
  Version version;
  version.centerFrame = centerFrame;
  version.fpsOverride = 50;
  for (const Bat& bat : bats) {
    version.batPositions.emplace_back(bat.x, 1, bat.z);
    version.batQuaternions.push_back(glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)));
  }
  return version;
}

// The version chosen before this one.
const Version kEarlier = Sampled({{PointZ(41)}}, 20);

Evaluation EarlierHit(float threshold) {
  Evaluation e;
  e.best = &kEarlier;
  e.hitSuccess = true;
  e.threshold = threshold;
  e.delay = 0.5f;
  e.shotPowerPercentage = 50;
  return e;
}

Evaluation EarlierMiss(float distance) {
  Evaluation e;
  e.best = &kEarlier;
  e.bestMiss = distance;
  e.delay = 0.5f;
  return e;
}

enum class Best { None, This, Earlier };

struct Expect {
  Best best;
  bool hit;
  float delay, speed, current;
  float power, earlyLate;
  float threshold, bestMiss;
  bool lateMiss;
  int closestBallPos;
  bool minFrames;
};

struct TimingCase {
  const char* name;
  std::vector<Bat> bats;
  int centerFrame;
  Expect expect;
  Facts facts = Standard();
  Evaluation before = {};
};

void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

Facts Skilled(float maxAnimSpeed) {
  Facts facts = Standard();
  facts.skills.maxAnimSpeed = maxAnimSpeed;
  return facts;
}

Facts Advancing() {
  Facts facts = Standard();
  facts.advance = true;
  facts.offset = {0, 0, 2};
  return facts;
}

Facts Added(float seconds) {
  Facts facts = Standard();
  facts.added = seconds;
  return facts;
}

Facts Framed() {
  Facts facts = Standard();
  facts.toWorld = glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, -5));
  return facts;
}

class VersionTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(VersionTiming, FollowsTheTimingRule) {
  const TimingCase& c = GetParam();
  const Version version = Sampled(c.bats, c.centerFrame);
  const Evaluation e = Selection::EvaluateVersion(c.facts, c.before, version);
  const Expect& x = c.expect;
  const Version* best = x.best == Best::This ? &version : x.best == Best::Earlier ? &kEarlier : nullptr;
  EXPECT_EQ(e.best, best);
  EXPECT_EQ(e.hitSuccess, x.hit);
  EXPECT_NEAR(e.delay, x.delay, 1e-4f);
  EXPECT_NEAR(e.speed, x.speed, 1e-4f);
  EXPECT_NEAR(e.current, x.current, 1e-4f);
  EXPECT_NEAR(e.shotPowerPercentage, x.power, 1e-3f);
  EXPECT_NEAR(e.shotEarlyLate, x.earlyLate, 1e-3f);
  EXPECT_NEAR(e.threshold, x.threshold, 1e-4f);
  EXPECT_NEAR(e.bestMiss, x.bestMiss, 1e-4f);
  EXPECT_EQ(e.lateMiss, x.lateMiss);
  EXPECT_EQ(e.closestBallPos, x.closestBallPos);
  EXPECT_EQ(e.minFrames, x.minFrames);
  EXPECT_EQ(e.shotFPS, 50);
}

// Figures: the ball reaches point 40 (z 20) 0.6 s from now. A sample at frame f is f / 50 s into
// the clip; it is late when the ball needs no more than f steps to the contact.
INSTANTIATE_TEST_SUITE_P(
    Rules, VersionTiming,
    ::testing::Values(
        // Early by 0.2 s of 0.6, inside the window; the scan records the misses on the way in, then
        // follows the path to the nearest point (delay 30 steps less half the clip's second), ratio
        // 0.1 / 0.3.
        TimingCase{"early hit is delayed to the nearest point", {{PointZ(40)}}, 20,
                   {Best::This, true, 0.1f, 1, 1, 25, 12.5f, 0, 0.5f, false, 40, true}},
        TimingCase{"too early: the nearest point outside the threshold is the miss", {{PointZ(40)}}, 5,
                   {Best::This, false, 0.26f, 1, 1, 0, 0, 0.4f, 0.5f, false, 40, false}},
        TimingCase{"off the line: the closest miss", {{PointZ(40), 1}}, 20,
                   {Best::This, false, 0.3f, 1, 1, 0, 0, 0.4f, 1, false, 40, true}},
        TimingCase{"early, the ball already past: nothing", {{PointZ(5)}}, 10,
                   {Best::None, false, 0, 1, 1, 0, 0, 0.4f, 10, false, 30, true}},
        // 0.8 s into the clip with 0.6 s to go: played at 4/3, full power below the fast share.
        TimingCase{"late hit is sped up", {{PointZ(40)}}, 40,
                   {Best::This, true, 0, 4.0f / 3, 4.0f / 3, 100, 37.5f + 62.5f * 4 / 3 / 16, 0, 10, false, 40, true}},
        TimingCase{"late past the fast share: power falls with speed", {{PointZ(40)}}, 72,
                   {Best::This, true, 0, 2.4f, 2.4f, 70, 46.875f, 0, 10, false, 40, true}},
        TimingCase{"late speed is clamped to 2.5", {{PointZ(40)}}, 120,
                   {Best::This, true, 0, 2.5f, 2.5f, 68.75f, 37.5f + 62.5f * 2.5f / 16, 0, 10, false, 40, true}},
        TimingCase{"late beyond the batsman's speed: nothing recorded", {{PointZ(40)}}, 120,
                   {Best::None, false, 0, 1, 2.5f, 0, 0, 0.4f, 10, false, 40, true}, Skilled(4)},
        TimingCase{"late miss", {{PointZ(40), 1}}, 40,
                   {Best::This, false, 0, 1, 1, 0, 0, 0.4f, 1, true, 40, true}},
        TimingCase{"late, the ball already past: a late miss", {{PointZ(5)}}, 25,
                   {Best::None, false, 0, 1, 1, 0, 0, 0.4f, 10, true, 30, true}},
        TimingCase{"a late hit ends the version", {{PointZ(40)}, {PointZ(45)}}, 40,
                   {Best::This, true, 0, 4.0f / 3, 4.0f / 3, 100, 37.5f + 62.5f * 4 / 3 / 16, 0, 10, false, 40, true}},
        TimingCase{"advance: the walk and the added clip time", {{PointZ(40) + 2}}, 20,
                   {Best::This, true, 0, 1.13333f / 0.6f, 1.13333f / 0.6f, 100,
                    37.5f + 62.5f * 1.13333f / 0.6f / 16, 0, 10, false, 40, true},
                   Advancing()},
        TimingCase{"added time lengthens the wait", {{PointZ(40)}}, 40,
                   {Best::This, true, 0, 1, 1, 100, 37.5f + 62.5f / 16, 0, 10, false, 40, true}, Added(0.2f)},
        TimingCase{"the bat points are in the batsman's frame", {{PointZ(40) + 5}}, 20,
                   {Best::This, true, 0.1f, 1, 1, 25, 12.5f, 0, 0.5f, false, 40, true}, Framed()},
        TimingCase{"a closer hit replaces an earlier one", {{PointZ(40), 0.1f}}, 20,
                   {Best::This, true, 0.1f, 1, 1, 25, 12.5f, 0.1f, 10, false, 40, true}, Standard(),
                   EarlierHit(0.2f)},
        TimingCase{"a farther hit does not", {{PointZ(40), 0.25f}}, 20,
                   {Best::Earlier, true, 0.5f, 1, 1, 50, 0, 0.2f, 10, false, 40, true}, Standard(),
                   EarlierHit(0.2f)},
        TimingCase{"a miss does not replace a hit", {{PointZ(40), 1}}, 40,
                   {Best::Earlier, true, 0.5f, 1, 1, 50, 0, 0.2f, 10, false, 40, true}, Standard(),
                   EarlierHit(0.2f)},
        TimingCase{"a farther miss does not replace a closer one", {{PointZ(40), 1}}, 20,
                   {Best::Earlier, false, 0.5f, 1, 1, 0, 0, 0.4f, 0.3f, false, 40, true}, Standard(),
                   EarlierMiss(0.3f)}));

TEST(VersionTiming, AVersionWithoutSamplesLeavesTheEvaluation) {
  Evaluation before = EarlierMiss(0.3f);
  before.shotFPS = 120;
  before.closestBallPos = 7;
  const Evaluation e = Selection::EvaluateVersion(Standard(), before, Sampled({}, 20));
  EXPECT_EQ(e.best, &kEarlier);
  EXPECT_EQ(e.shotFPS, 120);
  EXPECT_EQ(e.closestBallPos, 7);
}

}  // namespace
