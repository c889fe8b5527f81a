// The other phone's shot: a sound one is played when the local ball gets to the point at which it
// was chosen (at once when the ball is already past it); anything malformed is dropped unplayed.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "BattingScene.h"
#include "match/BallAfterHit.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "presentation/ActionReplayManager.h"

namespace {

using testing_support::BattingScene;
using Selection = BattingShotSelection;

struct Shot {
  int frame = 12;
  std::string version, entry;
  float delay = 0.1f, speed = 1, x = -0.3f, y = 0, z = -9.4f, timing = 47;
};

Shot SoundShot(const BattingScene& scene) {
  const Selection::BattingShot& cut = *scene.shots().battingShots.at(1);
  Shot shot;
  shot.version = platform::Json::ToText(cut.shotVariety.at(2));
  shot.entry = platform::Json::ToText(cut);
  return shot;
}

bool Send(BattingScene& scene, const Shot& s, bool hit = true) {
  return scene.shots().MP_SelectShotOnRPC(s.frame, hit, s.version, s.delay, s.speed, false, s.x, s.y, s.z, s.entry,
                                          s.timing);
}

TEST(RemoteShot, ASoundShotWaitsForItsPointOrPlaysAtOnceWhenTheBallIsPast) {
  BattingScene scene;
  Selection& shots = scene.shots();
  const Shot shot = SoundShot(scene);
  scene.Deliver(0, -4, 40, 5, true);
  ASSERT_TRUE(Send(scene, shot));
  EXPECT_EQ(shots.mp_shotFrame, 12) << "waits for the local ball";
  ASSERT_TRUE(shots.mp_bsi);
  EXPECT_EQ(shots.mp_bsi->TriggerName(), "Cut_2");
  const int clips = scene.keys().clipStarts;
  ASSERT_TRUE(scene.runtime.RunUntil([&] { return scene.keys().clipStarts > clips; }, 2));
  EXPECT_EQ(shots.mp_shotFrame, -1);
  EXPECT_GE(scene.controller().ball->ballMovePoints, 12);

  shots.MP_ResetShotParameters();
  scene.Deliver(0, -4, 40, 20);
  const int saves = ActionReplayManager::instance()->batAnimSaves;
  ASSERT_TRUE(Send(scene, shot));
  EXPECT_EQ(shots.mp_shotFrame, -1) << "the local ball is past the shot's point: played at once";
  EXPECT_TRUE(shots.mp_hitSuccess) << "the keeper here waits for no stumping verdict on a hit";
  EXPECT_EQ(ActionReplayManager::instance()->batAnimSaves, saves + 1);
  EXPECT_FLOAT_EQ(shots.playDelay, 0);

  // The shot comes while this phone's bowler still runs in: the ball before is past the point,
  // but the shot waits for this delivery's ball.
  shots.MP_ResetShotParameters();
  scene.controller().ChangeBallState(Controller::BallState::bs_Runup);
  ASSERT_TRUE(Send(scene, shot));
  EXPECT_EQ(shots.mp_shotFrame, 12);
}

// The batting phone took its stroke's hit point where the ball was when the stroke was chosen; the
// bowling phone takes it at that same path point as it replays the stroke, whether it waited for
// the point or was past it, and launches the struck ball from there, not from the ball's later
// place at the launch.
TEST(RemoteShot, TheBowlingPhoneLaunchesTheStrokeFromThePointItWasChosenAt) {
  for (const int at : {5, 20}) {
    SCOPED_TRACE(at < 12 ? "waits for its point" : "past its point");
    BattingScene scene;
    MatchController::Instance()->myInningType = MatchController::InningType::Bowling;
    PF_NetworkController& network = scene.runtime.CreateObject("Network").AddComponent<PF_NetworkController>();
    network.isMultiplayerMatch = true;
    Selection& shots = scene.shots();
    BattingAnimationKeys& keys = scene.keys();
    scene.Deliver(0, -4, 40, at, true);
    const glm::vec3 unset(-100);
    keys.hitPoint2 = unset;
    ASSERT_TRUE(Send(scene, SoundShot(scene)));
    ASSERT_TRUE(scene.runtime.RunUntil([&] { return shots.mp_shotFrame == -1; }, 2));
    const glm::vec3 taken = keys.hitPoint2;
    EXPECT_NE(taken, unset) << "taken as the stroke is replayed";
    ASSERT_TRUE(scene.runtime.RunUntil([&] { return keys.shotStarted; }, 3));
    EXPECT_EQ(keys.hitPoint2, taken);
    EXPECT_EQ(scene.controller().shotHitPoint, taken) << "the struck ball's path starts there";
    network.isMultiplayerMatch = false;
  }
}

TEST(RemoteShot, MalformedShotsAreDroppedBeforeAnythingIsPlayed) {
  BattingScene scene;
  Selection& shots = scene.shots();
  const Shot sound = SoundShot(scene);
  Selection::BattingShotInformation version;
  ASSERT_TRUE(platform::Json::FromText(sound.version, version).ok);
  const auto withVersion = [&](auto change) {
    Shot s = sound;
    Selection::BattingShotInformation v = version;
    change(v);
    s.version = platform::Json::ToText(v);
    return s;
  };
  const auto withShot = [&](auto change) {
    Shot s = sound;
    change(s);
    return s;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::pair<const char*, Shot> cases[] = {
      {"not JSON", withShot([](Shot& s) { s.version = "{\"index\": "; })},
      {"stroke out of range", withVersion([](auto& v) { v.parentName = static_cast<Selection::BattingShotName>(99); })},
      {"version not known here", withVersion([](auto& v) { v.index = 57; })},
      {"unequal sample lists", withVersion([](auto& v) { v.batRotation.pop_back(); })},
      {"too many samples", withVersion([](auto& v) {
         v.batPositions.resize(5000);
         v.batRotation.resize(5000);
         v.batQuaternions.resize(5000, glm::quat(1, 0, 0, 0));
       })},
      {"stroke entry not JSON", withShot([](Shot& s) { s.entry = "[1, 2"; })},
      {"non-finite timing", withShot([&](Shot& s) { s.timing = nan; })},
      {"non-finite position", withShot([](Shot& s) { s.x = std::numeric_limits<float>::infinity(); })},
      {"speed out of range", withShot([](Shot& s) { s.speed = 40; })},
      {"negative shot frame", withShot([](Shot& s) { s.frame = -3; })},
  };
  scene.Deliver(0, -4, 40, 5);
  const glm::vec3 striker = shots.brControl->object().position();
  for (const auto& [what, shot] : cases) {
    SCOPED_TRACE(what);
    shots.MP_ResetShotParameters();
    shots.bestShotVersion.reset();
    platform::LogCapture log;
    EXPECT_FALSE(Send(scene, shot));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "remote shot dropped"));
    EXPECT_FALSE(shots.mp_bsi);
    EXPECT_FALSE(shots.bestShotVersion);
    EXPECT_EQ(shots.mp_shotFrame, -1);
    EXPECT_EQ(shots.brControl->object().position(), striker) << "the striker is not moved";
  }
  EXPECT_TRUE(Send(scene, sound)) << "the same shot unharmed is taken";
}

}  // namespace
