// The delivered ball's part in a replay: a bowled ball records what its replay needs, and the
// replayed ball gives the bowled dismissal again at the stumps frame or, while the stumps still
// stand, up to three points later.
#include <gtest/gtest.h>

#include "match/DeliveryScene.h"
#include "match/WicketsManager.h"
#include "platform/animation/Animator.h"
#include "presentation/ActionReplayManager.h"

namespace {
using testing_support::DeliveryScene;
using State = Controller::BallState;
using Wicket = MatchController::WicketType;

// Prepares a straight ball, without swing, whose path is fixed by the test, so the frame at which
// it meets the stumps can be used as a reference point.
class BowledReplay : public ::testing::Test {
 protected:
  BowledReplay() : match(scene.NewMatch()), c(scene.controller()), ball(scene.ball()) {
    c.ballOnPitchPosition->SetPosition(glm::vec3(0, 0.01f, -7.0f));
    // The automatic placing of the ball is turned off so that the marker set above stays where the
    // path expects it.
    c.enableBallPlaceAI = false;
    ball.MakeBall(glm::vec3(0, 2.2f, 8.6f), c.ballOnPitchPosition->position(), c.ballEndPosition->position(),
                  c.ballWicketsPosition->position(), false, 0, 20, 0.2f, false);
  }

  // Starts the ball along the prepared path and then marks it as bowled; both tests begin their
  // delivery this way.
  void Bowl() {
    ball.ThrowBall(ball.startPosition);
    c.ChangeBallState(State::bs_Bowled);
  }

  // The scene must stay the first member: members are initialised in the order declared, and the
  // references below are taken from it.
  DeliveryScene scene;
  MatchController& match;
  Controller& c;
  Ball& ball;
  ActionReplayManager& replay = *ActionReplayManager::instance();
};

TEST_F(BowledReplay, TheLivePassRecordsWhereTheStrikerStoodAndThatHeMissed) {
  // Both recorded values start out wrong, so the checks pass only if the live ball has really
  // overwritten them.
  replay.bat_anim_parameters.hitSuccess = true;
  replay.bat_anim_parameters.batsmanPos = glm::vec3(9.0f);
  Bowl();
  while (ball.ballMovePoints < ball.wicketFrame) scene.runtime.Step(0.02);
  ASSERT_EQ(match.CurrentBallDataStats->wicket, Wicket::Bowled);
  EXPECT_FALSE(replay.bat_anim_parameters.hitSuccess);
  EXPECT_EQ(replay.bat_anim_parameters.batsmanPos, c.battingShotSelection->brControl->object().position());
}

TEST_F(BowledReplay, TheReplayedBallIsBowledAtTheStumpsFrameOrUpToThreePointsLaterWhileTheStumpsStand) {
  // The cases cover the stumps frame itself, one and three points past it, and four, which is too
  // late. Two points past would be in time, but the stumps are already down.
  struct Case {
    int pointsPastTheStumps;
    bool stumpsDown;
    bool bowled;
  };
  for (const Case k :
       {Case{0, false, true}, {1, false, true}, {3, false, true}, {4, false, false}, {2, true, false}}) {
    SCOPED_TRACE(k.pointsPastTheStumps);
    match.CurrentBallDataStats->wicket = Wicket::Bowled;
    replay.isReplaysEnabled = replay.isInReplayMode = true;
    // A dismissal given again turns this to false, so it starts as true and the check below reads
    // the change.
    replay.replayIterationOut = true;  // the live dismissal
    replay.replaySpeed = ReplaySpeed::Slowest;
    // The wickets' animation tells whether they still stand: Idle is standing, Bold is knocked
    // over.
    c.wicketManager->newWickets1->Play(k.stumpsDown ? "Bold" : "Idle");
    Bowl();
    // Set one point short so that the single physics step below lands on the wanted point: for 3
    // past the stumps it starts at 2 past.
    ball.ballMovePoints = ball.wicketFrame + k.pointsPastTheStumps - 1;
    // Slow motion gives the test something to detect, since the dismissal puts the time scale back
    // to 1. A step of 0.08 at this scale is 0.02 of game time.
    scene.runtime.SetTimeScale(0.25f);
    scene.runtime.Step(0.08);  // one physics step of scaled time
    ASSERT_EQ(ball.ballMovePoints, ball.wicketFrame + k.pointsPastTheStumps);
    EXPECT_EQ(!replay.replayIterationOut, k.bowled) << "the dismissal was given again";
    EXPECT_EQ(replay.replaySpeed == ReplaySpeed::Normal, k.bowled);
    EXPECT_EQ(scene.runtime.timeScale() == 1.0f, k.bowled);
    // This flag marks only a dismissal found exactly on the stumps frame. One found up to three
    // points later takes effect without setting it.
    EXPECT_EQ(ball.InreplayBowledDetected, k.bowled && k.pointsPastTheStumps == 0);
    replay.isInReplayMode = false;
  }
}

}  // namespace
