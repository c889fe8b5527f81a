#pragma once
// The start-up scene's one component. Its start step keeps the screen on, asks the backend for the
// version (without waiting), runs the one-time migrations of the stored preferences, records the
// screen's size and makes the roster; the splash clip's events play its two sounds and, at the
// clip's end, load "MenuScene".
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/Component.h"
#include "platform/audio/AudioClip.h"

namespace platform {
class AudioSource;
}

class SplashSequence : public platform::Component {
 public:
  // The migrations' flags in order; each one's step writes "true" under it and all before it.
  static constexpr std::array<std::string_view, 8> kMigrationFlags = {
      "ClearDataOnce",  "ClearDataTwice", "ClearDatathrice", "ClearDataFourth",
      "ClearDataFifth", "ClearDataSixth", "ClearDataSeventh", "ClearDataEighth"};
  // What a fresh installation's wallet starts with in the run that cleared the store.
  static constexpr int kFreshStartBalls = 2000;

  platform::AudioClip movingClip;
  platform::AudioClip scalingClip;
  platform::AudioSource* audioSource = nullptr;
  // Version bookkeeping the start-up does not read.
  std::int32_t currentVersionCode = 0;
  std::int32_t serverVersionCode = 0;

  // Every migration whose flag is missing, in order: a pure step on the preference stores.
  static void RunMigrations();

  // The splash clip's events.
  void PlayAudioMovingAudio();
  void PlayAudioScalingAudio();
  void LoadMianMenu();
  // The game's page in the application store.
  void DownloadFromPlayStore();

 protected:
  void OnEnable() override;
  void OnStart() override;
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  void Play(const platform::AudioClip& clip);
};
