// The struck ball as a rigid body: a ground touch before the boundary makes a four, none a six.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "match/BallAfterHit.h"
#include "match/BallDetections.h"
#include "match/DeliveryScene.h"
#include "platform/physics/Rigidbody.h"
#include "play/FielderManager.h"

namespace {

using testing_support::DeliveryScene;
using State = Controller::BallState;

TEST(BallStruck, AGroundedDriveIsFourALoftedOneSix) {
  struct Case {
    glm::vec3 velocity;
    bool four;
  };
  const Case cases[] = {{{2.0f, 3.0f, 32.0f}, true}, {{2.0f, 22.0f, 26.0f}, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.four ? "along the ground" : "in the air");
    DeliveryScene scene;
    MatchController& match = scene.NewMatch();
    Controller& c = scene.controller();
    BallAfterHit& struck = scene.Launch(glm::vec3(0, 1.0f, -9.0f), k.velocity);
    ASSERT_TRUE(scene.runtime.RunUntil([&] { return struck.four || struck.six; }, 15));
    EXPECT_EQ(struck.four, k.four);
    EXPECT_EQ(c.bouncedThisPlay, k.four);
    EXPECT_EQ(match.CurrentBallDataStats->isFour, k.four);
    EXPECT_EQ(match.CurrentBallDataStats->isSix, !k.four);
    EXPECT_GT(struck.GetBallDistanceCovered(), 0.5f) << "seconds since the shot";
  }
}

// Driven along the ground, the ball reaches the wall: the touch gives the four and the wall keeps
// the ball in, straight down the ground (where two wall panels meet) and off it.
TEST(BallStruck, AGroundedDriveIsStoppedByTheBoundaryWall) {
  for (const float x : {0.0f, 3.0f, -10.0f}) {
    SCOPED_TRACE(::testing::Message() << "x " << x);
    DeliveryScene scene;
    scene.NewMatch();
    BallAfterHit& struck = scene.Launch(glm::vec3(x, 0.036f, 50.0f), glm::vec3(0, 0, 20.0f));
    float farthest = 0;
    for (int k = 0; k < 150; ++k) {
      scene.runtime.Step(0.02);
      const glm::vec3 p = struck.object().position();
      farthest = std::max(farthest, std::hypot(p.x, p.z));
    }
    EXPECT_TRUE(struck.four);
    EXPECT_LT(farthest, GameplayScene::kBoundaryRadius);
  }
}

TEST(BallStruck, AFielderHoldingTheBallOrACatchMarksNoBounce) {
  DeliveryScene scene;
  scene.NewMatch();
  Controller& c = scene.controller();
  BallAfterHit& struck = *c.ballAfterHit;
  struck.object().parent()->SetActive(true);
  struck.ResetBall();
  c.ChangeBallState(State::bs_Caught);
  struck.MarkBounce();
  EXPECT_FALSE(struck.bounced);
  c.ChangeBallState(State::bs_InPlay);
  FielderManager::Instance()->isBallInHandOfFielder = true;
  struck.MarkBounce();
  EXPECT_FALSE(struck.bounced);
  EXPECT_FALSE(c.bouncedThisPlay);
  FielderManager::Instance()->isBallInHandOfFielder = false;
  struck.MarkBounce();
  EXPECT_TRUE(struck.bounced);
  EXPECT_TRUE(c.bouncedThisPlay);
}

}  // namespace
