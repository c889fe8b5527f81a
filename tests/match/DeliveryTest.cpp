// The delivery controller: a bowled ball, the wide test, the boundary flow and a headless over.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "data/BatsmanData.h"
#include "data/BowlerData.h"
#include "data/MatchData.h"
#include "hud/GUIMenuBlockers.h"
#include "match/BallAfterHit.h"
#include "match/DeliveryScene.h"
#include "match/UmpireManager.h"
#include "match/WicketsManager.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Text.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingShotSelection.h"
#include "play/WicketKeeperControl.h"

namespace {

using testing_support::DeliveryScene;
using State = Controller::BallState;

TEST(Delivery, AStraightUnhitBallHitsTheStumpsAtItsWicketFrame) {
  DeliveryScene scene;
  MatchController& match = scene.NewMatch();
  Controller& c = scene.controller();
  // Release and pitching point both have x = 0 and no swing is given, so the path runs straight
  // down the middle onto the stumps.
  c.ballOnPitchPosition->SetPosition(glm::vec3(0, 0.01f, -7.0f));
  // Keeps the computer from moving the pitch marker away from the point set above.
  c.enableBallPlaceAI = false;
  Ball& ball = scene.ball();
  ball.MakeBall(glm::vec3(0, 2.2f, 8.6f), c.ballOnPitchPosition->position(), c.ballEndPosition->position(),
                c.ballWicketsPosition->position(), false, 0, 20, 0.2f, false);
  // Both are indices into the path: the bounce must come first, or the ball would reach the stumps
  // on the full.
  ASSERT_GT(ball.wicketFrame, ball.yPositionNumber) << "the stumps are met after the bounce";
  ASSERT_FALSE(ball.hits.empty());
  ball.ThrowBall(ball.startPosition);
  c.ChangeBallState(State::bs_Bowled);
  // The flag is checked before each step, so a hit at any earlier path point fails the test. The
  // loop alone would also end on a skipped point, which is why the index is compared for equality
  // afterwards.
  while (ball.ballMovePoints < ball.wicketFrame) {
    EXPECT_FALSE(ball.wicketWasHit);
    scene.runtime.Step(0.02);
  }
  EXPECT_EQ(ball.ballMovePoints, ball.wicketFrame);
  EXPECT_TRUE(ball.wicketWasHit);
  EXPECT_EQ(match.CurrentBallDataStats->wicket, MatchController::WicketType::Bowled);
  EXPECT_EQ(match.CurrentBallDataStats->WicketOf, match.striker);
  // The animator needs one more step before it reports the state that the hit asked for.
  scene.runtime.Step();
  EXPECT_EQ(c.wicketManager->newWickets1->CurrentStateName(), "Bold") << "the bails come off";
}

TEST(Delivery, TheWideTestFollowsTheStrikersHandAndTheLines) {
  DeliveryScene scene;
  struct Case {
    bool lefty;
    float x;
    // The first two are inputs, telling whether the ball met the stumps or the batsman; the last
    // is the expected verdict.
    bool stumps, batsman, wide;
  };
  // Right-handed striker at x = -0.3 (the scene's crease), wide limit 0.25; lines at +-0.89,
  // stumps at +-0.114. The left-handed striker stands at +0.3.
  const Case cases[] = {
      {false, 0.0f, false, false, false},  {false, 0.88f, false, false, false},
      {false, 0.89f, false, false, false}, {false, 0.904f, false, false, false},
      {false, 0.906f, false, false, true}, {false, -0.5f, false, false, false},
      {false, -0.56f, false, false, true}, {false, -0.114f, false, false, false},
      {false, 1.5f, true, false, false},   {false, 1.5f, false, true, false},
      {true, 0.0f, false, false, false},   {true, -0.88f, false, false, false},
      {true, -0.906f, false, false, true}, {true, 0.5f, false, false, false},
      {true, 0.56f, false, false, true},   {true, 0.114f, false, false, false},
      {true, -1.5f, false, true, false},
  };
  // The limits sit between neighbouring rows. On the off side 0.904 is fair and 0.906 wide, a
  // little past the line at 0.89. On the leg side distance from the striker counts: -0.5 is 0.2
  // from -0.3 and fair, -0.56 is 0.26 away and beyond 0.25. Contact with stumps or batsman cancels
  // a wide even at 1.5.
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << (k.lefty ? "LHB" : "RHB") << " x " << k.x);
    scene.NewMatch(PF_PlayerBowlingData::BowlerType::RAF, k.lefty);
    Controller& c = scene.controller();
    // Placed after NewMatch, so that setting up the match cannot move him again. The left-hander's
    // crease is the mirror image, which is why his rows repeat the others with the sign of x
    // turned.
    c.battingShotSelection->brControl->object().SetPosition(glm::vec3(k.lefty ? 0.3f : -0.3f, 0, -9.4f));
    EXPECT_EQ(c.CheckWide(glm::vec3(k.x, 0.5f, -6.5f), k.stumps, k.batsman), k.wide);
  }
}

TEST(Delivery, AStruckBallOverTheBoundaryScoresFourAfterABounceAndSixWithout) {
  for (const bool bounced : {true, false}) {
    SCOPED_TRACE(bounced ? "four" : "six");
    DeliveryScene scene;
    MatchController& match = scene.NewMatch();
    Controller& c = scene.controller();
    BallAfterHit& struck = *c.ballAfterHit;
    // The struck ball sits under a parent that must be active before it can take part in the
    // steps.
    struck.object().parent()->SetActive(true);
    struck.object().SetPosition(glm::vec3(0, 1, -8));
    struck.ResetBall();
    c.shotHitPoint = glm::vec3(0, 1, -9);
    c.ChangeBallState(State::bs_InPlay);
    // This call is the one difference between the two runs, so it alone decides between four and
    // six.
    if (bounced) struck.MarkBounce();
    EXPECT_EQ(c.bouncedThisPlay, bounced);
    const int before = match.overBalls;
    // One unit past the boundary, set directly instead of flown there. The ball is 3 up in both
    // runs, so its height at the rope does not decide the score.
    struck.object().SetPosition(glm::vec3(0, 3, c.boundaryDist + 1));
    scene.runtime.Step();
    EXPECT_EQ(struck.four, bounced);
    EXPECT_EQ(struck.six, !bounced);
    EXPECT_EQ(match.CurrentBallDataStats->isFour, bounced);
    EXPECT_EQ(match.CurrentBallDataStats->isSix, !bounced);
    EXPECT_EQ(c.ballState, State::bs_Boundary);
    // The ball is still outside on this step, so a second award would have its chance here.
    scene.runtime.Step();
    EXPECT_EQ(struck.four, bounced) << "given once per shot";

    const auto signal = bounced ? UmpireManager::UmpireSignal::us_Four : UmpireManager::UmpireSignal::us_Six;
    const double start = scene.runtime.time();
    ASSERT_TRUE(scene.runtime.RunUntil([&] { return c.ballState == State::bs_BallDead; }, 20));
    const double ended = scene.runtime.time() - start;
    // The signal's length is asked from the umpire, so a new animation time needs no change here.
    // The rest is fixed: 1.5 s before the signal and 0.5 s after it.
    const double expected = 1.5 + UmpireManager::GetSharedInstance()->GetTimeForSignal(signal) + 0.5;
    EXPECT_NEAR(ended, expected, 0.05) << "fade, signal, half a second";
    EXPECT_EQ(UmpireManager::GetSharedInstance()->umpireSignal, signal);
    EXPECT_EQ(match.overBalls, before + 1) << "the ball is counted";
  }
}

// The text at a child path under a card.
std::string CardText(platform::SceneObject* card, std::initializer_list<std::size_t> path) {
  for (std::size_t i : path) card = card ? card->GetChild(i) : nullptr;
  const auto* text = card ? card->GetComponent<platform::ui::Text>() : nullptr;
  return text ? text->text() : "<none>";
}

TEST(Delivery, ANewBatsmanAndANewBowlerAreIntroducedBeforeTheFirstBall) {
  DeliveryScene scene;
  MatchController& match = scene.NewMatch();
  // Stored under the players' names before NextBall, because the cards read them when they open.
  BatsmanData::SetKeyValue(BatsmanData::key_bestScore, match.striker->playerName, 87);
  BowlerData::SetKeyValue(BowlerData::key_wickets, match.bowler->playerName, 12);
  const MatchData& board = *MatchData::Instance();
  Controller& c = scene.controller();
  GUIMenuBlockers& blockers = *GUIMenuBlockers::Instance();
  using Gate = GUIMenuBlockers::BlockerMenus;
  const double start = scene.runtime.realTime();
  const auto since = [&] { return scene.runtime.realTime() - start; };
  c.NextBall(CameraManager::CameraStyle::c_BowlerCam, false);
  ASSERT_TRUE(scene.runtime.RunUntil(
      [&] { return blockers.currentBlocker == Gate::bm_NewBatsman_BatsmanStats; }, 0.5));
  EXPECT_LT(since(), 0.1) << "the batsman at once";
  EXPECT_EQ(CardText(board.BatsmanStatsGO, {0, 0, 0}), match.striker->DisplayThisName);
  EXPECT_EQ(CardText(board.BatsmanStatsGO, {0, 1, 7, 1}), "87") << "best score";
  ASSERT_TRUE(
      scene.runtime.RunUntil([&] { return blockers.currentBlocker == Gate::bm_NewBowler_BowlerStats; }, 8));
  // The sum is 6.25 s from the start: 5 s for the batsman's card, then 0.25 s and the 1 s fade.
  EXPECT_NEAR(since(), 5 + 0.25 + 1, 0.05) << "the bowler after 5 s, behind a 1 s fade";
  EXPECT_EQ(CardText(board.BowlerStatsGO, {0, 0, 0}), match.bowler->DisplayThisName);
  EXPECT_EQ(CardText(board.BowlerStatsGO, {0, 1, 1, 1}), "12") << "wickets";
  ASSERT_TRUE(scene.runtime.RunUntil([&] { return blockers.currentBlocker == Gate::bm_None; }, 5));
  EXPECT_NEAR(since(), 10, 0.05) << "the next ball after both";
  // Closing the last card does not bowl the ball yet; the id rises to 1 some time later, within
  // the 6 s allowed below.
  EXPECT_EQ(c.ballId, 0);
  ASSERT_TRUE(scene.runtime.RunUntil([&] { return c.ballId == 1; }, 6));
  EXPECT_TRUE(c.bowlerCutSceneDone);

  MatchController::Instance()->isMatchComplete = true;
  // Cleared by hand, so that a true value afterwards could come just from the call that follows.
  c.nextBallCalled = false;
  c.NextBall(CameraManager::CameraStyle::c_BowlerCam, false);
  EXPECT_FALSE(c.nextBallCalled) << "nothing once the match is complete";
}

// Going around the wicket and back: the run-up's start moves across and the non-striker stands at
// the bowler's-end crease point clear of the bowler's new side.
TEST(Delivery, SwitchingSidesMovesTheRunUpAndTheNonStriker) {
  using Type = PF_PlayerBowlingData::BowlerType;
  for (const Type type : {Type::RAF, Type::LAMF, Type::RAOS, Type::LALS}) {
    SCOPED_TRACE(static_cast<int>(type));
    DeliveryScene scene;
    scene.NewMatch(type);
    Controller& c = scene.controller();
    BatsmanRunnerControl& nonStriker = *c.battingShotSelection->strinkerNonStriker.at(1);
    // Puts the non-striker on his spot for bowling over the wicket, which is the reference for the
    // way back.
    c.battingShotSelection->ResetBattingPositions();
    const glm::vec3 over = nonStriker.object().position();
    const float startOver = c.startingPoint->position().x;
    // BowlerSwitchSide toggles, so the order counts: the first call goes around, the second
    // returns.
    for (const bool around : {true, false}) {
      SCOPED_TRACE(around ? "around" : "back over");
      c.BowlerSwitchSide();
      EXPECT_EQ(c.isOverTheWicket, !around);
      const bool right = c.GetBowlerPitchSide() == Controller::PitchSide::ps_Right;
      // The sides are crossed: a bowler on the right needs the non-striker at the left crease
      // point, and the other way round.
      const platform::SceneObject* spot = right ? nonStriker.bowlerLeftCreasePoint : nonStriker.bowlerRightCreasePoint;
      EXPECT_EQ(nonStriker.object().position(), spot->position());
      // An exact float comparison on purpose: back over the wicket the start must return to the
      // very same x, with no drift from being moved twice.
      EXPECT_EQ(c.startingPoint->position().x == startOver, !around);
    }
    EXPECT_EQ(nonStriker.object().position(), over) << "back where he stood over the wicket";
  }
}

TEST(Delivery, AHeadlessOverOfSixComputerDeliveries) {
  DeliveryScene scene;
  MatchController& match = scene.NewMatch(PF_PlayerBowlingData::BowlerType::RAMF);
  Controller& c = scene.controller();
  WicketKeeperControl& keeper = *WicketKeeperControl::Instance();
  int collected = 0, dead = 0;
  State last = c.ballState;
  c.NextBall(CameraManager::CameraStyle::c_BowlerCam, false);
  const bool done = scene.runtime.RunUntil(
      [&] {
        // A wicket opens a gate that waits for the user's choice. Without an answer the over would
        // hang there until the time limit.
        scene.ChooseNextBatsmanIfAsked();
        // Counts changes of state, not steps, so a state that lasts many frames is counted once.
        if (c.ballState != last) {
          if (c.ballState == State::bs_Collected) ++collected;
          if (c.ballState == State::bs_BallDead) ++dead;
          last = c.ballState;
        }
        // Ends on the balls the batting side has faced, so a wide that is not counted there would
        // lengthen the run and upset the exact counts below.
        return match.BattingTeam()->BallsFaced >= 6;
      },
      240);
  ASSERT_TRUE(done) << "balls faced " << match.BattingTeam()->BallsFaced << ", ball id " << c.ballId;
  // Six of everything shows that no ball was started, kept or ended twice, and that none was lost
  // between two states.
  EXPECT_EQ(c.ballId, 6);
  EXPECT_EQ(keeper.activations, 6);
  EXPECT_EQ(collected, 6);
  EXPECT_EQ(dead, 6) << "each ball ended by NextBall_i";
  EXPECT_EQ(match.overBalls, 6);
}

}  // namespace
