#pragma once
// A channel that plays clips, with volume (0..1), mute and loop, and a log of every play. A
// non-looping clip stops after its length in game time (scaled, so a pause holds it). A muted
// source still plays, silently. One-shots play on top of the clip without replacing it and count
// for isPlaying until they end; Stop ends both. Disabling the source or its object stops it, and
// a play while it is disabled is refused with a warning.
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/audio/AudioClip.h"

namespace platform {

class AudioSource : public Component {
 public:
  struct PlayRecord {
    std::string clip;
    double time;  // the runtime's game time when it started
    bool oneShot;
    float volume;  // the source's volume, times the one-shot's scale
    bool muted;
  };

  const std::optional<AudioClip>& clip() const { return clip_; }
  // A new clip stops the one playing.
  void SetClip(AudioClip clip);
  float volume() const { return volume_; }
  void SetVolume(float volume);
  bool mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  // Plays the clip from its start; without a clip it logs a warning.
  void Play();
  void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);
  void Stop();
  bool isPlaying() const;

  const std::vector<PlayRecord>& log() const { return log_; }

 protected:
  void OnDisable() override { Stop(); }

 private:
  bool CanPlay() const;
  double Now() const;

  std::optional<AudioClip> clip_;
  float volume_ = 1.0f;
  bool mute_ = false, loop_ = false;
  bool clipPlaying_ = false;
  double clipEnd_ = 0, oneShotsEnd_ = 0;
  std::vector<PlayRecord> log_;
};

}  // namespace platform
