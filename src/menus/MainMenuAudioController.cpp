/*
 * Plays one clip per call on a numbered source; a number past the list or an empty slot plays
 * nothing, so callers need no check.
 */
#include "menus/MainMenuAudioController.h"

#include "menus/SettingController.h"
#include "platform/audio/AudioSource.h"

void MainMenuAudioController::Play(std::size_t source, Clip clip) {
  if (source >= sources.size() || !sources[source]) return;
  platform::AudioSource& player = *sources[source];
  player.SetMute(SettingController::GetInGameOnOffStatus());
  player.SetVolume(SettingController::GetInGameSoundSliderValue());
  player.PlayOneShot(clips[clip]);
}
