// The sounds of a delivery's start in the real scene: the crowd claps on its own channel, and only
// while the crowd's sound is switched on.
#include <gtest/gtest.h>

#include <algorithm>

#include "match/DeliveryScene.h"
#include "platform/SecurePrefs.h"
#include "platform/audio/AudioSource.h"
#include "presentation/PF_SoundManager.h"

namespace {

using testing_support::DeliveryScene;

bool Clapped(const platform::AudioSource& channel) {
  return std::any_of(channel.log().begin(), channel.log().end(),
                     [](const auto& record) { return record.clip == "Sounds/CrowdClap"; });
}

TEST(DeliverySounds, TheCrowdClapsAtTheRunUpOnlyWithItsSoundOn) {
  for (const int crowd : {1, 0}) {
    DeliveryScene scene;
    scene.NewMatch();
    platform::SecurePrefs::SetInt("Crowd", crowd);
    const PF_SoundManager& sound = *PF_SoundManager::GetInstance();
    scene.controller().DelayedBowlStart();
    EXPECT_EQ(Clapped(*sound.sfxPlayer2), crowd == 1) << "crowd " << crowd;
    EXPECT_FALSE(Clapped(*sound.sfxPlayer)) << "not on the effects channel";
  }
}

}  // namespace
