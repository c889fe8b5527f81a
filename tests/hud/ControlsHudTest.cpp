// The in-match controls of the play HUD on the real scene: which running buttons may be pressed in
// which runner and ball state, the field setter for a batting and a bowling user, which panel shows
// through a live ball, the shot toggles reaching the batting input, the side switch, the
// back-to-crease button and the remembered bowler kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hud/GUIManager.h"
#include "hud/GameplayTutorial.h"
#include "hud/GUIMenuBlockers.h"
#include "hud/InfoCanvasManager.h"
#include "play/BattingInputManager.h"
#include "match/BallAfterHit.h"
#include "platform/PlainPrefs.h"
#include "platform/SecurePrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Click.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "play/BattingScene.h"
#include "play/FielderManager.h"
#include "presentation/CameraManager.h"
#include "presentation/PF_SoundManager.h"

namespace {
using testing_support::BattingScene;
using testing_support::DeliveryScene;
using BallState = Controller::BallState;
using State = BatsmanRunnerControl::RunnerState;

// Each test builds a fresh scene, forces the controller's ball state, the runners' states or the
// innings type, then calls the display or clicks a button by its path in the hierarchy and reads
// back what shows and what reached the controller or the batting input. Display() dereferences the
// singleton unchecked, so the scene has to exist before it is called. Visibility is read in two
// ways: Shown needs the whole chain of parents active, so tests that expect something to be Shown
// open the HUD parent first, while activeSelf reads only the object's own flag and works with the
// HUD closed.
GUIManager& Display() {
  return *GUIManager::Instance();
}

// The HUD parent shows while a ball is played; the controls are pressed there.
void ShowHud(DeliveryScene& scene) {
  scene.runtime.Find("Canvas/HUD")->SetActive(true);
}

// A null pointer counts as hidden, so EXPECT_FALSE(Shown(x)) also passes for an x that is not set;
// only the positive checks prove that the object exists.
bool Shown(const platform::SceneObject* object) {
  return object && object->activeInHierarchy();
}

// Index 0 is the runner the tests treat as the striker after ResetBattingPositions and 1 is his
// partner. at() throws for an index past the list instead of reading beyond it.
BatsmanRunnerControl& Runner(DeliveryScene& scene, int i) {
  return *scene.controller().battingShotSelection->strinkerNonStriker.at(static_cast<std::size_t>(i));
}

// One row of the table below: the ball state and both runners' states to force, and whether the
// update must then make the run button pressable. The name goes into the trace, so a failure tells
// which row broke.
struct RunButtonCase {
  const char* name;
  BallState ball;
  State striker;
  State nonStriker;
  bool pressable;
};

// UpdateRunnerControls is called directly and the scene is not stepped between setting the states
// and reading the button, so no game logic can move the forced states in between.
TEST(ControlsHud, TheRunButtonBecomesPressableOnlyWithTheBallLiveAndBothBatsmenAtRestOrThrough) {
  BattingScene scene;
  scene.shots().ResetBattingPositions();
  ShowHud(scene);
  GUIManager& display = Display();
  display.EnableRunnerUI();
  // The rows vary the ball with both batsmen at rest, then the batsmen with the ball in play. The
  // idle pair counts either way round, since the two swap ends; following through counts only when
  // both do it, so one through and one walking back is refused.
  const std::vector<RunButtonCase> cases{
      {"at rest, in play", BallState::bs_InPlay, State::rs_BatsmanIdle, State::rs_RunnerIdle, true},
      {"at rest, fielded", BallState::bs_Fielded, State::rs_BatsmanIdle, State::rs_RunnerIdle, true},
      {"at rest, thrown", BallState::bs_Thrown, State::rs_BatsmanIdle, State::rs_RunnerIdle, true},
      {"at rest, ends swapped", BallState::bs_InPlay, State::rs_RunnerIdle, State::rs_BatsmanIdle, true},
      {"both through their crease", BallState::bs_InPlay, State::rs_RunFollowThrough, State::rs_RunFollowThrough, true},
      {"at rest, collected", BallState::bs_Collected, State::rs_BatsmanIdle, State::rs_RunnerIdle, false},
      {"at rest, still bowled", BallState::bs_Bowled, State::rs_BatsmanIdle, State::rs_RunnerIdle, false},
      {"at rest, dead", BallState::bs_BallDead, State::rs_BatsmanIdle, State::rs_RunnerIdle, false},
      {"running", BallState::bs_InPlay, State::rs_Running, State::rs_Running, false},
      {"one through, one walking back", BallState::bs_InPlay, State::rs_RunFollowThrough, State::rs_WalkBack, false},
      {"cancelled", BallState::bs_InPlay, State::rs_Cancelled, State::rs_Cancelled, false},
  };
  for (const RunButtonCase& c : cases) {
    SCOPED_TRACE(c.name);
    scene.controller().ballState = c.ball;
    Runner(scene, 0).runnerState = c.striker;
    Runner(scene, 1).runnerState = c.nonStriker;
    // Starting each row from a button that cannot be pressed means a true result comes from this
    // update and not from the row before.
    display.takeRun->SetInteractable(false);
    display.UpdateRunnerControls();
    EXPECT_EQ(display.takeRun->interactable(), c.pressable);
  }
  // The opposite direction: a button that is already pressable stays so although the striker is
  // now running. The update may switch the button on but must not switch it off, which the false
  // rows above cannot show because they start from off.
  display.takeRun->SetInteractable(true);
  Runner(scene, 0).runnerState = State::rs_Running;
  display.UpdateRunnerControls();
  EXPECT_TRUE(display.takeRun->interactable()) << "the running logic, not the display, takes it away";
}

// The run is started by a real click and the frames are stepped, so this covers the display's own
// per-frame update, unlike the table test, which calls it by hand.
TEST(ControlsHud, EachFrameTheProgressFollowsTheRunAndCancelIsPressableForTheFirstThirdOfIt) {
  BattingScene scene;
  scene.shots().ResetBattingPositions();
  scene.controller().ballState = BallState::bs_InPlay;
  ShowHud(scene);
  GUIManager& display = Display();
  display.EnableRunnerUI();
  ASSERT_TRUE(Shown(&display.cancelRun->object())) << "offline the cancel button shows";
  ASSERT_TRUE(platform::ui::Click("Canvas/HUD/RunnerControls/TakeRun"));
  // The click starts the run; one frame is needed for the display to take it up before the cancel
  // button and the handle pictures are read.
  scene.runtime.Step();
  EXPECT_TRUE(display.cancelRun->interactable());
  EXPECT_EQ(display.handle1->sprite(), display.sRunning);
  BatsmanRunnerControl& striker = Runner(scene, 0);
  // dist is what is left to run and falls from totalDist, so under 0.6 of it left means more than
  // 0.4 of the run is done, clearly past the first third. With a totalDist of 20 the wait ends
  // once dist is below 12.
  ASSERT_TRUE(scene.runtime.RunUntil([&] { return striker.dist < 0.6f * striker.totalDist; }, 5));
  // RunUntil returns as soon as the distance is reached, so the display gets one more frame to
  // react before its button and sliders are compared with the runners.
  scene.runtime.Step();
  EXPECT_FALSE(display.cancelRun->interactable()) << "too far down the pitch to turn back";
  EXPECT_FLOAT_EQ(display.strikerSlider->value(), striker.GetRunProgress());
  EXPECT_FLOAT_EQ(display.nonStrikerSlider->value(), Runner(scene, 1).GetRunProgress());
  ASSERT_TRUE(scene.runtime.RunUntil([&] { return striker.runnerState == State::rs_RunFollowThrough; }, 10));
  EXPECT_EQ(display.handle1->sprite(), display.sReaching);
  EXPECT_EQ(display.handle2->sprite(), display.sReaching);
  display.DisableRunnerUI();
  EXPECT_FALSE(Shown(display.runnerPanel));
  EXPECT_FLOAT_EQ(display.strikerSlider->value(), 1);
  EXPECT_FLOAT_EQ(display.nonStrikerSlider->value(), 1);
}

// The run button pulses once the struck ball is past the ring, while a run can start and nothing
// else tells the batsman what to do.
TEST(ControlsHud, TheRunButtonPulsesOnceTheStruckBallIsPastTheRingUntilARunIsTaken) {
  BattingScene scene;
  scene.shots().ResetBattingPositions();
  ShowHud(scene);
  GUIManager& display = Display();
  display.EnableRunnerUI();
  platform::SceneObject& struck = scene.controller().ballAfterHit->object();
  // The test places the ball by hand instead of having it struck. Its parent must be active as
  // well, or the ball would stay inactive in the hierarchy whatever its own flag says.
  struck.parent()->SetActive(true);
  struck.SetActive(true);
  const glm::vec3 centre = FielderManager::Instance()->centerPoint;
  BattingInputManager& input = *BattingInputManager::Instance();
  platform::SceneObject& banner = *InfoCanvasManager::Instance()->InfoCanvas;
  // distance, runTaken and bannerUp are inputs along with the ball state; prompts is the expected
  // result.
  struct Case {
    const char* name;
    BallState ball;
    float distance;  // of the struck ball from the middle
    bool runTaken, bannerUp, prompts;
  };
  // The rows lie two units either side of the ring, so they test the limit without depending on
  // what happens exactly on it. The last three rows keep the far ball and change one other
  // condition each, to show that distance alone is not enough.
  const float ring = FielderManager::kRingRadius;
  const Case cases[] = {
      {"inside the ring", BallState::bs_InPlay, ring - 2, false, false, false},
      {"past the ring", BallState::bs_InPlay, ring + 2, false, false, true},
      {"past the ring, fielded", BallState::bs_Fielded, ring + 2, false, false, true},
      {"past the ring, a run taken", BallState::bs_InPlay, ring + 2, true, false, false},
      {"past the ring, a banner up", BallState::bs_InPlay, ring + 2, false, true, false},
      {"past the ring, collected", BallState::bs_Collected, ring + 2, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene.controller().ballState = c.ball;
    // Both batsmen are put back at rest for each row, so a run can start and only the row's own
    // values decide about the prompt.
    Runner(scene, 0).runnerState = State::rs_BatsmanIdle;
    Runner(scene, 1).runnerState = State::rs_RunnerIdle;
    // The ball is moved away along z alone, so its distance over the ground is exactly c.distance;
    // the lift of 0.1 adds next to nothing to the full distance.
    struck.SetPosition(centre + glm::vec3(0, 0.1f, -c.distance));
    input.didTakeRunThisBall = c.runTaken;
    banner.SetActive(c.bannerUp);
    display.UpdateRunnerControls();
    EXPECT_EQ(Shown(&display.runPrompt->object()), c.prompts);
  }
  banner.SetActive(false);
  input.didTakeRunThisBall = false;
  // The last row left the ball collected. Back in play, and still lying at ring + 2 from that row,
  // it meets all the conditions for the prompt again, so the pulse can be watched over real
  // frames.
  scene.controller().ballState = BallState::bs_InPlay;
  std::vector<int> alphas;
  for (int frame = 0; frame < 60; ++frame) {
    scene.runtime.Step();
    alphas.push_back(display.runPrompt->color().a);
  }
  // Sixty alphas were recorded, so both iterators point at real values. Alpha runs from 0 to 255,
  // and a swing of more than 100 rules out a steady or barely flickering picture.
  const auto [low, high] = std::minmax_element(alphas.begin(), alphas.end());
  EXPECT_GT(*high - *low, 100) << "it pulses";
  ASSERT_TRUE(platform::ui::Click("Canvas/HUD/RunnerControls/TakeRun"));
  scene.runtime.Step();
  EXPECT_FALSE(Shown(&display.runPrompt->object())) << "the run is under way";
  display.DisableRunnerUI();
  // The prompt's own flag is read here because its panel has just been closed: Shown would be
  // false even if the prompt had been left on, ready to reappear with the panel.
  EXPECT_FALSE(display.runPrompt->object().activeSelf());
}

// The panel itself still opens for a bowling user; only its two buttons are withheld. The innings
// type has to be set before EnableRunnerUI, and own flags are read since this test never opens the
// HUD parent.
TEST(ControlsHud, ABowlingUserSeesNoRunButtons) {
  DeliveryScene scene;
  scene.NewMatch().myInningType = MatchController::InningType::Bowling;
  GUIManager& display = Display();
  display.EnableRunnerUI();
  EXPECT_TRUE(display.runnerPanel->activeSelf());
  EXPECT_FALSE(display.takeRun->object().activeSelf());
  EXPECT_FALSE(display.cancelRun->object().activeSelf());
}

// A batting user past the tutorial, one ball of the innings faced, the ball dead.
class BattingFieldSetter : public ::testing::Test {
 protected:
  // Meets together the conditions that the refusal test breaks one at a time. NewMatch comes first
  // because the batting team belongs to the match it returns. The argument lets a derived fixture
  // ask for a left-handed striker.
  explicit BattingFieldSetter(bool leftHandedStriker = false) {
    scene.NewMatch(PF_PlayerBowlingData::BowlerType::RAF, leftHandedStriker).BattingTeam()->BallsFaced = 1;
    platform::SecurePrefs::SetString("BattingTutorial", "Off");
    platform::SecurePrefs::SetString("BattingTutOnce", "True");
    scene.controller().ballState = BallState::bs_BallDead;
    ShowHud(scene);
  }

  // Built before the constructor's body runs and destroyed with the fixture, so each test gets a
  // scene of its own.
  DeliveryScene scene;
};

TEST_F(BattingFieldSetter, TheGameStandsStillWhileTheBatsmanLooksAtTheField) {
  GUIManager& display = Display();
  display.EnableFieldSetter();
  ASSERT_TRUE(Shown(display.fieldSetterPanel));
  EXPECT_EQ(scene.runtime.timeScale(), 0);
  EXPECT_TRUE(Shown(display.FieldSetterOKBtn));
  EXPECT_FALSE(Shown(display.FieldSetterNextBtn)) << "a batsman does not change the field";
  EXPECT_FALSE(Shown(display.FieldSetterPreviousBtn));
  EXPECT_EQ(display.LeftBattingSide->text(), "OFF SIDE");
  EXPECT_EQ(display.RightBattingSide->text(), "LEG SIDE");
  // A frame passes while the time scale is 0, so the click that follows shows that OK still works
  // with the game stopped.
  scene.runtime.Step();
  ASSERT_TRUE(platform::ui::Click("Canvas/HUD/FieldSetter/FieldSetterOKBtn"));
  EXPECT_EQ(scene.runtime.timeScale(), 1);
  EXPECT_FALSE(Shown(display.fieldSetterPanel));
}

TEST_F(BattingFieldSetter, ItStaysClosedOutsideTheDeadBallAndBeforeTheInningsOrTheTutorialAllowIt) {
  struct Refusal {
    const char* name;
    std::function<void()> set;
  };
  MatchController& match = *MatchController::Instance();
  // Each entry spoils one condition. The lambdas hold references to the scene and the match and
  // run later, inside the loop, after the conditions have been restored.
  const std::vector<Refusal> refusals{
      {"ball in play", [&] { scene.controller().ballState = BallState::bs_InPlay; }},
      {"run-up", [&] { scene.controller().ballState = BallState::bs_Runup; }},
      {"no ball faced", [&] { match.BattingTeam()->BallsFaced = 0; }},
      {"tutorial on", [] { GameplayTutorial::Instance()->ShowBattingTutorial = true; }},
      {"tutorial never completed", [] { platform::SecurePrefs::SetString("BattingTutOnce", "False"); }},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    // Put every condition back before the next one is spoiled. Without this, a ball left in play
    // by the first entry would keep the setter closed for all the later ones, and they would pass
    // for the wrong reason.
    scene.controller().ballState = BallState::bs_BallDead;
    match.BattingTeam()->BallsFaced = 1;
    GameplayTutorial::Instance()->ShowBattingTutorial = false;
    platform::SecurePrefs::SetString("BattingTutOnce", "True");
    refusal.set();
    Display().EnableFieldSetter();
    EXPECT_FALSE(Display().fieldSetterPanel->activeSelf());
    // Opening the setter for a batting user stops the clock, so a refused opening must leave the
    // time scale at 1 too; otherwise the game would stand still with no panel to close.
    EXPECT_EQ(scene.runtime.timeScale(), 1);
  }
}

// TEST_F creates its fixture without arguments, so the left hand has to be passed on through a
// subclass.
class LeftHandedFieldSetter : public BattingFieldSetter {
 protected:
  LeftHandedFieldSetter() : BattingFieldSetter(true) {}
};

// The two captions swap as a pair with the striker's hand; the right-handed fixture reads OFF SIDE
// on the left.
TEST_F(LeftHandedFieldSetter, TheLeftCaptionReadsLegSide) {
  Display().EnableFieldSetter();
  EXPECT_EQ(Display().LeftBattingSide->text(), "LEG SIDE");
  EXPECT_EQ(Display().RightBattingSide->text(), "OFF SIDE");
}

TEST(ControlsHud, ABowlerStepsThroughThePresetsWithoutStoppingTheGameAndOkPlacesTheShownOne) {
  DeliveryScene scene;
  scene.NewMatch().myInningType = MatchController::InningType::Bowling;
  platform::SecurePrefs::SetString("BowlingTutorial", "Off");
  platform::SecurePrefs::SetString("BowlingTutOnce", "True");
  // The run-up is one of the states in which a batting user is refused. For a bowling user the
  // setter has to open in it, with the clock still running.
  scene.controller().ballState = BallState::bs_Runup;
  ShowHud(scene);
  GUIManager& display = Display();
  FielderManager& field = *FielderManager::Instance();
  display.EnableFieldSetter();
  ASSERT_TRUE(Shown(display.fieldSetterPanel));
  EXPECT_EQ(scene.runtime.timeScale(), 1);
  ASSERT_TRUE(Shown(display.FieldSetterNextBtn));
  // Taken before the clicks because only the net movement matters: two steps forward and one back
  // leave the index at before + 1.
  const int before = field.fieldIndex;
  ASSERT_TRUE(platform::ui::Click("Canvas/HUD/FieldSetter/FieldSetterNextBtn"));
  ASSERT_TRUE(platform::ui::Click("Canvas/HUD/FieldSetter/FieldSetterNextBtn"));
  ASSERT_TRUE(platform::ui::Click("Canvas/HUD/FieldSetter/FieldSetterPreviousBtn"));
  EXPECT_EQ(field.fieldIndex, before + 1);
  EXPECT_TRUE(display.changeFieldCommentryPlay);
  display.DisableFieldSetter();
  // Browsing moves fieldIndex; after the close FieldUnderUse has to equal it, which shows that the
  // preset last seen is the one put to use.
  EXPECT_EQ(field.FieldUnderUse, field.fieldIndex);
  EXPECT_FALSE(display.changeFieldCommentryPlay) << "the field change was heard or let go";
  EXPECT_FALSE(Shown(display.fieldSetterPanel));

  PF_SoundManager& sound = scene.runtime.CreateObject("Sound").AddComponent<PF_SoundManager>();
  // At four in ten, 400 closes give 160 comments on average with a standard deviation of about 10.
  // The tolerance of 40 is therefore about four deviations, so chance will hardly ever fail the
  // test while a clearly different rate will.
  constexpr int kCloses = 400;
  int heard = 0;
  for (int i = 0; i < kCloses; ++i) {
    // Clears what the last close may have started, so a field-change sequence counted below
    // belongs to this close.
    sound.StopCommentarySequence();
    display.EnableFieldSetter();
    // The field must be changed in every round, since a close without a change starts no comment,
    // as the end of this test shows.
    display.NextField();
    display.DisableFieldSetter();
    heard += sound.currentCommentarySequenceType == PF_SoundManager::CommentarySequenceTypes::c_FieldChange;
  }
  EXPECT_NEAR(heard, kCloses * 4 / 10, kCloses / 10) << "four field changes in ten are commented on";
  sound.StopCommentarySequence();
  display.EnableFieldSetter();
  display.DisableFieldSetter();
  EXPECT_EQ(sound.currentCommentarySequenceType, PF_SoundManager::CommentarySequenceTypes::c_None)
      << "no change, no comment";
}

// None of the conditions EnableFieldSetter asks for is prepared here, no ball faced and no
// tutorial settings, so mp_FieldSetter has to open and close the panel on its own account.
TEST(ControlsHud, TheBattingPhoneWatchesTheBowlersFieldSetterWithoutItsButtons) {
  DeliveryScene scene;
  scene.NewMatch();
  GUIManager& display = Display();
  display.mp_FieldSetter(true);
  EXPECT_TRUE(display.fieldSetterPanel->activeSelf());
  // Own flags again: with the HUD parent closed, Shown would be false for the three buttons
  // whatever mp_FieldSetter did to them.
  for (const platform::SceneObject* button :
       {display.FieldSetterOKBtn, display.FieldSetterNextBtn, display.FieldSetterPreviousBtn})
    EXPECT_FALSE(button->activeSelf()) << button->name();
  display.mp_FieldSetter(false);
  EXPECT_FALSE(display.fieldSetterPanel->activeSelf());
}

TEST(ControlsHud, TheQuickTossShowsOneOutcomeAndTheComputersChoiceLeavesOneButtonPressable) {
  DeliveryScene scene;
  MatchController& match = scene.NewMatch();
  GUIManager& display = Display();
  // The children are looked up by position: 0 is the user's choice, 1 the computer's and 2 what
  // shows until the toss is made. Reordering them in the scene breaks the lookups below.
  platform::SceneObject& toss = *display.TossUIPanel;
  EXPECT_TRUE(toss.activeSelf()) << "open from the start";
  EXPECT_TRUE(toss.GetChild(2)->activeSelf());
  int won = 0, lost = 0;
  for (int i = 0; i < 100; ++i) {
    // Reopening the panel before each toss clears the outcome of the last one, so exactly one of
    // children 0 and 1 may be active afterwards.
    display.EnableTossUI();
    display.ExecuteToss();
    const bool userChooses = toss.GetChild(0)->activeSelf();
    const platform::SceneObject& computer = *toss.GetChild(1);
    EXPECT_NE(userChooses, computer.activeSelf());
    EXPECT_FALSE(toss.GetChild(2)->activeSelf());
    if (userChooses) {
      ++won;
      // When the user wins he has still to choose, so there is no innings type to check yet.
      continue;
    }
    ++lost;
    const bool bowlPressable = computer.Find("BowlButton")->GetComponent<platform::ui::Button>()->interactable();
    const bool batPressable = computer.Find("BatButton")->GetComponent<platform::ui::Button>()->interactable();
    EXPECT_NE(batPressable, bowlPressable);
    // The one button left pressable is the user's own task, not the computer's: if only the bowl
    // button can be pressed, the user bowls and the match must already say so.
    EXPECT_EQ(match.myInningType, bowlPressable ? MatchController::InningType::Bowling
                                                : MatchController::InningType::Batting);
  }
  // For an even toss each count averages 50 in 100 with a standard deviation of 5, so a limit of
  // 30 lies four deviations below and fails only for a toss that is clearly lopsided.
  EXPECT_GT(won, 30);
  EXPECT_GT(lost, 30);
}

// Which of the batting controls, the running controls and the skip button show.
std::string Panels(const GUIManager& display) {
  // The names are added in a fixed order, each with a space after it. Two panels at once give
  // "batting running ", which equals no single-panel entry, so an overlap is never mistaken for
  // one of the expected steps.
  std::string shown;
  if (Shown(display.batsmanUIPanel)) shown += "batting ";
  if (Shown(display.runnerPanel)) shown += "running ";
  if (Shown(display.skipWalk)) shown += "skip ";
  return shown.empty() ? "none" : shown;
}

// Records the visible panels as they change from the skip button of one ball to the batting
// controls of the next, then checks that the expected steps occur in order.
TEST(ControlsHud, ALiveBallGoesFromTheSkipToTheBattingToTheRunningControlsAndBackAfterTheWalkBack) {
  BattingScene scene;
  Controller& c = scene.controller();
  ShowHud(scene);
  GUIManager& display = Display();
  display.EnableSkipInitial(true);
  c.NextBall(CameraManager::CameraStyle::c_BowlerCam, false);
  // The list starts with the panels seen right after NextBall, so it is never empty and note may
  // read seen.back() from its first call.
  std::vector<std::string> seen{Panels(display)};
  const auto note = [&] {
    if (seen.back() != Panels(display)) seen.push_back(Panels(display));
  };
  // Every wait goes through this wrapper, which notes the panels each time RunUntil asks for the
  // condition. A plain RunUntil would miss a panel that came and went during the wait.
  const auto stepUntil = [&](const std::function<bool()>& done, float seconds) {
    return scene.runtime.RunUntil(
        [&] {
          note();
          return done();
        },
        seconds);
  };
  ASSERT_TRUE(stepUntil([&] { return c.ball->ballObject->activeInHierarchy(); }, 30));
  EXPECT_EQ(c.ballState, BallState::bs_Bowled);
  // Swipe as the ball nears the batsman, until one connects.
  ASSERT_TRUE(stepUntil([&] { return c.ball->ballMovePoints > c.ball->maxPointsOnPath * 0.55f; }, 5));
  scene.Swipe({960, 700}, {960, 300}, 3);
  ASSERT_TRUE(stepUntil([&] { return c.ballState != BallState::bs_Bowled; }, 5));
  if (c.ballState != BallState::bs_InPlay) GTEST_SKIP() << "the stroke missed; no running controls to follow";
  note();
  // The wait asks for the batting controls as well as the run-up. The run-up state alone could end
  // it before the last expected panel had been recorded.
  ASSERT_TRUE(stepUntil([&] { return c.ballState == BallState::bs_Runup && Shown(display.batsmanUIPanel); }, 60));
  const std::vector<std::string> expected{"skip ", "batting ", "running ", "none", "skip ", "batting "};
  std::size_t next = 0;
  // Looks for the expected steps as a subsequence: other entries are passed over and next advances
  // only on the step it waits for. For skip, none, batting, running, none, skip, batting the first
  // none is ignored and next ends at 6, the full length.
  for (const std::string& panels : seen)
    if (next < expected.size() && panels == expected[next]) ++next;
  EXPECT_EQ(next, expected.size()) << ::testing::PrintToString(seen);
}

TEST(ControlsHud, TheShotTogglesReachTheBattingInputAndShowTheirBackgroundOnlyWhileOff) {
  BattingScene scene;
  ShowHud(scene);
  GUIManager& display = Display();
  BattingInputManager& input = scene.input();
  display.EnableBatsmanUI();
  // A toggle's state is visible in two places: its Background child, shown while off, and the
  // Image on the toggle itself, enabled while on. Both are checked, since either could lag behind
  // isOn.
  const auto background = [](const platform::ui::Toggle* toggle) {
    return toggle->object().Find("Background")->activeSelf();
  };
  ASSERT_TRUE(platform::ui::Click("Canvas/HUD/BattingControls/LoftToggle"));
  ASSERT_TRUE(platform::ui::Click("Canvas/HUD/BattingControls/AdvanceToggle"));
  // Loft is held as a value of shotInputType while advance and defence are separate flags, so
  // "loft off" is tested as None further down.
  EXPECT_EQ(input.shotInputType, BattingInputManager::ShotInputType::Loft);
  EXPECT_TRUE(input.advanceInput);
  EXPECT_FALSE(background(display.loftToggle));
  const auto lit = [](const platform::ui::Toggle* toggle) {
    return toggle->object().GetComponent<platform::ui::Image>()->enabled();
  };
  EXPECT_TRUE(lit(display.loftToggle) && lit(display.advanceToggle)) << "their lit faces show while on";
  EXPECT_FALSE(lit(display.defenseToggle));
  // Loft and advance may be on together, but defence excludes both: this one click must clear them
  // in the batting input, in the toggles and in their pictures.
  ASSERT_TRUE(platform::ui::Click("Canvas/HUD/BattingControls/DefenceToggle"));
  EXPECT_TRUE(input.defenceInput);
  EXPECT_FALSE(input.advanceInput);
  EXPECT_EQ(input.shotInputType, BattingInputManager::ShotInputType::None);
  EXPECT_FALSE(display.loftToggle->isOn() || display.advanceToggle->isOn());
  EXPECT_TRUE(background(display.loftToggle) && background(display.advanceToggle));
  EXPECT_FALSE(lit(display.loftToggle) || lit(display.advanceToggle));
  EXPECT_FALSE(background(display.defenseToggle));
  // Opening the controls again stands for the next ball. Defence was left on above, so the reset
  // has something to undo.
  display.EnableBatsmanUI();
  EXPECT_FALSE(input.defenceInput) << "each ball offline starts with every option off";
  EXPECT_FALSE(display.defenseToggle->isOn());
  EXPECT_TRUE(background(display.defenseToggle)) << "and its picture says so";
  // Loft and advance together on the next ball: both off again, pictures and options alike.
  ASSERT_TRUE(platform::ui::Click("Canvas/HUD/BattingControls/LoftToggle"));
  ASSERT_TRUE(platform::ui::Click("Canvas/HUD/BattingControls/AdvanceToggle"));
  display.EnableBatsmanUI();
  EXPECT_EQ(input.shotInputType, BattingInputManager::ShotInputType::None);
  EXPECT_FALSE(input.advanceInput || input.defenceInput);
  for (const platform::ui::Toggle* toggle : {display.loftToggle, display.advanceToggle, display.defenseToggle}) {
    EXPECT_FALSE(toggle->isOn()) << toggle->object().name();
    EXPECT_TRUE(background(toggle)) << toggle->object().name();
  }
}

TEST(ControlsHud, TheSideSwitchShowsTheOtherSideAndFollowsTheBowlersSwitch) {
  DeliveryScene scene;
  MatchController& match = scene.NewMatch();
  Controller& c = scene.controller();
  ShowHud(scene);
  GUIManager& display = Display();
  display.BowlerSideSwitchButton();
  EXPECT_FALSE(display.BowlerSideSwitchLeft->activeSelf() || display.BowlerSideSwitchRight->activeSelf())
      << "only a bowling user switches";
  match.myInningType = MatchController::InningType::Bowling;
  // Falls back to the right-hand button whenever the left one is hidden, so the result means
  // something only while exactly one of the two shows.
  const auto shownButton = [&] {
    return Shown(display.BowlerSideSwitchLeft) ? display.BowlerSideSwitchLeft : display.BowlerSideSwitchRight;
  };
  display.EnableBowlerUI();
  ASSERT_NE(Shown(display.BowlerSideSwitchLeft), Shown(display.BowlerSideSwitchRight))
      << "opening the bowling inputs offers the other side";
  // Two presses: the first takes isOverTheWicket to false, the second back to true. The bowler's
  // side is read afresh in each pass because the press changes it; with him on the right the left
  // button is offered, and the other way round.
  for (bool over : {false, true}) {
    SCOPED_TRACE(over ? "back over" : "round");
    const bool right = c.GetBowlerPitchSide() == Controller::PitchSide::ps_Right;
    EXPECT_EQ(Shown(display.BowlerSideSwitchLeft), right);
    EXPECT_EQ(Shown(display.BowlerSideSwitchRight), !right);
    ASSERT_TRUE(platform::ui::Click(*shownButton()));
    EXPECT_EQ(c.isOverTheWicket, over);
    EXPECT_NE(c.GetBowlerPitchSide() == Controller::PitchSide::ps_Right, right);
  }
  // Going round first gives the reset something to undo. Neither call comes from the button, so
  // this also shows that the display follows changes made by the controller.
  c.BowlerSwitchSide();
  c.BolwerSwitchToDefaultSide();
  const bool right = c.GetBowlerPitchSide() == Controller::PitchSide::ps_Right;
  EXPECT_EQ(Shown(display.BowlerSideSwitchLeft), right) << "the end of the over puts the bowler back over";
  display.SetBallDirection(1);
  EXPECT_FALSE(Shown(display.BowlerSideSwitchLeft) || Shown(display.BowlerSideSwitchRight))
      << "the side goes with the delivery: once it is chosen the switch is gone";
}

TEST(ControlsHud, BackToTheCreaseIsPressedOnceAndAnEarlyRequestFromTheOtherPhoneWaits) {
  BattingScene scene;
  scene.shots().ResetBattingPositions();
  ShowHud(scene);
  GUIManager& display = Display();
  display.EnableRunnerUI();
  display.ShowBackToCrease();
  // The back-to-crease button and the defence toggle exclude each other: showing one hides the
  // other, and HideBackToCrease brings the toggle back.
  EXPECT_FALSE(Shown(&display.defenseToggle->object()));
  ASSERT_TRUE(platform::ui::Click("Canvas/HUD/BackToCrease"));
  EXPECT_EQ(Runner(scene, 0).runnerState, State::rs_GetBackInCrease);
  EXPECT_FALSE(Shown(display.runnerPanel));
  EXPECT_EQ(scene.input().getBackToCreaseTimer_BIPM.size(), 1u);
  EXPECT_FALSE(platform::ui::Click("Canvas/HUD/BackToCrease")) << "one press";
  display.HideBackToCrease();
  EXPECT_FALSE(display.GetBackInCreaseBtn->activeSelf());
  EXPECT_TRUE(display.defenseToggle->object().activeSelf());

  // The press above left the striker in rs_GetBackInCrease. Without this reset the checks in the
  // loop, that an early request does not send him back, would fail.
  scene.shots().ResetBattingPositions();
  // Before the ball is in play the request is only remembered in is_mpGetBackInCrease. Repeated
  // once the ball is in play, it moves the striker and clears the flag.
  for (BallState early : {BallState::bs_Runup, BallState::bs_Bowled}) {
    scene.controller().ballState = early;
    display.mp_GetBackinCrease();
    EXPECT_TRUE(display.is_mpGetBackInCrease);
    EXPECT_NE(Runner(scene, 0).runnerState, State::rs_GetBackInCrease);
  }
  scene.controller().ballState = BallState::bs_InPlay;
  display.mp_GetBackinCrease();
  EXPECT_EQ(Runner(scene, 0).runnerState, State::rs_GetBackInCrease);
  EXPECT_FALSE(display.is_mpGetBackInCrease);
}

// Nothing in the test hides the button after showing it, so it must go as a result of the flight
// that ends in a six.
TEST(ControlsHud, AStruckBallOverTheBoundaryTakesTheBackToCreaseButtonAway) {
  DeliveryScene scene;
  scene.NewMatch();
  GUIManager& display = Display();
  display.ShowBackToCrease();
  scene.Launch(glm::vec3(0, 1, -9), glm::vec3(0, 18, 40));
  ASSERT_TRUE(scene.runtime.RunUntil([&] { return scene.controller().ballAfterHit->six; }, 10));
  EXPECT_FALSE(display.GetBackInCreaseBtn->activeSelf());
}

TEST(ControlsHud, ASpinnerShowsTheSpinIndicatorAndTheNextSceneStartsWithIt) {
  DeliveryScene scene;
  MatchController& match = scene.NewMatch();
  // A copy of the match's bowler, so the change of type does not touch the original player. The
  // same shared pointer is later expected in the controller, which makes that check one of
  // identity and not of equal data.
  auto spinner = std::make_shared<PF_Player>(*match.bowler);
  spinner->playerBowlingData.bowlerType = PF_PlayerBowlingData::BowlerType::RAOS;
  match.bowler = spinner;
  Display().SwitchBowler(spinner, spinner->teamName, spinner->playerName, false);
  EXPECT_EQ(platform::PlainPrefs::GetInt(GUIManager::kSpinPref), 1);
  EXPECT_TRUE(Display().spinB->object().activeSelf());
  EXPECT_FALSE(Display().fastB->object().activeSelf());
  EXPECT_EQ(Display().spinB->sprite(), Display().spinOn);
  EXPECT_EQ(scene.controller().currentBowlerPlayerData, spinner) << "the spinner is loaded";

  // The indicator has to come from the stored setting, since the reloaded scene is told nothing
  // about the bowler. Display() is called anew after the load instead of through a reference kept
  // from before.
  scene.runtime.LoadScene(GameplayScene::kSceneName);
  scene.runtime.Step();
  scene.runtime.Step();
  EXPECT_TRUE(Display().spinB->object().activeSelf()) << "the next match remembers";
  auto pacer = std::make_shared<PF_Player>(*spinner);
  pacer->playerBowlingData.bowlerType = PF_PlayerBowlingData::BowlerType::RAF;
  Display().SwitchBowler(pacer, pacer->teamName, pacer->playerName, false);
  EXPECT_EQ(platform::PlainPrefs::GetInt(GUIManager::kSpinPref), 0);
  EXPECT_TRUE(Display().fastB->object().activeSelf());
  EXPECT_EQ(Display().fastB->sprite(), Display().fastOn);
}

TEST(ControlsHud, TheSkipButtonOnlyActsWhileTheBowlerWalksBack) {
  DeliveryScene scene;
  scene.NewMatch();
  ShowHud(scene);
  GUIManager& display = Display();
  // No walk-back is under way yet, so the call must not bring up the skip button.
  display.Skip();
  EXPECT_FALSE(display.skipWalk->activeSelf());
  display.EnableSkip();
  EXPECT_TRUE(Shown(display.skipWalk));
  EXPECT_TRUE(Shown(display.spinFastPanel));
  display.InvokeSkip(3);
  // The delay is 3 seconds; looking at 2.9 and again at 3.1 shows that the skip comes neither
  // early nor late by more than a tenth.
  scene.runtime.RunFor(2.9f);
  EXPECT_TRUE(display.skipWalk->activeSelf());
  scene.runtime.RunFor(0.2f);
  EXPECT_FALSE(display.skipWalk->activeSelf());
  EXPECT_FALSE(display.spinFastPanel->activeSelf());
  EXPECT_TRUE(display.batsmanUIPanel->activeSelf()) << "the computer bowls: the batting controls come back";

  // A new innings after a walk-back that was never skipped still gives the user his new side.
  display.EnableSkip();
  // Passing false makes the user the bowler. The match, the controller's input and the batting
  // input must all follow, so that exactly one of the two inputs listens to him.
  display.EnableSkipInitial(false);
  EXPECT_EQ(MatchController::Instance()->myInningType, MatchController::InningType::Bowling);
  EXPECT_TRUE(scene.controller().enableUserInput);
  EXPECT_FALSE(BattingInputManager::Instance()->enableUserInput);
}

}  // namespace
