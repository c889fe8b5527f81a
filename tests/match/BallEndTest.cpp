// The end of a ball: what one ball leaves behind (the struck ball, its boundary contact, the
// delivery and input clocks) is gone before the next, and a milestone inside an over is shown.
#include <gtest/gtest.h>

#include "data/CurrentMatchTeam.h"
#include "hud/InfoCanvasManager.h"
#include "match/BallAfterHit.h"
#include "match/BallDetections.h"
#include "match/DeliveryScene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "play/BattingInputManager.h"
#include "play/BowlingAnimationKeys.h"
#include "play/BowlerMovement.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/CutSceneManager.h"
#include "presentation/PF_SoundManager.h"

namespace {

using testing_support::DeliveryScene;
using State = Controller::BallState;

// Two balls share one scene. The first is already fielded when it reaches the boundary, so the
// contact flag is set without a score. NextBall_i must clear that flag, otherwise the second shot,
// which never gets near the rope, could be scored from it.
TEST(BallEnd, ABoundaryTouchOfADeadBallDoesNotScoreTheNextShot) {
  DeliveryScene scene;
  MatchController& match = scene.NewMatch();
  Controller& c = scene.controller();
  BallAfterHit& struck = *c.ballAfterHit;
  platform::Rigidbody& body = *struck.GetComponent<platform::Rigidbody>();

  // A fielded ball rolls on into the rope: no runs for it, but the body has touched the boundary.
  scene.Launch(glm::vec3(3.0f, 0.05f, c.boundaryDist - 2), glm::vec3(0, 0, 8.0f));
  // The state changes while the ball still has two units to roll, so the contact comes after it
  // has stopped counting. At 8 units a second that takes about a quarter of a second, well inside
  // the 3 second limit below.
  c.ChangeBallState(State::bs_Fielded);
  ASSERT_TRUE(scene.runtime.RunUntil([] { return BallDetections::GetInstance()->ballHitBoundry; }, 3));
  EXPECT_FALSE(struck.four || struck.six);

  c.NextBall_i();
  EXPECT_EQ(c.ballState, State::bs_BallDead);
  EXPECT_FALSE(BallDetections::GetInstance()->ballHitBoundry);
  // The ball's parent object is what switches it in and out of play, so the flag is read there and
  // not on the ball itself.
  EXPECT_FALSE(struck.object().parent()->activeSelf()) << "the struck ball is taken out of play";
  EXPECT_EQ(body.velocity(), glm::vec3(0.0f));

  // At 3 units a second this ball covers at most about 3 units in the second that follows, so a
  // four or six here can only come from state left by the first ball.
  scene.Launch(glm::vec3(0, 0.05f, -9.0f), glm::vec3(0, 0, 3.0f));
  scene.runtime.RunFor(1.0);
  EXPECT_FALSE(struck.six);
  EXPECT_FALSE(struck.four);
  EXPECT_FALSE(match.CurrentBallDataStats->isSix);
  EXPECT_EQ(c.ballState, State::bs_InPlay);
}

// Both clocks count only while their flag is set. The flags are raised by hand, so no bowling
// action or stroke has to be played first.
TEST(BallEnd, TheDeliveryAndInputClocksStopAndClear) {
  DeliveryScene scene;
  scene.NewMatch();
  Controller& c = scene.controller();
  BowlingAnimationKeys& keys = *c.bowlerMovement.at(static_cast<std::size_t>(c.currentBowlerIndex))->BowlerAnimKeys;
  BattingInputManager& input = *BattingInputManager::Instance();
  keys.ballDeliveredTimerCheck = true;  // the release
  input.ShotPlayed = true;
  // The three lists need only be non-empty; their values are not checked, just that NextBall_i
  // empties them.
  input.runTakenTimer = {0.8f};
  input.runCancelTimer = {1.1f};
  input.getBackToCreaseTimer_BIPM = {1.4f};
  scene.runtime.RunFor(0.5);
  // The running clocks get a tolerance because they advance by whole steps; after the reset they
  // are compared with exactly zero.
  EXPECT_NEAR(keys.ballDeliveredTimer, 0.5f, 0.05f) << "seconds since the release";
  EXPECT_NEAR(input.ShotPlayedTimer, 0.5f, 0.05f) << "seconds since the launch";

  c.NextBall_i();
  EXPECT_FALSE(keys.ballDeliveredTimerCheck);
  EXPECT_EQ(keys.ballDeliveredTimer, 0.0f);
  EXPECT_FALSE(input.ShotPlayed);
  EXPECT_EQ(input.ShotPlayedTimer, 0.0f);
  EXPECT_TRUE(input.runTakenTimer.empty());
  EXPECT_TRUE(input.runCancelTimer.empty());
  EXPECT_TRUE(input.getBackToCreaseTimer_BIPM.empty());
  // Running on shows that the clock has stopped and was not merely set to zero: one still counting
  // would read about 0.2 here.
  scene.runtime.RunFor(0.2);
  EXPECT_EQ(keys.ballDeliveredTimer, 0.0f) << "the clock waits for the next release";
}

// Each case sets the striker's score, records one ball with FillBallData and then ends it with
// NextBall_i. A new scene per case keeps the banners and milestone flags of one case out of the
// next.
TEST(BallEnd, AMilestoneInsideTheOverShowsTheRightBannerForTwoAndAHalfSeconds) {
  using Commentary = PF_SoundManager::CommentarySequenceTypes;
  using Style = CutSceneManager::CutSceneStyle;
  struct Case {
    // ballsFaced is the team's count before this ball: 7 makes it the second ball of the second
    // over, while 5 makes it the sixth ball of the first.
    int before, runs, ballsFaced;
    bool four;
    const char* sprite;  // nullptr: no banner
    Commentary commentary;
    Style scene;
  };
  // 28 + 2 lands on thirty, 48 + 3 passes fifty at 51, and both 97 + 3 and 96 + 4 make a hundred.
  // The four changes only the commentary, not the cutscene. The last case reaches fifty too, but
  // ends the over, so nothing is shown at this point.
  const Case cases[] = {
      {28, 2, 7, false, "Banners/Thirty", Commentary::c_GoodBat_30Runs, Style::cs_BatsmanCelebMilestoneT},
      {48, 3, 3, false, "Banners/Fifty", Commentary::c_GoodBat_50Runs, Style::cs_BatsmanCelebMilestoneF},
      {97, 3, 0, false, "Banners/Hundred", Commentary::c_GoodBat_100Runs, Style::cs_BatsmanCelebMilestoneH},
      {96, 4, 0, true, "Banners/Hundred", Commentary::c_GoodBat_100Runs_HittingBoundaryToGet100,
       Style::cs_BatsmanCelebMilestoneH},
      {48, 2, 5, false, nullptr, Commentary::c_None, Style::cs_None},  // the over's sixth ball
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.before << " + " << k.runs << " off ball " << k.ballsFaced + 1);
    DeliveryScene scene;
    MatchController& match = scene.NewMatch();
    Controller& c = scene.controller();
    PF_SoundManager& sound = scene.runtime.CreateObject("Sound").AddComponent<PF_SoundManager>();
    InfoCanvasManager& banners = *InfoCanvasManager::Instance();
    banners.Thirty = "Banners/Thirty";
    banners.Fifty = "Banners/Fifty";
    banners.Hundred = "Banners/Hundred";
    CM_BattingStats& figures = *match.striker->_currentMatchBattingStats;
    figures.runScored = k.before;
    // Milestones below the starting score are marked as already reached, so that only the new one
    // is due. With 48 before the ball thirty is marked and fifty is not; with 97 both are.
    figures.hasScoredThirty = k.before >= 30;
    figures.hasScoredFifty = k.before >= 50;
    match.BattingTeam()->BallsFaced = k.ballsFaced;
    match.FillBallData(MatchController::BallType::legit, k.runs, 0, 0, false, k.four, match.striker,
                       MatchController::WicketType::None, nullptr, nullptr);
    // The ball has to be over before NextBall_i is called; here it counts as collected.
    c.ballState = State::bs_Collected;

    c.NextBall_i();
    EXPECT_EQ(CutSceneManager::Instance()->currentCutScene, k.scene);
    EXPECT_EQ(banners.InfoCanvas->activeSelf(), k.sprite != nullptr);
    if (!k.sprite) continue;
    EXPECT_TRUE(banners.RightMainImage->object().activeSelf());
    EXPECT_FALSE(banners.MainImage->object().activeSelf());
    EXPECT_EQ(banners.RightMainImage->sprite(), k.sprite);
    EXPECT_EQ(banners.RightShadowImage->sprite(), k.sprite);
    EXPECT_EQ(sound.currentCommentarySequenceType, k.commentary);
    // 2.4 and then 0.2 more seconds put the checks at 2.4 and 2.6, on either side of the two and a
    // half seconds the banner stays up.
    scene.runtime.RunFor(2.4);
    EXPECT_TRUE(banners.InfoCanvas->activeSelf());
    scene.runtime.RunFor(0.2);
    EXPECT_FALSE(banners.InfoCanvas->activeSelf());
    EXPECT_FALSE(banners.RightMainImage->object().activeSelf());
    EXPECT_TRUE(banners.MainImage->object().activeSelf()) << "the centre banner has the canvas back";
  }
}

}  // namespace
