// A fielder's behaviour on the real scene: styles and timings of collects and catches, catches
// that dismiss and those that do not, the throw to the keeper that ends the ball, thinning the
// chasers, chasing a slow ball, walking to a stop, and what a replay keeps.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "data/PlayerCharacteristics.h"
#include "match/ThrowBall.h"
#include "match/ThrowBallPath.h"
#include "play/FielderAnimationKeys.h"
#include "play/FielderScene.h"
#include "play/WicketKeeperControl.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/CutSceneManager.h"

namespace {

using testing_support::FielderScene;
using Mode = FielderAI::FielderMode;

// Drives fielders through a ball on a real scene and checks the mode, animation and ball state
// they end up in. Tests place or strike two balls, the real one and a look-ahead one, hand them to
// a fielder, and send him off with calls such as GoToChase, GoToCatch or GoToWaitForBall. Those
// calls start delayed routines, so their effects appear only as the runtime is stepped. Results
// are read from the fielder, from the shared controller and field manager, and from the current
// ball's record.
constexpr glm::vec3 kStroke(0.2f, 1.0f, -8.8f);

// Searching backwards from position 0 can match only at the very start. Needed for states with a
// numbered variant, such as Collect_Low_2, where the drawn number is not known beforehand.
bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.rfind(prefix, 0) == 0;
}

// Flat position of `fielder`.
glm::vec3 Feet(const FielderAI& fielder) {
  return fielder.object().position();
}

TEST(FielderBehaviour, TheFieldHasNineFieldersEachWithAnAnimatedModelAndAHiddenHandBall) {
  FielderScene scene;
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    FielderAI& f = scene.Fielder(i);
    EXPECT_EQ(f.MyFieldIndex, i);
    ASSERT_NE(f.animator, nullptr);
    // Without a loaded controller there would be no state for the next check to read.
    ASSERT_NE(f.animator->controller(), nullptr) << "the fielder controller loads";
    EXPECT_EQ(FielderScene::State(f), "Idle");
    EXPECT_NE(f.MyCharacteristics, nullptr);
    ASSERT_NE(f.ballRenderer, nullptr);
    EXPECT_FALSE(f.ballRenderer->activeSelf());
    // The model's animation events and the fielder must switch the same hand ball, or one would
    // show it while the other hides it.
    EXPECT_EQ(f.animator->object().GetComponent<FielderAnimationKeys>()->ballRenderer, f.ballRenderer);
    EXPECT_LT(glm::length(Feet(f)), 65.0f) << "inside the boundary";
  }
  // The names run from 0 to 8, so a tenth object must not exist in the scene.
  EXPECT_EQ(scene.runtime.Find("FielderManager/Fielder_9"), nullptr);
}

TEST(FielderBehaviour, CollectAndCatchStylesFollowTheBallsHeight) {
  struct Row {
    float height;
    const char* collect;
    const char* catchState;
  };
  const Row rows[] = {{0.3f, "Collect_Low", "Catch_Low"}, {1.0f, "Collect_Mid", "Catch_Mid"},
                      {1.6f, "Collect_High", "Catch_High"}};
  FielderScene scene;
  for (int r = 0; r < 3; ++r) {
    const Row& row = rows[r];
    SCOPED_TRACE(row.height);
    FielderAI& collector = scene.Fielder(r);
    collector.isCatch = false;
    // The row number doubles as the expected style: 0 low, 1 mid, 2 high, for collects and catches
    // alike.
    EXPECT_EQ(static_cast<int>(collector.GetBallHeight(row.height)), r);
    collector.StartRoutine(collector.DelayedCollect(0, 1, row.height));

    // Catchers are fielders 3 to 5, so no collector's animation is overwritten.
    FielderAI& catcher = scene.Fielder(r + 3);
    catcher.isCatch = true;
    EXPECT_EQ(static_cast<int>(catcher.GetBallHeight(row.height)), r);
    catcher.targetBallGhost = &scene.Ghost();
    // DelayedCatch takes no height; the style comes from the look-ahead ball, which therefore has
    // to be in place before the routine runs.
    scene.Ghost().SetPosition(glm::vec3(0, row.height, 30));
    catcher.StartRoutine(catcher.DelayedCatch(0, 1));
    // One step for the routine to set the trigger, one for the animation to enter the state.
    scene.runtime.Step();
    scene.runtime.Step();
    EXPECT_TRUE(StartsWith(FielderScene::State(collector), row.collect)) << FielderScene::State(collector);
    EXPECT_EQ(FielderScene::State(catcher), row.catchState);
  }
  EXPECT_EQ(scene.controller().ballState, Controller::BallState::bs_Fielded);

  // A second collect of the style already playing changes neither the animation nor the ball.
  FielderAI& collector = scene.Fielder(1);
  const float speed = collector.animator->speed;
  // Put back to in play so that a second collect marking the ball as fielded would be noticed.
  scene.controller().ballState = Controller::BallState::bs_InPlay;
  // Height 1.0 asks for the mid style this fielder already plays, and speed 3 would be visible if
  // it were applied.
  collector.StartRoutine(collector.DelayedCollect(0, 3, 1.0f));
  scene.runtime.Step();
  scene.runtime.Step();
  EXPECT_EQ(FielderScene::State(collector), "Collect_Mid");
  EXPECT_FLOAT_EQ(collector.animator->speed, speed);
  EXPECT_EQ(scene.controller().ballState, Controller::BallState::bs_InPlay);
}

TEST(FielderBehaviour, ACatchIsTimedWithTheLowCatchsFiftyFramesAndStyledByTheLookAheadBallWhenTheWaitEnds) {
  FielderScene scene;
  FielderAI& f = scene.Fielder(0);
  scene.Struck().SetActive(false);
  f.targetBall = &scene.Struck();
  f.targetBallGhost = &scene.Ghost();
  scene.Ghost().SetActive(false);
  // Height 1.6 calls for a high catch, though the timing below still uses the low catch's 50
  // frames.
  scene.Ghost().SetPosition(glm::vec3(0, 1.6f, 40));
  // The ball comes down 2 s after the stroke, and the shot's clock stands at 0.5 s.
  f.drop_Time = 2.0f;
  scene.Keys().shotStarted = true;
  scene.Keys().testTime = 0.5f;
  // x is the spare time: 2 - 0.5 - 0.833 = 0.667 s. y is the animation's length, 50 frames at 60
  // per second.
  const glm::vec3 t = f.GetTimeDifference_FrameTime_RealTime(0);
  EXPECT_NEAR(t.x, 2.0f - 0.5f - 50.0f / 60, 1e-4f);
  EXPECT_NEAR(t.y, 50.0f / 60, 1e-5f);
  EXPECT_FLOAT_EQ(t.z, 0.01f) << "a ball at rest";

  // Set by hand, because no chase has been started that would decide it.
  f.isCatch = true;
  f.GoToCatch(0);
  EXPECT_EQ(f.fielderMode, Mode::fm_Catch);
  const double start = scene.runtime.time();
  ASSERT_TRUE(scene.runtime.RunUntil([&] { return FielderScene::State(f) == "Catch_High"; }, 2));
  const double waited = scene.runtime.time() - start;
  // The shot's clock has run on during the wait; the wait was fixed when the catch began.
  EXPECT_NEAR(waited, 2.0 - 0.5 - 50.0 / 60, 2.5 / 60);
  // He had time to spare, so the wait absorbs it and the animation keeps its normal speed.
  EXPECT_FLOAT_EQ(f.animator->speed, 1);
}

TEST(FielderBehaviour, ALateCatchSpeedsTheAnimationUpByAnimationTimeOverBallTime) {
  FielderScene scene;
  FielderAI& f = scene.Fielder(0);
  f.targetBallGhost = &scene.Ghost();
  scene.Ghost().SetActive(false);
  // 5 m away at 10 m/s, moving across his front: the ball is 0.5 s away.
  FielderScene::Place(scene.Struck(), Feet(f) + glm::vec3(0, 3, 4), glm::vec3(10, 0, 0));
  // Gravity would change the ball's speed and with it the half second the test relies on.
  scene.Struck().GetComponent<platform::Rigidbody>()->SetUseGravity(false);
  f.targetBall = &scene.Struck();
  // With the clock at 0 the spare time is 0.5 - 0.833, about -0.33 s, which makes the catch late.
  f.drop_Time = 0.5f;
  scene.Keys().shotStarted = true;
  scene.Keys().testTime = 0;
  f.GoToCatch(0);
  scene.runtime.Step();
  scene.runtime.Step();
  EXPECT_TRUE(StartsWith(FielderScene::State(f), "Catch_"));
  // 0.833 s of animation has to fit into 0.5 s, so it plays at about 1.67.
  EXPECT_NEAR(f.animator->speed, (50.0f / 60) / 0.5f, 1e-3f);
}

TEST(FielderBehaviour, ACollectWaitsAFifthOfItsSpareTimeOrSpeedsUpClampedToEight) {
  struct Row {
    float distance, ballSpeed;  // the look-ahead ball as fast
    double wait;
    float speed;
  };
  // 45 frames (0.75 s) for the low collect: the ball 1 s, 0.5 s and 0.05 s away.
  const Row rows[] = {{10, 10, 0.05, 1}, {5, 10, 0, 1.5f}, {1, 20, 0, 8}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.distance);
    // Each row gets its own scene, so no ball, mode or animation speed carries over.
    FielderScene scene;
    FielderAI& f = scene.Fielder(0);
    const glm::vec3 away = glm::normalize(glm::vec3(Feet(f).x, 0, Feet(f).z));
    // Both balls move away from him so that nothing else reaches him meanwhile.
    FielderScene::Place(scene.Struck(), Feet(f) + away * row.distance + glm::vec3(0, 0.04f, 0),
                        away * row.ballSpeed);
    // The look-ahead ball starts 5 m farther out at the same speed and height, which keeps the
    // collect low.
    FielderScene::Place(scene.Ghost(), Feet(f) + away * (row.distance + 5) + glm::vec3(0, 0.04f, 0),
                        away * row.ballSpeed);
    f.targetBall = &scene.Struck();
    f.targetBallGhost = &scene.Ghost();
    f.GoToCollect_A(false);
    EXPECT_EQ(f.fielderMode, Mode::fm_WaitForBall);
    const double start = scene.runtime.time();
    ASSERT_TRUE(scene.runtime.RunUntil([&] { return StartsWith(FielderScene::State(f), "Collect_Low"); }, 1));
    // The routine resumes at the end of a frame and the animation takes the trigger on the next.
    EXPECT_NEAR(scene.runtime.time() - start - 2.0 / 60, row.wait, 1.0 / 60);
    EXPECT_NEAR(f.animator->speed, row.speed, 1e-3f);
  }
}

TEST(FielderBehaviour, AnAnimationSpeedIsClampedToATenthAndEight) {
  // Too fast, too slow, and one inside the limits that must pass through unchanged.
  const float asked[] = {20, 0.01f, 2.5f};
  const float played[] = {8, 0.1f, 2.5f};
  FielderScene scene;
  for (int i = 0; i < 3; ++i) {
    FielderAI& f = scene.Fielder(i);
    f.StartRoutine(f.DelayedCollect(0, asked[i], 1.0f));
  }
  // One step is enough here: the speed is set with the trigger, before the state itself changes.
  scene.runtime.Step();
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(scene.Fielder(i).animator->speed, played[i]) << asked[i];
}

TEST(FielderBehaviour, AWaitingFielderWithANegativeEstimateCollectsAtOnceAtSpeedOne) {
  FielderScene scene;
  FielderAI& f = scene.Fielder(0);
  const glm::vec3 away = glm::normalize(glm::vec3(Feet(f).x, 0, Feet(f).z));
  FielderScene::Place(scene.Struck(), Feet(f) + away * 4.0f + glm::vec3(0, 0.04f, 0), away * 10.0f);
  FielderScene::Place(scene.Ghost(), Feet(f) + away * 8.0f + glm::vec3(0, 0.04f, 0), away * 10.0f);
  // Forces the estimate below zero although the ball is only 4 m away.
  scene.Field().ghostTime = -0.5f;
  f.GoToWaitForBall(&scene.Struck(), &scene.Ghost());
  EXPECT_LT(f.GetNonCatchTimeDifference_Height_FrameSpeed().x, 0);
  EXPECT_EQ(f.fielderMode, Mode::fm_WaitForBall);
  scene.runtime.Step();
  scene.runtime.Step();
  EXPECT_TRUE(StartsWith(FielderScene::State(f), "Collect_"));
  // A negative estimate is not turned into a speed-up: he starts without a wait and plays at the
  // normal rate.
  EXPECT_FLOAT_EQ(f.animator->speed, 1);
}

// A lofted ball struck at fielder 0, reaching him at chest height in 2 s, which he is sent to catch.
FielderAI& SendToCatch(FielderScene& scene) {
  FielderAI& f = scene.Fielder(0);
  // The dismissal names the fielder by the player he shows, so he needs one from the bowling side.
  f.MyCharacteristics->player = MatchController::Instance()->BowlingTeam()->Playing11.at(4);
  const glm::vec3 at = Feet(f);
  // The lob leaves the bat and comes to 1.2 m above his feet after 2 s.
  scene.Strike(kStroke, FielderScene::Lob(kStroke, at + glm::vec3(0, 1.2f, 0), 2.0f));
  // His target is where he already stands, so the outcome does not depend on his running.
  f.GoToChase(at, 2.0f, &scene.Struck(), &scene.Ghost(), true);
  return f;
}

TEST(FielderBehaviour, ACatchableBallReachedBeforeItLandsIsCelebratedAndDismissesTheStriker) {
  FielderScene scene;
  FielderAI& f = SendToCatch(scene);
  // The catch's cut-scene takes his place at once, so his celebration shows in it, not on him.
  ASSERT_TRUE(scene.runtime.RunUntil(
      [&] { return scene.controller().ballState == Controller::BallState::bs_Caught; }, 4));
  EXPECT_EQ(CutSceneManager::Instance()->currentCutScene, CutSceneManager::CutSceneStyle::cs_Catchout);
  EXPECT_FALSE(f.object().activeSelf()) << "the catch scene stands in for him";
  // A bounce would rule out the dismissal, so the ball must have come to him on the full.
  EXPECT_FALSE(scene.controller().bouncedThisPlay);
  EXPECT_EQ(f.throwOrCelebrate, "Celebrate");
  EXPECT_EQ(scene.controller().ballState, Controller::BallState::bs_Caught);
  EXPECT_EQ(scene.CurrentBall().wicket, MatchController::WicketType::CatchOut);
  EXPECT_EQ(scene.CurrentBall().FielderInvolved, f.MyCharacteristics->player);
  EXPECT_TRUE(scene.Field().isBallInHandOfFielder);
  EXPECT_EQ(scene.Field().currentActiveFielder, &f);
  // The real ball is switched off while the one in his hand is shown, so one ball is seen at a
  // time.
  EXPECT_FALSE(scene.Struck().activeInHierarchy()) << "the ball is in his hands";
  EXPECT_TRUE(f.ballRenderer->activeSelf());
}

// A fielder waiting in the ball's line has his collect timed for a ball along the ground, but the
// ball reaches his hands before it lands: the catch ends the ball, and the collect still pending
// takes nothing more.
TEST(FielderBehaviour, AWaitingFielderWhoCatchesTheBallDismissesTheStrikerOnce) {
  FielderScene scene;
  FielderAI& f = scene.Fielder(0);
  f.MyCharacteristics->player = MatchController::Instance()->BowlingTeam()->Playing11.at(4);
  scene.Strike(kStroke, FielderScene::Lob(kStroke, Feet(f) + glm::vec3(0, 1.2f, 0), 2.0f));
  // Pushes the estimated collect beyond 3 s, while the lob reaches him after 2.
  scene.Field().ghostTime = 2.9f;
  f.GoToWaitForBall(&scene.Struck(), &scene.Ghost());
  ASSERT_GT(f.GetNonCatchTimeDifference_Height_FrameSpeed().x, 3.0f)
      << "his collect comes after the catch has ended";
  ASSERT_TRUE(scene.runtime.RunUntil([&] { return f.throwOrCelebrate == "Celebrate"; }, 4));
  // Runs on past the moment the pending collect falls due, so a second wicket would have been
  // counted by then.
  scene.runtime.RunFor(2.4);
  EXPECT_EQ(MatchController::Instance()->BattingTeam()->WicketsLost, 1);
  EXPECT_EQ(scene.controller().ballState, Controller::BallState::bs_Caught);
}

TEST(FielderBehaviour, ACatchOffANoBallOrAFreeHitIsThrownInAndTakesNoWicket) {
  // Each reason is tried alone in a fresh scene and set before the stroke, so it already holds
  // when the ball is caught.
  for (const bool noBall : {true, false}) {
    SCOPED_TRACE(noBall ? "no-ball" : "free hit");
    FielderScene scene;
    if (noBall)
      scene.CurrentBall().ball = MatchController::BallType::noBall;
    else
      MatchController::Instance()->NextBallFreeHit = true;
    FielderAI& f = SendToCatch(scene);
    // The throw state shows that he treats the ball as still live, where a dismissal would have
    // him celebrate.
    ASSERT_TRUE(scene.runtime.RunUntil([&] { return FielderScene::State(f) == "Throw"; }, 4));
    EXPECT_EQ(f.throwOrCelebrate, "Throw");
    EXPECT_EQ(scene.controller().ballState, Controller::BallState::bs_Thrown);
    EXPECT_EQ(scene.CurrentBall().wicket, MatchController::WicketType::None);
  }
}

TEST(FielderBehaviour, AFieldedBallIsThrownToTheKeepersReceivingPointAndTheBallEnds) {
  FielderScene scene;
  scene.controller().battingShotSelection->hitSuccess = true;
  FielderAI& f = scene.Fielder(4);
  const glm::vec3 at = Feet(f);
  const glm::vec3 toward = glm::normalize(glm::vec3(at.x, 0, at.z));
  // Along the ground from 8 m in front of him, straight at him.
  const glm::vec3 from = at - toward * 8.0f + glm::vec3(0, 0.04f, 0);
  // 8 m at 6 m/s: the ball needs about 1.3 s to reach him.
  scene.Strike(from, toward * 6.0f);
  // Marks the ball as already grounded, so taking it is fielding and not a catch.
  scene.controller().bouncedThisPlay = true;
  f.GoToChase(at, 0.5f, &scene.Struck(), &scene.Ghost(), false);

  ThrowBallPath& throws = *scene.Field().throwBallPath;
  // The path stays empty until the ball is released, which makes it the signal that the throw has
  // begun.
  ASSERT_TRUE(scene.runtime.RunUntil([&] { return !throws.ballPath.empty(); }, 6)) << FielderScene::State(f);
  EXPECT_EQ(f.throwOrCelebrate, "Throw");
  EXPECT_FALSE(f.ballRenderer->activeSelf()) << "the ball has left his hand";
  EXPECT_TRUE(scene.Field().isBallInHandOfFielder);
  EXPECT_EQ(scene.CurrentBall().wicket, MatchController::WicketType::None);
  const glm::vec3 receiver = WicketKeeperControl::Instance()->ballReceiver->position();
  EXPECT_LT(glm::distance(throws.ballPath.back(), receiver), 0.5f) << "its last point is within a step of it";
  EXPECT_LT(glm::distance(throws.ballPath.front(), f.ballRenderer->position()), 1.0f) << "from his hand";

  const ThrowBall& thrown = *scene.controller().throwballSphere;
  ASSERT_TRUE(scene.runtime.RunUntil(
      [&] { return scene.controller().ballState == Controller::BallState::bs_Collected; }, 6));
  EXPECT_EQ(thrown.object().position(), throws.ballPath.back()) << "taken at the end of the throw";
  // The next ball is scheduled, not yet started, so the state of this one can still be read.
  EXPECT_TRUE(scene.controller().IsInvoking("NextBall_i")) << "the ball ends";
  // Once the ball is taken the keeper must stop expecting a throw.
  EXPECT_FALSE(WicketKeeperControl::Instance()->KeeperWillCollectThrownBall);
}

// The bowler, the tenth fielder, fields with the same events as the others: he has the ball in his
// hand, throws it to the keeper and the ball ends.
TEST(FielderBehaviour, ABallTheBowlerFieldsIsThrownToTheKeeperAndTheBallEnds) {
  FielderScene scene;
  scene.controller().battingShotSelection->hitSuccess = true;
  // He is reached through the controller, as he is not among the nine that Fielder() numbers.
  FielderAI& bowler = *scene.controller().GetCurrentBowlerFieldComponent();
  ASSERT_TRUE(bowler.isBowler);
  ASSERT_NE(bowler.ballRenderer, nullptr) << "a ball in his hand";
  EXPECT_FALSE(bowler.ballRenderer->activeSelf());
  EXPECT_EQ(bowler.animator->object().GetComponent<FielderAnimationKeys>()->ballRenderer, bowler.ballRenderer);
  const glm::vec3 at(2, 0, 6);
  bowler.object().SetPosition(at);
  const glm::vec3 from = at + glm::vec3(0, 0.04f, -8);
  // From (2, 0.04, -2) straight down the pitch to him at (2, 0, 6).
  scene.Strike(from, glm::vec3(0, 0, 6));
  scene.controller().bouncedThisPlay = true;
  bowler.GoToChase(at, 0.5f, &scene.Struck(), &scene.Ghost(), false);

  // The ball is in his hand only between the pick-up and the release, so the polling below has to
  // remember having seen it.
  bool inHand = false;
  const ThrowBallPath& throws = *scene.Field().throwBallPath;
  ASSERT_TRUE(scene.runtime.RunUntil(
      [&] {
        inHand = inHand || bowler.ballRenderer->activeSelf();
        return !throws.ballPath.empty();
      },
      6))
      << FielderScene::State(bowler) << ", ball state " << static_cast<int>(scene.controller().ballState);
  EXPECT_TRUE(inHand);
  EXPECT_FALSE(bowler.ballRenderer->activeSelf()) << "the ball has left his hand";
  ASSERT_TRUE(scene.runtime.RunUntil(
      [&] { return scene.controller().ballState == Controller::BallState::bs_Collected; }, 6));
  EXPECT_TRUE(scene.controller().IsInvoking("NextBall_i")) << "the ball ends";
}

// Fielder `runner` of the active fielders reaches his point after the ball has passed his
// intercept point; the others chase already. Each intercept point lies `iDist` from the ball.
struct Thinning {
  // In rows with fewer than three active fielders the unused distances are left at 0.
  int active;
  int chasingBefore;
  float iDist[3];
  bool stopped[3];
};

TEST(FielderBehaviour, ChasersAreThinnedToTheOneNearestTheBall) {
  // The runner, index 0, joins the count first. Two active and two chasing: the farther stops, and
  // on a tie at 15 the runner does. Three active with two chasing: only the one at 20 stops. Three
  // active and chasing: only the one at 5 goes on. Nobody stops for distances 5, 5, 20, for a lone
  // fielder, or when the count exceeds the active fielders.
  const Thinning rows[] = {
      {2, 1, {10, 20, 0}, {false, true, false}}, {2, 1, {20, 10, 0}, {true, false, false}},
      {2, 1, {15, 15, 0}, {true, false, false}}, {3, 1, {10, 20, 5}, {false, true, false}},
      {3, 2, {10, 20, 5}, {true, true, false}},  {3, 2, {5, 5, 20}, {false, false, false}},
      {1, 1, {10, 0, 0}, {false, false, false}}, {2, 2, {10, 20, 0}, {false, false, false}},
  };
  for (const Thinning& row : rows) {
    SCOPED_TRACE(testing::Message() << row.active << " active, " << row.chasingBefore << " chasing, "
                                    << row.iDist[0] << " " << row.iDist[1] << " " << row.iDist[2]);
    FielderScene scene;
    const glm::vec3 ball(0, 0.04f, 45);
    FielderScene::Place(scene.Struck(), ball);
    scene.Struck().SetActive(false);
    // High above the ground and inactive, as is the real ball, so neither can be collected during
    // the step.
    FielderScene::Place(scene.Ghost(), glm::vec3(0, 30, 45));
    scene.Ghost().SetActive(false);
    std::vector<FielderAI*> active;
    for (int i = 0; i < row.active; ++i) {
      FielderAI& f = scene.Fielder(i);
      f.GoToChaseBall(&scene.Struck(), &scene.Ghost());
      active.push_back(&f);
    }
    // A fielder standing idle ignores the order to walk and stop, so all must be running before
    // any can be stopped.
    scene.runtime.Step();  // all running
    FielderAI& runner = *active.front();
    // Only the runner goes back to a chase, with his own feet as the target, so he has arrived by
    // the next physics step.
    runner.GoToChase(Feet(runner), 1, &scene.Struck(), &scene.Ghost(), false);
    for (int i = 0; i < row.active; ++i) {
      const glm::vec3 intercept = ball + glm::vec3(row.iDist[i], 0, 0);
        FielderAI& f = *active[static_cast<std::size_t>(i)];
      // The real intercepts are replaced after the chase calls, so the distances compared are
      // those of the row.
      f.AssignIntercept(intercept, intercept);
      f.iDist = row.iDist[i];
    }
    scene.Field().activeFielders = active;
    // Set after the chase calls, so the physics step starts from the row's count.
    scene.Field().fieldersChasingBall = row.chasingBefore;
    scene.StepPhysics();
    // The count rises by one for the runner and is not lowered for those who are stopped in the
    // same step.
    EXPECT_EQ(scene.Field().fieldersChasingBall, row.chasingBefore + 1);
    for (int i = 0; i < row.active; ++i)
      EXPECT_EQ(active[static_cast<std::size_t>(i)]->fielderMode == Mode::fm_WalkToStop, row.stopped[i]) << i;
    // A runner who is kept changes from running to his point to running after the ball.
    if (!row.stopped[0]) {
      EXPECT_EQ(runner.fielderMode, Mode::fm_ChaseBall);
    }
  }
}

TEST(FielderBehaviour, ASlowBallNearerThanHisPointIsRunAtAndCollected) {
  FielderScene scene;
  FielderAI& f = scene.Fielder(2);
  const glm::vec3 at = Feet(f);
  const glm::vec3 in = -glm::normalize(glm::vec3(at.x, 0, at.z));
  // At rest 3 m in front of him; his point 15 m to his side.
  const glm::vec3 ball = at + in * 3.0f + glm::vec3(0, 0.036f, 0);
  FielderScene::Place(scene.Struck(), ball);
  // Held 20 m up without gravity, so the look-ahead ball stays out of his reach.
  FielderScene::Place(scene.Ghost(), ball + in * 2.0f + glm::vec3(0, 20, 0));
  scene.Ghost().GetComponent<platform::Rigidbody>()->SetUseGravity(false);
  // (in.z, 0, -in.x) is at right angles to his direction to the middle, so his point lies 15 m
  // sideways, far beyond the 3 m to the ball.
  f.GoToChase(at + glm::vec3(in.z, 0, -in.x) * 15.0f, 1, &scene.Struck(), &scene.Ghost(), false);
  // The change of plan comes in the first physics step, before he has run any distance that
  // matters.
  scene.StepPhysics();
  EXPECT_EQ(f.fielderMode, Mode::fm_ChaseBall);
  ASSERT_TRUE(scene.runtime.RunUntil([&] { return f.fielderMode == Mode::fm_WaitForBall; }, 2));
  // Compared on the ground plane, so the ball's height does not count.
  EXPECT_LT(FielderAI::VectorDistanceXZ(Feet(f), scene.Struck().position()), 0.3f) << "he went to the ball";
}

TEST(FielderBehaviour, ABallFasterThanFifteenReachingHimAtHisPointIsCollectedWhereHeStands) {
  FielderScene scene;
  FielderAI& f = scene.Fielder(6);
  const glm::vec3 at = Feet(f);
  const glm::vec3 out = glm::normalize(glm::vec3(at.x, 0, at.z));
  // 12 m away at 20 m/s, it is 0.6 s from him and above the limit of 15.
  scene.Strike(at - out * 12.0f + glm::vec3(0, 0.04f, 0), out * 20.0f, 0.02f);
  f.GoToChase(at, 1, &scene.Struck(), &scene.Ghost(), false);
  scene.StepPhysics();
  EXPECT_EQ(f.fielderMode, Mode::fm_WaitForBall);
  // Exact equality: the step must not move him at all.
  EXPECT_EQ(Feet(f), at);
}

TEST(FielderBehaviour, AWalkToAStopEndsIdleOnceAndAResetCancelsIt) {
  FielderScene scene;
  FielderAI& walker = scene.Fielder(0);
  FielderAI& reset = scene.Fielder(1);
  // No ball is handed over: the test is about movement and the delayed idle alone. The point 30 m
  // away keeps them running throughout.
  for (FielderAI* f : {&walker, &reset}) f->GoToChase(Feet(*f) + glm::vec3(0, 0, 30), 1, nullptr, nullptr, false);
  scene.runtime.Step();
  walker.GoToWalkAndStop();
  reset.GoToWalkAndStop();
  EXPECT_EQ(walker.fielderMode, Mode::fm_WalkToStop);
  EXPECT_FLOAT_EQ(walker.runSpeed, FielderAI::kWalkToStopSpeed);
  EXPECT_FLOAT_EQ(walker.animator->speed, 0.5f);
  const glm::vec3 walkFrom = Feet(walker);
  scene.runtime.RunFor(0.5);
  EXPECT_GT(glm::distance(Feet(walker), walkFrom), 0.5f) << "he walks on";

  // The next ball comes quickly: the reset fielder is sent off again before his walk would end.
  reset.ResetPosition();
  // The walk's idle would still fall due 0.75 s from now; unless the reset cancels it, it would
  // break off this chase.
  reset.GoToChase(Feet(reset) + glm::vec3(0, 0, 30), 1, nullptr, nullptr, false);
  // Brings the total to 1.35 s, just past the 1.25 s at which the walk ends.
  scene.runtime.RunFor(0.85);
  EXPECT_EQ(walker.fielderMode, Mode::fm_Idle) << "1.25 s after the walk began";
  const glm::vec3 stoppedAt = Feet(walker);
  EXPECT_EQ(reset.fielderMode, Mode::fm_Chase) << "the walk's idle does not reach the new chase";
  // Longer than a whole walk, so a second idle or a late one would also show.
  scene.runtime.RunFor(1.5);
  EXPECT_EQ(reset.fielderMode, Mode::fm_Chase);
  EXPECT_EQ(Feet(walker), stoppedAt);
}

TEST(FielderBehaviour, AFielderStandingIdleWhenToldToWalkAndStopStays) {
  FielderScene scene;
  FielderAI& f = scene.Fielder(3);
  const glm::vec3 at = Feet(f);
  f.GoToWalkAndStop();
  EXPECT_EQ(f.fielderMode, Mode::fm_Idle);
  scene.runtime.RunFor(2);
  EXPECT_EQ(Feet(f), at);
  // Nothing may stay scheduled, or it would interrupt a chase he is given later.
  EXPECT_FALSE(f.IsInvoking("GoToIdle"));
}

TEST(FielderBehaviour, TheReplayOfAFourOrSixCollectsAndCatchesNothing) {
  for (const bool four : {true, false}) {
    SCOPED_TRACE(four ? "four" : "six");
    FielderScene scene;
    ActionReplayManager& replay = *ActionReplayManager::instance();
    // The recorded ball ended at the boundary, so in the replay no fielder may take it even when
    // told to.
    replay.isReplaysEnabled = true;
    replay.isInReplayMode = true;
    (four ? scene.CurrentBall().isFour : scene.CurrentBall().isSix) = true;
    FielderAI& f = scene.Fielder(0);
    f.GoToChase(Feet(f) + glm::vec3(0, 0, 20), 1, &scene.Struck(), &scene.Ghost(), false);
    f.GoToCollect_A(true);
    f.GoToCatch(0);
    // Both orders were dropped without touching the mode.
    EXPECT_EQ(f.fielderMode, Mode::fm_Chase);
    // Time for a delayed routine to fire, had one been started in spite of the mode.
    scene.runtime.RunFor(1);
    EXPECT_FALSE(StartsWith(FielderScene::State(f), "Collect_"));
    EXPECT_FALSE(StartsWith(FielderScene::State(f), "Catch_"));
    EXPECT_NE(scene.controller().ballState, Controller::BallState::bs_Fielded);
  }
}

TEST(FielderBehaviour, AReplayPlaysTheLowCollectAndTheCatchFlagOfItsLivePass) {
  FielderScene scene;
  ActionReplayManager& replay = *ActionReplayManager::instance();
  FielderAI& live = scene.Fielder(0);
  // Outside a replay a chase stores its catch flag for the later replay.
  live.GoToChase(Feet(live), 1, &scene.Struck(), &scene.Ghost(), true);
  EXPECT_TRUE(replay.field_Parameters.isCatchBool);
  live.GoToIdle();
  // The chase set the flag; it has to go before a ground collect is tried.
  live.isCatch = false;
  live.StartRoutine(live.DelayedCollect(0, 1, 0.0f));
  scene.runtime.Step();
  scene.runtime.Step();
  // Which of the low variants plays is drawn, so the number is read back and compared with the
  // stored one and the state's name.
  const int drawn = live.animator->GetInteger("CollectBallLowAnimNum");
  EXPECT_EQ(replay.field_Parameters.collectLowRandomAnimNumberForReplay, drawn);
  EXPECT_EQ(FielderScene::State(live), "Collect_Low_" + std::to_string(drawn));

  replay.isInReplayMode = true;
  // 1 gives 2, 2 gives 3 and 3 gives 1, so a replay that kept the live pass's number would be
  // caught.
  const int stored = drawn % 3 + 1;  // another variant than the one just drawn
  replay.field_Parameters.collectLowRandomAnimNumberForReplay = stored;
  FielderAI& again = scene.Fielder(1);
  // Asks for no catch, yet the flag stored by the live pass wins during a replay.
  again.GoToChase(Feet(again), 1, &scene.Struck(), &scene.Ghost(), false);
  EXPECT_TRUE(again.isCatch) << "the live pass's catch flag";
  again.GoToIdle();
  // Cleared again so that the collect is played and its variant can be checked.
  again.isCatch = false;
  again.StartRoutine(again.DelayedCollect(0, 1, 0.0f));
  scene.runtime.Step();
  scene.runtime.Step();
  EXPECT_EQ(FielderScene::State(again), "Collect_Low_" + std::to_string(stored));
  EXPECT_EQ(replay.field_Parameters.collectLowRandomAnimNumberForReplay, stored) << "a replay stores nothing";
}

}  // namespace
