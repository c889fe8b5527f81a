// The shot choice against the delivery controller's ball: hand-placed versions show the timing
// rules exactly (early hits delayed, late hits sped up, the closest hit kept, power bounded), and
// the shipped shot data finds a hit in every direction bucket for a table of deliveries.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "BattingScene.h"
#include "platform/animation/Animator.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/PF_SoundManager.h"

namespace {

using testing_support::BattingScene;
using Selection = BattingShotSelection;
using Information = Selection::BattingShotInformation;

constexpr float kDt = 0.02f;

// A one-sample version of "Cut_0" whose bat point sits `offset` from path point `contact`, at
// sample time frame / fps.
Information Placed(const BattingScene& scene, int contact, int frame, int fps = 30, glm::vec3 offset = {}) {
  const Ball& ball = *scene.controller().ball;
  const platform::SceneObject& frameObject = *scene.shots().brControl->immediateParent;
  Information version;
  version.parentName = Selection::BattingShotName::Cut;
  version.index = 0;
  version.centerFrame = frame;
  version.fpsOverride = fps;
  version.batPositions = {frameObject.InverseTransformPoint(ball.ballPath.at(static_cast<std::size_t>(contact)) + offset)};
  version.batRotation = {glm::vec3(0)};
  // The blade points straight up, so the bat point itself is the contact.
  version.batQuaternions = {glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0))};
  return version;
}

void Candidates(BattingScene& scene, std::vector<Information> versions) {
  auto shot = std::make_shared<Selection::BattingShot>();
  shot->shotName = Selection::BattingShotName::Cut;
  shot->shotVariety = std::move(versions);
  scene.shots().validShots = {shot};
}

// Seconds from now until the stroke clip's hit event.
double UntilHitEvent(BattingScene& scene) {
  const int before = scene.keys().hitFrames;
  const double start = scene.runtime.time();
  EXPECT_TRUE(scene.runtime.RunUntil([&] { return scene.keys().hitFrames > before; }, 5));
  return scene.runtime.time() - start;
}

TEST(ShotChoice, AnEarlySwipeIsDelayedSoTheHitEventMeetsTheBall) {
  BattingScene scene;
  scene.Deliver(0, -4, 48, 0, true);
  // The ball reaches point 40 in 0.8 s; the sample is 0.767 s into the clip: early by 0.033 s.
  Candidates(scene, {Placed(scene, 40, 23)});
  Selection& shots = scene.shots();
  shots.AdjustAndSelectBestVersionFromValidShots(false);
  ASSERT_TRUE(shots.hitSuccess);
  EXPECT_NEAR(shots.playDelay, kDt * 40 - 0.5f, 1e-5f) << "the closest path point wins over its neighbours";
  EXPECT_FLOAT_EQ(shots.playSpeed, 1);
  EXPECT_GE(shots.shotPowerPercentage, 5);
  EXPECT_LE(shots.shotPowerPercentage, 100);
  EXPECT_NEAR(UntilHitEvent(scene), kDt * 40 - 0.1, 0.04)
      << "the clip's hit event comes a tenth of a second before the ball reaches the bat";
}

TEST(ShotChoice, ALateSwipeSpeedsTheStrokeUpAndKeepsItsPowerBounded) {
  BattingScene scene;
  BatsmanCharacteristics& skills = scene.skills();
  skills.lateTimingPercentage = 50;
  skills.maxAnimSpeed = 16;
  scene.Deliver(0, -4, 48, 20, true);
  // 0.4 s left to the contact, the sample 0.6 s into the clip: played at 1.5 times.
  Candidates(scene, {Placed(scene, 40, 18)});
  Selection& shots = scene.shots();
  shots.AdjustAndSelectBestVersionFromValidShots(false);
  ASSERT_TRUE(shots.hitSuccess);
  EXPECT_FLOAT_EQ(shots.playDelay, 0);
  EXPECT_NEAR(shots.playSpeed, 1.5f, 1e-4f);
  EXPECT_FLOAT_EQ(shots.shotPowerPercentage, 100) << "75 + 1.5 x 25 is held at 100";
  EXPECT_NEAR(shots.shotEarlyLate, 37.5f + 62.5f * 1.5f / 16, 1e-3f);
  scene.runtime.Step();
  EXPECT_NEAR(UntilHitEvent(scene), 0.4 / 1.5, 0.04);
  EXPECT_FLOAT_EQ(scene.shots().brControl->object().GetComponent<platform::Animator>()->speed, 1)
      << "the hit frame returns the clip to normal speed";
  EXPECT_NEAR(ActionReplayManager::instance()->bat_anim_parameters.animSpeed, 1.5f, 1e-4f)
      << "recorded at the speed played";
}

TEST(ShotChoice, AReplayPlaysTheRecordedShotNotANewChoice) {
  BattingScene scene;
  Selection& shots = scene.shots();
  ActionReplayManager& replay = *ActionReplayManager::instance();
  scene.Deliver(0, -4, 48, 0);
  Candidates(scene, {Placed(scene, 40, 23)});
  shots.AdjustAndSelectBestVersionFromValidShots(false);
  ASSERT_TRUE(shots.hitSuccess);
  const float liveDelay = shots.playDelay;
  const int saves = replay.batAnimSaves;
  replay.isReplaysEnabled = true;
  replay.isInReplayMode = true;
  // Five points later a new choice would wait 0.1 s less.
  scene.Deliver(0, -4, 48, 5);
  scene.input().ShotPlayForReplay();
  EXPECT_FALSE(scene.input().AllowToPlayShot);
  EXPECT_FLOAT_EQ(shots.playDelay, liveDelay);
  EXPECT_TRUE(shots.hitSuccess);
  EXPECT_EQ(replay.batAnimSaves, saves) << "a replay records nothing";
  replay.isInReplayMode = false;
}

TEST(ShotChoice, TheClosestHitIsPlayedWhateverTheOrder) {
  BattingScene scene;
  scene.Deliver(0, -4, 48, 0);
  const Information near = Placed(scene, 40, 23, 30, glm::vec3(0.1f, 0, 0));
  Information far = Placed(scene, 40, 23, 30, glm::vec3(0.2f, 0, 0));
  far.index = 1;
  for (const bool nearFirst : {true, false}) {
    SCOPED_TRACE(nearFirst ? "near first" : "far first");
    Candidates(scene, nearFirst ? std::vector{near, far} : std::vector{far, near});
    scene.shots().AdjustAndSelectBestVersionFromValidShots(false);
    ASSERT_TRUE(scene.shots().bestShotVersion);
    EXPECT_EQ(scene.shots().bestShotVersion->index, 0);
  }
}

TEST(ShotChoice, AnEarlyHitWithoutAPositiveTimingRatioIsAMissAndPowerStaysBounded) {
  BattingScene scene;
  Controller& c = scene.controller();
  scene.Deliver(0, -4, 48, 0);
  struct Case {
    float addedTime;
    bool hit;
  };
  // Advancing: 0.733 s more to every sample; 0.06 s at 100 a second makes 0.7933 against the
  // ball's 0.8 s. A negative added time leaves the ratio's denominator negative.
  for (const Case k : {Case{-0.02f, false}, Case{0, true}}) {
    SCOPED_TRACE(k.addedTime);
    c.timer = c.maxTime - k.addedTime;
    Candidates(scene, {Placed(scene, 40, 6, 100)});
    scene.shots().AdjustAndSelectBestVersionFromValidShots(true);
    EXPECT_EQ(scene.shots().hitSuccess, k.hit);
    EXPECT_TRUE(std::isfinite(scene.shots().shotPowerPercentage));
    if (k.hit) {
      EXPECT_FLOAT_EQ(scene.shots().shotPowerPercentage, 5) << "a ratio of 0 still gives the least power";
    }
  }
}

TEST(ShotChoice, ASwipeThatMeetsNothingPlaysTheNearestMissOrARandomVersion) {
  BattingScene scene;
  PF_SoundManager* sound = &scene.runtime.CreateObject("Sound").AddComponent<PF_SoundManager>();
  scene.Deliver(2.5f, -4, 40, 5);
  scene.shots().GetValidShotsForRange3(90, false);
  EXPECT_FALSE(scene.shots().hitSuccess);
  ASSERT_TRUE(scene.shots().bestShotVersion) << "the nearest miss";
  EXPECT_NE(sound->currentCommentarySequenceType, PF_SoundManager::CommentarySequenceTypes::c_MissBall);
  scene.runtime.RunFor(1.5);

  scene.shots().brControl->object().SetPosition(glm::vec3(40, 0, -9.4f));
  scene.Deliver(0, -4, 40, 5);
  const auto candidates = scene.shots().GetValidShotsForRange3(90, false);
  EXPECT_FALSE(scene.shots().hitSuccess);
  EXPECT_FALSE(scene.shots().bestShotVersion) << "nothing within 10";
  EXPECT_EQ(sound->currentCommentarySequenceType, PF_SoundManager::CommentarySequenceTypes::c_MissBall);
  EXPECT_FLOAT_EQ(scene.shots().playDelay, 0);
  EXPECT_FLOAT_EQ(scene.shots().playSpeed, 1);
  const int clips = scene.keys().clipStarts;
  scene.runtime.RunFor(0.2);
  EXPECT_EQ(scene.keys().clipStarts, clips + 1) << "a random version of a candidate plays";
  EXPECT_FALSE(candidates.empty());
}

TEST(ShotChoice, TheSwipeAngleAndOptionsPickTheBucket) {
  BattingScene scene;
  Selection& shots = scene.shots();
  BattingInputManager& input = scene.input();
  scene.Deliver(0, -4, 40, 5);
  struct Case {
    float angle;
    bool loft;
    std::size_t bucket;
  };
  for (const Case k : {Case{0, false, 0}, Case{360, false, 7}, Case{44.9f, true, 0}, Case{200, true, 4}}) {
    SCOPED_TRACE(k.angle);
    input.shotInputType = k.loft ? BattingInputManager::ShotInputType::Loft : BattingInputManager::ShotInputType::None;
    shots.GetValidShotsForRange3(k.angle, false);
    EXPECT_EQ(shots.shotPool, (k.loft ? shots.loftedDividedShots : shots.unLoftedDividedShots)[k.bucket]);
    for (const auto& shot : shots.validShots)
      EXPECT_NE(std::find(shots.shotPool.begin(), shots.shotPool.end(), shot), shots.shotPool.end());
  }
  input.shotInputType = BattingInputManager::ShotInputType::None;
  input.defenceInput = true;
  shots.GetValidShotsForRange3(90, false);
  EXPECT_EQ(shots.validShots.size(), shots.defenceShots.size()) << "defence plays the defence strokes";
  input.defenceInput = false;
}

TEST(ShotChoice, TheComputersChoiceSearchesEveryBucket) {
  BattingScene scene;
  Selection& shots = scene.shots();
  scene.Deliver(0, -4, 40, 5);
  shots.GetValidShotsForAI(false);
  std::size_t total = 0;
  for (const auto& bucket : shots.unLoftedDividedShots) {
    total += bucket.size();
    for (const auto& shot : bucket)
      EXPECT_NE(std::find(shots.validShots.begin(), shots.validShots.end(), shot), shots.validShots.end());
  }
  EXPECT_EQ(shots.validShots.size(), total) << "an entry of several buckets once for each";
  EXPECT_EQ(shots.shotPool.size(), total);
}

TEST(ShotChoice, TheShippedShotsHitCanonicalDeliveriesInEveryBucket) {
  BattingScene scene;
  scene.skills().OverLoadBatsmanData(scene.skills().batsmanPlayerData);
  Selection& shots = scene.shots();
  BattingInputManager& input = scene.input();
  struct Delivery {
    std::string name;
    float x, z;
    int points;
  };
  // Lines at the stumps, lengths as pitching points, paces as path points to the stumps: the
  // stroke's hit comes half a second into its clip, so these reach the bat half a second or
  // more after the release.
  std::vector<Delivery> deliveries;
  for (const auto& [line, x] : {std::pair{"off", 0.15f}, {"middle", 0.0f}, {"leg", -0.15f}})
    for (const auto& [length, z] : {std::pair{"full", -7.0f}, {"good", -4.5f}, {"short", -2.0f}})
      for (const auto& [pace, points] : {std::pair{"quick", 30}, {"slow", 44}})
        deliveries.push_back({std::string(line) + " " + length + " " + pace, x, z, points});
  for (const Delivery& delivery : deliveries) {
    Ball& ball = scene.Deliver(delivery.x, delivery.z, delivery.points);
    // The swipes worth trying: while the ball is 0.35 to 0.75 s from the batsman's crease.
    int crease = 0;
    while (crease + 1 < static_cast<int>(ball.ballPath.size()) &&
           ball.ballPath[static_cast<std::size_t>(crease)].z > -8.4f)
      ++crease;
    for (const bool loft : {false, true})
      for (int bucket = 0; bucket < 8; ++bucket) {
        input.shotInputType = loft ? BattingInputManager::ShotInputType::Loft : BattingInputManager::ShotInputType::None;
        bool hit = false;
        for (int at = std::max(0, crease - 38); at <= crease - 17 && !hit; ++at) {
          scene.Deliver(delivery.x, delivery.z, delivery.points, at);
          shots.GetValidShotsForRange3(45.0f * static_cast<float>(bucket) + 22.5f, false);
          hit = shots.hitSuccess;
        }
        EXPECT_TRUE(hit) << delivery.name << (loft ? " lofted" : " grounded") << " bucket " << bucket;
      }
  }
}

}  // namespace
