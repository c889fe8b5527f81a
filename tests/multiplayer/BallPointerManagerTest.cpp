// The pitch-point pointer: its drag in the plane with the clamps, the marker's easing, the
// normalised values, and the live component under injected touches.
#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "multiplayer/BallPointerManager.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

using Pointer = BallPointerManager;

TEST(BallPointerStep, DragsTheLineSevenTimesLessThanTheLengthAndClamps) {
  struct Case {
    glm::vec3 from;
    glm::vec2 delta;
    float dt, speed;
    glm::vec3 expected;
  };
  const Case cases[] = {
      // 70 px across is 10 px along.
      {{0, 0, 0}, {70, 0}, 0.1f, 1, {1.0f, 0, 0}},
      {{0, 0, 0}, {0, 10}, 0.1f, 1, {0, 1.0f, 0}},
      // Far right stops at 1.2, far left at -1.2.
      {{1.0f, 2, 0}, {700, 0}, 0.1f, 1, {1.2f, 2, 0}},
      {{-1.0f, 2, 0}, {-700, 0}, 0.1f, 1, {-1.2f, 2, 0}},
      // Towards the bowler the length stops at 0, away at 7.
      {{0, 1, 0}, {0, -100}, 0.1f, 1, {0, 0, 0}},
      {{0, 6, 0}, {0, 100}, 0.1f, 1, {0, 7, 0}},
      // The gain scales it; z is always put back to 0.
      {{0, 1, 3}, {0, 10}, 0.1f, 2, {0, 3, 0}},
  };
  for (const Case& c : cases) {
    const glm::vec3 got = Pointer::Dragged(c.from, c.delta, c.dt, c.speed);
    EXPECT_NEAR(got.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(got.y, c.expected.y, 1e-5f);
    EXPECT_EQ(got.z, 0.0f);
  }
}

TEST(BallPointerStep, EasesEachComponentByTheFrameFraction) {
  // 30 frames a second with lerpSpeed 1: a thirtieth of what is left, on the pitch at (x, 0, y).
  glm::vec3 marker(0.0f);
  const glm::vec3 object(1.2f, 6.0f, 0.0f);
  marker = Pointer::Eased(marker, object, 1.0f / 30, 1);
  EXPECT_NEAR(marker.x, 0.04f, 1e-6f);
  EXPECT_NEAR(marker.z, 0.2f, 1e-6f);
  EXPECT_EQ(marker.y, 0.0f);
  marker = Pointer::Eased(marker, object, 1.0f / 30, 1);
  EXPECT_NEAR(marker.z, 0.2f + 5.8f / 30, 1e-5f);
  // A long frame or a high gain lands on the target, never past it.
  EXPECT_EQ(Pointer::Eased({0, 0, 0}, object, 0.5f, 4), glm::vec3(1.2f, 0, 6));
}

TEST(BallPointerStep, NormalisesTheLineAndRoundsTheLengthHalvesToEven) {
  struct Case {
    glm::vec3 marker;
    float x, y;
  };
  const Case cases[] = {{{-1.2f, 0, 0}, 0, 0.5f}, {{0, 0, 0}, 0.5f, 0.5f}, {{1.2f, 0, 7}, 1, 1.0f},
                        {{0.6f, 0, 3.5f}, 0.75f, 0.75f}};
  for (const Case& c : cases) {
    const glm::vec2 got = Pointer::Normalised(c.marker);
    EXPECT_NEAR(got.x, c.x, 1e-6f);
    EXPECT_FLOAT_EQ(got.y, c.y);
  }
  EXPECT_FLOAT_EQ(Pointer::RoundHundredths(74.5f), 0.74f);
  EXPECT_FLOAT_EQ(Pointer::RoundHundredths(75.5f), 0.76f);
  EXPECT_FLOAT_EQ(Pointer::RoundHundredths(74.51f), 0.75f);
}

namespace {

class LivePointer : public testing::Test {
 protected:
  void SetUp() override {
    input().SetScreenSize(1280, 720);
    platform::SceneObject& camera = runtime.CreateObject("MainCamera");
    camera.SetTag("MainCamera");
    camera.AddComponent<platform::Camera>();
    platform::SceneObject& holder = runtime.CreateObject("BallPointer");
    pointer = &holder.AddComponent<Pointer>();
    pointer->pointer = &runtime.CreateObject("Marker");
    runtime.Step();
  }
  platform::Input& input() { return runtime.GetSystem<platform::Input>(); }
  // One press at `from`, one move per frame by `step`, then the release.
  void Drag(glm::vec2 from, glm::vec2 step, int frames) {
    input().PressPointer(from);
    runtime.Step();
    for (int i = 1; i <= frames; ++i) {
      input().MovePointer(from + step * static_cast<float>(i));
      runtime.Step();
    }
    input().ReleasePointer(from + step * static_cast<float>(frames));
    runtime.Step();
  }
  platform::Runtime runtime{{.seed = 1, .frameSeconds = 1.0 / 30}};
  Pointer* pointer = nullptr;
};

}  // namespace

TEST_F(LivePointer, TheLockedValueIsTheLaggingMarkersNotTheFingers) {
  Drag({640, 200}, {0, 30}, 6);
  const glm::vec3 object = pointer->object().localPosition();
  EXPECT_NEAR(object.y, 6 * 30 / 30.0f, 1e-4f);
  const glm::vec3 marker = pointer->pointer->localPosition();
  EXPECT_GT(marker.z, 0.0f);
  EXPECT_LT(marker.z, object.y / 2);
  const glm::vec2 locked = pointer->LockPointerPosition();
  EXPECT_FLOAT_EQ(locked.y, Pointer::Normalised(marker).y);
  EXPECT_LT(locked.y, Pointer::Normalised({0, 0, object.y}).y);
  EXPECT_EQ(pointer->pointer->localScale(), glm::vec3(Pointer::kLockedScale));
  EXPECT_FALSE(pointer->pointerAnim);
}

TEST_F(LivePointer, ATouchBeganTakesItsPointAtTheTouchDepthFromTheCamera) {
  pointer->object().SetLocalPosition({0, 0, 5});
  input().PressPointer({640, 360});
  runtime.Step();
  // The screen's centre, 11.5 in front of a camera at the origin looking along +z.
  EXPECT_NEAR(pointer->diff.x, 0.0f, 1e-4f);
  EXPECT_NEAR(pointer->diff.z, Pointer::kTouchDepth - 5, 1e-3f);
}

TEST_F(LivePointer, EnablingShowsItFullSizeAndPulsing) {
  pointer->LockPointerPosition();
  pointer->object().SetActive(false);
  pointer->object().SetActive(true);
  EXPECT_TRUE(pointer->pointerAnim);
  EXPECT_EQ(pointer->pointer->localScale(), glm::vec3(1.0f));
}
