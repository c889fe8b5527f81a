// The shot view opens its field of view to keep the fielder nearest the ball in the frame with it.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <vector>

#include "presentation/ShotFraming.h"

namespace {

// The vertical field of view at which a point at (x, y) over z ahead sits on the margin.
float Fitting(float x, float y, float z, float aspect) {
  const float tanHalf = std::max(std::abs(y), std::abs(x) / aspect) / z / ShotFraming::kMargin;
  return glm::degrees(2 * std::atan(tanHalf));
}

TEST(ShotFraming, OpensTheViewJustEnoughToFrameTheFielder) {
  struct Case {
    glm::vec3 point;  // in the camera's frame: x right, y up, z ahead
    float aspect;
    float wanted;
  };
  const float least = 45, most = ShotFraming::kWidest;
  const std::vector<Case> cases{
      {{0, 0, 20}, 16.0f / 9, least},                 // in line with the ball
      {{2, 1, 20}, 16.0f / 9, least},                 // already inside the view
      {{0, 10, 20}, 16.0f / 9, Fitting(0, 10, 20, 16.0f / 9)},  // above: by height
      {{14, 1, 20}, 16.0f / 9, Fitting(14, 1, 20, 16.0f / 9)},  // aside: by width at the aspect
      {{14, 1, 20}, 4.0f / 3, Fitting(14, 1, 20, 4.0f / 3)},    // narrower screen, wider view
      {{60, 0, 10}, 16.0f / 9, most},                 // too far aside: as wide as it goes
      {{5, 0, -10}, 16.0f / 9, least},                // behind the camera: cannot be framed
  };
  // The camera turned half round, looking down -z: the case's frame is turned with it.
  const glm::quat turned = glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0));
  const glm::vec3 eye(3, 5, -40);
  for (const Case& c : cases) {
    const glm::vec3 world = eye + turned * c.point;
    EXPECT_NEAR(ShotFraming::FieldOfViewFor(eye, turned, world, c.aspect, least, most), c.wanted, 0.01f)
        << c.point.x << ' ' << c.point.y << ' ' << c.point.z;
  }
  EXPECT_GT(Fitting(14, 1, 20, 4.0f / 3), Fitting(14, 1, 20, 16.0f / 9));
}

}  // namespace
