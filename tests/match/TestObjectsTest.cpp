// The match scene's test aids: what touches a Destruct loses its parent unless it is a path
// marker, and the ball tester hands the current ball to the per-ball statistics.
#include <gtest/gtest.h>

#include <string>

#include "match/BallDataTester.h"
#include "match/DeliveryScene.h"
#include "match/Destruct.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

// A still world with a Destruct wall 2 m ahead of the origin.
void AddTheWall(platform::Runtime& rt) {
  rt.GetSystem<platform::PhysicsWorld>().SetGravity(glm::vec3(0.0f));
  platform::SceneObject& wall = rt.CreateObject("Wall");
  wall.SetPosition({0, 0, 2});
  wall.AddComponent<platform::BoxCollider>(glm::vec3(4, 4, 0.2f));
  wall.AddComponent<Destruct>();
}

// The body flies at the wall until well past the moment it meets it.
void FlyIntoTheWall(platform::Runtime& rt, platform::SceneObject& body) {
  body.AddComponent<platform::SphereCollider>(0.1f);
  body.AddComponent<platform::Rigidbody>(1.0f).SetVelocity({0, 0, 5});
  for (int i = 0; i < 40; ++i) rt.Step(platform::Runtime::kFixedDeltaTime);
}

TEST(Destruct, WhatTouchesItLosesItsParentUnlessTaggedAsAPathMarker) {
  struct Case {
    const char* tag;
    bool parentDestroyed;
  };
  for (const Case c : {Case{"PathBall", false}, Case{"", true}, Case{"GroundCollider", true}}) {
    SCOPED_TRACE(c.tag);
    platform::Runtime rt;
    AddTheWall(rt);
    platform::SceneObject& holder = rt.CreateObject("Holder");
    platform::SceneObject& body = holder.CreateChild("Body");
    body.SetTag(c.tag);
    FlyIntoTheWall(rt, body);
    EXPECT_EQ(rt.Find("Holder") == nullptr, c.parentDestroyed);
    EXPECT_NE(rt.Find("Wall"), nullptr);
  }
}

TEST(Destruct, ABodyWithoutAParentIsLeftAlone) {
  platform::Runtime rt;
  AddTheWall(rt);
  FlyIntoTheWall(rt, rt.CreateObject("Body"));
  EXPECT_NE(rt.Find("Body"), nullptr);
  EXPECT_NE(rt.Find("Wall"), nullptr);
}

TEST(BallDataTester, TestBallCountsTheCurrentBallThroughThePerBallStatistics) {
  testing_support::DeliveryScene scene;
  MatchController& match = scene.NewMatch();
  BallDataTester& tester = scene.runtime.CreateObject("Tester").AddComponent<BallDataTester>();
  scene.runtime.Step();
  ASSERT_EQ(BallDataTester::GetSharedInstance(), &tester);
  const auto ball = match.CurrentBallDataStats;
  ball->runsScored = 2;
  tester.TestBall();
  EXPECT_EQ(match.PreviousBallDataStats, ball);
  EXPECT_NE(match.CurrentBallDataStats, ball) << "a new record for the next ball";
  EXPECT_EQ(match.striker->_currentMatchBattingStats->runScored, 2);
}

}  // namespace
