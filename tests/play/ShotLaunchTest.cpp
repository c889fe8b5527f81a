// The stroke's launch and the struck ball's predicted path: one launch per delivery, the prediction
// against the simulated flight, the boundary distance, the timing windows and the edges.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "match/BallAfterHit.h"
#include "match/Controller.h"
#include "platform/Random.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "play/BattingScene.h"
#include "play/FielderManager.h"
#include "presentation/CameraManager.h"
#include "presentation/PF_SoundManager.h"

namespace {

using testing_support::BattingScene;

// Aims the striker's keys along the catalogue angle `angle` (90 straight back past the bowler) with
// the given height and speed factors, from `from`.
void Aim(BattingAnimationKeys& keys, glm::vec3 from, float angle, float height, float speed) {
  keys.hitPoint2 = from;
  keys.angleVal = angle;
  keys.shotAngle = 360 - angle + 90;
  keys.rotation = glm::angleAxis(glm::radians(keys.shotAngle), glm::vec3(0, 1, 0));
  keys.heightPowerFactor = height;
  keys.speedPowerFactor = speed;
  keys.direction = keys.rotation * keys.forward + glm::vec3(0, height, 0);
  keys.yAngle = glm::degrees(std::atan(height));
}

FielderManager& Field() {
  return *FielderManager::Instance();
}

TEST(ShotLaunch, ASwipeAtALiveDeliveryLaunchesTheStruckBallOnceOnTheHitEvent) {
  BattingScene scene;
  Controller& c = scene.controller();
  c.ballId = 1;
  scene.Deliver(0.1f, -5, 45, 0, true);
  scene.Swipe({960, 700}, {960, 300});
  ASSERT_TRUE(scene.shots().hitSuccess) << "a swipe right after the release meets the ball";
  ASSERT_TRUE(scene.runtime.RunUntil([&] { return c.ballState == Controller::BallState::bs_InPlay; }, 3));
  EXPECT_EQ(Field().hitBallsHandedOver, 1);
  EXPECT_FALSE(c.inPlay) << "the delivered ball is gone";
  const auto* body = c.ballAfterHit->GetComponent<platform::Rigidbody>();
  EXPECT_GT(glm::length(body->velocity()), 1.0f);
  EXPECT_TRUE(scene.keys().shotStarted);

  scene.keys().ShotStart();
  EXPECT_EQ(Field().hitBallsHandedOver, 1) << "a second hit event of the same delivery does nothing";
  c.ballId = 2;
  scene.shots().hitSuccess = false;
  scene.keys().ShotStart();
  EXPECT_EQ(Field().hitBallsHandedOver, 1) << "nor one without a hit";
  c.ballId = 3;
  scene.shots().hitSuccess = true;
  c.ball->DestroyBall();
  scene.keys().ShotStart();
  EXPECT_EQ(Field().hitBallsHandedOver, 1) << "nor one after the delivered ball has gone";
}

struct Delivery {
  int points;
  // How far along its flight to the stumps the ball is when the swipe begins.
  float swipeAt;
};

// The batsman meets the ball behind the line where a delivery already judged hit is taken out of
// play: a fast ball is past it before a late, sped-up stroke reaches its hit event, and a slower one
// before an early stroke's.
TEST(ShotLaunch, EverySwipeJudgedAHitLaunchesTheStruckBallOnceWhateverTheDeliverySpeed) {
  const Delivery deliveries[] = {{24, 0}, {24, 0.3f}, {24, 0.6f}, {26, 0}, {26, 0.3f}, {26, 0.6f},
                                 {36, 0}, {36, 0.3f}, {36, 0.6f}, {48, 0}, {48, 0.4f}, {48, 0.7f},
                                 {60, 0}, {60, 0.4f}, {60, 0.7f}, {72, 0}, {72, 0.4f}, {72, 0.75f}};
  for (const Delivery& d : deliveries) {
    SCOPED_TRACE(testing::Message() << d.points << " points, swipe at " << d.swipeAt);
    BattingScene scene;
    Controller& c = scene.controller();
    BattingShotSelection& shots = scene.shots();
    c.ballId = 7;
    Ball& ball = scene.Deliver(0.1f, -5, d.points, 0, true);
    const int from = static_cast<int>(d.swipeAt * static_cast<float>(d.points));
    ASSERT_TRUE(scene.runtime.RunUntil([&] { return ball.ballMovePoints >= from; }, 2));
    scene.Swipe({960, 700}, {960, 300}, 2);
    ASSERT_TRUE(shots.hitSuccess) << "the swipe is inside the timing window";
    EXPECT_GE(shots.playSpeed, 1.0f);
    EXPECT_LE(shots.playSpeed, 2.5f) << "a late stroke is sped up no more than it may be";
    EXPECT_TRUE(scene.runtime.RunUntil([&] { return c.ballState == Controller::BallState::bs_InPlay; }, 2))
        << "the ball was left hanging, neither struck nor collected";
    EXPECT_EQ(Field().hitBallsHandedOver, 1);
    EXPECT_EQ(scene.keys().ballIdToPlay, 7);
    EXPECT_FALSE(c.inPlay) << "the delivered ball is gone";
    // The rest of the stroke and the one after it launch nothing more.
    scene.runtime.RunFor(1.5);
    scene.keys().ShotStart();
    EXPECT_EQ(Field().hitBallsHandedOver, 1);
  }
}

// A stroke judged a hit whose hit event never comes (its clip cut short) leaves the delivery out
// of sight past the batsman: it runs on to the keeper, who takes it, and the ball ends as a miss.
TEST(ShotLaunch, ADeliveryJudgedHitThatTheStrokeNeverMeetsGoesOnToTheKeeper) {
  BattingScene scene;
  Controller& c = scene.controller();
  c.ballId = 4;
  scene.Deliver(0.1f, -5, 45, 0, true);
  scene.shots().hitSuccess = true;
  ASSERT_TRUE(scene.runtime.RunUntil([&] { return c.ballState == Controller::BallState::bs_Collected; }, 5))
      << "the delivery was left hanging past the batsman, ball state " << static_cast<int>(c.ballState);
  EXPECT_FALSE(scene.shots().hitSuccess) << "the stroke missed after all";
  EXPECT_EQ(Field().hitBallsHandedOver, 0);
  EXPECT_FALSE(c.ball->AwaitsStroke()) << "a hit event now launches nothing";
}

TEST(ShotLaunch, AnIdleTriggerLeftLatchedBetweenBallsDoesNotCutTheNextStrokeShort) {
  for (const char* stale : {"Idle", "IdleAfterShotPlay"}) {
    SCOPED_TRACE(stale);
    BattingScene scene;
    Controller& c = scene.controller();
    auto* striker = scene.keys().object().GetComponent<platform::Animator>();
    ASSERT_TRUE(striker && striker->IsInState("Idle"));
    // Fired at a striker already idle, the trigger has no transition to take and stays set.
    striker->SetTrigger(stale);
    scene.runtime.RunFor(0.2);
    c.ballId = 4;
    scene.Deliver(0.1f, -5, 45, 0, true);
    scene.Swipe({960, 700}, {960, 300});
    ASSERT_TRUE(scene.shots().hitSuccess);
    EXPECT_TRUE(scene.runtime.RunUntil([&] { return c.ballState == Controller::BallState::bs_InPlay; }, 3))
        << "the stroke ended before it launched the ball: " << striker->Describe();
  }
}

struct Launch {
  float angle, height, speed;
};

TEST(ShotLaunch, ThePredictedPathIsTheSimulatedFlightToTheFirstBounce) {
  const Launch launches[] = {{90, 0.1f, 20}, {45, 0.5f, 25}, {170, 0.9f, 30}, {300, 0.05f, 12}, {120, 1.2f, 18}};
  for (const Launch& l : launches) {
    SCOPED_TRACE(testing::Message() << l.angle << " " << l.height << " " << l.speed);
    BattingScene scene;
    Controller& c = scene.controller();
    BattingAnimationKeys& keys = scene.keys();
    Aim(keys, glm::vec3(0.2f, 0.8f, -8.8f), l.angle, l.height, l.speed);
    keys.CreateAndFireShot();
    const std::vector<glm::vec3> path = keys.trajectoryPositions;
    ASSERT_GT(path.size(), 2u);
    EXPECT_NEAR(glm::distance(path[0], keys.hitPoint2), 0, 1e-5f) << "point 0 is the launch point";
    const platform::SceneObject& ball = c.ballAfterHit->object();
    int compared = 0;
    const std::uint64_t launched = scene.runtime.physicsStepCount();
    for (;;) {
      scene.runtime.Step();
      const auto k = static_cast<std::size_t>(scene.runtime.physicsStepCount() - launched);
      // Up to the first bounce, or to the wall for a ball that carries it.
      if (k >= path.size()) break;
      const float flat = glm::length(glm::vec2(path[k].x - path[0].x, path[k].z - path[0].z));
      if ( path[k].y < 0.1f || flat > c.boundaryDist - 0.5f) break;
      EXPECT_NEAR(glm::distance(ball.position(), path[k]), 0, 1e-2f) << "point " << k;
      ++compared;
    }
    EXPECT_GT(compared, 5);
  }
}

TEST(ShotLaunch, TheBoundaryAlongTheShotLineGivesTheSixDistanceAndLoftedShotsReachTheWall) {
  BattingScene scene;
  BattingAnimationKeys& keys = scene.keys();
  Controller& c = scene.controller();
  // The wall stands 65 from the middle: from 5 short of it, straight down the ground is 70.
  Aim(keys, glm::vec3(0, 1, -5), 90, 0.1f, 20);
  keys.CreateAndFireShot();
  EXPECT_NEAR(c.boundaryDist, 70, 1e-2f);
  EXPECT_NEAR(keys.ShotDistance, 84, 2e-2f);
  EXPECT_EQ(c.shotHitPoint, glm::vec3(0, 1, -5));

  for (float height : {0.5f, 1.2f, 3.0f}) {
    SCOPED_TRACE(height);
    Aim(keys, glm::vec3(0.2f, 0.8f, -8.8f), 150, height, 30);
    keys.CreateAndFireShot();
    EXPECT_GT(c.boundaryDist, 55) << "the tall wall stops even a steep ray";
  }
}

TEST(ShotLaunch, APathThatGoesNowhereStillEndsAndSendsNoFielder) {
  BattingScene scene;
  BattingAnimationKeys& keys = scene.keys();
  const int before = Field().hitBallsHandedOver;
  // Straight up: no horizontal speed, so the run along the ground would never reach the boundary.
  Aim(keys, glm::vec3(0.2f, 0.8f, -8.8f), 90, 0.1f, 10);
  keys.direction = glm::vec3(0, 0.001f, 0) + keys.rotation * keys.forward * 0.0f;
  keys.yAngle = 90;
  keys.CreateAndFireShot();
  EXPECT_LE(keys.trajectoryPositions.size(), static_cast<std::size_t>(BattingAnimationKeys::kMaxTrajectoryPoints));
  EXPECT_EQ(Field().hitBallsHandedOver, before);

  // From the ground itself: no flight, a run along the ground, the drop at the launch point.
  Aim(keys, glm::vec3(0.2f, 0.0f, -8.8f), 90, 0.1f, 20);
  keys.CreateAndFireShot();
  ASSERT_EQ(Field().hitBallsHandedOver, before + 1);
  EXPECT_EQ(Field().lastHitBall.dropIndex, 0);
  EXPECT_GE(Field().lastHitBall.boundaryIndex, 0);
  EXPECT_GE(Field().lastHitBall.dropTime, 0.0f);
}

TEST(ShotLaunch, DropIndexAndTimesFollowTheFlight) {
  BattingScene scene;
  BattingAnimationKeys& keys = scene.keys();
  Aim(keys, glm::vec3(0.2f, 0.8f, -8.8f), 90, 0.3f, 15);
  keys.CreateAndFireShot();
  const FielderManager::HitBall& hit = Field().lastHitBall;
  const auto& path = keys.trajectoryPositions;
  ASSERT_NE(hit.path, nullptr);
  int flight = 0;
  while (flight < static_cast<int>(path.size()) && path[static_cast<std::size_t>(flight)].y > 0) ++flight;
  ++flight;  // the point at or below the ground ends the flight
  EXPECT_EQ(hit.dropIndex, flight - 4) << "the fourth point from the end of the flight";
  EXPECT_NEAR(hit.dropTime, 0.02f * static_cast<float>(flight - 1), 1e-4f);
  EXPECT_EQ(hit.boundaryIndex, static_cast<int>(path.size()) - 1);
  EXPECT_NEAR(hit.boundaryTime, 0.02f * static_cast<float>(path.size() - 1), 1e-3f);
  EXPECT_NEAR(hit.dHeight, path[static_cast<std::size_t>(hit.dropIndex)].y, 1e-6f);
}

TEST(ShotLaunch, TheBatSoundsThenTheShotCameraFollowsTheBallAndOnlyAPowerfulStrokeGetsCommentary) {
  using Sequence = PF_SoundManager::CommentarySequenceTypes;
  BattingScene scene;
  BattingAnimationKeys& keys = scene.keys();
  // The sound service is made from its template in the game; here it stands alone.
  PF_SoundManager& sound = scene.runtime.CreateObject("Sound").AddComponent<PF_SoundManager>();
  const CameraManager& cameras = *CameraManager::Instance();
  Aim(keys, glm::vec3(0.2f, 0.8f, -8.8f), 90, 0.3f, 30);
  keys.CreateAndFireShot();
  EXPECT_EQ(sound.currentSoundClip, PF_SoundManager::SoundClips::k_BallHitBatMedium);
  EXPECT_NE(cameras.currentCameraStyle, CameraManager::CameraStyle::c_ShotCam);
  scene.runtime.RunFor(0.15);
  EXPECT_EQ(cameras.currentCameraStyle, CameraManager::CameraStyle::c_ShotCam) << "a tenth after the launch";
  EXPECT_EQ(sound.currentCommentarySequenceType, Sequence::c_None);
  scene.runtime.RunFor(0.4);
  EXPECT_TRUE(sound.currentCommentarySequenceType == Sequence::c_ShotType_GoodShot ||
              sound.currentCommentarySequenceType == Sequence::c_BrilliantShot);

  sound.StopCommentarySequence();
  Aim(keys, glm::vec3(0.2f, 0.8f, -8.8f), 90, 0.3f, 22);
  keys.CreateAndFireShot();
  scene.runtime.RunFor(0.6);
  EXPECT_EQ(sound.currentCommentarySequenceType, Sequence::c_None);
}

TEST(ShotLaunch, TimingWindowsNarrowWithTheDifficulty) {
  const float table[4][3] = {{0.04f, 0.1f, 0.18f}, {0.029f, 0.085f, 0.16f}, {0.018f, 0.07f, 0.14f},
                             {0.007f, 0.055f, 0.12f}};
  for (int d = 0; d < 4; ++d) {
    const auto w = BattingAnimationKeys::WindowsFor(d);
    EXPECT_NEAR(w.perfect, table[d][0], 1e-6f) << d;
    EXPECT_NEAR(w.imperfect, table[d][1], 1e-6f) << d;
    EXPECT_NEAR(w.late, table[d][2], 1e-6f) << d;
  }
}

struct EdgeCase {
  bool defensive, lofted;
  int bowlerType;
  float bowlSpeed, power, angle;
  float height, speed;
  int angleLo, angleHi;
};

TEST(ShotLaunch, EdgesTakeTheirDirectionHeightAndPowerFromTheBowlerAndTheShot) {
  BattingScene scene;
  BattingAnimationKeys& keys = scene.keys();
  const EdgeCase cases[] = {
      {true, false, 0, 2, 10, 100, 2 / 1.5f, 32, 280, 320},                     // pace, defensive
      {false, true, 1, 2, 40, 180, 2.0f / 3 + 40.0f / 80, 16 + 10, 240, 260},  // pace, lofted, leg side
      {false, false, 5, 1, 20, 30, 1 / 1.5f, 10 + 4, 280, 320},                 // spin, square on the off side
      {false, true, 6, 1, 30, 150, 1.0f / 3 + 0.5f, 5 + 10, 240, 260},          // spin, lofted
  };
  for (const EdgeCase& k : cases) {
    SCOPED_TRACE(k.bowlerType);
    for (int i = 0; i < 50; ++i) {
      keys.SetSnickValues(k.defensive, k.lofted, k.bowlerType, k.bowlSpeed, k.angle, k.power);
      EXPECT_TRUE(keys.hasSnicked);
      EXPECT_GE(keys.angleVal, static_cast<float>(k.angleLo));
      EXPECT_LE(keys.angleVal, static_cast<float>(k.angleHi));
      EXPECT_EQ(keys.angleVal, std::round(keys.angleVal));
    }
    EXPECT_NEAR(keys.heightPowerFactor, k.height, 1e-5f);
    EXPECT_NEAR(keys.speedPowerFactor, k.speed, 1e-4f);
  }
  keys.heightPowerFactor = 0.3f;
  keys.speedPowerFactor = 9;
  keys.SetSnickValues(false, false, 9, 2, 100, 10);
  EXPECT_EQ(keys.heightPowerFactor, 0.3f) << "an unknown bowler type changes only the direction";
  EXPECT_EQ(keys.speedPowerFactor, 9);
}

}  // namespace
