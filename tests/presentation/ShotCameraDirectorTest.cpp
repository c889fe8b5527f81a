// The shot view's director over one stadium's camera points: the point by the shot's direction
// (a left-hander's mirrored) in the high and the ground views, the height and dolly speeds that go
// with each, the follow camera's start, the throw's re-aim, and the follow camera's dolly.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/CosmeticRandom.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/render/Camera.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/LookAt.h"
#include "presentation/ShotCameraDirector.h"
#include "presentation/SmoothFollowBall2.h"

namespace {
using platform::SceneObject;

// Builds a stadium by hand: three high points, four ground points, a follow camera and a ball. The
// objects belong to the runtime; the fixture holds plain pointers to them, valid as long as `rt_`
// lives.
class ShotView : public testing::Test {
 protected:
  void SetUp() override {
    // The view's choices are drawn from the cosmetic generator, so a fixed seed gives each test
    // the same draws on every run.
    platform::CosmeticRandom::Seed(5);
    SceneObject& shot = rt_.CreateObject("ShotCam");
    director_ = &shot.AddComponent<ShotCameraDirector>();
    SceneObject& points = rt_.CreateObject("Points");
    StadiumCameras stadium;
    // Makes a named point with its own LookAt and records the name, so a failed check can say
    // which point was chosen.
    const auto point = [&](const char* name, glm::vec3 at) {
      SceneObject& p = points.CreateChild(name);
      p.SetLocalPosition(at);
      p.AddComponent<LookAt>();
      names_[&p] = name;
      return &p;
    };
    stadium.straightCam = point("straight", glm::vec3(0, 20, 80));
    stadium.leftCam = point("left", glm::vec3(-30, 20, 72));
    stadium.rightCam = point("right", glm::vec3(30, 20, 72));
    // The ground points all stand in one place: the tests tell them apart by identity, not by
    // position.
    for (const char* name : {"ground0", "ground1", "ground2", "ground3"})
      stadium.groundStaticCams.push_back(point(name, glm::vec3(50, 5, -50)));
    // The vector keeps a copy of the struct, so the points have to be filled in before this line;
    // the copy still refers to the same scene objects.
    director_->allStadiumCameras.push_back(stadium);
    SceneObject& followObject = rt_.CreateObject("Follow");
    follow_ = &followObject.AddComponent<SmoothFollowBall2>();
    follow_->m_camera = &followObject.AddComponent<platform::Camera>();
    director_->shotCamera_followScr = follow_;
    ball_ = &rt_.CreateObject("Ball");
    ball_->SetPosition(glm::vec3(0, 1, 0));
  }

  // Gives "none" when nothing is selected or the selected object is not one of the fixture's
  // points.
  std::string Chosen() const {
    const auto found = names_.find(director_->selectedCameraTransform);
    return found == names_.end() ? "none" : found->second;
  }
  SceneObject& Follow() const { return follow_->object(); }

  platform::Runtime rt_{platform::RuntimeOptions{5}};
  ShotCameraDirector* director_ = nullptr;
  SmoothFollowBall2* follow_ = nullptr;
  SceneObject* ball_ = nullptr;
  std::map<const SceneObject*, std::string> names_;
};

// For one shot angle, the points allowed in the high views and those allowed in the ground views.
// Together they must be exactly the points drawn.
struct AngleCase {
  float angle;
  bool leftHanded;
  std::set<std::string> high, ground;
};

// Every draw of many shots lands in the view's set, each point of the set is drawn, and the
// point's height and the dolly speeds are the view's.
TEST_F(ShotView, ThePointFollowsTheShotsDirectionMirroredForALeftHander) {
  // Mirroring leaves 90 where it is but takes 30 into the second quadrant, so ground0 becomes
  // ground1. At 200 either of two ground points may come up. 370 is off the circle: a ground view
  // keeps the point set before the shot, while a high view still uses the straight one.
  const std::vector<AngleCase> cases = {
      {90, false, {"left", "right"}, {"ground0"}},
      {90, true, {"left", "right"}, {"ground0"}},
      {30, false, {"straight"}, {"ground0"}},
      {30, true, {"straight"}, {"ground1"}},
      {200, false, {"straight"}, {"ground2", "ground3"}},
      {200, true, {"straight"}, {"ground2", "ground3"}},
      {370, false, {"straight"}, {"ground1"}},
  };
  for (const AngleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.angle << (c.leftHanded ? " left-handed" : " right-handed"));
    // SetShotCamera is not told about the batsman's hand, so the angle has to be mirrored before
    // it is passed in.
    const float angle = c.leftHanded ? ShotCameraDirector::MirrorForLeftHander(c.angle) : c.angle;
    std::set<std::string> seen;
    // The view and the point are random, so one shot proves little. 200 shots give every allowed
    // point ample chance to appear, which the comparison of the sets after the loop depends on.
    for (int shot = 0; shot < 200; ++shot) {
      // An angle off the circle keeps the last point: ground point 1 here.
      director_->selectedCameraTransform = director_->allStadiumCameras[0].groundStaticCams[1];
      // Set by hand because SetShotCamera, unlike DefaultSettings, is not given a ball.
      director_->target_ball = ball_;
      director_->SetShotCamera(Stadium::QBW, false, angle);
      const std::string chosen = Chosen();
      seen.insert(chosen);
      const float height = director_->cameraHeight;
      // The view's height is written into the chosen point and replaces the height it was created
      // with.
      EXPECT_FLOAT_EQ(director_->selectedCameraTransform->localPosition().y, height);
      // High views are at 15 or 30 and ground views at 4 to 6, so the height alone tells which
      // kind was drawn and which speeds to expect.
      if (height >= 15) {
        EXPECT_TRUE(c.high.count(chosen)) << chosen << " in a high view";
        EXPECT_TRUE(height == 15 || height == 30) << height;
        EXPECT_EQ(follow_->zoomSpeedNor, 5);
        EXPECT_EQ(follow_->zoomSpeedMax, 15);
        EXPECT_EQ(follow_->zoomLerpSpeed, 2);
      } else {
        EXPECT_TRUE(c.ground.count(chosen)) << chosen << " in a ground view";
        EXPECT_TRUE(height == 4 || height == 5 || height == 6) << height;
        EXPECT_TRUE(follow_->zoomSpeedNor >= 2 && follow_->zoomSpeedNor <= 3);
        EXPECT_EQ(follow_->zoomSpeedMax, 10);
        EXPECT_TRUE(follow_->zoomLerpSpeed >= 1.25f && follow_->zoomLerpSpeed <= 2.25f);
      }
    }
    std::set<std::string> expected = c.high;
    expected.insert(c.ground.begin(), c.ground.end());
    // Equality works both ways: a stray point fails, and so does an allowed one that was never
    // drawn. For 90 the set must be left, right and ground0.
    EXPECT_EQ(seen, expected);
  }
}

TEST_F(ShotView, ShowingAShotLeavesTheGamesDrawsAsTheyWere) {
  // Peeks at the game's next number and winds the generator back. If showing the shot took even
  // one number from it, the value read afterwards would be a later one and would differ.
  const platform::Random::State before = platform::Random::Snapshot();
  const float next = platform::Random::Value();
  platform::Random::Restore(before);
  director_->DefaultSettings(ball_, false);
  EXPECT_EQ(platform::Random::Value(), next);
}

TEST_F(ShotView, TheFollowCameraHangsUnderThePointAimedAtTheBall) {
  director_->DefaultSettings(ball_, false);
  SceneObject* point = director_->selectedCameraTransform;
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(Follow().parent(), point);
  EXPECT_TRUE(Follow().activeSelf());
  EXPECT_TRUE(point->activeSelf());
  EXPECT_EQ(follow_->target.get(), ball_);
  EXPECT_EQ(point->GetComponent<LookAt>()->lookTarget.get(), ball_);
  // Both vectors have length 1, so a dot product of 1 means the same direction.
  EXPECT_NEAR(glm::dot(point->forward(), glm::normalize(ball_->position() - point->position())), 1.0f, 1e-4f);
  EXPECT_NEAR(glm::dot(Follow().forward(), point->forward()), 1.0f, 1e-4f) << "it looks where the point looks";
}

// The follow camera starts 15 to 20 short of a ball 30 or more from the point, else on the point.
TEST_F(ShotView, TheFollowCameraStartsShortOfADistantBall) {
  SceneObject& point = rt_.CreateObject("Point");
  // The parent stands at the origin, so the camera's local z is its distance from the point along
  // the line to the ball.
  Follow().SetParent(&point, false);
  struct Case {
    float ballDistance, nearest, farthest;
  };
  // For a ball at 50 the start lies between 50 - 20 = 30 and 50 - 15 = 35. At 25 the ball is
  // nearer than 30 and the camera stays at 0.
  for (const Case c : {Case{50, 30, 35}, Case{25, 0, 0}}) {
    for (int draw = 0; draw < 20; ++draw) {
      // Put back before each draw, so one draw's result is not the starting place of the next.
      Follow().SetLocalPosition(glm::vec3(0.0f));
      ball_->SetPosition(glm::vec3(0, 0, c.ballDistance));
      // The target has to be set first, since the starting place is worked out from the distance
      // to it.
      follow_->SetFollowTarget(ball_);
      follow_->SetCamInitialZpos();
      const float z = Follow().localPosition().z;
      EXPECT_TRUE(z >= c.nearest && z <= c.farthest) << "ball " << c.ballDistance << " away: " << z;
    }
  }
}

TEST_F(ShotView, AThrowReAimsThePointWithoutMovingTheFollowCamera) {
  director_->DefaultSettings(ball_, false);
  SceneObject* point = director_->selectedCameraTransform;
  // Moved away from its starting place on purpose: if the throw placed the camera afresh, the 12
  // would be lost.
  Follow().SetLocalPosition(glm::vec3(0, 0, 12));
  const float height = director_->cameraHeight;
  // Values are copied here, so the checks after the throw compare with the speeds of the shot and
  // not with the live fields.
  const float speeds[] = {follow_->zoomSpeedNor, follow_->zoomSpeedMax, follow_->zoomLerpSpeed};
  SceneObject& thrown = rt_.CreateObject("Thrown");
  thrown.SetPosition(glm::vec3(-20, 1, 30));

  // The second argument marks a throw: only the targets and the point's aim change, while the
  // point, its height and the dolly speeds stay as the shot chose them.
  director_->DefaultSettings(&thrown, true);
  EXPECT_EQ(director_->selectedCameraTransform, point);
  EXPECT_EQ(director_->cameraHeight, height);
  EXPECT_EQ(follow_->zoomSpeedNor, speeds[0]);
  EXPECT_EQ(follow_->zoomSpeedMax, speeds[1]);
  EXPECT_EQ(follow_->zoomLerpSpeed, speeds[2]);
  EXPECT_EQ(Follow().localPosition(), glm::vec3(0, 0, 12));
  EXPECT_EQ(follow_->target.get(), &thrown);
  EXPECT_EQ(point->GetComponent<LookAt>()->lookTarget.get(), &thrown);
  EXPECT_NEAR(glm::dot(point->forward(), glm::normalize(thrown.position() - point->position())), 1.0f, 1e-4f);
  EXPECT_TRUE(Follow().activeSelf());
}

TEST_F(ShotView, DuringAReplayThePointIsAimedButTheFollowCameraStaysOff) {
  // The director is not handed the replay manager; having one in the scene in replay mode is
  // enough to change what it does.
  rt_.CreateObject("Replay").AddComponent<ActionReplayManager>().isInReplayMode = true;
  director_->DefaultSettings(ball_, false);
  ASSERT_NE(director_->selectedCameraTransform, nullptr);
  EXPECT_TRUE(director_->selectedCameraTransform->activeSelf());
  EXPECT_EQ(director_->selectedCameraTransform->GetComponent<LookAt>()->lookTarget.get(), ball_);
  EXPECT_FALSE(Follow().activeSelf());
}

TEST_F(ShotView, TheShotViewGoesOffWithItsCamera) {
  director_->DefaultSettings(ball_, false);
  ASSERT_TRUE(Follow().activeSelf());
  // The follow camera hangs under the point and not under the director, so it does not go off
  // through the hierarchy; the director has to switch it off itself.
  director_->object().SetActive(false);
  EXPECT_FALSE(Follow().activeSelf());
  SceneObject& thrown = rt_.CreateObject("Thrown");
  // A throw can come while another view is showing, and switching the follow camera on again would
  // then bring up the wrong picture.
  director_->DefaultSettings(&thrown, true);
  EXPECT_FALSE(Follow().activeSelf()) << "a throw under another view only re-aims the point";
}

// Looking straight at a ball that stands still, the follow camera closes in from afar and backs
// off from close by, and settles 10 to 15 from it.
TEST_F(ShotView, TheFollowCameraSettlesAtAComfortableDistance) {
  // One start is beyond the resting distance and one inside it, so both directions of the dolly
  // are tried.
  for (const float start : {60.0f, 2.0f}) {
    Follow().SetPosition(glm::vec3(0, 1, -start));
    follow_->SetFollowTarget(ball_);
    follow_->zs = 0;
    follow_->SetFollowSettings(10, 25, 0.5f);
    // 1800 frames of a sixtieth make 30 seconds, time enough to settle from either start. Dolly is
    // called directly, so no other part of the scene moves meanwhile.
    for (int frame = 0; frame < 60 * 30; ++frame) follow_->Dolly(1.0f / 60);
    EXPECT_TRUE(follow_->ballDistance > 10 && follow_->ballDistance < 15.5f)
        << "from " << start << ": " << follow_->ballDistance;
  }
}
}  // namespace
