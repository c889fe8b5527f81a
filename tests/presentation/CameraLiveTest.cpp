// The cameras on the real scene: the views of a live ball in their order, none switched while a
// cut-scene plays, and the introductions' side cameras framing the new batsman and bowler.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <sstream>
#include <vector>

#include "match/DeliveryScene.h"
#include "match/LiveInnings.h"
#include "match/UmpireManager.h"
#include "presentation/BowlerSideCam.h"
#include "presentation/CameraManager.h"

namespace {
using Style = CameraManager::CameraStyle;
using testing_support::DeliveryScene;
using testing_support::LiveInnings;

struct Switch {
  Style style;
  bool byFlight;  // the flight was on the frame before
};

std::string Describe(const std::vector<Switch>& switches) {
  std::ostringstream out;
  for (const Switch& s : switches) out << static_cast<int>(s.style) << (s.byFlight ? "~ " : " ");
  return out.str();
}

// The live camera: the only listed camera enabled on an active object, or none.
int LiveCameras(const CameraManager& cameras) {
  int live = 0;
  for (const auto& camera : cameras.cameras) live += camera->enabled() && camera->object().activeInHierarchy();
  return live;
}

TEST(CamerasLive, AStruckBallIsSeenFromBehindTheBowlerDownThePitchInTheShotViewThenWithTheBowlerWalking) {
  LiveInnings innings(1);
  ASSERT_TRUE(innings.Start("India", "Australia", 2)) << innings.error;
  const CameraManager& cameras = *CameraManager::Instance();
  const CutSceneManager& scenes = *CutSceneManager::Instance();
  using Scene = CutSceneManager::CutSceneStyle;
  std::vector<Switch> switches;
  Style last = cameras.currentCameraStyle;
  bool flying = cameras.inTransition;
  Scene scene = Scene::cs_None;
  int overlap = 0, cutSceneFrames = 0;
  // One frame: the switch it made, if any, and none while one cut-scene plays on.
  const auto watch = [&] {
    innings.Step();
    const Scene now = scenes.currentCutScene;
    if (cameras.currentCameraStyle != last) {
      switches.push_back({cameras.currentCameraStyle, flying});
      EXPECT_FALSE(now != Scene::cs_None && now == scene)
          << "a switch while cut-scene " << static_cast<int>(now) << " plays";
      last = cameras.currentCameraStyle;
    }
    cutSceneFrames += now != Scene::cs_None;
    overlap += LiveCameras(cameras) > 1;
    scene = now;
    flying = cameras.inTransition;
  };

  // Ball by ball until one is struck, then on to the next ball's view behind the bowler.
  Controller& delivery = *Controller::Instance();
  bool hit = false, boundary = false;
  for (int ball = 0; ball < 12 && !hit; ++ball) {
    switches.clear();
    const int faced = innings.Batting().BallsFaced;
    ASSERT_TRUE(innings.runtime.RunUntil(
        [&] {
          watch();
          hit |= delivery.ballState == Controller::BallState::bs_InPlay;
          return innings.Batting().BallsFaced != faced || innings.InningsOver();
        },
        120))
        << innings.Describe();
  }
  ASSERT_TRUE(hit) << "no ball struck in 12";
  const PerBallData& counted = *innings.Match().PreviousBallDataStats;
  boundary = counted.isFour || counted.isSix;
  ASSERT_TRUE(innings.runtime.RunUntil(
      [&] {
        watch();
        return cameras.currentCameraStyle == Style::c_BowlerCam || innings.InningsOver();
      },
      60));
  {
    SCOPED_TRACE(Describe(switches));
    std::vector<Style> order;
    for (const Switch& s : switches) order.push_back(s.style);
    // The struck ball's views from its start (a four or six shows the umpire's signal after its
    // fade), then the next ball's.
    std::vector<Style> expected{Style::c_BowlerCam, Style::c_PitchCam, Style::c_ShotCam};
    if (boundary) expected.push_back(Style::c_UmpireSideCam);
    expected.insert(expected.end(), {Style::c_BowlerWalk, Style::c_BowlerCam});
    ASSERT_GE(order.size(), expected.size());
    const auto from = static_cast<std::ptrdiff_t>(order.size() - expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), order.begin() + from));
    EXPECT_TRUE(switches[static_cast<std::size_t>(from) + 1].byFlight)
        << "down the pitch by the transition camera's flight";
    EXPECT_FALSE(switches.back().byFlight) << "the next ball starts behind the bowler with a cut";
    EXPECT_EQ(overlap, 0) << "frames with two live cameras";
    EXPECT_EQ(LiveCameras(cameras), 1);
  }

  // The rest of the innings, with its wickets' and overs' cut-scenes.
  ASSERT_TRUE(innings.runtime.RunUntil(
      [&] {
        watch();
        return innings.InningsOver();
      },
      900))
      << innings.Describe();
  EXPECT_GT(cutSceneFrames, 0) << "no cut-scene played";
}

TEST(CamerasLive, TheIntroductionsFrameTheStrikerThenTheBowler) {
  DeliveryScene scene;
  MatchController& match = scene.NewMatch();
  Controller& c = scene.controller();
  const CameraManager& cameras = *CameraManager::Instance();
  GUIMenuBlockers& blockers = *GUIMenuBlockers::Instance();
  using Gate = GUIMenuBlockers::BlockerMenus;
  c.NextBall(Style::c_BowlerCam, false);
  ASSERT_TRUE(scene.runtime.RunUntil([&] { return blockers.currentBlocker == Gate::bm_NewBatsman_BatsmanStats; }, 1));
  scene.runtime.Step();
  EXPECT_EQ(cameras.currentCameraStyle, Style::c_BatsmanSideCam);
  const platform::Camera& batsman = *cameras.CameraOf(Style::c_BatsmanSideCam);
  EXPECT_TRUE(batsman.enabled() && batsman.object().activeInHierarchy());
  const platform::SceneObject& striker = c.battingShotSelection->brControl->object();
  EXPECT_EQ(batsman.GetComponent<BowlerSideCam>()->target.get(), &striker);
  EXPECT_NEAR(glm::dot(batsman.forward(), glm::normalize(striker.position() - batsman.position())), 1.0f, 1e-4f);

  ASSERT_TRUE(scene.runtime.RunUntil([&] { return blockers.currentBlocker == Gate::bm_NewBowler_BowlerStats; }, 8));
  scene.runtime.Step();
  EXPECT_EQ(cameras.currentCameraStyle, Style::c_BowlerSideCam);
  const platform::Camera& bowler = *cameras.CameraOf(Style::c_BowlerSideCam);
  EXPECT_TRUE(bowler.enabled() && bowler.object().activeInHierarchy());
  EXPECT_FALSE(batsman.enabled() || batsman.object().activeInHierarchy());
  EXPECT_EQ(bowler.GetComponent<BowlerSideCam>()->target.get(), c.GetCurrentBowlerObject());
  ASSERT_TRUE(scene.runtime.RunUntil([&] { return cameras.currentCameraStyle == Style::c_BowlerCam; }, 6));
  (void)match;
}

// The umpire's camera after a boundary is in its place and looks at him from the first frame it
// shows, not from the ground at his feet.
TEST(CamerasLive, TheUmpireCameraFramesTheUmpireFromItsFirstFrame) {
  DeliveryScene scene;
  scene.NewMatch();
  CameraManager& cameras = *CameraManager::Instance();
  cameras.SelectCamera(Style::c_UmpireSideCam, false, false, nullptr, false);
  const platform::Camera& camera = *cameras.CameraOf(Style::c_UmpireSideCam);
  const BowlerSideCam& side = *camera.GetComponent<BowlerSideCam>();
  const platform::SceneObject& umpire = UmpireManager::GetSharedInstance()->object();
  ASSERT_EQ(side.target.get(), &umpire);
  const glm::vec3 place = umpire.position() + glm::vec3(side.xOffset, side.yOffset, side.zOffset);
  EXPECT_LT(glm::distance(camera.position(), place), 1e-4f);
  EXPECT_NEAR(glm::dot(camera.forward(), glm::normalize(umpire.position() - camera.position())), 1.0f, 1e-4f);
}
}  // namespace
