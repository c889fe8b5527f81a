// The bat through a stroke's clip: on each recorded sample at its frame, from the stance and back
// to it, and never a jump from one drawn frame to the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/window/BatSwing.h"

namespace {
using platform::window::BatSwing;
using platform::window::FigurePose;

// An off drive's samples: the hands sweep across in front of him, the blade turning through upright.
BatSwing::Samples Drive() {
  BatSwing::Samples samples;
  samples.firstFrame = 11;
  samples.framesPerSecond = 30;
  for (int i = 0; i < 9; ++i) {
    const float t = static_cast<float>(i - 4) / 4.0f;
    samples.hands.emplace_back(0.05f - 0.34f * t, 1.1f + 0.1f * t * t, 0.3f - 0.18f * t);
    samples.blades.push_back(glm::angleAxis(glm::radians(90.0f + 15.0f * t), glm::vec3(1, 0, 0)) *
                             glm::angleAxis(glm::radians(-25.0f * t), glm::vec3(0, 1, 0)));
  }
  return samples;
}

float Turned(glm::quat a, glm::quat b) { return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b))))); }

TEST(BatSwing, PassesThroughEachSampleAtItsFrame) {
  const BatSwing::Samples drive = Drive();
  for (std::size_t i = 0; i < drive.hands.size(); ++i) {
    const float t = static_cast<float>(drive.firstFrame + static_cast<int>(i)) / drive.framesPerSecond;
    const FigurePose::Grip grip = BatSwing::At(drive, t, 1.2f);
    EXPECT_LT(glm::distance(grip.hands, drive.hands[i]), 1e-4f) << i;
    EXPECT_LT(Turned(grip.blade, drive.blades[i]), 0.1f) << i;
  }
}

TEST(BatSwing, StartsAndEndsInTheStanceAndNeverJumps) {
  for (const BatSwing::Samples& samples : {Drive(), BatSwing::Samples{}}) {
    const float length = 1.2f;
    const FigurePose::Grip stance = BatSwing::Stance();
    EXPECT_LT(glm::distance(BatSwing::At(samples, 0, length).hands, stance.hands), 1e-4f);
    EXPECT_LT(glm::distance(BatSwing::At(samples, length, length).hands, stance.hands), 1e-4f);
    FigurePose::Grip last = BatSwing::At(samples, 0, length);
    float highest = last.hands.y;
    for (int frame = 1; frame <= 72; ++frame) {
      const FigurePose::Grip now = BatSwing::At(samples, length * static_cast<float>(frame) / 72, length);
      EXPECT_LT(glm::distance(now.hands, last.hands), 0.12f) << "frame " << frame << " of " << samples.hands.size();
      EXPECT_LT(Turned(now.blade, last.blade), 30.0f) << "frame " << frame << " of " << samples.hands.size();
      highest = std::max(highest, now.hands.y);
      last = now;
    }
    EXPECT_GT(highest, stance.hands.y + 0.3f) << "no backlift or follow-through";
  }
}

}  // namespace
