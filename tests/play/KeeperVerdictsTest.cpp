// The keeper's judgements on the real scene: stumpings off his collect and run-outs off his
// receiving of a throw, the runs a ball keeps, the not-out commentary, and the other phone's
// verdicts (held to a sane run count and checked against the runners here).
#include <gtest/gtest.h>

#include "data/CM_BattingStats.h"
#include "data/MatchData.h"
#include "hud/GUIMenuBlockers.h"
#include "multiplayer/PF_NetworkController.h"
#include "multiplayer/SyncLink.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingInputManager.h"
#include "play/KeeperScene.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/PF_SoundManager.h"

namespace {

using testing_support::KeeperScene;
using Type = PF_PlayerBowlingData::BowlerType;
using Wicket = MatchController::WicketType;
using RunState = BatsmanRunnerControl::RunnerState;
using Commentary = PF_SoundManager::CommentarySequenceTypes;
using Check = WicketKeeperControl::MP_RunOutCheck;
using StumpCheck = WicketKeeperControl::MP_StumpOutCheck;

// The scene with both runners named and standing in their creases.
class Verdicts : public KeeperScene {
 public:
  Verdicts() {
    MatchController& match = *MatchController::Instance();
    Runner(1).batsmanCharacteristics->batsmanPlayerData = match.nonStriker;
    controller().battingShotSelection->EnableBothBatsmen();
    runtime.Step();
    Place(Runner(0), 0);
    Place(Runner(1), 0);
  }

  BatsmanRunnerControl& Runner(std::size_t i) const {
    return *controller().battingShotSelection->strinkerNonStriker.at(i);
  }
  std::shared_ptr<PF_Player> PlayerOf(std::size_t i) const {
    return Runner(i).batsmanCharacteristics->batsmanPlayerData;
  }
  // `beyond` past his crease, towards the bowler (the non-striker: towards the keeper's end too,
  // as a runner coming to it).
  static void Place(BatsmanRunnerControl& runner, float beyond) {
    const glm::vec3 crease = runner.batsmanRightCreasePoint->position();
    runner.object().SetPosition(glm::vec3(runner.object().position().x, 0.02f, crease.z + beyond));
  }
  // Running (or turned back) to the keeper's end after `runs` completed runs.
  static void Running(BatsmanRunnerControl& runner, RunState state, int runs) {
    runner.triedToTakeRun = true;
    runner.runnerState = state;
    runner.runCount = runs;
    runner.targetPos = runner.batsmanRightCreasePoint->position();
  }
  // The commentary asked for since the sound service was made.
  Commentary Spoken() { return Sound().currentCommentarySequenceType; }
  PF_SoundManager& Sound() {
    if (!sound) sound = &runtime.CreateObject("Sound").AddComponent<PF_SoundManager>();
    return *sound;
  }
  PF_SoundManager* sound = nullptr;
};

struct Stumping {
  const char* name;
  Type bowler;
  float beyond;
  bool steppingBack;
  bool setOff;
  MatchController::BallType ball;
  bool freeHit;
  bool out;
};

class Stumpings : public testing::TestWithParam<Stumping> {};

TEST_P(Stumpings, AStrikerOutOfHisGroundOffASpinnerIsStumped) {
  const Stumping c = GetParam();
  Verdicts scene;
  scene.Bowler(c.bowler);
  BatsmanRunnerControl& striker = scene.Runner(0);
  Verdicts::Place(striker, c.beyond);
  striker.triedToTakeRun = c.setOff;
  if (c.steppingBack) {
    striker.animator->Play("BackToCrease");
    ASSERT_TRUE(striker.animator->IsInState("BackToCrease"));
  }
  scene.CurrentBall().ball = c.ball;
  scene.CurrentBall().isFreeHit = c.freeHit;
  scene.Keeper().StumpsCheckEvent();
  EXPECT_EQ(scene.CurrentBall().wicket == Wicket::StumpOut, c.out);
  EXPECT_EQ(ActionReplayManager::instance()->ball_parameters.isStumpOut, c.out) << "kept for the replay";
  if (!c.out) return;
  EXPECT_EQ(scene.CurrentBall().WicketOf, scene.PlayerOf(0));
  const auto keeper = MatchController::Instance()->BowlingTeam()->WicketKeeper;
  ASSERT_TRUE(keeper);
  EXPECT_EQ(scene.PlayerOf(0)->_currentMatchBattingStats->FielderInvolved, keeper->playerName);
}

using Ball = MatchController::BallType;
INSTANTIATE_TEST_SUITE_P(
    WicketKeeper, Stumpings,
    testing::Values(Stumping{"OffSpinner", Type::RAOS, 0.5f, false, false, Ball::legit, false, true},
                    Stumping{"LegSpinnerLeftArm", Type::LALS, 0.5f, false, false, Ball::legit, false, true},
                    Stumping{"InHisGround", Type::RAOS, 0.3f, false, false, Ball::legit, false, false},
                    Stumping{"FastBowler", Type::RAF, 0.5f, false, false, Ball::legit, false, false},
                    Stumping{"MediumPacer", Type::LAMF, 0.5f, false, false, Ball::legit, false, false},
                    Stumping{"NoBall", Type::RAOS, 0.5f, false, false, Ball::noBall, false, false},
                    Stumping{"FreeHit", Type::RAOS, 0.5f, false, false, Ball::legit, true, false},
                    Stumping{"SetOffForARun", Type::RAOS, 0.5f, false, true, Ball::legit, false, false},
                    Stumping{"SteppingBackNotFarOut", Type::RAOS, 1.0f, true, false, Ball::legit, false,
                             false},
                    Stumping{"SteppingBackFarOut", Type::RAOS, 1.5f, true, false, Ball::legit, false, true}),
    [](const testing::TestParamInfo<Stumping>& info) { return info.param.name; });

// A missed ball with the striker down the pitch: the spinner's is stumped once it is in the
// keeper's gloves, well before the ball ends; the fast bowler's is not.
TEST(WicketKeeper, HisCollectStumpsAStrikerDownThePitchBeforeTheBallEnds) {
  for (const Type bowler : {Type::RALS, Type::RAF}) {
    SCOPED_TRACE(static_cast<int>(bowler));
    Verdicts scene;
    scene.Bowler(bowler);
    Verdicts::Place(scene.Runner(0), 0.6f);
    scene.Deliver(scene.KeeperAt().x + 0.3f, 0.6f, 0.3f);
    scene.StepsUntil([&] { return scene.controller().ballState == Controller::BallState::bs_Collected; });
    ASSERT_EQ(scene.controller().ballState, Controller::BallState::bs_Collected);
    EXPECT_EQ(scene.CurrentBall().wicket, Wicket::None) << "judged after the ball is in his gloves";
    scene.StepsUntil([&] { return scene.CurrentBall().wicket != Wicket::None; }, 60);
    EXPECT_EQ(scene.CurrentBall().wicket, bowler == Type::RALS ? Wicket::StumpOut : Wicket::None);
    EXPECT_TRUE(scene.controller().IsInvoking("NextBall_i")) << "well inside the ball's end";
  }
}

TEST(WicketKeeper, AStruckBallIsNeverAStumping) {
  Verdicts scene;
  scene.Bowler(Type::RAOS);
  Verdicts::Place(scene.Runner(0), 0.8f);
  BattingInputManager::Instance()->ShotPlayed = true;
  ActionReplayManager::instance()->ball_parameters.isStumpOut = true;
  scene.Keeper().StumpsCheckEvent();
  EXPECT_EQ(scene.CurrentBall().wicket, Wicket::None);
  EXPECT_TRUE(ActionReplayManager::instance()->ball_parameters.isStumpOut) << "no verdict at all";
}

// The runner judged at the keeper's end and whether the broken stumps run him out.
struct RunOut {
  const char* name;
  RunState state;
  bool setOff;
  float beyond;  // of a runner who never set off
  int runs;
  bool out;
};

class RunOuts : public testing::TestWithParam<RunOut> {};

TEST_P(RunOuts, ARunnerShortOfHisGroundAtTheKeepersEndIsRunOut) {
  const RunOut c = GetParam();
  Verdicts scene;
  BatsmanRunnerControl& striker = scene.Runner(0);
  if (c.setOff) {
    Verdicts::Running(striker, c.state, c.runs);
    Verdicts::Place(striker, 3.0f);
  } else {
    striker.runCount = c.runs;
    Verdicts::Place(striker, c.beyond);
  }
  scene.Keeper().WicketsHitEvent();
  EXPECT_EQ(scene.Keeper()._brc, &striker);
  EXPECT_EQ(scene.CurrentBall().wicket == Wicket::RunOut, c.out);
  EXPECT_EQ(scene.CurrentBall().runsScored, c.runs) << "the completed runs count";
  EXPECT_EQ(striker.PlayerRunOut, c.out);
  EXPECT_EQ(scene.Runner(1).PlayerRunOut, c.out);
  if (c.out) {
    EXPECT_EQ(scene.CurrentBall().WicketOf, scene.PlayerOf(0));
  }
}

INSTANTIATE_TEST_SUITE_P(
    WicketKeeper, RunOuts,
    testing::Values(RunOut{"Running", RunState::rs_Running, true, 0, 1, true},
                    RunOut{"TurnedBack", RunState::rs_Cancelled, true, 0, 2, true},
                    RunOut{"HomeAfterARun", RunState::rs_BatsmanIdle, true, 0, 1, false},
                    RunOut{"WalkingBackHome", RunState::rs_WalkBack, true, 0, 3, false},
                    RunOut{"NeverRanFarOut", RunState::rs_BatsmanIdle, false, 1.3f, 0, true},
                    RunOut{"NeverRanJustOut", RunState::rs_BatsmanIdle, false, 1.1f, 0, false}),
    [](const testing::TestParamInfo<RunOut>& info) { return info.param.name; });

TEST(WicketKeeper, TheNonStrikerIsJudgedWhenTheStrikerSetOffForTheBowlersEnd) {
  Verdicts scene;
  BatsmanRunnerControl& striker = scene.Runner(0);
  BatsmanRunnerControl& partner = scene.Runner(1);
  striker.triedToTakeRun = true;
  striker.runnerState = RunState::rs_Running;
  striker.targetPos = striker.bowlerLeftCreasePoint->position();
  Verdicts::Running(partner, RunState::rs_Running, 0);
  scene.Keeper().WicketsHitEvent();
  EXPECT_EQ(scene.Keeper()._brc, &partner);
  EXPECT_EQ(scene.CurrentBall().wicket, Wicket::RunOut);
  EXPECT_EQ(scene.CurrentBall().WicketOf, scene.PlayerOf(1));
}

TEST(WicketKeeper, ANotOutThrowSpeaksTheRunsTaken) {
  struct Case {
    int runs;
    int strikerRunsSoFar;
    Commentary spoken;
  };
  for (const Case c : {Case{0, 10, Commentary::c_DotBall}, Case{2, 10, Commentary::c_Runs_TwoRunsTaken},
                       Case{1, 0, Commentary::c_BatsmanFirstRun}, Case{4, 10, Commentary::c_None}}) {
    SCOPED_TRACE(c.runs);
    Verdicts scene;
    MatchController::Instance()->striker->_currentMatchBattingStats->runScored = c.strikerRunsSoFar;
    scene.Sound().StopCommentarySequence();
    Verdicts::Running(scene.Runner(0), RunState::rs_BatsmanIdle, c.runs);
    scene.Keeper().WicketsHitEvent();
    EXPECT_EQ(scene.CurrentBall().wicket, Wicket::None);
    EXPECT_EQ(scene.Spoken(), c.spoken);
  }
}

// The next batsman comes in after a stumping with the pair idle in the crease: a striker still
// stepping back is stood up; after any other dismissal he is left to finish his step.
TEST(WicketKeeper, AfterAStumpingTheNewBatsmanFindsThePairIdleInTheCrease) {
  for (const Wicket wicket : {Wicket::StumpOut, Wicket::RunOut}) {
    SCOPED_TRACE(static_cast<int>(wicket));
    Verdicts scene;
    MatchController& match = *MatchController::Instance();
    BatsmanRunnerControl& striker = scene.Runner(0);
    striker.ChangeRunnerState(RunState::rs_GetBackInCrease);
    striker.animator->Play("BackToCrease");
    match.PreviousBallDataStats = std::make_shared<PerBallData>();
    match.PreviousBallDataStats->wicket = wicket;
    MatchData& board = *MatchData::Instance();
    board.NextBatsmanSelected = match.BattingTeam()->Playing11.at(2);
    board.BatsmanSelected();
    const bool stumped = wicket == Wicket::StumpOut;
    EXPECT_EQ(striker.runnerState, stumped ? RunState::rs_BatsmanIdle : RunState::rs_GetBackInCrease);
    scene.runtime.Step(0.0);
    EXPECT_EQ(striker.animator->IsInState("BackToCrease"), !stumped);
  }
}

// The whole throw: the keeper breaks the stumps with the ball in his gloves, and the run-out is
// on the ball before it is taken as collected, so the ball ends as a wicket.
TEST(WicketKeeper, AThrowThatBeatsTheRunnerRunsHimOutBeforeTheBallIsCollected) {
  Verdicts scene;
  WicketKeeperControl& keeper = scene.Keeper();
  scene.controller().battingShotSelection->hitSuccess = true;
  keeper.MoveToWickets();
  scene.StepsUntil(
      [&] { return keeper.keeperMoveState == WicketKeeperControl::KeeperMoveStates::kms_AtWickets; });
  scene.controller().ChangeBallState(Controller::BallState::bs_Thrown);
  scene.Throw(glm::vec3(4, 1, -2));
  // Out of his ground without having run: he stands where he is.
  BatsmanRunnerControl& striker = scene.Runner(0);
  striker.runCount = 1;
  Verdicts::Place(striker, 1.5f);
  bool outBeforeCollected = false;
  scene.StepsUntil([&] {
    if (scene.controller().ballState == Controller::BallState::bs_Collected) return true;
    outBeforeCollected = scene.CurrentBall().wicket == Wicket::RunOut;
    return false;
  });
  EXPECT_EQ(scene.controller().ballState, Controller::BallState::bs_Collected);
  EXPECT_TRUE(outBeforeCollected);
  EXPECT_EQ(scene.CurrentBall().runsScored, 1);
  EXPECT_TRUE(scene.controller().IsInvoking("NextBall_i"));
}

// A ball struck into the field and run: the return is thrown in once the runners have `runs` on
// the board and are `onTheirWay` to another or not; the keeper breaks the stumps with it.
struct Return {
  const char* name;
  int runs;
  bool onTheirWay;
  bool out;
  std::size_t judged;  // the runner making for the keeper's end
};

class Returns : public testing::TestWithParam<Return> {};

TEST_P(Returns, TheRunsComeToTheBallWhenTheStumpsAreBrokenAndALateReturnRunsOutTheRightRunner) {
  const Return c = GetParam();
  Verdicts scene;
  Controller& delivery = scene.controller();
  delivery.battingShotSelection->ResetBattingPositions();
  delivery.battingShotSelection->hitSuccess = true;
  scene.Strike(glm::vec3(0.2f, 0.1f, -8.8f), glm::vec3(4, 0, 4));
  delivery.ballState = Controller::BallState::bs_InPlay;
  BattingInputManager& input = *BattingInputManager::Instance();
  input.Take_Run();
  const auto both = [&](auto test) { return test(scene.Runner(0)) && test(scene.Runner(1)); };
  const int wanted = c.onTheirWay ? c.runs + 1 : c.runs;
  for (int run = 1; run < wanted; ++run) {
    scene.StepsUntil([&] { return scene.Runner(0).runCount == run && scene.Runner(0).CanTakeAnother(); }, 1000);
    ASSERT_TRUE(scene.Runner(0).CanTakeAnother()) << "run " << run;
    input.TakeOrCancelRun();
  }
  scene.StepsUntil([&] {
    return both([&](const BatsmanRunnerControl& r) {
      return r.runCount == c.runs && (!c.onTheirWay || r.runnerState == RunState::rs_Running);
    });
  }, 1000);
  ASSERT_EQ(scene.Runner(0).runCount, c.runs);
  ASSERT_EQ(scene.CurrentBall().runsScored, 0) << "nothing on the ball before the stumps are broken";

  delivery.ChangeBallState(Controller::BallState::bs_Thrown);
  scene.Throw(glm::vec3(12, 1, -2));
  Controller::BallState atTheRuns = Controller::BallState::bs_Runup;
  scene.StepsUntil([&] {
    if (scene.CurrentBall().runsScored != 0 && atTheRuns == Controller::BallState::bs_Runup)
      atTheRuns = delivery.ballState;
    return delivery.ballState == Controller::BallState::bs_Collected;
  });
  ASSERT_EQ(delivery.ballState, Controller::BallState::bs_Collected);
  EXPECT_EQ(atTheRuns, Controller::BallState::bs_Thrown) << "added as the stumps are broken, before the catch is done";
  EXPECT_EQ(scene.CurrentBall().runsScored, c.runs);
  EXPECT_EQ(scene.Keeper()._brc, &scene.Runner(c.judged));
  EXPECT_EQ(scene.CurrentBall().wicket == Wicket::RunOut, c.out);
  if (c.out) {
    EXPECT_EQ(scene.CurrentBall().WicketOf, scene.PlayerOf(c.judged));
  }
}

INSTANTIATE_TEST_SUITE_P(
    WicketKeeper, Returns,
    testing::Values(Return{"TwoRunAndHome", 2, false, false, 0},
                    Return{"SlowReturnOnTheThirdRunCatchesTheNonStriker", 2, true, true, 1},
                    Return{"SlowReturnOnTheSecondRunCatchesTheStriker", 1, true, true, 0}),
    [](const testing::TestParamInfo<Return>& info) { return info.param.name; });

// One phone of a two-phone match, the bowling one unless told otherwise.
class BowlingPhone : public Verdicts {
 public:
  explicit BowlingPhone(MatchController::InningType mine = MatchController::InningType::Bowling) {
    network = &runtime.CreateObject("Network").AddComponent<PF_NetworkController>();
    network->isMultiplayerMatch = true;
    MatchController::Instance()->myInningType = mine;
  }
  ~BowlingPhone() { network->isMultiplayerMatch = false; }
  // What the other phone heard from this one so far.
  std::vector<std::string> Sent() {
    const std::vector<std::string> fresh = link.Heard();
    sent.insert(sent.end(), fresh.begin(), fresh.end());
    return sent;
  }
  PF_NetworkController* network;
  testing_support::SyncLink link{runtime};
  std::vector<std::string> sent;
};

TEST(WicketKeeper, TheBowlingPhoneAppliesTheVerdictWhicheverComesFirst) {
  {
    SCOPED_TRACE("verdict first");
    BowlingPhone scene;
    WicketKeeperControl& keeper = scene.Keeper();
    Verdicts::Running(scene.Runner(0), RunState::rs_Running, 1);
    keeper.MP_CheckRunOut(true, 1);
    EXPECT_EQ(keeper.mp_RunOutCheck, Check::isOut);
    EXPECT_EQ(scene.CurrentBall().wicket, Wicket::None) << "applied at his own event";
    keeper.WicketsHitEvent();
    EXPECT_EQ(scene.CurrentBall().wicket, Wicket::RunOut);
    EXPECT_EQ(keeper.mp_RunOutCheck, Check::none);
    EXPECT_EQ(scene.runtime.timeScale(), 1.0f) << "never frozen";
    EXPECT_EQ(keeper.remoteDisagreements, 0);
  }
  {
    SCOPED_TRACE("event first");
    BowlingPhone scene;
    WicketKeeperControl& keeper = scene.Keeper();
    Verdicts::Place(scene.Runner(0), 0.6f);
    scene.Bowler(Type::RAOS);
    keeper.StumpsCheckEvent();
    EXPECT_EQ(keeper.mp_StumpOutCheck, StumpCheck::inWait);
    EXPECT_EQ(scene.runtime.timeScale(), 0.0f) << "frozen until the verdict";
    EXPECT_TRUE(GUIMenuBlockers::Instance()->multiplayerWaitShown);
    EXPECT_EQ(scene.CurrentBall().wicket, Wicket::None) << "this phone does not judge";
    keeper.MP_CheckStumpOut(true);
    EXPECT_EQ(scene.CurrentBall().wicket, Wicket::StumpOut);
    EXPECT_EQ(scene.runtime.timeScale(), 1.0f);
    EXPECT_FALSE(GUIMenuBlockers::Instance()->multiplayerWaitShown);
  }
}

TEST(WicketKeeper, ALateRunOutVerdictBringsItsRunsToTheBall) {
  BowlingPhone scene;
  WicketKeeperControl& keeper = scene.Keeper();
  Verdicts::Running(scene.Runner(0), RunState::rs_BatsmanIdle, 0);
  keeper.WicketsHitEvent();
  EXPECT_EQ(keeper.mp_RunOutCheck, Check::inWait);
  EXPECT_EQ(scene.CurrentBall().runsScored, 0);
  keeper.MP_CheckRunOut(false, 2);
  EXPECT_EQ(scene.CurrentBall().runsScored, 2);
  EXPECT_EQ(scene.Runner(0).runCount, 2);
  EXPECT_EQ(scene.Runner(1).runCount, 2);
  EXPECT_EQ(scene.CurrentBall().wicket, Wicket::None);
  EXPECT_EQ(scene.runtime.timeScale(), 1.0f);
}

// Runs from the other phone outside 0 .. 7 are refused for the runners' own count; a verdict that
// disagrees with the runners here is applied and counted.
TEST(WicketKeeper, RemoteRunsOutOfRangeAreRefusedAndDisagreementsNoted) {
  struct Case {
    bool out;
    int remoteRuns;
    int localRuns;
    int kept;
    bool disagrees;
  };
  for (const Case c : {Case{false, 2, 2, 2, false}, Case{false, 7, 7, 7, false}, Case{false, 12, 2, 2, false},
                       Case{false, -3, 1, 1, false}, Case{false, 3, 1, 3, true}, Case{true, 1, 1, 1, true}}) {
    SCOPED_TRACE(c.remoteRuns);
    BowlingPhone scene;
    WicketKeeperControl& keeper = scene.Keeper();
    BatsmanRunnerControl& striker = scene.Runner(0);
    Verdicts::Running(striker, RunState::rs_BatsmanIdle, c.localRuns);
    keeper.MP_CheckRunOut(c.out, c.remoteRuns);
    EXPECT_EQ(keeper.mp_runCount, c.kept);
    EXPECT_EQ(keeper.remoteDisagreements, c.disagrees ? 1 : 0);
    keeper.WicketsHitEvent();
    EXPECT_EQ(scene.CurrentBall().runsScored, c.kept) << "the ball's runs";
    EXPECT_EQ(striker.runCount, c.kept);
    EXPECT_EQ(scene.CurrentBall().wicket == Wicket::RunOut, c.out);
  }
}

// The bowling phone frozen at its own event plays the ball on as not out after ten seconds (only a
// lost connection loses a verdict); a verdict that comes after that brings only its runs, once.
TEST(WicketKeeper, AVerdictWaitedForInVainLetsTheBallGoOnNotOut) {
  for (const bool lateOut : {false, true}) {
    SCOPED_TRACE(lateOut ? "a late run-out" : "a late not out");
    BowlingPhone scene;
    WicketKeeperControl& keeper = scene.Keeper();
    Verdicts::Running(scene.Runner(0), RunState::rs_Running, 1);
    keeper.WicketsHitEvent();
    ASSERT_EQ(keeper.mp_RunOutCheck, Check::inWait);
    scene.runtime.RunFor(9.9);
    EXPECT_EQ(keeper.mp_RunOutCheck, Check::inWait) << "not yet";
    EXPECT_EQ(scene.runtime.timeScale(), 0.0f) << "still frozen";
    scene.runtime.RunFor(0.2);
    EXPECT_EQ(keeper.mp_RunOutCheck, Check::isNotOut);
    EXPECT_EQ(scene.runtime.timeScale(), 1.0f);
    EXPECT_FALSE(GUIMenuBlockers::Instance()->multiplayerWaitShown);
    EXPECT_TRUE(scene.Sent().empty()) << "the bowling phone sends no verdict";

    keeper.MP_CheckRunOut(lateOut, 1);
    EXPECT_EQ(scene.CurrentBall().runsScored, 1) << "its runs were not added yet";
    EXPECT_EQ(scene.CurrentBall().wicket, Wicket::None) << "the ball went on as not out";
    keeper.MP_CheckRunOut(lateOut, 1);
    EXPECT_EQ(scene.CurrentBall().runsScored, 1) << "the same verdict again adds nothing";
  }
}

TEST(WicketKeeper, AVerdictThatComesLateInTheWaitIsAppliedAsUsual) {
  BowlingPhone scene;
  WicketKeeperControl& keeper = scene.Keeper();
  Verdicts::Place(scene.Runner(0), 0.6f);
  scene.Bowler(Type::RAOS);
  keeper.StumpsCheckEvent();
  scene.runtime.RunFor(7);
  ASSERT_EQ(keeper.mp_StumpOutCheck, StumpCheck::inWait);
  keeper.MP_CheckStumpOut(true);
  EXPECT_EQ(scene.CurrentBall().wicket, Wicket::StumpOut);
  EXPECT_EQ(scene.runtime.timeScale(), 1.0f);
  scene.runtime.RunFor(5);
  EXPECT_EQ(keeper.mp_StumpOutCheck, StumpCheck::isOut) << "no time-out once answered";
}

// The end of a ball clears what the bowling phone held: runs received with a verdict are not
// added again on the next ball, and a verdict given up on that comes after the ball is dropped
// instead of being taken as the next ball's.
TEST(WicketKeeper, TheEndOfABallLeavesNoVerdictOrRunsForTheNext) {
  BowlingPhone scene;
  WicketKeeperControl& keeper = scene.Keeper();
  Verdicts::Running(scene.Runner(0), RunState::rs_BatsmanIdle, 2);
  keeper.MP_CheckRunOut(false, 2);
  keeper.WicketsHitEvent();
  EXPECT_EQ(scene.CurrentBall().runsScored, 2);
  keeper.ResetVerdicts();
  EXPECT_EQ(keeper.mp_runCount, 0);

  scene.CurrentBall().runsScored = 0;
  keeper.WicketsHitEvent();
  EXPECT_EQ(scene.CurrentBall().runsScored, 0) << "no runs of the ball before";
  scene.runtime.RunFor(10.1);
  ASSERT_EQ(keeper.mp_RunOutCheck, Check::isNotOut) << "given up on";
  keeper.ResetVerdicts();
  keeper.MP_CheckRunOut(true, 0);
  EXPECT_EQ(keeper.mp_RunOutCheck, Check::none) << "the verdict of the ball before is dropped";
  keeper.MP_CheckRunOut(false, 0);
  EXPECT_EQ(keeper.mp_RunOutCheck, Check::isNotOut) << "this ball's verdict is taken";
}

// The batting phone sends each verdict it judges once; in a replay each phone judges from its
// own record, so nothing is sent and the bowling phone waits for nothing.
TEST(WicketKeeper, TheBattingPhoneSendsItsVerdictsLiveAndNothingInAReplay) {
  {
    BowlingPhone scene(MatchController::InningType::Batting);
    WicketKeeperControl& keeper = scene.Keeper();
    Verdicts::Running(scene.Runner(0), RunState::rs_BatsmanIdle, 2);
    keeper.WicketsHitEvent();
    EXPECT_EQ(scene.Sent(), std::vector<std::string>{"RPC_KeeperCollectedOnRun(bool false, int32 2)"});
    ActionReplayManager::instance()->isInReplayMode = true;
    keeper.WicketsHitEvent();
    keeper.StumpsCheckEvent();
    EXPECT_EQ(scene.Sent().size(), 1u) << "the replay sent nothing";
    ActionReplayManager::instance()->isInReplayMode = false;
  }
  {
    BowlingPhone scene;
    WicketKeeperControl& keeper = scene.Keeper();
    ActionReplayManager::instance()->isInReplayMode = true;
    Verdicts::Running(scene.Runner(0), RunState::rs_Running, 1);
    keeper.WicketsHitEvent();
    EXPECT_EQ(keeper.mp_RunOutCheck, Check::none) << "no verdict waited for";
    EXPECT_EQ(scene.runtime.timeScale(), 1.0f);
    EXPECT_EQ(scene.CurrentBall().wicket, Wicket::RunOut) << "judged here from the running";
    ActionReplayManager::instance()->isInReplayMode = false;
  }
}

}  // namespace
