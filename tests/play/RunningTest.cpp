// Running between the wickets on the real scene: runs taken, extended and cancelled on both runners
// together, where they settle and which way they face, the strike after a ball and an over, and the
// other phone's run inputs and run counts.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "hud/GUIManager.h"
#include "match/MatchController.h"
#include "match/PerBallData.h"
#include "multiplayer/PF_NetworkController.h"
#include "multiplayer/RTM_MatchSynchronizer.h"
#include "platform/Log.h"
#include "play/BatsmanRunnerControl.h"
#include "platform/physics/Rigidbody.h"
#include "play/BattingInputManager.h"
#include "play/FielderAI.h"
#include "play/FielderManager.h"
#include "play/WicketKeeperControl.h"
#include "BattingScene.h"

namespace {
using testing_support::BattingScene;
using State = BatsmanRunnerControl::RunnerState;
using Wicket = MatchController::WicketType;

// GoogleTest builds a fresh fixture, and so a fresh scene, for each test. The case loops inside a
// test share one scene, though, which is why they reset positions, counts and flags themselves
// before each case.
class Running : public ::testing::Test {
 protected:
  // Runs are only counted and extended while the ball is live, so the tests start with the ball in
  // play. A test that needs another state sets it afterwards.
  Running() {
    shots().ResetBattingPositions();
    scene.controller().ballState = Controller::BallState::bs_InPlay;
  }

  BattingShotSelection& shots() { return scene.shots(); }
  BattingInputManager& input() { return scene.input(); }
  // Index 0 is the batsman on strike and 1 his partner. The array is read again on each call, so
  // after a strike change runner(0) is the other man; a test that has to follow one player across
  // a change keeps a pointer to him instead.
  BatsmanRunnerControl& runner(int i) { return *shots().strinkerNonStriker[static_cast<std::size_t>(i)]; }

  // Two idle states count as rest, because the batting end and the bowler's end each have their
  // own and an odd or even number of runs decides who settles where.
  bool Resting() {
    const auto rest = [](State s) { return s == State::rs_BatsmanIdle || s == State::rs_RunnerIdle; };
    return rest(runner(0).runnerState) && rest(runner(1).runnerState);
  }

  // Frames until `done` holds (at most a minute of play); false when it never did.
  bool StepUntil(const std::function<bool()>& done) {
    // 3600 frames make a minute at 60 frames a second. The condition is tested before each step,
    // so one that already holds costs no frame, and the test after the loop covers the state left
    // by the last step.
    for (int frame = 0; frame < 3600; ++frame) {
      if (done()) return true;
      scene.runtime.Step();
    }
    return done();
  }

  // Both have to be in the state on the same frame. Waiting on this does not succeed when one
  // runner has left the state before the other gets there.
  bool BothIn(State s) { return runner(0).runnerState == s && runner(1).runnerState == s; }

  BattingScene scene;
};

// A runner at rest faces the bowler at the batting end (up the pitch, +z) and the keeper at the
// bowler's end (down it).
float Facing(const BatsmanRunnerControl& r) {
  return r.object().forward().z;
}

struct RunCase {
  std::string name;
  int runsWanted;  // runs asked for; 0 with cancel: one started and cancelled
  bool cancel;
  // Expected of both runners alike. Whether it is odd or even also decides the end, idle state and
  // facing checked for each of them.
  int runCount;
};

// Each case starts a run, then cancels or extends it, and lets both runners settle. For "a two",
// Take_Run starts the first run and the loop body goes round once (run 1 < 2) to ask for the
// second during the follow-through.
TEST_F(Running, RunsTakenExtendedAndCancelledEndWithTheCountsStatesAndFacings) {
  const std::vector<RunCase> cases{{"a single", 1, false, 1}, {"a two", 2, false, 2}, {"a cancelled run", 1, true, 0}};
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    shots().ResetBattingPositions();
    // Counts are compared as absolute numbers below, so nothing may be carried over from the case
    // before.
    for (int i = 0; i < 2; ++i) runner(i).ResetVars();
    // Copied before anyone moves, to measure later how far from his stance the striker comes to
    // rest.
    const glm::vec3 strikerStart = runner(0).object().position();
    input().Take_Run();
    ASSERT_TRUE(BothIn(State::rs_Running));
    EXPECT_TRUE(runner(0).triedToTakeRun && runner(1).triedToTakeRun);
    if (c.cancel) {
      // One frame of running comes first, so the comparison of dist with totalDist does not rest
      // on values from before this run.
      scene.runtime.Step();
      // dist is the distance still to go and shrinks towards zero. Below 0.9 of the total the
      // runner is truly on his way, yet well short of the point where cancelling closes: on a run
      // of 20 he would be just under 18, and the window lasts until 13.
      ASSERT_TRUE(StepUntil([&] { return runner(0).dist < 0.9f * runner(0).totalDist; }));
      ASSERT_TRUE(runner(0).CanCancelRun());
      input().Cancel_Run();
      EXPECT_TRUE(BothIn(State::rs_Cancelled));
    }
    for (int run = 1; run < c.runsWanted; ++run) {
      // The follow-through alone is not enough; CanTakeAnother has to agree as well. At that
      // moment the shared take-or-cancel input means another run, which the takeAnother flags then
      // confirm for both.
      ASSERT_TRUE(StepUntil([&] { return BothIn(State::rs_RunFollowThrough) && runner(0).CanTakeAnother(); }));
      input().TakeOrCancelRun();
      EXPECT_TRUE(runner(0).takeAnother && runner(1).takeAnother);
    }
    ASSERT_TRUE(StepUntil([&] { return Resting(); }));
    EXPECT_EQ(runner(0).runCount, c.runCount);
    EXPECT_EQ(runner(1).runCount, c.runCount);
    // One run leaves the pair at swapped ends; two runs, or none after a cancel, bring each man
    // back to his own.
    const bool crossed = c.runCount % 2 == 1;
    EXPECT_EQ(runner(0).runnerState, crossed ? State::rs_RunnerIdle : State::rs_BatsmanIdle);
    EXPECT_EQ(runner(1).runnerState, crossed ? State::rs_BatsmanIdle : State::rs_RunnerIdle);
    // Comparing two booleans covers both outcomes. After a single crossed is true, the striker
    // looks down the pitch with a negative z, and false equals !true; after a two both sides are
    // true.
    EXPECT_EQ(Facing(runner(0)) > 0, !crossed) << "the striker faces the bowler only at his own end";
    EXPECT_EQ(Facing(runner(1)) > 0, crossed);
    const float strikerZ = runner(0).object().position().z;
    EXPECT_EQ(strikerZ > 0, crossed) << "the striker rests at the " << (crossed ? "bowler's" : "batting") << " end";
    // Only a striker back at his own end can be measured against his stance. He need not stop
    // exactly on it, so 3 units are allowed.
    if (!crossed) {
      EXPECT_LT(glm::distance(runner(0).object().position(), strikerStart), 3.0f);
    }
  }
}

TEST_F(Running, CancellingAndAnotherRunHaveTheirWindows) {
  input().Take_Run();
  scene.runtime.Step();
  EXPECT_TRUE(runner(0).CanCancelRun()) << "just set off";
  EXPECT_FALSE(runner(0).CanTakeAnother()) << "not in his follow-through";
  // With 65% or less still to go the cancel window has closed. Waiting on dist rather than on a
  // number of frames keeps the check independent of running speed.
  ASSERT_TRUE(StepUntil([&] { return runner(0).dist <= 0.65f * runner(0).totalDist; }));
  EXPECT_FALSE(runner(0).CanCancelRun()) << "35% of the run covered";
  // A cancel outside the window has to leave both men running, not turn back just one.
  input().Cancel_Run();
  EXPECT_TRUE(BothIn(State::rs_Running));
  ASSERT_TRUE(StepUntil([&] { return runner(0).runnerState == State::rs_RunFollowThrough; }));
  // No frame is played between this change and the check, so the runner is still in his
  // follow-through and the refusal comes from the ball's state.
  scene.controller().ballState = Controller::BallState::bs_Collected;
  EXPECT_FALSE(runner(0).CanTakeAnother()) << "the ball is dead in the keeper's gloves";
}

// The count is read as the runner enters his follow-through. A completed run gives 1; a run-out, a
// dead ball or a cancel with a run-out gives 0.
TEST_F(Running, NoRunIsCountedForARunOutPairOrADeadBall) {
  struct Case {
    const char* name;
    bool runOut;
    bool dead;
    bool cancel;
    int runCount;
    // Expected only where the pair had turned back and were then run out; a plain run-out leaves
    // it false.
    bool cancelledRunout;
  };
  for (const Case& c : std::vector<Case>{{"counted", false, false, false, 1, false},
                                         {"run out on the way", true, false, false, 0, false},
                                         {"dead ball", false, true, false, 0, false},
                                         {"turned back, run out", true, false, true, 0, true}}) {
    SCOPED_TRACE(c.name);
    shots().ResetBattingPositions();
    // The dead-ball case leaves the ball dead, and the case after it needs a live one again.
    scene.controller().ballState = Controller::BallState::bs_InPlay;
    for (int i = 0; i < 2; ++i) {
      runner(i).ResetVars();
      runner(i).PlayerRunOut = false;
    }
    input().Take_Run();
    scene.runtime.Step();
    if (c.cancel) input().Cancel_Run();
    // Set after the cancel and while the pair are still on their way, so the flag is in place
    // before the count is decided at the follow-through. A cancelled run passes through that state
    // too, which lets one wait serve all four cases.
    for (int i = 0; i < 2; ++i) runner(i).PlayerRunOut = c.runOut;
    if (c.dead) scene.controller().ballState = Controller::BallState::bs_BallDead;
    ASSERT_TRUE(StepUntil([&] { return runner(0).runnerState == State::rs_RunFollowThrough; }));
    EXPECT_EQ(runner(0).runCount, c.runCount);
    EXPECT_EQ(runner(0).CancelledRunout, c.cancelledRunout);
  }
}

TEST_F(Running, TheRunSlidersFollowBothRunnersToTheirCreases) {
  input().Take_Run();
  scene.runtime.Step();
  // Progress runs downwards: close to 1 just after setting off and close to 0 at the crease.
  for (int i = 0; i < 2; ++i) EXPECT_GT(runner(i).GetRunProgress(), 0.7f) << i;
  // The sliders show the runs while they are run, up to the crease.
  for (int i = 0; i < 2; ++i) {
    // Asking for rs_Running as well takes the reading before the runner reaches his
    // follow-through. The second pass goes on from the frame where the first stopped, which works
    // because both men run at the same time.
    ASSERT_TRUE(StepUntil([&] { return runner(i).runnerState == State::rs_Running && runner(i).dist < 2.0f; }));
    EXPECT_LT(runner(i).GetRunProgress(), 0.1f) << i;
  }
}

TEST_F(Running, TheTwoRunnersUseOppositeLanesOnEitherSideOfThePitch) {
  input().Take_Run();
  const float striker = runner(0).targetPos.x, nonStriker = runner(1).targetPos.x;
  // A negative product means the x values have opposite signs, so the runners pass on different
  // sides of the middle. It also rules out a target at exactly x = 0.
  EXPECT_LT(striker * nonStriker, 0.0f);
  EXPECT_GT(runner(0).targetPos.z, 0.0f);
  EXPECT_LT(runner(1).targetPos.z, 0.0f);
}

// The striker is placed 2 units up the pitch and called back. After 3.5 seconds he has to be in
// his ground but still in the step-back state; one more second, 4.5 in all, takes him past the
// call and into his idle state.
TEST_F(Running, TheStrikersStepBackStopsInsideHisGroundAndLastsUntilTheFourSecondCall) {
  BatsmanRunnerControl& striker = runner(0);
  glm::vec3 out = striker.object().position();
  out.z += 2.0f;
  striker.object().SetPosition(out);
  scene.controller().ballState = Controller::BallState::bs_Bowled;
  if (GUIManager* display = GUIManager::Instance()) display->GetBackinCrease();
  EXPECT_EQ(striker.runnerState, State::rs_GetBackInCrease);
  scene.runtime.RunFor(3.5);
  EXPECT_EQ(striker.runnerState, State::rs_GetBackInCrease);
  // The distance is taken without its sign, so stopping short and overshooting are held to the
  // same limit; 0.05 is slack for the last step.
  EXPECT_LE(std::abs(striker.object().position().z - striker.getBackInCreaseZ), BatsmanRunnerControl::kGetBackStop + 0.05f);
  EXPECT_LT(striker.object().position().z - striker.batsmanRightCreasePoint->position().z, 0.4f) << "in his ground";
  scene.runtime.RunFor(1.0);
  EXPECT_EQ(striker.runnerState, State::rs_BatsmanIdle);
}

// A run needs the struck ball active. Without it the striker stays idle, or goes back to his
// crease if he had advanced.
TEST_F(Running, TheComputersFirstRunWaitsForALiveStruckBallAndOtherwiseSendsAnAdvancedStrikerBack) {
  struct Case {
    const char* name;
    bool struckBallLive;
    bool advanced;
    State striker;
  };
  // No fielder chases in these cases, so the nearest chaser is as far as can be.
  for (const Case& c : std::vector<Case>{{"live ball", true, false, State::rs_Running},
                                         {"ball already taken", false, false, State::rs_BatsmanIdle},
                                         {"ball taken after advancing", false, true, State::rs_GetBackInCrease}}) {
    SCOPED_TRACE(c.name);
    shots().ResetBattingPositions();
    input().aiEnabled = true;
    input().aiAdvance = c.advanced;
    platform::SceneObject& struck = scene.controller().ballAfterHit->object();
    // The parent is active in every case, so the ball's own flag is the only difference between
    // them.
    struck.parent()->SetActive(true);
    struck.SetActive(c.struckBallLive);
    scene.keys().AiFirstRun();
    EXPECT_EQ(runner(0).runnerState, c.striker);
    // The partner sets off only together with the striker. When the striker merely steps back, he
    // stays where he is.
    EXPECT_EQ(runner(1).runnerState, c.striker == State::rs_Running ? State::rs_Running : State::rs_RunnerIdle);
  }
}

// The struck ball held still at mid-wicket with one chaser `distance` from it.
void OneChaserAt(BattingScene& scene, float distance) {
  platform::SceneObject& struck = scene.controller().ballAfterHit->object();
  struck.parent()->SetActive(true);
  struck.SetActive(true);
  // A kinematic body is not moved by gravity or collisions, so the ball stays where it is put and
  // the distance remains exact.
  struck.GetComponent<platform::Rigidbody>()->SetKinematic(true);
  struck.SetPosition(glm::vec3(20, 0.04f, 0));
  FielderManager& field = *FielderManager::Instance();
  FielderAI* chaser = field.fielders.front();
  // The offset is along x alone, so the distance is the number passed in: 5 puts the chaser at x =
  // 25 with the ball at 20.
  chaser->object().SetPosition(struck.position() + glm::vec3(distance, 0, 0));
  chaser->targetBall = struck;
  // The list is replaced, not added to, which makes this fielder the nearest chaser whatever the
  // rest of the field is doing.
  field.activeFielders = {chaser};
}

TEST_F(Running, TheComputerRunsWhenTheNearestChaserIsMoreThanFiveAwayAndRunsAgainWhenMoreThanThree) {
  input().aiEnabled = true;
  struct Case {
    float distance;
    bool firstRun;
  };
  // The limit itself does not count as far enough: at 5.0 the pair stay, at 5.05 they go.
  for (const Case& c : std::vector<Case>{{5.0f, false}, {5.05f, true}, {999, true}}) {
    SCOPED_TRACE(c.distance);
    shots().ResetBattingPositions();
    OneChaserAt(scene, c.distance);
    scene.keys().AiFirstRun();
    EXPECT_EQ(BothIn(State::rs_Running), c.firstRun);
  }
  struct Another {
    float distance;
    bool runsAgain;
  };
  for (const Another& c : std::vector<Another>{{3.0f, false}, {3.05f, true}}) {
    SCOPED_TRACE(c.distance);
    shots().ResetBattingPositions();
    for (int i = 0; i < 2; ++i) runner(i).ResetVars();
    // The first run has to start in both cases, so the chaser is far away for that decision and
    // moved to the distance under test only once the pair are running.
    OneChaserAt(scene, 999);
    scene.keys().AiFirstRun();
    OneChaserAt(scene, c.distance);
    ASSERT_TRUE(StepUntil([&] { return runner(0).runCount == 1 && runner(1).runCount == 1; }));
    // The first run has been counted by now, so both men running stands for a second one.
    // Otherwise the wait ends when they rest, and either outcome finishes it.
    ASSERT_TRUE(StepUntil([&] { return Resting() || BothIn(State::rs_Running); }));
    EXPECT_EQ(BothIn(State::rs_Running), c.runsAgain);
  }
}

// ---- Strike ----

class Strike : public Running {
 protected:
  // Scores a finished ball with `runs` run by both runners and the ball's outcome flags.
  BatsmanRunnerControl* ScoreBall(int runs, bool four, bool six, Wicket wicket) {
    MatchController& match = *MatchController::Instance();
    auto ball = std::make_shared<PerBallData>();
    ball->isFour = four;
    ball->isSix = six;
    ball->wicket = wicket;
    // The outcome has to be in place before BallIncrementActions, which decides the strike from
    // this ball and the runners' counts.
    match.PreviousBallDataStats = ball;
    // Noted before the call that may change it, so the caller can tell a strike change by
    // comparing pointers.
    BatsmanRunnerControl* before = shots().brControl;
    for (int i = 0; i < 2; ++i) runner(i).runCount = runs;
    shots().BallIncrementActions();
    return before;
  }
};

// A swap in one case carries into the next, so "three" begins with the other man on strike. That
// does no harm, as each case compares with the striker it started from.
TEST_F(Strike, OddRunsChangeTheStrikeUnlessTheBallWasABoundaryOrAWicket) {
  struct Case {
    const char* name;
    int runs;
    bool four, six;
    Wicket wicket;
    bool swaps;
  };
  for (const Case& c : std::vector<Case>{{"one", 1, false, false, Wicket::None, true},
                                         {"three", 3, false, false, Wicket::None, true},
                                         {"two", 2, false, false, Wicket::None, false},
                                         {"none", 0, false, false, Wicket::None, false},
                                         {"a four after running one", 1, true, false, Wicket::None, false},
                                         {"a six after running three", 3, false, true, Wicket::None, false},
                                         {"caught after crossing", 1, false, false, Wicket::CatchOut, false}}) {
    SCOPED_TRACE(c.name);
    BatsmanRunnerControl* before = ScoreBall(c.runs, c.four, c.six, c.wicket);
    EXPECT_EQ(shots().brControl != before, c.swaps);
    // brControl and slot 0 have to name the same man after each ball, swapped or not, because
    // other code reaches the striker by either route.
    EXPECT_EQ(shots().brControl, shots().strinkerNonStriker[0]);
    EXPECT_TRUE(runner(0).isStriker);
    EXPECT_FALSE(runner(1).isStriker);
    EXPECT_EQ(runner(0).runCount, 0) << "the running state is cleared after the strike change";
    EXPECT_EQ(runner(1).runCount, 0);
  }
}

// The strike changes when the judged runner has no run and was not turned back, or has one run and
// was. With only one of the two true, it stays.
TEST_F(Strike, ARunOutSwapsByTheJudgedRunnersCountAndACancelledRun) {
  struct Case {
    const char* name;
    int judgedRuns;
    bool cancelled;
    bool swaps;
  };
  for (const Case& c : std::vector<Case>{{"no run completed", 0, false, true},
                                         {"one run, then turned back", 1, true, true},
                                         {"one run", 1, false, false},
                                         {"none, turned back", 0, true, false}}) {
    SCOPED_TRACE(c.name);
    BatsmanRunnerControl* before = shots().brControl;
    before->triedToTakeRun = true;
    before->CancelledRunout = c.cancelled;
    // The judged runner is the non-striker here, so his is the count set below, while the tried
    // and cancelled flags are set on the striker.
    WicketKeeperControl::Instance()->_brc = &runner(1);
    auto ball = std::make_shared<PerBallData>();
    ball->wicket = Wicket::RunOut;
    MatchController::Instance()->PreviousBallDataStats = ball;
    runner(1).runCount = c.judgedRuns;
    shots().BallIncrementActions();
    EXPECT_EQ(shots().brControl != before, c.swaps);
    // Cleared through the saved pointer, since after a swap runner(0) is the other man.
    before->triedToTakeRun = false;
  }
}

// Two changes cancel out: the single gives the partner the strike, and the end of the over hands
// it back to the man who ran it.
TEST_F(Strike, ASingleOffTheLastBallKeepsTheStrikerForTheNextOver) {
  BatsmanRunnerControl* before = ScoreBall(1, false, false, Wicket::None);
  EXPECT_NE(shots().brControl, before);
  shots().OverIncrementActions();
  EXPECT_EQ(shots().brControl, before);
  EXPECT_EQ(before->object().position(), shots().strikerStartPos) << "back in his stance";
  EXPECT_GT(shots().strinkerNonStriker[1]->object().position().z, 0.0f) << "the other at the bowler's end";
}

TEST_F(Strike, EachHandStandsAtItsOwnStartMirroredOrNot) {
  auto& match = *MatchController::Instance();
  // A copy, so turning him into a left-hander leaves the match's own player record as it was.
  auto lefty = std::make_shared<PF_Player>(*match.striker);
  lefty->playerBattingData.batsmanType = PF_PlayerBattingData::BatsmanType::LHB;
  shots().AssignStriker(lefty);
  shots().AssignNonStriker(match.nonStriker);
  shots().ResetBattingPositions();
  EXPECT_EQ(runner(0).object().position(), shots().strikerStartPosLefty->position());
  EXPECT_EQ(runner(0).object().localScale().x, -1.0f);
  // After the swap the right-hander is on strike. Start position and mirroring have to follow the
  // player and not the slot, so the left-hander keeps his scale of -1 at the bowler's end.
  shots().SwitchStrikerNonStriker();
  shots().ResetBattingPositions();
  EXPECT_EQ(runner(0).object().position(), shots().strikerStartPos);
  EXPECT_EQ(runner(0).object().localScale().x, 1.0f);
  EXPECT_EQ(runner(1).object().localScale().x, -1.0f) << "the left-hander waits mirrored";
  EXPECT_GT(runner(1).object().position().z, 0.0f);
}

// ---- The other phone ----

class Remote : public Running {
 protected:
  // This phone is the bowling side, so the batting inputs come in as messages. One frame is played
  // after the components are added, before any test sends them one.
  Remote() {
    network = &scene.runtime.CreateObject("Network").AddComponent<PF_NetworkController>();
    sync = &scene.runtime.CreateObject("Sync").AddComponent<RTM_MatchSynchronizer>();
    network->isMultiplayerMatch = true;
    MatchController::Instance()->myInningType = MatchController::InningType::Bowling;
    scene.runtime.Step();
  }
  PF_NetworkController* network = nullptr;
  RTM_MatchSynchronizer* sync = nullptr;
};

// A message carries the time since the shot was played. It arrives here with the timer at 0 and is
// held until this phone's own timer reaches 0.2 for the run and 0.4 for the cancel.
TEST_F(Remote, ARemoteFirstRunAndCancelArePlayedAtTheirTimesAfterThisPhonesLaunch) {
  input().ShotPlayed = true;
  input().ShotPlayedTimer = 0;
  sync->RPC_TakeRun(0.2f);
  EXPECT_EQ(runner(0).runnerState, State::rs_BatsmanIdle) << "this phone's ball has not flown 0.2 s yet";
  ASSERT_TRUE(StepUntil([&] { return runner(0).runnerState == State::rs_Running; }));
  // The input is played on a whole frame, about 0.017 s long, so it may come up to one frame late;
  // 0.02 allows for that.
  EXPECT_NEAR(input().ShotPlayedTimer, 0.2f, 0.02f);
  sync->RPC_CancelRun(0.4f);
  EXPECT_EQ(runner(0).runnerState, State::rs_Running);
  ASSERT_TRUE(StepUntil([&] { return BothIn(State::rs_Cancelled); }));
  EXPECT_NEAR(input().ShotPlayedTimer, 0.4f, 0.02f);
  // The waiting input has to be emptied once played, or it would be applied again.
  EXPECT_EQ(input().mp_runType, BattingInputManager::MPRunType::none);
}

TEST_F(Remote, RunInputsWithoutATimeAreDropped) {
  platform::LogCapture log;
  // NaN is false in every ordered comparison, so a check that only looks for "too small" or "too
  // large" would let it through. Infinity and 61 lie above the accepted range, and -1 below it.
  for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 61.0f}) {
    EXPECT_FALSE(input().MP_RunInput(BattingInputManager::MPRunType::cancel, bad)) << bad;
    // The time is a valid one here, so the refusal comes from the run type.
    EXPECT_FALSE(input().MP_RunInput(static_cast<BattingInputManager::MPRunType>(9), 0.5f));
  }
  EXPECT_EQ(input().mp_runType, BattingInputManager::MPRunType::none);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "remote run input dropped"));
}

// Equal counts log nothing. A count in range that differs, 3 against 1, is logged as a
// disagreement; -5 and 2000000000 are dropped with a warning that names the message and the
// number.
TEST_F(Remote, RunCountsFromTheOtherPhoneOutsideZeroToSevenAreDroppedAndADisagreementIsLogged) {
  struct Case {
    int received;
    int local;
    const char* logged;
  };
  for (const Case& c : std::vector<Case>{{2, 2, nullptr},
                                         {3, 1, "here the runner is home with 1"},
                                         {-5, 0, "\"RPC_KeeperCollectedOnRun\" dropped: -5 runs"},
                                         {2000000000, 7, "\"RPC_KeeperCollectedOnRun\" dropped: 2000000000 runs"}}) {
    SCOPED_TRACE(c.received);
    // Created inside the loop, so the empty-log check for matching counts sees this case's lines
    // only.
    platform::LogCapture log;
    runner(0).runCount = c.local;
    sync->RPC_KeeperCollectedOnRun(false, c.received);
    if (c.logged) {
      EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, c.logged));
    } else {
      EXPECT_TRUE(log.Lines().empty());
    }
  }
}
}  // namespace
