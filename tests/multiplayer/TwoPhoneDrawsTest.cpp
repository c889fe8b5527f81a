// Two phones whose own draws differ play the same ball: the delivery is built from the carried
// values alone, and from the struck ball's launch both phones draw alike.
#include <gtest/gtest.h>

#include <set>

#include "match/DeliveryScene.h"
#include "multiplayer/PF_NetworkController.h"
#include "multiplayer/RTM_MatchSynchronizer.h"
#include "platform/Json.h"
#include "platform/Random.h"
#include "platform/net/WireMessages.h"
#include "play/BattingAnimationKeys.h"
#include "play/BattingScene.h"
#include "presentation/ActionReplayManager.h"

namespace {

TEST(TwoPhoneDraws, TheCarriedSeedIsTheSameForTheSameValuesAndChangesWithAnyOne) {
  using S = RTM_MatchSynchronizer;
  // The first entry is the base and each of the other five differs from it in one place: the first
  // value, a 0.00001 step in the second, the sign of a zero, the last value, and the last value
  // left out. A set drops duplicates, so a size of six means no two seeds agree. Since -0.0f
  // compares equal to 0, the seed has to tell apart values that == does not.
  const std::set<std::uint64_t> seeds = {
      S::CarriedSeed({1, 0.5f, 0.25f, 0, -8.5f, 2}),     S::CarriedSeed({0, 0.5f, 0.25f, 0, -8.5f, 2}),
      S::CarriedSeed({1, 0.50001f, 0.25f, 0, -8.5f, 2}), S::CarriedSeed({1, 0.5f, 0.25f, -0.0f, -8.5f, 2}),
      S::CarriedSeed({1, 0.5f, 0.25f, 0, -8.5f, 3}),     S::CarriedSeed({1, 0.5f, 0.25f, 0, -8.5f})};
  EXPECT_EQ(seeds.size(), 6u);
  EXPECT_EQ(S::CarriedSeed({1, 0.5f, 0.25f}), S::CarriedSeed({1, 0.5f, 0.25f}));
}

struct Built {
  float swing, speed, bounce;
  glm::vec3 pitch;
  // The draw that follows the build. If it matches too, the phones' later draws start alike and
  // not just the delivery itself.
  float nextDraw;
  bool operator==(const Built&) const = default;
};

TEST(TwoPhoneDraws, PhonesOfDifferentSeedsBuildTheSameDeliveryFromTheCarriedValues) {
  testing_support::DeliveryScene scene;
  scene.NewMatch(PF_PlayerBowlingData::BowlerType::RAMF);
  Controller& c = scene.controller();
  const glm::vec3 pitch{0.3f, 0.0f, -6.5f};
  // One controller plays both phones in turn. Seeding with ownSeed first gives each a different
  // random state, so equal results mean that MP_ApplyDelivery replaced that state with one taken
  // from the carried values.
  const auto phone = [&](std::uint64_t ownSeed, int sI, float fill) {
    platform::Random::Seed(ownSeed);
    c.mp_SI = sI;
    c.mp_speedFill = fill;
    c.mp_PitchPos = pitch;
    c.MP_ApplyDelivery();
    const float next = platform::Random::Value();
    return Built{c.swingFactor, c.speedFactor, c.bounceFactor, c.ballOnPitchPosition->position(), next};
  };
  for (const auto& [sI, fill] : {std::pair{-1, 0.4f}, std::pair{0, 0.7f}, std::pair{1, 0.2f}}) {
    SCOPED_TRACE(sI);
    const Built bowling = phone(3, sI, fill);
    const Built batting = phone(977, sI, fill);
    EXPECT_EQ(bowling, batting);
    EXPECT_EQ(batting.pitch, pitch) << "the bowler's pitch point, not the direction's own";
  }
  // Guards against equality that proves nothing: with the same seed and fill, changing sI from -1
  // to 1 must still change the swing.
  EXPECT_NE(phone(3, -1, 0.4f).swing, phone(3, 1, 0.4f).swing);
}

TEST(TwoPhoneDraws, FromTheLaunchBothPhonesDrawAlikeButAReplayDrawsAside) {
  testing_support::BattingScene scene;
  PF_NetworkController& network = scene.runtime.CreateObject("Network").AddComponent<PF_NetworkController>();
  network.isMultiplayerMatch = true;
  BattingAnimationKeys& keys = scene.keys();
  // The three launch values are the same for both seeds, so the draw after CreateShot can agree
  // only if CreateShot itself sets the random state from the launch.
  const auto launched = [&](std::uint64_t ownSeed) {
    platform::Random::Seed(ownSeed);
    keys.angleVal = 120;
    keys.heightPowerFactor = 0.4f;
    keys.speedPowerFactor = 22;
    keys.CreateShot();
    return platform::Random::Value();
  };
  EXPECT_EQ(launched(5), launched(6011));

  ActionReplayManager& replay = *ActionReplayManager::instance();
  replay.isInReplayMode = true;
  // The first draw from seed 5 is noted, then the seed is set again. If CreateShot in replay mode
  // used up or reseeded the game's draws, the next value would no longer be this one.
  platform::Random::Seed(5);
  const float live = platform::Random::Value();
  platform::Random::Seed(5);
  keys.CreateShot();
  EXPECT_EQ(platform::Random::Value(), live) << "the replay leaves the game's draws alone";
  replay.isInReplayMode = false;
  network.isMultiplayerMatch = false;
}

// Every stroke of the catalogue goes to the other phone within a call's text, and comes back as
// the same stroke with its limits.
TEST(TwoPhoneDraws, EveryStrokeFitsTheCallThatCarriesTheShot) {
  testing_support::BattingScene scene;
  // Without this, an empty catalogue would let the loop pass with nothing checked.
  ASSERT_FALSE(scene.shots().battingShots.empty());
  for (const auto& stroke : scene.shots().battingShots) {
    const std::string text = BattingShotSelection::StrokeTextForTheOtherPhone(*stroke);
    EXPECT_LE(text.size(), platform::net::wire::kMaxText);
    BattingShotSelection::BattingShot back;
    ASSERT_TRUE(platform::Json::FromText(text, back).ok);
    EXPECT_EQ(back.shotName, stroke->shotName);
    EXPECT_EQ(back.minAngle, stroke->minAngle);
    EXPECT_EQ(back.maxLoftedHeight, stroke->maxLoftedHeight);
  }
}

}  // namespace
