// The batting touch input: which releases become shots, the swipe angle for both batting hands,
// the sideways shuffle at the crease limits and the exclusions between the batting options.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/trigonometric.hpp>

#include "BattingScene.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Toggle.h"
#include "presentation/ActionReplayManager.h"

namespace {

using testing_support::BattingScene;

// The cases bracket both limits: exactly 10 pixels is still too short while 10.5 is enough, and a
// long swipe passes just under a second but fails just over it.
TEST(BattingInput, ASwipeIsAShotOnlyWhenLongAndQuickEnough) {
  BattingScene scene;
  struct Case {
    float distance;
    int heldFrames;
    bool accepted;
  };
  // Frames of 1/60 s: 57 frames is 0.95 s, 63 frames 1.05 s.
  const Case cases[] = {{10.0f, 6, false}, {10.5f, 6, true}, {200, 57, true}, {200, 63, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.distance << " px over " << k.heldFrames << " frames");
    // A fresh delivery per case allows a shot again, which the previous accepted swipe used up.
    // The ball is held at path point 5, so even a hold of 63 frames does not carry it past the
    // batsman.
    scene.Deliver(0, -4, 40, 5);
    scene.Swipe(glm::vec2(900, 600), glm::vec2(900, 600 - k.distance), k.heldFrames);
    BattingInputManager& input = scene.input();
    EXPECT_EQ(input.validSwipe, k.accepted);
    // A rejected release leaves the permission standing, so the player can still try again on the
    // same ball.
    EXPECT_EQ(input.AllowToPlayShot, !k.accepted) << "one shot per ball";
    if (k.accepted) {
      EXPECT_NEAR(input.shotAngle, 90, 1e-3) << "straight down";
    }
  }
}

TEST(BattingInput, NoSwipeCountsWithoutALiveDeliveredBallOrOnASecondRelease) {
  BattingScene scene;
  scene.Deliver(0, -4, 40, 5);
  // The delivery is otherwise a playable one; only the inactive ball object makes this swipe fail.
  // The next delivery has to activate the object again, because the test does not.
  scene.controller().ball->ballObject->SetActive(false);
  scene.Swipe(glm::vec2(900, 600), glm::vec2(900, 400));
  EXPECT_FALSE(scene.input().validSwipe);
  scene.Deliver(0, -4, 40, 5);
  scene.Swipe(glm::vec2(900, 600), glm::vec2(900, 400));
  EXPECT_TRUE(scene.input().validSwipe);
  // This swipe is 200 pixels long and quick, so nothing but the shot already played can reject it.
  // validSwipe describes the latest release and therefore falls back to false.
  scene.Swipe(glm::vec2(900, 600), glm::vec2(700, 600));
  EXPECT_FALSE(scene.input().validSwipe) << "a second swipe on the same ball";
}

TEST(BattingInput, WithAdvanceATapIsAShotButStillOnlyOnePerBall) {
  BattingScene scene;
  ActionReplayManager& replay = *ActionReplayManager::instance();
  scene.input().advanceInput = true;
  scene.Deliver(0, -4, 40, 5);
  const int saved = replay.batAnimSaves;
  // Start and end are the same point, so the distance is 0 and the ordinary length rule would
  // refuse it. Only the advance option lets it through.
  scene.Swipe(glm::vec2(900, 600), glm::vec2(900, 600), 2);
  EXPECT_TRUE(scene.input().validSwipe) << "a bare tap while the ball is in play";
  EXPECT_EQ(replay.batAnimSaves, saved + 1);
  const std::string recorded = replay.bat_anim_parameters.bsi;
  // A 400 pixel swipe would count on a fresh ball. Refusing it must also leave the replay alone,
  // or the replay would show a stroke that was not played.
  scene.Swipe(glm::vec2(900, 600), glm::vec2(500, 600), 2);
  EXPECT_FALSE(scene.input().validSwipe) << "a second release on the same ball";
  EXPECT_EQ(replay.batAnimSaves, saved + 1) << "the replay keeps the shot that was played";
  EXPECT_EQ(replay.bat_anim_parameters.bsi, recorded);
}

TEST(BattingInput, TheSwipeAngleFollowsTheScreenAndMirrorsForALeftHander) {
  struct Case {
    glm::vec2 towards;
    float right, left;
  };
  // For a right-hander the angle grows from left through down (90), right (180) and up (270). The
  // left-hander's is 180 minus that, plus 360 when the result is not positive: 45 becomes 135, and
  // 225 becomes -45 and then 315. Exactly left reads 360, not 0, whereas a hair below left reads
  // 0.573.
  const Case cases[] = {
      {{-1, 0}, 360, 180},  {{-1, -1}, 45, 135}, {{0, -1}, 90, 90},  {{1, -1}, 135, 45},
      {{1, 0}, 180, 360},   {{1, 1}, 225, 315},  {{0, 1}, 270, 270}, {{-1, 1}, 315, 225},
      {{-1, -0.01f}, 0.573f, 179.427f},
  };
  for (const bool lefty : {false, true}) {
    // The striker's hand is fixed when the scene is built, so each hand needs its own scene.
    BattingScene scene(lefty);
    BattingInputManager& input = scene.input();
    for (const Case& k : cases) {
      SCOPED_TRACE(::testing::Message() << (lefty ? "LHB " : "RHB ") << k.towards.x << "," << k.towards.y);
      input.swipeStartPos = glm::vec3(800, 500, 0);
      // The angle is asked for directly from the two stored points, so the length and time limits
      // for a swipe play no part here.
      input.swipeEndPos = input.swipeStartPos + glm::vec3(k.towards * 100.0f, 0);
      EXPECT_NEAR(input.CalculateAngle(), lefty ? k.left : k.right, 0.01f);
    }
    // The whole circle, a degree at a time: every direction has its own angle in 0..360.
    float previous = -1;
    // Degree 0 is left out because exactly left reads 360, which would break the rising order
    // checked below.
    for (int degree = 1; degree < 360; ++degree) {
      const float r = glm::radians(static_cast<float>(degree));
      // Directions turning from left through down, right and up.
      input.swipeStartPos = glm::vec3(800, 500, 0);
      input.swipeEndPos = input.swipeStartPos + glm::vec3(-std::cos(r) * 100, -std::sin(r) * 100, 0);
      const float angle = input.CalculateAngle();
      EXPECT_GE(angle, 0);
      EXPECT_LE(angle, 360);
      // A left-hander's angle falls as the direction turns and jumps from 1 at degree 179 to 360
      // at degree 180, so only the 0 to 360 bounds are checked for him.
      if (!lefty) {
        EXPECT_NEAR(angle, static_cast<float>(degree), 0.01f);
        EXPECT_GT(angle, previous);
      }
      previous = angle;
    }
  }
}

TEST(BattingInput, TheShuffleStopsAtTheCreaseLimits) {
  BattingScene scene;
  Controller& c = scene.controller();
  c.ChangeBallState(Controller::BallState::bs_Runup);
  platform::SceneObject& striker = scene.shots().brControl->object();
  auto* animator = striker.GetComponent<platform::Animator>();
  ASSERT_TRUE(animator);
  struct Case {
    float startX, dragPixels;
    bool moves;
  };
  // A drag to the left moves the striker towards +x.
  const Case cases[] = {{-0.9f, 40, false}, {-0.9f, -40, true}, {0.9f, -40, false}, {0.9f, 40, true}, {0, 40, true}};
  // At each limit one direction is blocked and the other still works, so a striker standing at the
  // edge can come back. The cases share one striker, hence the new position and the release in
  // every round.
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "from " << k.startX << " drag " << k.dragPixels);
    striker.SetPosition(glm::vec3(k.startX, 0, -9.4f));
    scene.pointer().PressPointer(glm::vec2(900, 300));
    // The press gets a frame of its own so that the later movement is read as a drag from a known
    // point.
    scene.runtime.Step();
    scene.pointer().MovePointer(glm::vec2(900 + k.dragPixels, 300));
    scene.runtime.Step();
    const float moved = striker.position().x - k.startX;
    EXPECT_EQ(animator->GetBool("IdleToMove"), k.moves);
    if (k.moves) {
      // The 40 pixel drag is capped, so one frame moves him 0.9 * 3.5 / 60 = 0.0525 units.
      EXPECT_NEAR(std::abs(moved), 0.9f * 3.5f / 60.0f, 1e-3f) << "at most 0.9 a frame, times 3.5";
      EXPECT_EQ(moved > 0, k.dragPixels < 0);
    } else {
      EXPECT_FLOAT_EQ(moved, 0);
    }
    scene.pointer().ReleasePointer(glm::vec2(900 + k.dragPixels, 300));
    scene.runtime.Step();
    EXPECT_FALSE(animator->GetBool("IdleToMove")) << "off on release";
  }
}

// The parameter says whether the toggles are bound. The same rules must hold when the options are
// changed by calling the handlers with no widgets attached.
class Toggles : public ::testing::TestWithParam<bool> {};

TEST_P(Toggles, DefenceExcludesLoftAndAdvanceWhichCombine) {
  BattingScene scene;
  BattingInputManager& input = scene.input();
  const bool widgets = GetParam();
  platform::SceneObject& hud = scene.runtime.CreateObject("BattingToggles");
  auto& loft = hud.CreateChild("Loft").AddComponent<platform::ui::Toggle>();
  auto& advance = hud.CreateChild("Advance").AddComponent<platform::ui::Toggle>();
  auto& defense = hud.CreateChild("Defense").AddComponent<platform::ui::Toggle>();
  // Without binding, the three toggles still exist but are never touched, so their isOn values are
  // compared only in the widget run until the final reset.
  if (widgets) input.BindToggles(&loft, &advance, &defense);
  // Turning an option on, as the player or as code does: through its toggle when there is one.
  const auto turnOn = [&](platform::ui::Toggle& toggle, void (BattingInputManager::*handler)()) {
    // Only the widget is switched here; the flags can follow only if the binding makes the toggle
    // call its handler.
    if (widgets) toggle.SetIsOn(true);
    else (input.*handler)();
  };
  const auto state = [&] {
    return std::tuple(input.shotInputType == BattingInputManager::ShotInputType::Loft, input.advanceInput,
                      input.defenceInput);
  };
  turnOn(loft, &BattingInputManager::ToggleLoft);
  turnOn(advance, &BattingInputManager::ToggleAdvance);
  EXPECT_EQ(state(), std::tuple(true, true, false)) << "loft and advance combine";
  turnOn(defense, &BattingInputManager::ToggleDefense);
  EXPECT_EQ(state(), std::tuple(false, false, true)) << "defence alone";
  if (widgets) {
    EXPECT_EQ(std::tuple(loft.isOn(), advance.isOn(), defense.isOn()), std::tuple(false, false, true));
  }
  turnOn(loft, &BattingInputManager::ToggleLoft);
  EXPECT_EQ(state(), std::tuple(true, false, false)) << "loft turns defence off";
  turnOn(defense, &BattingInputManager::ToggleDefense);
  turnOn(advance, &BattingInputManager::ToggleAdvance);
  // Loft is off because defence cleared it one step earlier; advance itself leaves loft alone.
  EXPECT_EQ(state(), std::tuple(false, true, false)) << "advance turns defence off";
  if (widgets) {
    // The widgets must agree with the flags after an exclusion, or the screen would show an option
    // that is no longer in force.
    EXPECT_EQ(std::tuple(loft.isOn(), advance.isOn(), defense.isOn()), std::tuple(false, true, false));
  }
  input.ResetBattingInput();
  EXPECT_EQ(state(), std::tuple(false, false, false));
  EXPECT_FALSE(loft.isOn() || advance.isOn() || defense.isOn());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutWidgets, Toggles, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Widgets" : "Code"; });

}  // namespace
