// The follow behaviours: the smooth follow's heading and the ball follow's pivot tether.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/render/Camera.h"
#include "presentation/CameraMath.h"
#include "presentation/SmoothFollowBall.h"
#include "presentation/SmoothFollow_Update.h"

namespace {
using camera_math::YawDegrees;

// The camera starts 10 behind the target and 5 above it with heading 0, so distance and height are
// already right and the step has only the heading to ease.
TEST(SmoothFollow, EasesTheHeadingTheShortWayRoundAndKeepsItsDistanceAndHeight) {
  platform::Runtime rt;
  platform::SceneObject& target = rt.CreateObject("Target");
  // 350 degrees is the same heading as -10, which makes the short way round 10 degrees to the left
  // and the long way 350 to the right.
  target.SetRotation(camera_math::Heading(350));
  platform::SceneObject& camera = rt.CreateObject("Camera");
  camera.SetPosition(glm::vec3(0, 5, -10));
  SmoothFollow_Update& follow = camera.AddComponent<SmoothFollow_Update>();
  follow.target = &target;
  // rotationDamping 3 x dt = 0.5 of the arc: -5 degrees, not +175.
  follow.Follow(1.0f / 6);
  EXPECT_NEAR(YawDegrees(camera.rotation()), -5.0f, 0.01f);
  const glm::vec3 offset = camera.position() - target.position();
  // Distance is measured on the ground plane alone; with the height of 5 included, the length
  // would be about 11.18 instead of 10.
  EXPECT_NEAR(glm::length(glm::vec2(offset.x, offset.z)), 10.0f, 1e-4f);
  EXPECT_NEAR(offset.y, 5.0f, 1e-4f);

  // With the target cleared, the position must be exactly equal, since even a small drift would
  // mean the follow still ran.
  follow.target.reset();
  const glm::vec3 stood = camera.position();
  follow.Follow(1.0f / 6);
  EXPECT_EQ(camera.position(), stood) << "nothing without a target";
}

// A camera at the origin looking along +z, its pivot `pivotDistance` behind it and the ball 10
// ahead, drifting sideways.
struct PivotCase {
  // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  float pivotDistance;
  bool follows;
  // Field of view in degrees after 120 frames of 1/60 s, starting from 60.
  float fovAfterTwoSeconds;
};

class BallFollow : public testing::TestWithParam<PivotCase> {};

// Both rows share one setup and differ only in how far back the pivot stands. The limit of the
// range lies between their distances, 40 and 50.
TEST_P(BallFollow, FollowsWithinThePivotRangeElseHoldsAndZoomsIn) {
  const PivotCase& c = GetParam();
  platform::Runtime rt;
  platform::SceneObject& pivot = rt.CreateObject("Pivot");
  pivot.SetPosition(glm::vec3(0, 5, -c.pivotDistance));
  platform::SceneObject& ball = rt.CreateObject("Ball");
  ball.SetPosition(glm::vec3(0, 0, 10));
  platform::SceneObject& object = rt.CreateObject("Camera");
  object.SetPosition(glm::vec3(0, 5, 0));
  // The camera component goes on, with its field of view set, before the follow is added and given
  // its defaults, because defaultFOV is expected to be 60 and follow.camera is dereferenced below
  // without a null check.
  object.AddComponent<platform::Camera>().SetFieldOfView(60);
  SmoothFollowBall& follow = object.AddComponent<SmoothFollowBall>();
  follow.pivot = &pivot;
  follow.DefaultSettings(&ball);
  ASSERT_FLOAT_EQ(follow.defaultFOV, 60);
  const platform::Camera& camera = *follow.camera;

  constexpr float dt = 1.0f / 60;
  for (int frame = 0; frame < 120; ++frame) {
    // The ball moves before the camera follows, so the final look-at check compares against the
    // position the last step saw. At 0.5 a second it ends at x = 1.
    ball.SetPosition(ball.position() + glm::vec3(0.5f * dt, 0, 0));
    follow.Follow(dt);
    // Checked on each frame, so a dip that recovers before the end still fails.
    EXPECT_GE(camera.fieldOfView(), c.follows ? 59.0f : 29.9f) << "frame " << frame;
  }
  EXPECT_NEAR(camera.fieldOfView(), c.fovAfterTwoSeconds, 0.05f);
  if (c.follows) {
    EXPECT_GT(object.position().x, 0.5f) << "trails the ball";
    // Both vectors have length 1, so a dot product of 1 means they point the same way.
    EXPECT_NEAR(glm::dot(object.forward(), glm::normalize(ball.position() - object.position())), 1.0f, 1e-4f)
        << "looks at the ball";
  } else {
    EXPECT_EQ(object.position(), glm::vec3(0, 5, 0)) << "held beyond the pivot range";
    // Going from 60 to 50 in two seconds averages 5 degrees a second; at that pace the other 20
    // take 4 seconds, so these 10 leave time to overshoot 30 if nothing stopped the zoom.
    for (int frame = 0; frame < 600; ++frame) follow.Follow(dt);
    EXPECT_NEAR(camera.fieldOfView(), 30.0f, 0.1f) << "zooms in to 30 degrees and no further";
  }
}

INSTANTIATE_TEST_SUITE_P(Pivot, BallFollow,
                         testing::Values(PivotCase{"Inside", 40, true, 59.92f},
                                         PivotCase{"Beyond", 50, false, 50.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// No pivot is set here and the ball lies at y = -150. The object must keep the origin and the
// identity rotation, which glm's constructor writes with w first.
TEST(BallFollowLostBall, StandsStillForABallBelowTheGround) {
  platform::Runtime rt;
  platform::SceneObject& ball = rt.CreateObject("Ball");
  ball.SetPosition(glm::vec3(0, -150, 10));
  platform::SceneObject& object = rt.CreateObject("Camera");
  object.AddComponent<platform::Camera>();
  SmoothFollowBall& follow = object.AddComponent<SmoothFollowBall>();
  follow.DefaultSettings(&ball);
  follow.Follow(0.1f);
  EXPECT_EQ(object.position(), glm::vec3(0.0f));
  EXPECT_EQ(object.rotation(), glm::quat(1, 0, 0, 0));
}
}  // namespace
