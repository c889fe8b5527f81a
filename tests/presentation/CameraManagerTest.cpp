// The camera switcher over nine plain cameras: cuts, the transition camera's flight and its
// hand-over, the overlay riding on the live camera, and the refusal while a cut-scene plays.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "match/MatchEvents.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/render/Camera.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/CameraManager.h"
#include "presentation/CameraMath.h"
#include "presentation/CompleteFollow.h"
#include "presentation/CutSceneManager.h"

namespace {
using platform::Camera;
using Style = CameraManager::CameraStyle;

// The rotations match by the absolute dot product because a quaternion and its negative are the
// same turn, so both 1 and -1 pass.
void ExpectSamePose(const platform::SceneObject& a, const platform::SceneObject& b) {
  EXPECT_NEAR(glm::distance(a.position(), b.position()), 0.0f, 1e-4f);
  EXPECT_NEAR(std::abs(glm::dot(a.rotation(), b.rotation())), 1.0f, 1e-4f);
}

// The bowler's camera is live with nothing in flight when a test body begins, and each test reads
// the switcher's public state after its calls. A runtime belongs to one test, so a moved camera or
// a set flag does not carry over to the next.
class CameraSwitch : public testing::Test {
 protected:
  void SetUp() override {
    rt_.Build([this] {
      manager_ = &rt_.CreateObject("CameraManager").AddComponent<CameraManager>();
      scenes_ = &rt_.CreateObject("CutSceneManager").AddComponent<CutSceneManager>();
      replay_ = &rt_.CreateObject("ActionReplayManager").AddComponent<ActionReplayManager>();
      // Camera i stands 20 * i along x, turned 10 * i degrees, with a field of view of 40 + i.
      for (int i = 0; i < 9; ++i) {
        platform::SceneObject& object = rt_.CreateObject("Camera" + std::to_string(i));
        object.SetPosition(glm::vec3(20.0f * static_cast<float>(i), 2, 0));
        object.SetRotation(camera_math::Heading(10.0f * static_cast<float>(i)));
        Camera& camera = object.AddComponent<Camera>();
        camera.SetFieldOfView(40.0f + static_cast<float>(i));
        manager_->cameras.emplace_back(&camera);
      }
      platform::SceneObject& flight = rt_.CreateObject("Transition");
      manager_->transitionCam = &flight.AddComponent<Camera>();
      platform::SceneObject& overlay = rt_.CreateObject("Overlay");
      overlay.AddComponent<Camera>();
      manager_->nonBloomCam = &overlay.AddComponent<CompleteFollow>();
    });
    manager_->DisableAllCameras();
    rt_.Step();
    manager_->SelectCamera(Style::c_BowlerCam, false, false, nullptr, false);
    // The first cut put it where the pitch camera stands; back to its own place.
    Cam(Style::c_BowlerCam).object().SetPosition(glm::vec3(20, 2, 0));
    // x = 20 and heading 10 are camera 1's values from the loop above. The flight tests count on
    // the 20 units between this camera and the pitch camera, which would be 0 had the first cut's
    // pose stayed.
    Cam(Style::c_BowlerCam).object().SetRotation(camera_math::Heading(10));
  }

  Camera& Cam(Style style) const { return *manager_->CameraOf(style); }
  Camera& Flight() const { return *manager_->transitionCam; }
  // Needs both switches on, the component and its object. LiveCount below counts a camera with
  // either one on, so Live(style) together with a count of 1 means that no other camera is even
  // half on, and a count of 0 means that all are fully off.
  bool Live(Style style) const { return Cam(style).enabled() && Cam(style).object().activeSelf(); }
  int LiveCount() const {
    int live = 0;
    for (const auto& camera : manager_->cameras) live += camera->enabled() || camera->object().activeSelf();
    return live;
  }
  // Null while the overlay follows no camera.
  const Camera* OverlayHost() const { return manager_->nonBloomCam->targetCamera.get(); }

  platform::Runtime rt_{platform::RuntimeOptions{3}};
  // These three pointers own nothing: the components live in the runtime's objects and are valid
  // only as long as rt_ is.
  CameraManager* manager_ = nullptr;
  CutSceneManager* scenes_ = nullptr;
  ActionReplayManager* replay_ = nullptr;
};

TEST_F(CameraSwitch, ACutShowsOnlyTheNewCameraWhereTheOldViewWasWithTheOverlayOnIt) {
  EXPECT_TRUE(Live(Style::c_BowlerCam));
  EXPECT_EQ(LiveCount(), 1);
  EXPECT_EQ(manager_->currentCameraStyle, Style::c_BowlerCam);

  manager_->SelectCamera(Style::c_MatchStart, false, false, nullptr, false);
  // The two cameras were built at different places, so equal poses show that the cut copied the
  // old view onto the new camera.
  ExpectSamePose(Cam(Style::c_MatchStart).object(), Cam(Style::c_BowlerCam).object());
  EXPECT_TRUE(Live(Style::c_MatchStart));
  EXPECT_EQ(LiveCount(), 1);
  EXPECT_EQ(OverlayHost(), &Cam(Style::c_MatchStart));
  EXPECT_EQ(manager_->nonBloomCam->object().parent(), &Cam(Style::c_MatchStart).object());
  ExpectSamePose(manager_->nonBloomCam->object(), Cam(Style::c_MatchStart).object());

  // The overlay took the field of view when it was attached, and keeps it.
  const float attached = manager_->nonBloomCam->GetComponent<Camera>()->fieldOfView();
  EXPECT_FLOAT_EQ(attached, Cam(Style::c_MatchStart).fieldOfView());
  // 70 lies outside the 40 to 48 given to the cameras, so an overlay that copied the field of view
  // every frame would show it after the step.
  Cam(Style::c_MatchStart).SetFieldOfView(70);
  rt_.Step();
  EXPECT_FLOAT_EQ(manager_->nonBloomCam->GetComponent<Camera>()->fieldOfView(), attached);
}

TEST_F(CameraSwitch, ASwitchDuringACutSceneTurnsEveryCameraOffAndChangesNothingElse) {
  scenes_->currentCutScene = CutSceneManager::CutSceneStyle::cs_Toss;
  // Asks for a flight, not a cut, so that a refusal that came too late would be seen in
  // inTransition or in the transition camera.
  manager_->SelectCamera(Style::c_MatchStart, true, true, nullptr, false);
  EXPECT_EQ(LiveCount(), 0);
  EXPECT_EQ(manager_->currentCameraStyle, Style::c_BowlerCam);
  EXPECT_EQ(manager_->csHandOverCam, Style::c_BowlerCam);
  EXPECT_FALSE(manager_->inTransition);
  EXPECT_FALSE(Flight().object().activeSelf());
}

TEST_F(CameraSwitch, AFlightKeepsTheOldStyleUntilWithinATenthThenTheNewCameraStartsWhereItStopped) {
  const glm::vec3 initial = Cam(Style::c_PitchCam).position();
  // Moves the camera off its starting place so that the reset can be seen.
  Cam(Style::c_PitchCam).object().SetPosition(glm::vec3(0, 50, 0));
  manager_->SelectCamera(Style::c_PitchCam, true, true, nullptr, true);
  EXPECT_EQ(Cam(Style::c_PitchCam).position(), initial) << "put back where it started";
  EXPECT_EQ(LiveCount(), 0);
  EXPECT_TRUE(Flight().enabled());
  EXPECT_TRUE(Flight().object().activeSelf());
  EXPECT_EQ(OverlayHost(), &Flight());
  // The distance is taken after the reset: from (20, 2, 0) to the moved place (0, 50, 0) it would
  // have been 52.
  EXPECT_FLOAT_EQ(manager_->initDis, 20.0f);

  int frames = 0;
  float before = 0;
  // The frame limit keeps a flight that never lands from hanging the test; the assertion after the
  // loop reports it.
  while (manager_->inTransition && frames < 1000) {
    EXPECT_EQ(manager_->currentCameraStyle, Style::c_BowlerCam);
    // Read before the step, so after the loop it holds the distance at the start of the frame that
    // completed the switch. Each frame covers only a fraction of what remains, so the flight needs
    // this threshold to end at all.
    before = glm::distance(Flight().position(), Cam(Style::c_PitchCam).position());
    rt_.Step();
    ++frames;
  }
  ASSERT_FALSE(manager_->inTransition);
  EXPECT_LE(before, 0.1f) << "the switch completes on the frame that starts within a tenth";
  EXPECT_EQ(manager_->currentCameraStyle, Style::c_PitchCam);
  EXPECT_EQ(Cam(Style::c_PitchCam).position(), initial);
  ExpectSamePose(Cam(Style::c_PitchCam).object(), Flight().object());
  EXPECT_FLOAT_EQ(Flight().fieldOfView(), Cam(Style::c_PitchCam).fieldOfView());
  EXPECT_TRUE(Live(Style::c_PitchCam));
  EXPECT_EQ(LiveCount(), 1);
  EXPECT_FALSE(Flight().enabled());
  EXPECT_FALSE(Flight().object().activeSelf());
  EXPECT_EQ(OverlayHost(), &Cam(Style::c_PitchCam));
}

// The flight closes in by clamp(initDis / d, 1, 2) x dt of the remaining distance each frame.
TEST_F(CameraSwitch, TheFlightSpeedsUpAsItClosesInAtMostTwice) {
  manager_->SelectCamera(Style::c_PitchCam, true, false, nullptr, false);
  ASSERT_FLOAT_EQ(manager_->initDis, 20.0f);
  const glm::vec3 target = Cam(Style::c_PitchCam).position();
  const glm::vec3 away = glm::normalize(Cam(Style::c_BowlerCam).position() - target);
  struct Case {
    float remaining, factor;
  };
  // With initDis 20 the ratios are 1, 1.33, 2 and 5, and the last is held at 2. In one step of
  // 0.01 s, 15 units become 14.8 and 4 become 3.92. Each case places the flight itself, so none
  // depends on the one before.
  for (const Case c : {Case{20, 1}, Case{15, 20.0f / 15}, Case{10, 2}, Case{4, 2}}) {
    Flight().object().SetPosition(target + away * c.remaining);
    constexpr float dt = 0.01f;
    manager_->CameraLerp(dt);
    EXPECT_NEAR(glm::distance(Flight().position(), target), c.remaining * (1 - c.factor * dt), 1e-3f)
        << "from " << c.remaining;
  }
  // The last case leaves 3.92 units, far more than the tenth at which a flight ends.
  EXPECT_TRUE(manager_->inTransition);
}

TEST_F(CameraSwitch, DuringAReplayTheFlightIsUpButNotDrawnAndTheTargetKeepsItsPlace) {
  replay_->isInReplayMode = true;
  const glm::vec3 pitch = Cam(Style::c_PitchCam).position();
  manager_->SelectCamera(Style::c_PitchCam, true, false, nullptr, false);
  EXPECT_TRUE(Flight().object().activeSelf());
  // The object stays active so that the flight can run to its end, while the disabled camera draws
  // nothing.
  EXPECT_FALSE(Flight().enabled());
  ASSERT_TRUE(rt_.RunUntil([&] { return !manager_->inTransition; }, 20));
  EXPECT_EQ(manager_->currentCameraStyle, Style::c_PitchCam);
  EXPECT_EQ(Cam(Style::c_PitchCam).position(), pitch);
}

TEST_F(CameraSwitch, TheShotCameraIsUpButNotDrawnAndKeepsItsPlaceAfterAFlight) {
  manager_->SelectCamera(Style::c_ShotCam, false, false, nullptr, false);
  EXPECT_TRUE(Cam(Style::c_ShotCam).object().activeSelf());
  // Live() is therefore false for the shot camera even when it is the current style, though
  // LiveCount() counts it.
  EXPECT_FALSE(Cam(Style::c_ShotCam).enabled());
  EXPECT_EQ(Cam(Style::c_ShotCam).position(), Cam(Style::c_BowlerCam).position()) << "a cut starts at the old view";

  manager_->SelectCamera(Style::c_PitchCam, true, false, nullptr, false);
  rt_.Step();
  // A place that neither the flight nor the old view has, so a pose handed over by the next cut
  // would show. Other cameras do take the flight's position when they cut it short, as the
  // bowler's walk does in the next test.
  Cam(Style::c_ShotCam).object().SetPosition(glm::vec3(5, 5, 5));
  manager_->SelectCamera(Style::c_ShotCam, false, false, nullptr, false);
  EXPECT_FALSE(manager_->inTransition) << "a cut ends the flight";
  EXPECT_EQ(Cam(Style::c_ShotCam).position(), glm::vec3(5, 5, 5));
  EXPECT_FALSE(Flight().object().activeSelf());
  EXPECT_EQ(manager_->currentCameraStyle, Style::c_ShotCam);
}

TEST_F(CameraSwitch, ACutShortFlightHandsOverFromWhereTheFlightStoodAndOwnRotationIsKept) {
  manager_->SelectCamera(Style::c_PitchCam, true, false, nullptr, false);
  for (int i = 0; i < 10; ++i) rt_.Step();
  const glm::vec3 midway = Flight().position();
  const glm::quat own = Cam(Style::c_BowlerWalk).object().rotation();
  // The last argument keeps the camera's own rotation; only the position is handed over.
  manager_->SelectCamera(Style::c_BowlerWalk, false, false, nullptr, true);
  EXPECT_EQ(Cam(Style::c_BowlerWalk).position(), midway);
  EXPECT_EQ(Cam(Style::c_BowlerWalk).object().rotation(), own);

  // The flight is over by now, so the position comes from the bowler's walk camera, which itself
  // still stands at the midway point.
  manager_->SelectCamera(Style::c_UmpireSideCam, false, false, nullptr, true);
  EXPECT_EQ(Cam(Style::c_UmpireSideCam).position(), midway) << "a cut hands over from the live camera";
  EXPECT_NE(Cam(Style::c_UmpireSideCam).object().rotation(), Cam(Style::c_BowlerWalk).object().rotation());
}

TEST_F(CameraSwitch, AnOverrideShowsOneMoreCameraAndChangesNothingElse) {
  manager_->EnableOverrideCamera(Style::c_MatchStart);
  EXPECT_TRUE(Live(Style::c_MatchStart));
  // Two cameras are live at once here, which an ordinary switch does not allow; the overlay stays
  // with the current style's camera.
  EXPECT_TRUE(Live(Style::c_BowlerCam));
  EXPECT_EQ(manager_->currentCameraStyle, Style::c_BowlerCam);
  EXPECT_EQ(OverlayHost(), &Cam(Style::c_BowlerCam));
}

// The match's moments move the view: the flight down to the pitch in the bowler's last strides,
// the bowler's walk back once the ball is dead, and the shot view only with a struck ball to follow.
TEST_F(CameraSwitch, TheMatchsMomentsMoveTheView) {
  MatchEvents::Publish(match_events::BowlerAtCrease{});
  EXPECT_TRUE(manager_->inTransition);
  // During the flight nextCam holds the destination, while currentCameraStyle keeps the old view
  // until the landing.
  EXPECT_EQ(manager_->nextCam, Style::c_PitchCam);
  // From 20 units the flight needs about 2.8 s: 0.5 s down to 10 units, then about 2.3 s at twice
  // the rate down to a tenth.
  rt_.RunFor(3);
  EXPECT_EQ(manager_->currentCameraStyle, Style::c_PitchCam);
  EXPECT_TRUE(Live(Style::c_PitchCam));

  MatchEvents::Publish(match_events::BallStruck{});
  rt_.RunFor(0.5);
  EXPECT_EQ(manager_->currentCameraStyle, Style::c_PitchCam) << "no struck ball in the scene";

  MatchEvents::Publish(match_events::BallDead{});
  // No frame runs between the event and this check, so the switch is a cut made while the event is
  // being published.
  EXPECT_EQ(manager_->currentCameraStyle, Style::c_BowlerWalk);
  EXPECT_TRUE(Live(Style::c_BowlerWalk));
  EXPECT_EQ(LiveCount(), 1);
}

// Without its cameras the switcher still records the style it was asked for.
TEST(CameraSwitchWithoutCameras, RecordsTheStyle) {
  platform::Runtime rt;
  CameraManager& manager = rt.CreateObject("CameraManager").AddComponent<CameraManager>();
  // A flight is asked for, but with no cameras to fly between the style must change at once and no
  // transition may stay open.
  manager.SelectCamera(Style::c_PitchCam, true, true, nullptr, false);
  // Must do nothing when there is no transition camera to move.
  manager.CameraLerp(0.1f);
  EXPECT_EQ(manager.currentCameraStyle, Style::c_PitchCam);
  EXPECT_FALSE(manager.inTransition);
  manager.SelectCamera(Style::c_ShotCam, false, true, &manager.object(), false);
  EXPECT_EQ(manager.currentCameraStyle, Style::c_ShotCam);
}
}  // namespace
