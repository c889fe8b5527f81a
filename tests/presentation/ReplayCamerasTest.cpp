// The replay cameras on the match scene: which point each phase of a replayed ball is seen from,
// the skip button's delay after the intro, the authored view data, and the restore's last-wicket
// step of a five-day match.
#include <gtest/gtest.h>

#include <string>

#include "data/CurrentMatchTeam.h"
#include "match/DeliveryScene.h"
#include "platform/Resources.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/ReplayAnimationKeys.h"
#include "presentation/ReplayCamAnimation1.h"
#include "presentation/ReplayCameraData.h"
#include "presentation/ReplayCameraManager.h"
#include "presentation/ReplayStage.h"

namespace {
using testing_support::DeliveryScene;

// A border angle belongs to the lower quadrant: 90 still gives point 0 and 90.5 gives point 1.
// Both 0 and 360 are valid, and anything outside them gives -1, which callers must not use as an
// index.
TEST(ReplayCameras, TheGroundPointFollowsTheShotsQuadrant) {
  struct Case {
    float angle;
    int point;
  };
  for (const Case c : {Case{0, 0},
                       {90, 0},
                       {90.5f, 1},
                       {180, 1},
                       {181, 2},
                       {270, 2},
                       {271, 3},
                       {360, 3},
                       {-1, -1},
                       {361, -1}})
    EXPECT_EQ(ReplayCameraManager::GroundPointFor(c.angle), c.point) << c.angle;
}

// Members are initialised in the order they are declared, so the scene is built first and `views`
// can then bind to the manager's instance. Declaring `views` above `scene` would ask for the
// instance before the scene exists.
class ReplayViews : public ::testing::Test {
 protected:
  ReplayViews() : views(*ReplayCameraManager::instance()) {}
  // The replay camera is mounted on a point by becoming its child, so its parent tells which view
  // is showing. A null point is never a match.
  bool Under(const platform::SceneObject* point) const {
    return point && views.replayCamera->parent() == point;
  }

  DeliveryScene scene;
  ReplayCameraManager& views;
};

TEST_F(ReplayViews, ALeftHandersCutIsSeenFromTheLegSidePointAndAStrayAngleKeepsIt) {
  scene.NewMatch(PF_PlayerBowlingData::BowlerType::RAF, true);
  // For a left-hander the angle is mirrored as 180 minus the angle: 20 becomes 160, which lies in
  // the second quadrant and so leads to ground point 1 after the hit.
  scene.controller().battingShotSelection->currentShotAngle = 20;
  ActionReplayManager::instance()->EnableReplayCamera();
  ASSERT_TRUE(views.replayCamera->activeSelf());
  EXPECT_FLOAT_EQ(views.shot_angle, 160);

  // The opening view: a bowler or dolly point, the target riding on the bowler at 0.1 to 1.5 m.
  const auto& bowlerPoints = views.allStadiumsCameraPoints.bowlerCams;
  EXPECT_TRUE(std::any_of(bowlerPoints.begin(), bowlerPoints.end(), [&](auto* p) { return Under(p); }));
  // Before the hit the look target is a child of the bowler, so its local height is measured from
  // him and it moves along with him.
  EXPECT_EQ(views.camLookTarget->parent(), scene.controller().GetCurrentBowlerObject());
  EXPECT_GE(views.camLookTarget->localPosition().y, 0.1f);
  EXPECT_LT(views.camLookTarget->localPosition().y, 1.5f);
  const float openingRise = views.selectedCameraTransform->GetComponent<ReplayCamAnimation1>()->animSpeed;
  EXPECT_GE(openingRise, 0.05f);
  EXPECT_LT(openingRise, 0.15f);

  platform::SceneObject& struck = scene.controller().ballAfterHit->object();
  // The hit changes the view: the camera goes to the ground point for the angle and the look
  // target moves from the bowler to the struck ball.
  views.BallAfterHitIsOn(&struck);
  EXPECT_TRUE(Under(views.allStadiumsCameraPoints.groundStaticCams[1]));
  EXPECT_EQ(views.camLookTarget->parent(), &struck);
  // Read again through the selected point, because the view has changed: the rise goes from below
  // 0.15 in the opening to at least 0.5 here.
  const float afterHitRise = views.selectedCameraTransform->GetComponent<ReplayCamAnimation1>()->animSpeed;
  EXPECT_GE(afterHitRise, 0.5f);
  EXPECT_LT(afterHitRise, 1.0f);

  // 400 is off the circle and has no ground point, so the camera must stay on the point it already
  // has.
  views.shot_angle = 400;
  views.BallAfterHitIsOn(&struck);
  EXPECT_TRUE(Under(views.allStadiumsCameraPoints.groundStaticCams[1]));
}

TEST_F(ReplayViews, TheRunOutViewComesAtTheThrowAndSlowsTheReplay) {
  scene.NewMatch();
  ActionReplayManager& replay = *ActionReplayManager::instance();
  views.FielderHasThrownBall_RunOutCase();
  const auto& points = views.allStadiumsCameraPoints.runOutCams;
  // Either run-out point is a valid choice, so the test does not tie itself to one of them.
  EXPECT_TRUE(Under(points[0]) || Under(points[1]));
  EXPECT_EQ(replay.replaySpeed, ReplaySpeed::SlowerFine);
  EXPECT_EQ(TimeScaleOf(replay.replaySpeed), 0.75f);
}

TEST_F(ReplayViews, TheSkipButtonShowsOnlyOneAndAHalfSecondsAfterTheIntroAndNotAfterAShortReplay) {
  scene.NewMatch();
  ActionReplayManager& replay = *ActionReplayManager::instance();
  auto& keys = *replay.MovingBGGO->GetComponent<ReplayAnimationKeys>();
  // The same call serves as intro and outro by turns. This first one is the intro and starts the
  // button's 1.5 second wait: at 1.4 it is still hidden, at 1.6 it shows.
  keys.SwitchReplayCams();
  EXPECT_TRUE(replay.OnlyReplayCamera);
  scene.runtime.RunFor(1.4);
  EXPECT_FALSE(replay.SkipBtn->activeSelf());
  scene.runtime.RunFor(0.2);
  EXPECT_TRUE(replay.SkipBtn->activeSelf());

  // Hidden by hand, so that the last check can only fail through a new showing.
  replay.SkipBtn->SetActive(false);
  keys.SwitchReplayCams();  // the outro of that replay
  keys.SwitchReplayCams();  // the intro of a short one
  scene.runtime.RunFor(0.5);
  keys.SwitchReplayCams();  // its outro, before the button was due
  // The short replay's button would have been due one second into this run, so a wait left over
  // from its intro would show up here.
  scene.runtime.RunFor(2);
  EXPECT_FALSE(replay.SkipBtn->activeSelf());
}

TEST_F(ReplayViews, TheTenthWicketOfAFiveDayInningsEndsOnTheMatchViewAfterTheRestore) {
  MenuModesController::matchMode = MatchMode::TestMatch;
  MatchController& match = scene.NewMatch();
  // One short of all out, with the current ball marked as a catch, so the wicket that completes
  // the innings is the one being replayed.
  match.BattingTeam()->WicketsLost = 9;
  match.CurrentBallDataStats->wicket = MatchController::WicketType::CatchOut;
  ActionReplayManager& replay = *ActionReplayManager::instance();
  replay.isReplaysEnabled = true;
  replay.ShowReplay();
  // Makes sure a replay has really begun; otherwise ReplayComplete would have nothing to restore
  // and the count would prove nothing.
  ASSERT_TRUE(replay.isReplayBall);
  replay.ReplayComplete();
  EXPECT_EQ(match.BattingTeam()->WicketsLost, 10);
  // Restoring twice would count the same wicket again and give 11.
  replay.ReplayComplete();  // a second call restores nothing
  EXPECT_EQ(match.BattingTeam()->WicketsLost, 10);
  // The match view is looked for a moment after the restore, not straight after the call.
  scene.runtime.RunFor(0.3);
  EXPECT_EQ(CameraManager::Instance()->currentCameraStyle, CameraManager::CameraStyle::c_MatchStart);
}

TEST(ReplayCameraData, TheShippedViewsLoadAndMalformedOrShortDataIsRefused) {
  platform::Resources::SetRoot(CRICKET_ASSETS_DIR);
  const auto shipped = platform::Resources::LoadText(ReplayStage::kCameraData);
  ASSERT_TRUE(shipped);
  std::string error;
  EXPECT_TRUE(ReplayCameraData::Read(*shipped, error)) << error;

  const std::string point = R"({"x": 0, "y": 2, "z": 30})";
  // A run of keys without outer braces, which `data` places behind the three point lists to make a
  // whole object.
  const std::string views = R"("bowlerCamProperties": {"initialFOV": 24, "finalFOV": 17, "changeSpeed_FOV": 1,
      "initialZPos": 0, "finalZpos": 0, "changeSpeed_ZPos": 1},
    "dollyBowlerCamProperties": {"initialFOV": 24, "finalFOV": 17, "changeSpeed_FOV": 1,
      "initialZPos": 0, "finalZpos": 0, "changeSpeed_ZPos": 1},
    "ballAfterHitCam": {"initialFOV": 24, "finalFOV": 17, "changeSpeed_FOV": 1,
      "initialZPos": 0, "finalZpos": 0, "changeSpeed_ZPos": 1},
    "runout_fov": 30, "zoom_speed": 1)";
  // Builds a JSON array of n equal points; the comma goes before every point but the first, so n =
  // 0 gives an empty array.
  auto points = [&](int n) {
    std::string list = "[";
    for (int i = 0; i < n; ++i) list += (i ? ", " : "") + point;
    return list + "]";
  };
  auto data = [&](int bowler, int ground, int runOut) {
    return "{\"bowlerCams\": " + points(bowler) + ", \"groundStaticCams\": " + points(ground) +
           ", \"runOutCams\": " + points(runOut) + ", " + views + "}";
  };
  // The good counts are 4, 4 and 2. This must pass first, or the refusals below could come from a
  // mistake in the text built here.
  EXPECT_TRUE(ReplayCameraData::Read(data(4, 4, 2), error)) << error;
  // Each of the first three has a single count off by one: a bowler point too few, a ground point
  // too many, a run-out point too few. The others are cut-off text and an array in place of an
  // object.
  for (const std::string& bad :
       {data(3, 4, 2), data(4, 5, 2), data(4, 4, 1), std::string("{\"bowlerCams\": ["), std::string("[]")}) {
    // Cleared each time, so a message left by the case before cannot pass for this one's.
    error.clear();
    EXPECT_FALSE(ReplayCameraData::Read(bad, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

}  // namespace

namespace {
// The time scale eases towards the replay speed's scale at five times the scaled frame step, and
// only while a replay runs.
TEST_F(ReplayViews, TheTimeScaleEasesTowardsTheReplaySpeedOnlyDuringAReplay) {
  scene.NewMatch();
  ActionReplayManager& replay = *ActionReplayManager::instance();
  replay.isReplaysEnabled = true;
  replay.replaySpeed = ReplaySpeed::Slowest;
  scene.runtime.Step();
  EXPECT_EQ(scene.runtime.timeScale(), 1.0f) << "eased outside a replay";

  // The flag is set directly, so only the easing is under test and no replay is staged.
  replay.isInReplayMode = true;
  float scale = scene.runtime.timeScale();
  for (int frame = 0; frame < 600; ++frame) {
    scene.runtime.Step();
    const float now = scene.runtime.timeScale();
    // The scale may only fall and must never pass below the target of 0.25 on the way.
    ASSERT_LE(now, scale);
    ASSERT_GE(now, 0.25f);
    scale = now;
  }
  EXPECT_NEAR(scale, 0.25f, 0.01f);
  replay.replaySpeed = ReplaySpeed::Fastest;
  // Fewer frames are enough on the way up: the easing uses the scaled step, so it is slowest near
  // 0.25 and quickens as the scale rises towards 2.
  for (int frame = 0; frame < 240; ++frame) scene.runtime.Step();
  EXPECT_NEAR(scene.runtime.timeScale(), 2.0f, 0.02f);
  replay.isInReplayMode = false;
}
}  // namespace
