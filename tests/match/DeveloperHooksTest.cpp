// The match's debug hooks act in a developer build only: what ships ignores the time-scale keys and
// the fixed pitch point.
#include <gtest/gtest.h>

#include <functional>
#include <glm/vec3.hpp>

#include "match/DeliveryScene.h"
#include "platform/DeveloperBuild.h"
#include "platform/input/Input.h"

namespace {
using testing_support::DeliveryScene;

// Plays one key chord as a player would: shift goes down first and comes up last, so the key's
// press and release both fall while shift is held. Each change gets two frames of its own before
// the next.
void TapWithShift(DeliveryScene& scene, const char* key) {
  platform::Input& input = scene.runtime.GetSystem<platform::Input>();
  for (const auto& change : {std::function<void()>([&] { input.PressKey("LeftShift"); }),
                             std::function<void()>([&] { input.PressKey(key); }),
                             std::function<void()>([&] { input.ReleaseKey(key); }),
                             std::function<void()>([&] { input.ReleaseKey("LeftShift"); })}) {
    change();
    scene.runtime.Step();
    scene.runtime.Step();
  }
}

TEST(DeveloperHooks, ShiftXRunsTheGameFourTimesFasterAndShiftZBackOnlyInADeveloperBuild) {
  DeliveryScene scene;
  scene.NewMatch();
  TapWithShift(scene, "X");
  // One expectation serves both builds: 4 where the hook is compiled to act, 1 where the key must
  // do nothing.
  EXPECT_EQ(scene.runtime.timeScale(), platform::kDeveloperBuild ? 4.0f : 1.0f);
  TapWithShift(scene, "Z");
  EXPECT_EQ(scene.runtime.timeScale(), 1.0f);
  // A scale of zero must survive the chord in either build; setting 4 here would restart a stopped
  // game.
  scene.runtime.SetTimeScale(0);
  TapWithShift(scene, "X");
  EXPECT_EQ(scene.runtime.timeScale(), 0.0f) << "a stopped game stays stopped";
}

TEST(DeveloperHooks, TheFixedPitchPointHoldsOnlyInADeveloperBuild) {
  DeliveryScene scene;
  scene.NewMatch();
  Controller& c = scene.controller();
  // The height comes from the scene's own pitch point, so only x and z are the test's choice.
  const glm::vec3 fixed{0.05f, c.ballOnPitchPosition->localPosition().y, -3.3f};
  c.TestBallPlacementEnable = true;
  c.TestBallPosition = fixed;
  c.IntelligentPitchPosition(Controller::BallDirection::bd_Straight, Controller::BallLength::GoodLength);
  // Checks both directions: the point equals the fixed one in a developer build and must differ
  // from it otherwise.
  EXPECT_EQ(c.ballOnPitchPosition->localPosition() == fixed, platform::kDeveloperBuild);
}

}  // namespace
