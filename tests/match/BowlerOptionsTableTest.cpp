// The shipped bowling options table: every length, combination and swing code has a quadrant,
// and every band pitches between the release points and the batsman's stumps, clear of the
// release by more than the path rules need at the slowest speed the configuration allows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "data/PF_BackendData.h"
#include "match/DeliveryScene.h"

namespace {

using testing_support::DeliveryScene;

// These are the table's keys, written out here so that a missing or misspelt entry fails the test.
const char* const kLengths[] = {"YorkerLength", "FullLength", "GoodLength", "ShortLength"};
const char* const kCombos[] = {"RL", "RR", "LL", "LR"};
const char* const kCodes[] = {"L", "S", "R"};

// Works out the longest step and the shortest run the ball can have, then holds both ends of each
// length's band to them. After that it looks for a quadrant for each combination and swing code.
TEST(BowlerOptionsTable, EveryLengthComboAndSwingHasAQuadrantInsideThePitch) {
  DeliveryScene scene;
  Controller& controller = scene.controller();
  const platform::PlistValue& table = controller.bowlerOptions;
  ASSERT_TRUE(table.IsDict());

  const auto& config = PF_BackendData::GetSharedInstance()->gameConfigurations.allConfigurations.at(0);
  // The speed is the number of points to the stumps, so the smaller setting is the faster ball.
  const float fastest = std::min(config.minSpeed, config.maxSpeed);  // fewest points: longest steps
  // The ball must pitch more than two steps from the release and half a step before the stumps,
  // which fewer than three points could not satisfy.
  ASSERT_GE(fastest, 3.0f);
  const float stumpsZ = controller.ballWicketsPosition->position().z;
  // Both start far outside the pitch so that the first release point replaces them. The stumps lie
  // at lower z, so the largest z gives the longest run and the smallest the shortest.
  float nearestRelease = -1e9f, furthestRelease = 1e9f;
  for (const auto* list : {&controller.releasePointsList, &controller.releasePointsListLefty,
                           &controller.releasePointsListATW, &controller.releasePointsListLeftyATW})
    for (const auto& entry : *list)
      for (const platform::SceneObject* point : entry.actionList) {
        nearestRelease = std::max(nearestRelease, point->position().z);
        furthestRelease = std::min(furthestRelease, point->position().z);
      }

  for (const char* length : kLengths) {
    const platform::PlistValue& entry = table.Get(length);
    ASSERT_TRUE(entry.IsDict()) << length;
    const platform::PlistValue& z = entry.Get("zValues");
    ASSERT_TRUE(z.IsDict()) << length;
    const float z1 = std::stof(z.Get("z1").AsString());
    const float z2 = std::stof(z.Get("z2").AsString());
    // Testing the two ends is enough: the limits are simple bounds on z, so a depth between two
    // good ends is good as well.
    for (const float depth : {z1, z2}) {
      const float pitchZ = -depth;
      // From the release nearest the batsman (the shortest run) with the longest steps.
      const float toStumps = furthestRelease - stumpsZ;
      // The longest run split into the fewest points gives the longest step. A run of 18.66 in 20
      // points makes 0.933, so the ball would have to pitch 0.47 before the stumps and 1.87 beyond
      // the release.
      const float step = (nearestRelease - stumpsZ) / fastest;
      EXPECT_GT(pitchZ, stumpsZ + 0.5f * step) << length << ": the ball pitches before the stumps";
      // The shortest run is set against the longest step, even if no single release point has
      // both, so passing here covers the real combinations.
      EXPECT_GT(furthestRelease - pitchZ, 2.0f * step) << length << ": more than two steps from the release";
      EXPECT_LT(furthestRelease - pitchZ, toStumps) << length;
    }
    for (const char* combo : kCombos) {
      const platform::PlistValue& quadrants = entry.Get(combo).Get("quadrants");
      ASSERT_TRUE(quadrants.IsArray()) << length << " " << combo;
      for (const char* code : kCodes) {
        // Starts again for each code. A quadrant may list several codes, so the quadrants are
        // searched through and one match is enough.
        bool found = false;
        for (const platform::PlistValue& q : quadrants.Elements()) {
          for (const platform::PlistValue& c : q.Get("swingCodes").Elements())
            found = found || c.AsString() == code;
          const float x1 = std::stof(q.Get("xValues").Get("x1").AsString());
          const float x2 = std::stof(q.Get("xValues").Get("x2").AsString());
          // The two ends must be in order, and equal ends are allowed, which leaves a single line
          // to pitch on.
          EXPECT_LE(x1, x2) << length << " " << combo;
          // The sign is dropped so that both sides of the middle line get the same limit of 1.5.
          EXPECT_LT(std::abs(x1), 1.5f) << "on the pitch";
          EXPECT_LT(std::abs(x2), 1.5f) << "on the pitch";
        }
        EXPECT_TRUE(found) << length << " " << combo << " has no quadrant for swing " << code;
      }
    }
  }
}

}  // namespace
