// The view of a delivery on the real scene: from behind the bowler's arm the pitch runs up the
// middle of the screen and fills a good part of its height, the striker seen over the umpire.
#include <gtest/gtest.h>

#include <optional>

#include "match/LiveInnings.h"
#include "platform/input/Input.h"
#include "platform/window/SceneDrawer.h"
#include "presentation/CameraManager.h"

namespace {
using testing_support::LiveInnings;

TEST(DeliveryView, ThePitchRunsUpTheMiddleOfTheScreenWithTheStrikerSeenOverTheUmpire) {
  LiveInnings innings(1);
  ASSERT_TRUE(innings.Start("India", "Australia", 2)) << innings.error;
  const CameraManager& cameras = *CameraManager::Instance();
  const auto live = [&](CameraManager::CameraStyle style) {
    return cameras.cameras[static_cast<std::size_t>(style)]->IsActiveAndEnabled() && !cameras.inTransition;
  };
  // The ball starts behind the bowler; the run-up flies the view down the pitch.
  ASSERT_TRUE(innings.runtime.RunUntil([&] { return live(CameraManager::CameraStyle::c_BowlerCam); }, 30));
  ASSERT_TRUE(innings.runtime.RunUntil([&] { return live(CameraManager::CameraStyle::c_PitchCam); }, 30));
  for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1920, 1080)}) {
    innings.runtime.GetSystem<platform::Input>().SetScreenSize(size.x, size.y);
    const auto at = [&](glm::vec3 world) {
      const std::optional<glm::vec2> p = platform::window::SceneDrawer::Project(innings.runtime, world, size);
      EXPECT_TRUE(p) << world.z;
      return p.value_or(glm::vec2(-1)) / glm::vec2(size);
    };
    const glm::vec2 striker = at({0, 0, -10.06f}), bowler = at({0, 0, 10.06f}), middle = at({0, 0, 0});
    for (const glm::vec2 p : {striker, bowler, middle}) {
      EXPECT_GT(p.x, 0.4f) << size.x;
      EXPECT_LT(p.x, 0.6f) << size.x;
      EXPECT_GT(p.y, 0.15f) << size.x;
      EXPECT_LT(p.y, 1.0f) << size.x;
    }
    EXPECT_LT(striker.y, middle.y);
    EXPECT_LT(middle.y, bowler.y);
    EXPECT_GT(bowler.y - striker.y, 0.3f) << "the pitch is a strip in the distance";
    // The umpire's hat, 2 m behind the bowler's stumps, shows below the striker's feet.
    EXPECT_GT(at({0, 1.85f, 12.0f}).y, at({-0.3f, 0, -9.4f}).y);
  }
}

}  // namespace
