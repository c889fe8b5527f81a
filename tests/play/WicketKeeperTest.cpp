// The keeper on the real scene: his spot by the bowler's type, the collecting style by the ball's
// height and the sideways shuffle that puts his gloves on the ball at the collect's contact frame,
// the run to the stumps, and throws received in time with their arrival.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "data/PlayerCharacteristics.h"
#include "hud/GUIManager.h"
#include "platform/ui/Button.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingShotSelection.h"
#include "play/KeeperScene.h"

namespace {

using testing_support::KeeperScene;
using Style = WicketKeeperControl::KeepingCollectStyle;
using Move = WicketKeeperControl::KeeperMoveStates;
using Type = PF_PlayerBowlingData::BowlerType;

// Seconds in one physics step; it turns the step counts and ball path indices below into times.
constexpr float kStep = platform::Runtime::kFixedDeltaTime;

TEST(WicketKeeper, HisSpotFollowsTheBowlersTypeStandingUpToTheSpinners) {
  KeeperScene scene;
  WicketKeeperControl& keeper = scene.Keeper();
  // A fatal check, because the loop indexes the list with all eight type values.
  ASSERT_EQ(keeper.keeperPositions.size(), 8u);
  for (int t = 0; t < 8; ++t) {
    SCOPED_TRACE(t);
    scene.Bowler(static_cast<Type>(t));
    EXPECT_EQ(scene.KeeperAt(), keeper.keeperPositions[static_cast<std::size_t>(t)]->position());
    // The keeper stands on the smaller z side of the stumps, so the difference is positive and
    // grows as he stands back. Types 0 to 3 must be beyond 3.5 and types 4 to 7 within 1.5.
    const float behindStumps = -10.06f - scene.KeeperAt().z;
    if (t >= 4)
      EXPECT_LT(behindStumps, 1.5f) << "up at the stumps to a spinner";
    else
      EXPECT_GT(behindStumps, 3.5f) << "well back to a pace bowler";
  }
}

TEST(WicketKeeper, HisModelShowsTheBowlingSidesFirstKeeper) {
  KeeperScene scene;
  const auto& eleven = MatchController::Instance()->BowlingTeam()->Playing11;
  const auto keeper = std::find_if(eleven.begin(), eleven.end(), [](const auto& p) { return p->isWicketKeeper; });
  ASSERT_NE(keeper, eleven.end());
  const PlayerCharacteristics* looks = scene.KeeperAnimator().GetComponent<PlayerCharacteristics>();
  ASSERT_NE(looks, nullptr);
  scene.Bowler(Type::LAOS);
  EXPECT_EQ(looks->player, *keeper) << "dressed when the bowler's data is assigned";
}

TEST(WicketKeeper, ABowlerWithoutATypeLeavesHimWhereHeStands) {
  KeeperScene scene;
  WicketKeeperControl& keeper = scene.Keeper();
  scene.Bowler(Type::RAOS);
  const glm::vec3 spot = scene.KeeperAt();
  // He is taken off his spot first; otherwise staying put and being put back on the previous
  // bowler's spot would look the same.
  keeper.MoveToWickets();
  scene.StepsUntil([&] { return keeper.keeperMoveState == Move::kms_AtWickets; });
  const glm::vec3 atStumps = scene.KeeperAt();
  ASSERT_GT(glm::distance(atStumps, spot), 0.2f);

  scene.Bowler(Type::UNDEFINED);
  EXPECT_EQ(scene.KeeperAt(), atStumps) << "no spot: not moved";
  // With no spot to walk to, the walk has to end at once in the idle state, and the step after it
  // shows that no movement was left pending.
  keeper.KeeperWalk();
  EXPECT_EQ(keeper.keeperMoveState, Move::kms_None);
  scene.StepPhysics();
  EXPECT_EQ(scene.KeeperAt(), atStumps);
}

// A delivery along a line and height at a pace: the style he picks, and at the moment the ball
// reaches his point, his gloves are on its line and his collect is at its contact frame.
struct Take {
  const char* name;
  float line;    // x of the ball's line
  float height;  // of the ball at his point
  float metresPerStep;
  Style style;
};

// Each take runs a whole delivery on a fresh scene, from the keeper's activation to the collected
// ball.
class KeeperTakes : public testing::TestWithParam<Take> {};

TEST_P(KeeperTakes, TheCollectsContactFrameMeetsTheBallOnItsLine) {
  const Take take = GetParam();
  KeeperScene scene;
  scene.Bowler(Type::RAF);
  WicketKeeperControl& keeper = scene.Keeper();
  Ball& ball = scene.Deliver(take.line, take.height, take.metresPerStep);
  scene.StepsUntil([&] { return keeper.activations == 1; });
  ASSERT_EQ(keeper.activations, 1);
  EXPECT_EQ(keeper.keepingStyle, take.style);
  // Kept from before the shuffle, to show afterwards that he moved in x alone.
  const float keeperZ = scene.KeeperAt().z;
  // Path points lie one step's travel apart, so the nearest is at most half of that from him: 0.15
  // for a ball moving 0.3 a step. A larger gap means a neighbouring point was nearer.
  EXPECT_LE(std::abs(ball.ballPath[static_cast<std::size_t>(keeper.closestBallPos)].z - keeperZ),
            take.metresPerStep / 2 + 1e-4f)
      << "taken at the point nearest him";

  const std::string collect = WicketKeeperControl::CollectTrigger(take.style);
  scene.StepsUntil([&] { return scene.controller().ballState == Controller::BallState::bs_Collected; });
  ASSERT_EQ(scene.controller().ballState, Controller::BallState::bs_Collected);
  EXPECT_EQ(scene.KeeperState(), collect);
  EXPECT_FLOAT_EQ(scene.KeeperAt().x, take.line) << "in line with the ball";
  EXPECT_FLOAT_EQ(scene.KeeperAt().z, keeperZ) << "a sideways shuffle only";
  // The style's contact is held as a frame number at 60 a second, so frame 35 falls 0.583 s into
  // the clip.
  const float contact = keeper.animFramesForStyle[static_cast<std::size_t>(take.style)] / 60.0f;
  // The tolerance is three physics steps measured in clip time, which runs faster when the
  // animator does; at double speed the same three steps cover twice as much of the clip.
  EXPECT_NEAR(scene.ClipSeconds(), contact, 3 * kStep * keeper.keeperAnimator->speed)
      << "the ball is in his gloves at the contact frame";
}

INSTANTIATE_TEST_SUITE_P(
    WicketKeeper, KeeperTakes,
    testing::Values(
        Take{"LowWide", -0.6f, 0.3f, 0.3f, Style::Low}, Take{"MidOnHisLine", 0.35f, 1.0f, 0.3f, Style::Mid},
        Take{"HighLegSide", 1.2f, 1.6f, 0.3f, Style::High}, Take{"HighToo", -0.2f, 1.9f, 0.3f, Style::High},
        Take{"Jump", 0.9f, 2.0f, 0.3f, Style::Jump},
        // Sooner than the collect needs: one step across and a faster collect.
        Take{"FastLow", -0.6f, 0.3f, 0.9f, Style::Low}, Take{"FastHigh", 1.0f, 1.7f, 1.1f, Style::High}),
    [](const testing::TestParamInfo<Take>& info) { return info.param.name; });

// The shuffle's step count is held to one at least: a ball already nearer than the collect's
// contact frame, or just as near, gives a finite step towards the line, never away from it.
TEST(WicketKeeper, TheShuffleTakesAtLeastOneStepHoweverLateTheBall) {
  struct Case {
    int stepsToBall;
    float offset;  // keeper x - ball line
  };
  // The offsets take both signs so that both directions are tried, and the step counts run from
  // just about the collect's contact time down to a ball already at his point.
  for (const Case c : {Case{30, 0.5f}, Case{29, -0.8f}, Case{5, 0.4f}, Case{0, -0.3f}}) {
    SCOPED_TRACE(c.stepsToBall);
    KeeperScene scene;
    scene.Bowler(Type::RAF);
    WicketKeeperControl& keeper = scene.Keeper();
    const glm::vec3 at = scene.KeeperAt();
    Ball& ball = scene.Deliver(at.x - c.offset, 0.3f, 0.5f);
    // The first activation is there to find the closest path point. The ball is then set the
    // wanted number of steps short of that point, and the second activation works out the shuffle
    // from the new distance.
    keeper.ActivateKeeper();
    ball.ballMovePoints = keeper.closestBallPos - c.stepsToBall;
    keeper.ActivateKeeper();
    // Dividing the offset by a step count of zero would give infinity here.
    ASSERT_TRUE(std::isfinite(keeper.deltaT));
    EXPECT_EQ(keeper.keepingStyle, Style::Low);
    // Contact at frame 35 is 0.583 s, about 29.2 steps of 0.02 s. Thirty steps to the ball leave
    // 0.8 and the other cases less than zero, so n is 1 in all four and the whole offset is
    // covered in one step.
    const float n = std::max(1.0f, static_cast<float>(c.stepsToBall) - 35.0f / 60.0f / kStep);
    EXPECT_NEAR(keeper.deltaT, c.offset / n, 1e-5f);
    // A positive deltaT is taken off his x, so a keeper whose x is greater than the line's moves
    // left.
    EXPECT_EQ(scene.KeeperState(), c.offset > 0 ? "wk_MoveLeft" : "wk_MoveRight");
    scene.StepPhysics();
    EXPECT_FLOAT_EQ(scene.KeeperAt().x, at.x - c.offset) << "on the line after one step";
    scene.StepsUntil([&] { return keeper.keeperMoveState != Move::kms_LeftRight; }, 4);
    EXPECT_EQ(keeper.keeperMoveState, Move::kms_None);
    EXPECT_EQ(scene.KeeperState(), "wk_CollectLow");
    const float speed = keeper.keeperAnimator->speed;
    EXPECT_GE(speed, 1.0f);
    // Read after the shuffle, because the ball has moved on during those steps and the collect has
    // only the remaining time.
    const float ballSeconds = static_cast<float>(keeper.closestBallPos - ball.ballMovePoints) * kStep;
    if (ballSeconds > 0) {
      // Contact time divided by playback speed is the real time to contact. With 0.4 s left, the
      // speed has to be about 0.583 / 0.4 = 1.46. A ball with no time left cannot be met, so it is
      // not checked.
      EXPECT_NEAR(35.0f / 60.0f / speed, ballSeconds, 1.5f * kStep) << "the contact frame meets the ball";
    }
  }
}

TEST(WicketKeeper, HeRunsToTheStumpsWhenTheBallIsStruckAndWalksBackAfterTheBall) {
  KeeperScene scene;
  scene.Bowler(Type::RAMF);
  WicketKeeperControl& keeper = scene.Keeper();
  const glm::vec3 spot = scene.KeeperAt();
  scene.Deliver(0.0f, 0.8f, 0.4f);
  scene.StepsUntil([&] { return keeper.activations == 1; });
  // Called in the middle of the shuffle, so the run has to take over from a sideways move already
  // under way.
  keeper.MoveToWickets();
  EXPECT_EQ(scene.KeeperState(), "wk_Run") << "the struck ball ends the shuffle";
  EXPECT_FLOAT_EQ(keeper.speed, 4.0f);
  const int steps = scene.StepsUntil([&] { return keeper.keeperMoveState == Move::kms_AtWickets; });
  EXPECT_LE(glm::distance(scene.KeeperAt(), keeper.runOutPosition->position()), 0.2f);
  // He stops on coming within 0.2 of the run-out position, so that much is taken off the distance:
  // 4.2 away means 4.0 to run and one second at speed 4.
  EXPECT_NEAR(steps * kStep, (glm::distance(spot, keeper.runOutPosition->position()) - 0.2f) / 4.0f, 0.1f)
      << "at 4 a second";
  EXPECT_EQ(scene.KeeperState(), "wk_StandWait");
  EXPECT_EQ(scene.Keeper().object().rotation(), glm::quat(1, 0, 0, 0)) << "facing up the pitch";

  keeper.KeeperWalk();
  EXPECT_EQ(scene.KeeperState(), "wk_Walk");
  scene.StepsUntil([&] { return keeper.keeperMoveState == Move::kms_None; }, 1000);
  // Exact equality, unlike the 0.2 allowed at the stumps: the walk must finish on the spot itself,
  // or small errors would add up from ball to ball.
  EXPECT_EQ(scene.KeeperAt(), spot) << "back on his spot";
  EXPECT_EQ(scene.KeeperState(), "wk_SitIdle");
}

// A throw announced while he waits at the stumps is received so that the receiving clip's
// contact frame comes as the thrown ball arrives; a ball sooner than that speeds the clip up.
TEST(WicketKeeper, AThrowIsReceivedInTimeWithItsArrival) {
  struct Case {
    glm::vec3 from;
  };
  for (const glm::vec3 from : {glm::vec3(20, 1, 30), glm::vec3(3, 1, -5), glm::vec3(0.5f, 1, -9)}) {
    SCOPED_TRACE(from.z);
    KeeperScene scene;
    WicketKeeperControl& keeper = scene.Keeper();
    keeper.MoveToWickets();
    scene.StepsUntil([&] { return keeper.keeperMoveState == Move::kms_AtWickets; });
    scene.controller().battingShotSelection->hitSuccess = true;
    scene.controller().ChangeBallState(Controller::BallState::bs_Thrown);
    const ThrowBall& thrown = scene.Throw(from);
    // Worked out straight after the throw, before any step moves the ball along its path; the
    // points still ahead times the step length give the time to arrival.
    const float arrival = static_cast<float>(thrown.ballPath.size() - thrown.ballMovePoints) * kStep;
    const float contact = 25.0f / 60.0f;
    const int steps = scene.StepsUntil([&] { return scene.KeeperState() == "wk_ReceiveThrow"; });
    // With arrival in 0.2 s and contact at 0.417 s, the clip must run at about 2.1 times its
    // speed. With a full second to go it runs at normal speed and starts after a wait of about
    // 0.58 s.
    const float expectedSpeed = arrival > contact ? 1.0f : contact / arrival;
    EXPECT_NEAR(keeper.keeperAnimator->speed, expectedSpeed, 1e-4f);
    // The wait before the clip plus the clip's time to contact must add up to the arrival time,
    // whichever of the two absorbs the difference.
    EXPECT_NEAR(steps * kStep + contact / expectedSpeed, arrival, 2.5f * kStep)
        << "contact as the ball arrives";
    scene.StepsUntil([&] { return scene.controller().ballState == Controller::BallState::bs_Collected; });
    EXPECT_EQ(scene.controller().ballState, Controller::BallState::bs_Collected);
    EXPECT_FALSE(keeper.throwBallReceived) << "taken";
    // Taking the throw also schedules the move to the next ball.
    EXPECT_TRUE(scene.controller().IsInvoking("NextBall_i"));
  }
}

// Once a run is made, receiving the throw takes away the run and cancel buttons; before any run
// they stay for the first one.
TEST(WicketKeeper, AThrowReceivedAfterARunHidesTheRunButtons) {
  for (const int runs : {0, 1, 2}) {
    SCOPED_TRACE(runs);
    KeeperScene scene;
    WicketKeeperControl& keeper = scene.Keeper();
    GUIManager& display = *GUIManager::Instance();
    // Both buttons are switched on beforehand, so one found hidden later was hidden during the
    // throw.
    for (const platform::ui::Button* button : {display.takeRun, display.cancelRun})
      button->object().SetActive(true);
    keeper.MoveToWickets();
    scene.StepsUntil([&] { return keeper.keeperMoveState == Move::kms_AtWickets; });
    scene.controller().battingShotSelection->hitSuccess = true;
    scene.controller().battingShotSelection->brControl->runCount = runs;
    scene.controller().ChangeBallState(Controller::BallState::bs_Thrown);
    scene.Throw(glm::vec3(3, 1, -5));
    scene.StepsUntil([&] { return scene.KeeperState() == "wk_ReceiveThrow"; });
    // Makes sure the throw really was received; with no runs made, the buttons would also still be
    // showing if nothing had happened.
    ASSERT_EQ(scene.KeeperState(), "wk_ReceiveThrow");
    EXPECT_EQ(display.takeRun->object().activeSelf(), runs == 0);
    EXPECT_EQ(display.cancelRun->object().activeSelf(), runs == 0);
  }
}

TEST(WicketKeeper, AThrowAnnouncedOnHisWayToTheStumpsIsReceivedWhenHeGetsThere) {
  KeeperScene scene;
  scene.Bowler(Type::RAF);
  WicketKeeperControl& keeper = scene.Keeper();
  scene.controller().battingShotSelection->hitSuccess = true;
  keeper.MoveToWickets();
  // One step puts him on his way, still short of the stumps, when the throw is announced.
  scene.StepPhysics();
  const ThrowBall& thrown = scene.Throw(glm::vec3(1, 1, -7));
  // While he runs, the throw is only remembered: the flag and the ball are set, but the run
  // animation goes on. Reaching the stumps clears the flag and hands over to the normal receiving.
  EXPECT_TRUE(keeper.throwBallReceivedFlag);
  EXPECT_EQ(keeper.throwBallReceived.get(), &thrown);
  EXPECT_EQ(scene.KeeperState(), "wk_Run");
  scene.StepsUntil([&] { return keeper.keeperMoveState == Move::kms_AtWickets; });
  EXPECT_FALSE(keeper.throwBallReceivedFlag);
  // Three steps are enough because the short throw needs no wait by the time he arrives.
  scene.StepsUntil([&] { return scene.KeeperState() == "wk_ReceiveThrow"; }, 3);
  EXPECT_EQ(scene.KeeperState(), "wk_ReceiveThrow") << "the thrown ball is already there: at once";
}

TEST(WicketKeeper, AThrowStillAnnouncedWhenTheBallEndsIsNotTakenOnTheNextBall) {
  KeeperScene scene;
  scene.Bowler(Type::RAF);
  WicketKeeperControl& keeper = scene.Keeper();
  scene.controller().battingShotSelection->hitSuccess = true;
  keeper.MoveToWickets();
  scene.Throw(glm::vec3(10, 1, 20));
  // Walking back has to drop the remembered throw, or his next arrival at the stumps would start
  // receiving a ball from the previous delivery.
  keeper.KeeperWalk();
  EXPECT_FALSE(keeper.throwBallReceived);
  scene.StepsUntil([&] { return keeper.keeperMoveState == Move::kms_None; }, 1000);
  keeper.MoveToWickets();
  scene.StepsUntil([&] { return keeper.keeperMoveState == Move::kms_AtWickets; });
  // This wait is expected to run out: a hundred steps give a stale throw time to show itself, and
  // the check after it confirms that he is still standing.
  scene.StepsUntil([&] { return scene.KeeperState() == "wk_ReceiveThrow"; }, 100);
  EXPECT_EQ(scene.KeeperState(), "wk_StandWait") << "no throw to receive";
}

}  // namespace
