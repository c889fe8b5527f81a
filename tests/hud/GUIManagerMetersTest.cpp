// The display's meters on the real scene: the computer's delivery meter, the user's delivery
// buttons and power meter, the shot-timing grades and the speed read-out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PF_BackendData.h"
#include "hud/GUIManager.h"
#include "match/DeliveryScene.h"
#include "platform/SecurePrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Click.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "play/BattingInputManager.h"
#include "play/BowlerMovement.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/CameraManager.h"

namespace {

using testing_support::DeliveryScene;
using Direction = GUIManager::BallDirection;

// Runs the meters of the display on a real scene and checks both the numbers shown and what they
// hand to the controller. The computer's fill, begun by StartBallFill, climbs to a given level and
// only then starts the run-up. The user's fill starts with a delivery button and swings up and
// down until the power button stops it, and the value at that moment becomes the controller's
// replay_speedFill. The order is fixed, delivery first and power second. The timing grades and the
// speed figures are checked mostly by calling the display directly with chosen values.
constexpr const char* kDirections = "Canvas/HUD/BowlerUI/Directions/";
constexpr const char* kPowerButton = "Canvas/HUD/BowlerUI/Power/PowerButton";

// at() throws for an index outside the list; a negative index becomes a huge one through the cast
// and throws as well.
BowlerMovement& CurrentBowler(const Controller& c) {
  return *c.bowlerMovement.at(static_cast<std::size_t>(c.currentBowlerIndex));
}

// Reads the bowler's own state and not the controller's ballState, so it tells whether this bowler
// has really set off.
bool RunsUp(const Controller& c) {
  return CurrentBowler(c).bowlerState == BowlerMovement::BowlerState::bs_Runup;
}

// The result keeps the order of ballDirectionArrows, which is also the order of the BallDirection
// values, so a direction can be used as an index into it.
std::vector<bool> ArrowsShown(const GUIManager& display) {
  std::vector<bool> shown;
  for (const platform::SceneObject* arrow : display.ballDirectionArrows) shown.push_back(arrow->activeSelf());
  return shown;
}

// The user bowls: his bowling controls are open for a ball on a shown HUD.
GUIManager& OpenBowlingInputs(DeliveryScene& scene) {
  MatchController& match = scene.NewMatch();
  // The innings type is set before the controls are opened, so that they open for a bowling user.
  // The HUD parent is needed too, because the tests press the buttons inside it.
  match.myInningType = MatchController::InningType::Bowling;
  scene.controller().EnableUserBowlingInputs();
  scene.runtime.Find("Canvas/HUD")->SetActive(true);
  GUIManager& display = *GUIManager::Instance();
  display.EnableBowlerUI();
  return display;
}

// Runs the power meter until it has climbed to `level` and presses the power button.
void PressPowerAt(DeliveryScene& scene, float level) {
  const GUIManager& display = *GUIManager::Instance();
  // The meter rises in float steps of 0.05, so 0.3 may be held as slightly less; without the
  // allowance the press would come one tick late, at 0.35. The level must be at most about 0.9,
  // the top of the swing, or the wait times out. A failed ASSERT here leaves only this helper, and
  // the calling test goes on.
  ASSERT_TRUE(scene.runtime.RunUntil([&] { return display.ballMeterFillBowler->fillAmount() + 1e-3f >= level; }, 5));
  ASSERT_TRUE(platform::ui::Click(kPowerButton));
}

TEST(HudMeters, TheComputersMeterTakesTwentyStepsOfFiveHundredthsToItsLevelBeforeTheBowlerRunsUp) {
  struct Case {
    float level;
    Direction direction;
  };
  for (const Case c : {Case{1.0f, Direction::bd_Left}, Case{0.3f, Direction::bd_Right}, Case{0.55f, Direction::bd_Slow}}) {
    SCOPED_TRACE(c.level);
    DeliveryScene scene;
    scene.NewMatch();
    GUIManager& display = *GUIManager::Instance();
    const Controller& delivery = scene.controller();
    const double start = scene.runtime.time();
    display.StartBallFill(c.level, c.direction);
    int steps = 0;
    float shown = display.ballMeterFill->fillAmount();
    EXPECT_EQ(shown, 0);
    // The limit of 3 seconds ends the loop if the run-up never comes, and the assertion after it
    // then reports that.
    while (!RunsUp(delivery) && scene.runtime.time() - start < 3) {
      scene.runtime.Step();
      const float now = display.ballMeterFill->fillAmount();
      // One step adds level / 20, so only a rise of more than half a step counts and rounding
      // noise does not. For level 0.3 a step is 0.015 and the limit 0.0075.
      if (now > shown + c.level / 40) ++steps;
      shown = now;
      if (now < c.level) {
        EXPECT_FALSE(RunsUp(delivery)) << "the run-up waits for the full meter";
      }
    }
    ASSERT_TRUE(RunsUp(delivery));
    EXPECT_GE(steps, 20);
    EXPECT_LE(steps, 21);
    // Twenty waits of 0.05 make one second at the least; the small allowance covers rounding in
    // the sum.
    EXPECT_GE(scene.runtime.time() - start, 20 * 0.05 - 1e-6);
    // Compared exactly: the meter has to end on the level itself and not on the rounded sum of
    // twenty small steps.
    EXPECT_EQ(display.ballMeterFill->fillAmount(), c.level);
    std::vector<bool> arrows(4, false);
    arrows[static_cast<std::size_t>(c.direction)] = true;
    EXPECT_EQ(ArrowsShown(display), arrows);
  }
}

TEST(HudMeters, ASkippedReplayStopsTheComputersMeterWithoutARunUp) {
  DeliveryScene scene;
  scene.NewMatch();
  GUIManager& display = *GUIManager::Instance();
  display.StartBallFill(0.6f, Direction::bd_Straight);
  // A full climb takes at least a second, so 0.3 seconds leaves the meter part of the way up, at
  // about six steps of 0.03, or 0.18 of the 0.6.
  scene.runtime.RunFor(0.3);
  ActionReplayManager::instance()->isSkippedReplay = true;
  // Another 1.5 seconds would be ample to finish the climb and start the run-up, so a meter still
  // below 0.6 shows that it was stopped and is not merely slow.
  scene.runtime.RunFor(1.5);
  EXPECT_LT(display.ballMeterFill->fillAmount(), 0.6f);
  EXPECT_FALSE(RunsUp(scene.controller()));
  EXPECT_EQ(ArrowsShown(display), std::vector<bool>(4, false));
}

TEST(HudMeters, TheComputersDeliveryFillsTheMeterToItsShareOfTheTopSpeed) {
  DeliveryScene scene;
  scene.NewMatch();
  Controller& c = scene.controller();
  const GUIManager& display = *GUIManager::Instance();
  c.DelayedBowlStart();
  ASSERT_TRUE(scene.runtime.RunUntil([&] { return RunsUp(c); }, 3));
  const bool noBall = MatchController::Instance()->CurrentBallDataStats->ball == MatchController::BallType::noBall;
  // The computer may bowl a no-ball, which fills the meter completely. Otherwise the fill is the
  // ball's speed over the configured top speed: 60 against a top of 80 would show 0.75.
  const float level = noBall ? 1.0f : c.speedFactor / PF_BackendData::GetSharedInstance()->gameConfigurations.Current()->maxSpeed;
  EXPECT_FLOAT_EQ(display.ballMeterFill->fillAmount(), level);
  EXPECT_GT(level, 0);
}

TEST(HudMeters, ThePowerButtonDoesNothingBeforeADeliveryButtonAndTheChosenButtonStandsAlone) {
  DeliveryScene scene;
  GUIManager& display = OpenBowlingInputs(scene);
  EXPECT_TRUE(display.bowlerUIPanel->activeSelf());
  EXPECT_TRUE(display.directionParent->activeSelf());
  EXPECT_FALSE(display.powerParent->activeSelf());
  EXPECT_FALSE(display.bowlerHudForBatsman->activeSelf());
  // Called before any delivery is chosen, so it must be ignored: no filling starts, and a second
  // later the bowler still stands.
  display.SetBowlerFill();
  scene.runtime.RunFor(1);
  EXPECT_FALSE(display.filling);
  EXPECT_FALSE(RunsUp(scene.controller()));

  ASSERT_TRUE(platform::ui::Click(std::string(kDirections) + "Right/RightButton"));
  EXPECT_TRUE(display.directed);
  EXPECT_TRUE(display.filling);
  EXPECT_EQ(display.ballDirection, Direction::bd_Right);
  // The buttons count from 0 and the controller's index from -1, so Right, button 2, gives 1, and
  // Left, button 0, gives -1 as in the last test of these meters.
  EXPECT_EQ(scene.controller().replay_SI, 1) << "the controller's index is the button's minus one";
  EXPECT_FALSE(scene.controller().BallTipRotation);
  for (std::size_t i = 0; i < display.ballDirectionButtons.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(display.ballDirectionButtons[i]->object().activeSelf(), i == 2);
  }
  const platform::ui::Button& chosen = *display.ballDirectionButtons[2];
  EXPECT_FALSE(chosen.interactable());
  // The chosen button swaps pictures: the Image on its parent is switched off and its own turns
  // opaque. Reopening the controls must undo this, with the alpha back at 0 for all the buttons.
  EXPECT_FALSE(chosen.object().parent()->GetComponent<platform::ui::Image>()->enabled());
  EXPECT_EQ(chosen.object().GetComponent<platform::ui::Image>()->color().a, 255);
  EXPECT_EQ(display.selectedDir->sprite(), chosen.object().GetComponent<platform::ui::Image>()->sprite());
  EXPECT_FALSE(display.directionParent->activeSelf());
  EXPECT_TRUE(display.powerParent->activeSelf());

  // Opening the controls again stands for the next ball: the choice, the hidden buttons and the
  // fill must all be cleared, or the next delivery would begin half chosen.
  display.EnableBowlerUI();
  for (const platform::ui::Button* button : display.ballDirectionButtons) {
    EXPECT_TRUE(button->object().activeSelf());
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(button->object().GetComponent<platform::ui::Image>()->color().a, 0) << "the unchosen picture shows";
  }
  EXPECT_FALSE(display.directed);
  EXPECT_EQ(display.ballMeterFillBowler->fillAmount(), 0);
}

TEST(HudMeters, ThePowerMeterClimbsToAboutNineTenthsAndBackInThirtySevenTicks) {
  DeliveryScene scene;
  GUIManager& display = OpenBowlingInputs(scene);
  ASSERT_TRUE(platform::ui::Click(std::string(kDirections) + "Straight/StraightButton"));
  std::vector<float> ticks;
  float last = display.ballMeterFillBowler->fillAmount();
  // Eighty ticks cover two full cycles of 37 and the start of a third. The time limit ends the
  // loop if the meter stands still, and the size check then fails.
  while (ticks.size() < 80 && scene.runtime.time() < 60) {
    scene.runtime.Step();
    const float now = display.ballMeterFillBowler->fillAmount();
    // A tick is recognised by the fill changing between frames, so a tick that left the value as
    // it was would be missed and would shift all the indices below.
    if (now != last) ticks.push_back(now);
    last = now;
  }
  ASSERT_EQ(ticks.size(), 80u) << "every tick moves the meter";
  EXPECT_NEAR(ticks[0], 0.05f, 1e-6f);
  EXPECT_NEAR(ticks[17], 0.9f, 1e-5f) << "the top after 18 ticks";
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_LE(ticks[i], 0.9f + 1e-5f);
    // The climb takes 18 ticks and the way down 19, so the exact zero falls on index 36 and again
    // 37 ticks later on index 73. Index 37 is then the first step of the next climb.
    EXPECT_EQ(ticks[i] == 0, i == 36 || i == 73) << "at rest only at the bottom of each cycle";
  }
  EXPECT_NEAR(ticks[37], 0.05f, 1e-6f);
}

TEST(HudMeters, ThePowerAtThePressBecomesTheSpeedAndAboveTheThresholdANoBall) {
  struct Case {
    float level;
    bool noBall;
  };
  // All four levels are multiples of 0.05, values the meter really shows on its way up. 0.7 is
  // still a legal ball and 0.75 is not, so the limit is pinned down to a single step.
  for (const Case c : {Case{0.3f, false}, Case{0.7f, false}, Case{0.75f, true}, Case{0.9f, true}}) {
    SCOPED_TRACE(c.level);
    DeliveryScene scene;
    GUIManager& display = OpenBowlingInputs(scene);
    ASSERT_TRUE(platform::ui::Click(std::string(kDirections) + "Slow/SlowButton"));
    PressPowerAt(scene, c.level);
    const float pressed = display.ballMeterFillBowler->fillAmount();
    EXPECT_NEAR(pressed, c.level, 1e-3f);
    EXPECT_FALSE(display.filling);
    const Controller& delivery = scene.controller();
    // Exact equality, because the controller must receive the very value shown at the press and
    // not one from a later tick.
    EXPECT_EQ(delivery.replay_speedFill, pressed);
    EXPECT_EQ(MatchController::Instance()->CurrentBallDataStats->ball == MatchController::BallType::noBall, c.noBall);
    // Ten further ticks would fit into half a second, so an unchanged fill shows that the meter
    // really stopped.
    scene.runtime.RunFor(0.5);
    EXPECT_EQ(display.ballMeterFillBowler->fillAmount(), pressed) << "the meter stops at the press";
    EXPECT_TRUE(RunsUp(delivery));
  }
}

TEST(HudMeters, TheOtherPhonesDeliveryShowsItsButtonAndItsPowerBecomesTheSpeed) {
  DeliveryScene scene;
  MatchController& match = scene.NewMatch();
  match._currentMatchType = MatchController::MatchTypes::MultiplayerRandomMatch;
  Controller& c = scene.controller();
  const GUIManager& display = *GUIManager::Instance();
  c.DelayedBowlStart();
  // The received index 1 belongs to button 2, the same offset of one as when the user chooses for
  // himself. DelayedBowlStart comes first, so the delivery is already waiting when these values
  // arrive.
  c.MP_ParametersReceived(1, 0.6f, c.ballOnPitchPosition->position(), 0);
  // No frame is stepped before these checks: the meter, the button and the arrow have to be set by
  // the call itself, without the slow climb of the computer's own delivery.
  EXPECT_EQ(display.ballMeterFill->fillAmount(), 0.6f);
  EXPECT_EQ(c.replay_speedFill, 0.6f) << "the power meter that ends the ball hands on the received level";
  EXPECT_TRUE(display.ballDirectionButtons[2]->object().activeSelf());
  EXPECT_FALSE(display.ballDirectionButtons[1]->object().activeSelf());
  EXPECT_TRUE(display.ballDirectionArrows[2]->activeSelf());
  ASSERT_TRUE(scene.runtime.RunUntil([&] { return RunsUp(c); }, 2));
}

TEST(HudMeters, TheFirstBallTheUserBowlsAfterTheTutorialShowsItsHintUntilTapped) {
  // The pass without the tutorial comes first, so it cannot see the settings that the second pass
  // writes.
  for (const bool tutorialDone : {false, true}) {
    SCOPED_TRACE(tutorialDone);
    DeliveryScene scene;
    MatchController& match = scene.NewMatch();
    match.myInningType = MatchController::InningType::Bowling;
    if (tutorialDone) {
      platform::SecurePrefs::SetString("BowlingTutorial", "Off");
      platform::SecurePrefs::SetString("BowlingTutOnce", "True");
    }
    Controller& c = scene.controller();
    c.EnableUserBowlingInputs();
    const GUIManager& display = *GUIManager::Instance();
    c.NextBall(CameraManager::CameraStyle::c_BowlerCam, false);
    ASSERT_TRUE(scene.runtime.RunUntil([&] { return display.bowlerUIPanel->activeInHierarchy(); }, 30));
    // The extra half second gives the hint time to appear, which makes its absence in the first
    // pass meaningful.
    scene.runtime.RunFor(0.5);
    EXPECT_EQ(display.Bowling_SP_FirstBlocker->activeSelf(), tutorialDone);
    if (!tutorialDone) continue;
    ASSERT_TRUE(platform::ui::Click("Canvas/HUD/BowlingFirstBall/TapToContinue"));
    EXPECT_FALSE(display.Bowling_SP_FirstBlocker->activeSelf());
  }
}

TEST(HudMeters, EachShotIsGradedAgainstTheBandsAndOnlyItsLabelShows) {
  DeliveryScene scene;
  scene.NewMatch();
  GUIManager& display = *GUIManager::Instance();
  // Each value is a distance from 0.5, the middle of the slider, and applies to both sides of it:
  // p bounds perfect, n near perfect, and l early or late.
  const float p = display.perfectTimingValue, n = display.notPerfectTimingValue, l = display.lateTimingValue;
  struct Case {
    float val;
    platform::SceneObject* label;
  };
  // An exact edge belongs to the better band: 0.5 - l is still early, and 0.001 further out is too
  // early. The fixed values at the start sit inside the default bands, so a large change to the
  // defaults shows up here too.
  const Case cases[] = {
      {0.40f, display.EarlyGO},         {0.45f, display.NearPerfectGO},   {0.51f, display.PerfectGO},
      {0.56f, display.NearPerfectGO},   {0.66f, display.TooLateGO},       {0.5f - l - 0.001f, display.TooEarlyGO},
      {0.5f - l, display.EarlyGO},      {0.5f - n, display.NearPerfectGO}, {0.5f - p, display.PerfectGO},
      {0.5f, display.PerfectGO},        {0.5f + p, display.PerfectGO},     {0.5f + n, display.NearPerfectGO},
      {0.5f + l, display.LateGO},       {0.5f + l + 0.001f, display.TooLateGO}, {0.0f, display.TooEarlyGO},
      {1.0f, display.TooLateGO}};
  const std::vector<platform::SceneObject*> labels{display.TooEarlyGO, display.EarlyGO, display.NearPerfectGO,
                                                   display.PerfectGO,  display.LateGO,  display.TooLateGO};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.val);
    display.SetEarlyLateSlider(c.val);
    EXPECT_EQ(display.earlyLateBatsman->value(), c.val);
    for (const platform::SceneObject* label : labels) EXPECT_EQ(label->activeSelf(), label == c.label) << label->name();
    EXPECT_TRUE(display.BatsmanShotMeterGO->activeSelf()) << "the user bats";
  }
  // The meter and its label go away by themselves, so after 2.1 seconds without another shot both
  // must be hidden.
  scene.runtime.RunFor(2.1);
  EXPECT_FALSE(display.BatsmanShotMeterGO->activeSelf());
  EXPECT_FALSE(display.TooLateGO->activeSelf());

  display.SetShotTimingValues(0.04f, 0.1f, 0.18f);
  // A band reaches equally far to both sides of the middle, so its picture is twice the given
  // value wide: 0.04 becomes 0.08.
  EXPECT_FLOAT_EQ(display.perfectShotAreaImage->localScale().x, 0.08f);
  EXPECT_FLOAT_EQ(display.nearPerfectShotAreaImage->localScale().x, 0.2f);
  EXPECT_FLOAT_EQ(display.earlyLateShotAreaImage->localScale().x, 0.36f);
  // 0.535 lies 0.035 from the middle, inside the new limit of 0.04, so the grades follow the
  // values just set and not only the pictures.
  display.SetEarlyLateSlider(0.535f);
  EXPECT_TRUE(display.PerfectGO->activeSelf()) << "inside the wider perfect band";

  display.ReSetEarlyLateSlider();
  EXPECT_EQ(display.earlyLateBatsman->value(), 0);
  const platform::SceneObject* handle = display.earlyLateBatsman->object().Find("Handle");
  EXPECT_EQ(handle->GetComponent<platform::ui::Image>()->color().a, 0);
}

TEST(HudMeters, TheSpeedReadOutComesFromThePathsPointsAndNeverGoesBelowNought) {
  struct Case {
    float points;
    int mph, kph;
  };
  // More points on the path mean a slower ball, and from 176 on the result is held at 0. The kph
  // figure is not the rounded mph converted: 77 mph would be 123.9 and round to 124, while 60
  // points must give 123.
  for (const Case c : {Case{25, 100, 161}, Case{40, 90, 145}, Case{60, 77, 123}, Case{176, 0, 0}, Case{177, 0, 0},
                       Case{178, 0, 0}, Case{400, 0, 0}}) {
    SCOPED_TRACE(c.points);
    EXPECT_EQ(GUIManager::SpeedReadOutMph(c.points), c.mph);
    EXPECT_EQ(GUIManager::SpeedReadOutKph(c.points), c.kph);
  }

  DeliveryScene scene;
  scene.NewMatch();
  GUIManager& display = *GUIManager::Instance();
  display.ShowBallSpeed(25);
  EXPECT_EQ(display.BallSpeedMPH->text(), "100 MPH");
  EXPECT_EQ(display.BallSpeedKPH->text(), "161 KPH");
  // The read-out is due about 1.5 seconds after the call, so it is looked for at 1.4 and at 1.6
  // seconds. The texts are checked before that, since they are set at once.
  scene.runtime.RunFor(1.4);
  EXPECT_FALSE(display.BallSpeedGO->activeSelf());
  scene.runtime.RunFor(0.2);
  EXPECT_TRUE(display.BallSpeedGO->activeSelf());
  EXPECT_FALSE(display.OversBallsDataGO->activeSelf()) << "the speed takes the over strip's place";
  // By 4.1 seconds after the call the speed must have gone again and given the place back to the
  // over strip.
  scene.runtime.RunFor(2.5);
  EXPECT_FALSE(display.BallSpeedGO->activeSelf());
  EXPECT_TRUE(display.OversBallsDataGO->activeSelf());
  display.ShowBallSpeed(178);
  EXPECT_EQ(display.BallSpeedMPH->text(), "0 MPH");
  EXPECT_EQ(display.BallSpeedKPH->text(), "0 KPH");
}

TEST(HudMeters, ABallBowledFromTheButtonsIsReleasedPlayedAndCounted) {
  DeliveryScene scene;
  MatchController& match = scene.NewMatchForTheComputerBatsman(PF_PlayerBowlingData::BowlerType::RAMF);
  Controller& c = scene.controller();
  c.EnableUserBowlingInputs();
  const GUIManager& display = *GUIManager::Instance();
  c.NextBall(CameraManager::CameraStyle::c_BowlerCam, false);

  const std::string button = std::string(kDirections) + "Left/LeftButton";
  // TryClick gives a false result once the press goes through, so the click is tried until the
  // button opens, and the try that ends the wait is the press itself. No second click may follow.
  ASSERT_TRUE(scene.runtime.RunUntil([&] { return !platform::ui::TryClick(button); }, 30)) << "the buttons open";
  // Half power stays below the no-ball level, so this delivery counts as a ball faced, which the
  // wait for BallsFaced relies on.
  PressPowerAt(scene, 0.5f);
  EXPECT_EQ(c.replay_SI, -1);
  EXPECT_NEAR(c.replay_speedFill, 0.5f, 1e-3f);
  EXPECT_GT(c.bowlSpeedExtra, 0);
  ASSERT_TRUE(scene.runtime.RunUntil([&] { return c.ballState == Controller::BallState::bs_Bowled; }, 10));
  EXPECT_FALSE(display.bowlerUIPanel->activeSelf()) << "the release hides the bowling controls";
  ASSERT_TRUE(scene.runtime.RunUntil([&] { return match.BattingTeam()->BallsFaced == 1; }, 60))
      << "ball state " << static_cast<int>(c.ballState);
  // The ball has been counted by now, so its record is read from the previous ball's data and not
  // from the current one.
  EXPECT_NE(match.PreviousBallDataStats->ball, MatchController::BallType::noBall);
  const std::string mph = display.BallSpeedMPH->text();
  // Without this check a text shorter than four characters would make size() - 4 wrap round to a
  // huge position, and substr would throw.
  ASSERT_GT(mph.size(), 4u);
  EXPECT_EQ(mph.substr(mph.size() - 4), " MPH");
  // stoi reads the leading digits and stops at the space, so "100 MPH" gives 100.
  EXPECT_GT(std::stoi(mph), 0);
}

}  // namespace
