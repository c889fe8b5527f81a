// The in-match tutorial on the real scene from a fresh install: each overlay with who opens it, the
// time scale it sets and what closes it, the two tutorials completing themselves, the switches,
// the timing overlay's caption and its real-time close, the refusals, and the first-ball hints
// once both tutorials are done.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "hud/GUIManager.h"
#include "hud/GameplayTutorial.h"
#include "match/Controller.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/SecurePrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Click.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "play/BattingScene.h"
#include "presentation/ActionReplayManager.h"

namespace {
using testing_support::BattingScene;
using testing_support::DeliveryScene;
using Menus = GameplayTutorial::TutorialMenus;
using platform::SecurePrefs;

// The singleton is looked up on each call and dereferenced without a check, so a scene has to be
// alive first. A reference kept from one scene must not be used with the next, which is why the
// tests go through this function each time.
GameplayTutorial& Tutorial() {
  return *GameplayTutorial::Instance();
}

GUIManager& Display() {
  return *GUIManager::Instance();
}

// A null object counts as hidden. The check covers the parents as well, so an overlay that is
// active itself under an inactive canvas branch is reported as not shown.
bool Shown(const platform::SceneObject* object) {
  return object && object->activeInHierarchy();
}

// The picture and its button sit on the same scene object, so the button is reached through the
// image the tutorial holds. The button is not checked for null.
bool Pressable(const platform::ui::Image* switchPicture) {
  return switchPicture->object().GetComponent<platform::ui::Button>()->interactable();
}

// A fresh install's scene, the HUD up as while a ball is played.
struct FreshScene {
  explicit FreshScene(MatchController::InningType role) : scene(false, true) {
    // This flag is static and outlives a scene. Completing the batting tutorial leaves it false,
    // so without this line a test would depend on which tests ran before it.
    GameplayTutorial::ShowTimingHelp = true;
    scene.runtime.Find("Canvas/HUD")->SetActive(true);
    MatchController::Instance()->myInningType = role;
    // A bowling scene needs both lines: the user's bowling controls are turned on and the batting
    // input is turned off, so that a tap is not also read as a batsman's touch.
    if (role == MatchController::InningType::Bowling) {
      scene.controller().EnableUserBowlingInputs();
      scene.input().enableUserInput = false;
    }
  }
  // The pointer stays down for two frames and up for two, so that code polling once per frame sees
  // the press and the release as separate events whatever the update order within a frame.
  void Tap(glm::vec2 at) {
    scene.pointer().PressPointer(at);
    scene.runtime.Step();
    scene.runtime.Step();
    scene.pointer().ReleasePointer(at);
    scene.runtime.Step();
    scene.runtime.Step();
  }
  BattingScene scene;
};

// One step of a walk through a tutorial: what the player (or the match) does, then the overlay
// open afterwards and the time scale.
struct Step {
  const char* name;
  std::function<void(FreshScene&)> act;
  // The value is tm_None when the step should leave no overlay open.
  Menus open;
  float timeScale;
};

// The steps share one scene and build on each other: each starts from the overlay, time scale and
// pointer state the previous one left. Reordering or dropping a step therefore changes what the
// later ones test.
void Walk(FreshScene& fresh, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act(fresh);
    EXPECT_EQ(Tutorial().TM_Current, step.open);
    EXPECT_EQ(fresh.scene.runtime.timeScale(), step.timeScale);
    // TutorialUIs is indexed by the enum's numeric value, so the order of the array and the order
    // of TutorialMenus have to change together. Checking the whole array also catches a previous
    // overlay left visible under the new one.
    for (std::size_t i = 0; i < GameplayTutorial::kOverlays; ++i)
      EXPECT_EQ(Shown(Tutorial().TutorialUIs[i]), static_cast<int>(i) == static_cast<int>(step.open)) << i;
    if (Display().PauseBtn) {
      EXPECT_EQ(Shown(Display().PauseBtn), step.open == Menus::tm_None) << "the pause waits for the overlay";
    }
  }
}

// The switches can't be pressed until their own tutorial has been completed once; the two walks
// below check that completion unlocks them.
TEST(GameplayTutorial, AFreshInstallHasBothTutorialsOnWithTheirSwitchesLocked) {
  FreshScene fresh(MatchController::InningType::Batting);
  EXPECT_EQ(SecurePrefs::GetString("BattingTutorial"), "On");
  EXPECT_EQ(SecurePrefs::GetString("BowlingTutorial"), "On");
  EXPECT_EQ(SecurePrefs::GetString("BattingTutOnce"), "False");
  EXPECT_EQ(SecurePrefs::GetString("BowlingTutOnce"), "False");
  EXPECT_TRUE(Tutorial().ShowBattingTutorial);
  EXPECT_TRUE(Tutorial().ShowBowlingTutorial);
  EXPECT_FALSE(Pressable(Tutorial().battingToggleBtn));
  EXPECT_FALSE(Pressable(Tutorial().bowlingToggleBtn));
  EXPECT_EQ(Tutorial().TM_Current, Menus::tm_None);
}

TEST(GameplayTutorial, TheFirstBallBowledWalksThroughItsOverlaysAndTheBowlingTutorialSwitchesItselfOff) {
  FreshScene fresh(MatchController::InningType::Bowling);
  const glm::vec2 pitch{platform::Input::ScreenWidth() * 0.5f, platform::Input::ScreenHeight() * 0.6f};
  // Placing the ball and choosing the swing stop the game, while the speed overlay lets it run at
  // scale 1. The wait of 1.1 s leaves a small margin over the one-second gap between the first two
  // overlays.
  Walk(fresh, {
                  {"the bowling inputs open", [](FreshScene&) { Display().EnableBowlerUI(); },
                   Menus::tm_Bowling_PlaceBall, 0},
                  {"a touch on the pitch ends", [&](FreshScene& f) { f.Tap(pitch); }, Menus::tm_None, 1},
                  {"a second later", [](FreshScene& f) { f.scene.runtime.RunFor(1.1); },
                   Menus::tm_Bowling_SelectSwing, 0},
                  {"a delivery button", [](FreshScene&) { Display().SetBallDirection(1); },
                   Menus::tm_Bowling_SelectSpeed, 1},
                  {"the power button", [](FreshScene& f) {
                     f.scene.runtime.RunFor(0.3);
                     Display().SetBowlerFill();
                   },
                   Menus::tm_None, 1},
              });
  // Two keys are kept per tutorial: the Once key records that it has been completed, the other
  // whether it is switched on. Completion changes both, and both are stored as strings, not as
  // booleans.
  EXPECT_EQ(SecurePrefs::GetString("BowlingTutOnce"), "True");
  EXPECT_EQ(SecurePrefs::GetString("BowlingTutorial"), "Off");
  EXPECT_FALSE(Tutorial().ShowBowlingTutorial);
  EXPECT_TRUE(Pressable(Tutorial().bowlingToggleBtn));
  EXPECT_EQ(Tutorial().bowlingToggleBtn->sprite(), Tutorial().ToggleOff);
  EXPECT_TRUE(Shown(Display().FieldWindowSmall));
  EXPECT_TRUE(Shown(&Tutorial().bowlingToggleBtn->object()));
  EXPECT_FALSE(Shown(&Tutorial().battingToggleBtn->object())) << "only the bowling switch while bowling";
  EXPECT_EQ(SecurePrefs::GetString("BattingTutOnce"), "False") << "the batting tutorial is still to come";

  // The same call opened the ball-placing overlay at the start of the walk, so the different
  // result comes from the completed tutorial alone.
  Display().EnableBowlerUI();
  EXPECT_EQ(Tutorial().TM_Current, Menus::tm_None) << "the next ball opens nothing";
  EXPECT_EQ(fresh.scene.runtime.timeScale(), 1);
}

TEST(GameplayTutorial, TheFirstBallFacedWalksThroughItsOverlaysAndTheTimingOverlayCompletesIt) {
  FreshScene fresh(MatchController::InningType::Batting);
  Controller& c = fresh.scene.controller();
  const glm::vec2 middle{platform::Input::ScreenWidth() * 0.5f, platform::Input::ScreenHeight() * 0.5f};
  Walk(fresh, {
                  {"the computer picks the pitch point",
                   [&](FreshScene&) {
                     c.ballState = Controller::BallState::bs_Runup;
                     c.IntelligentPitchPosition(Controller::BallDirection::bd_Straight,
                                                Controller::BallLength::GoodLength);
                   },
                   Menus::tm_Batting_SetBatsmanPos, 0},
                  {"a batsman-move touch ends", [&](FreshScene& f) { f.Tap(middle); }, Menus::tm_None, 1},
                  {"the run-up starts",
                   [&](FreshScene& f) {
                     c.BowlerUICallBack();
                     // The result is ignored on purpose: if no overlay opens within the second,
                     // the walk's own check of TM_Current fails right after this step.
                     f.scene.runtime.RunUntil([] { return Tutorial().TM_Current != Menus::tm_None; }, 1);
                   },
                   Menus::tm_Batting_SelectInput, 0},
                  {"a shot toggle", [](FreshScene&) { Display().loftToggle->SetIsOn(true); }, Menus::tm_None, 1},
                  {"the ball passes its swipe-hint point",
                   [&](FreshScene& f) {
                     // The ball is this test's own: the bowler's run-up is stopped short of a release.
                     c.BowlerSkipToStart();
                     Ball& ball = f.scene.Deliver(0.0f, -2.0f, 60, 0, true);
                     // ShowSwipeTut turning false is the sign that the ball has reached its hint
                     // point. A failed ASSERT here leaves only this lambda, so the walk still goes
                     // on to check the overlay and the remaining steps.
                     ASSERT_TRUE(f.scene.runtime.RunUntil([&] { return !ball.ShowSwipeTut; }, 3));
                   },
                   Menus::tm_Batting_DoSwipe, 0},
                  {"a touch held for the swipe",
                   [&](FreshScene& f) {
                     // The pointer is not released: the overlay closes on the touch itself, and
                     // the pointer stays down through the rest of the walk.
                     f.scene.pointer().PressPointer(middle);
                     f.scene.runtime.Step();
                     f.scene.runtime.Step();
                   },
                   Menus::tm_None, 1},
                  {"the shot's timing shows", [](FreshScene&) { Display().ShowTimingSliderTutorial(); },
                   Menus::tm_Batting_TimingVal, 1},
                  {"3.5 s of real time, even with the game stopped",
                   [](FreshScene& f) {
                     // With the scale at 0 a timer on game time would never finish. The overlay is
                     // still open after 3.3 s and gone after 3.3 + 0.3 = 3.6 s, which brackets the
                     // 3.5 s limit. The close also puts the scale back to 1, although the test had
                     // set it to 0.
                     f.scene.runtime.SetTimeScale(0);
                     f.scene.runtime.RunFor(3.3);
                     EXPECT_EQ(Tutorial().TM_Current, Menus::tm_Batting_TimingVal) << "not yet";
                     f.scene.runtime.RunFor(0.3);
                   },
                   Menus::tm_None, 1},
              });
  EXPECT_EQ(SecurePrefs::GetString("BattingTutOnce"), "True");
  EXPECT_EQ(SecurePrefs::GetString("BattingTutorial"), "Off");
  EXPECT_TRUE(Pressable(Tutorial().battingToggleBtn));
  EXPECT_FALSE(Shown(Tutorial().TutInfoGO));
  EXPECT_FALSE(GameplayTutorial::ShowTimingHelp);
}

// The batting input's own batsman-move hint opens the page once, with the game stopped.
TEST(GameplayTutorial, TheBatsmanMoveHintOpensItsPageOnce) {
  FreshScene fresh(MatchController::InningType::Batting);
  BattingInputManager& input = fresh.scene.input();
  input.TutOfBatsmanMove();
  EXPECT_EQ(Tutorial().TM_Current, Menus::tm_Batting_SetBatsmanPos);
  EXPECT_EQ(fresh.scene.runtime.timeScale(), 0);
  EXPECT_FALSE(input.allowToShowBatsmanMoveTut);
  // Closing by hand is needed before the second request; otherwise the page left open by the first
  // would hide whether the second was refused.
  Tutorial().HideTutorial();
  input.TutOfBatsmanMove();
  EXPECT_EQ(Tutorial().TM_Current, Menus::tm_None) << "offered once";
  EXPECT_EQ(fresh.scene.runtime.timeScale(), 1);
}

TEST(GameplayTutorial, TheTimingOverlayShowsOncePerRunUntilTheBattingTutorialIsSwitchedOnAgain) {
  FreshScene fresh(MatchController::InningType::Batting);
  // Whether the overlay opened is read before time runs. The 3.6 s then take it past its 3.5 s
  // close, so each offer starts with nothing open and the completion has already taken effect.
  const auto offered = [&] {
    Display().ShowTimingSliderTutorial();
    const bool open = Tutorial().TM_Current == Menus::tm_Batting_TimingVal;
    fresh.scene.runtime.RunFor(3.6);
    return open;
  };
  EXPECT_TRUE(offered());
  EXPECT_FALSE(offered()) << "completed and off";
  // The first showing completed the tutorial and left the switch off, so this toggle turns it on
  // and allows one more showing.
  Tutorial().ToggleBattingTutorial();
  EXPECT_EQ(SecurePrefs::GetString("BattingTutorial"), "On");
  EXPECT_EQ(Tutorial().battingToggleBtn->sprite(), Tutorial().Toggleon);
  EXPECT_TRUE(Shown(Tutorial().BattingOnText));
  EXPECT_FALSE(Shown(Tutorial().BattingOffText));
  EXPECT_TRUE(offered()) << "switched on again by hand";
  EXPECT_FALSE(offered()) << "once more only";
  EXPECT_EQ(SecurePrefs::GetString("BattingTutorial"), "On") << "a second run-through completes nothing";
}

TEST(GameplayTutorial, TheTimingOverlayReadsEarlyPerfectOrLateAtItsOwnEdges) {
  FreshScene fresh(MatchController::InningType::Batting);
  struct Case {
    float val;
    const char* caption;
  };
  // Both ends of the perfect range belong to it: 0.45 and 0.51 read PERFECT, while 0.4499 is
  // already EARLY and 0.5101 already LATE. No overlay has to be open for the caption and slider to
  // follow the value.
  for (const Case c : {Case{0.40f, "EARLY"}, Case{0.4499f, "EARLY"}, Case{0.45f, "PERFECT"}, Case{0.50f, "PERFECT"},
                       Case{0.51f, "PERFECT"}, Case{0.5101f, "LATE"}, Case{0.52f, "LATE"}}) {
    SCOPED_TRACE(c.val);
    Display().SetEarlyLateSlider(c.val);
    EXPECT_EQ(Tutorial().TimingText->text(), c.caption);
    EXPECT_FLOAT_EQ(Tutorial().TimingSlider_Tutorial->value(), c.val);
  }
  Display().ReSetEarlyLateSlider();
  EXPECT_EQ(Tutorial().TimingSlider_Tutorial->value(), 0);
  const auto* handle = Tutorial().TimingSlider_Tutorial->object().Find("Handle")->GetComponent<platform::ui::Image>();
  EXPECT_EQ(handle->color().a, 0) << "the handle hides with the display's";
}

TEST(GameplayTutorial, ARequestOffline_InTheRoleAndSwitchedOnIsTheOnlyOneThatOpens) {
  struct Refusal {
    const char* name;
    std::function<void(FreshScene&)> set;
  };
  const std::vector<Refusal> refusals{
      {"the wrong role",
       [](FreshScene&) { MatchController::Instance()->myInningType = MatchController::InningType::Bowling; }},
      {"switched off", [](FreshScene&) { Tutorial().ShowBattingTutorial = false; }},
      {"a multiplayer match",
       [](FreshScene& f) {
         f.scene.runtime.CreateObject("Network").AddComponent<PF_NetworkController>().isMultiplayerMatch = true;
       }},
      {"a replay", [](FreshScene&) { ActionReplayManager::instance()->isInReplayMode = true; }},
  };
  // Each pass breaks just one condition in a new batting scene, so a refusal can be put down to
  // that condition and nothing carries over from the pass before.
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    FreshScene fresh(MatchController::InningType::Batting);
    refusal.set(fresh);
    Tutorial().StartBattingTutorial(Menus::tm_Batting_SelectInput, 0);
    EXPECT_EQ(Tutorial().TM_Current, Menus::tm_None);
    // In the walk this overlay opens with the game stopped, so a scale still at 1 shows that a
    // refused request leaves the clock alone too.
    EXPECT_EQ(fresh.scene.runtime.timeScale(), 1);
    ActionReplayManager::instance()->isInReplayMode = false;
  }
  FreshScene fresh(MatchController::InningType::Batting);
  // Half speed is neither the stopped nor the normal scale, so a close that wrongly reset the
  // scale to 1 would show up here.
  fresh.scene.runtime.SetTimeScale(0.5f);
  Tutorial().HideTutorial();
  EXPECT_EQ(fresh.scene.runtime.timeScale(), 0.5f) << "a close with nothing open does nothing";
}

// Both tutorials done and off: the first ball the user faces waits for the hint's tap.
TEST(FirstBallHint, TheFirstBallFacedAfterTheTutorialStartsTwoSecondsAfterTheHintIsTapped) {
  DeliveryScene scene;
  scene.NewMatch();
  // This key is what makes the ball wait: the last test uses the same setup without setting it,
  // and there the run-up starts with no tap.
  SecurePrefs::SetString("BattingTutOnce", "True");
  Controller& c = scene.controller();
  c.ballState = Controller::BallState::bs_BallDead;
  c.NextBall(CameraManager::CameraStyle::c_BowlerCam, false);
  ASSERT_TRUE(scene.runtime.RunUntil([&] { return Shown(Display().Batting_SP_FirstBlocker); }, 30));
  // Five seconds is well beyond the two-second start delay, so a delivery that was not held would
  // have begun by now.
  scene.runtime.RunFor(5);
  EXPECT_EQ(c.ballState, Controller::BallState::bs_BallDead) << "the delivery waits for the tap";
  ASSERT_TRUE(platform::ui::Click("Canvas/HUD/FirstBallHint"));
  EXPECT_FALSE(Shown(Display().Batting_SP_FirstBlocker));
  EXPECT_TRUE(Shown(Display().FieldWindowSmall));
  // The two runs bracket the delay: at 1.8 s the ball is still dead, and at 1.8 + 0.4 = 2.2 s the
  // run-up has started.
  scene.runtime.RunFor(1.8);
  EXPECT_EQ(c.ballState, Controller::BallState::bs_BallDead);
  scene.runtime.RunFor(0.4);
  EXPECT_EQ(c.ballState, Controller::BallState::bs_Runup) << "2 s after the tap";
  EXPECT_FALSE(Shown(Display().Batting_SP_FirstBlocker)) << "the hint does not come back for the ball";
  scene.runtime.RunFor(3);
  EXPECT_FALSE(Shown(Display().Batting_SP_FirstBlocker));
}

TEST(FirstBallHint, ABallHeldForTheHintButStartedByAnotherControlTakesTheHintAway) {
  DeliveryScene scene;
  scene.NewMatch();
  SecurePrefs::SetString("BattingTutOnce", "True");
  Controller& c = scene.controller();
  c.NextBall(CameraManager::CameraStyle::c_BowlerCam, false);
  ASSERT_TRUE(scene.runtime.RunUntil([&] { return Shown(Display().Batting_SP_FirstBlocker); }, 30));
  // The delivery is started directly, without a tap on the hint. Once the 0.5 s are over, the
  // waiting flag and the hint must go together; a hint left up would cover a ball already in play.
  c.InvokeDelayedBowlStart(0.5f);
  scene.runtime.RunFor(0.6);
  EXPECT_FALSE(c.waitsForFirstBallTap);
  EXPECT_FALSE(Shown(Display().Batting_SP_FirstBlocker));
}

TEST(FirstBallHint, NoHintHoldsTheBallWhileTheBattingTutorialWasNeverCompleted) {
  DeliveryScene scene;
  scene.NewMatch();
  Controller& c = scene.controller();
  c.ballState = Controller::BallState::bs_BallDead;
  c.NextBall(CameraManager::CameraStyle::c_BowlerCam, false);
  // Nothing is clicked in this test, so reaching the run-up at all shows that the ball was not
  // held.
  ASSERT_TRUE(scene.runtime.RunUntil([&] { return c.ballState == Controller::BallState::bs_Runup; }, 30));
  EXPECT_FALSE(Shown(Display().Batting_SP_FirstBlocker));
}

}  // namespace
