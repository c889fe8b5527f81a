#pragma once
// The menu's sounds: the clicks, the best-eleven, reset and scroller sounds on the effects
// source and the success and fail clips on the second effects source; each source muted and at
// the volume of the stored effects settings when it plays.
#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/SingleInstance.h"
#include "platform/audio/AudioClip.h"

namespace platform {
class AudioSource;
}

class MainMenuAudioController : public platform::Component, public platform::SingleInstance<MainMenuAudioController> {
 public:
  static MainMenuAudioController* instance() { return Get(); }

  // Clip numbers of `clips`.
  enum Clip { kClick = 0, kSuccess = 1, kBestEleven = 2, kResetEleven = 3, kScroller = 4, kFail = 5 };
  // Source 1 plays the clicks and the eleven's sounds, source 2 the success and fail clips.
  std::vector<platform::AudioSource*> sources;
  std::array<platform::AudioClip, 6> clips;

  void BtnClick() { Play(1, kClick); }
  void BestElevenTeamSound() { Play(1, kBestEleven); }
  void ResetBestElevenTeamSound() { Play(1, kResetEleven); }
  void ScollerSound() { Play(1, kScroller); }
  void SuccessSound() { Play(2, kSuccess); }
  void FailPanelSound() { Play(2, kFail); }

 protected:
  void OnCreate() override { ClaimInstance(); }

 private:
  void Play(std::size_t source, Clip clip);
};
