/*
 * Models playback as end times on the runtime's clock, so nothing has to be updated from frame to
 * frame. Play and PlayOneShot pass CanPlay, store when the sound will be over and add a log
 * record; isPlaying compares those times with now. The clip has its own flag and end, while
 * one-shots share a single end.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Runtime.h"

namespace platform {
namespace {
// Sums of frame times drift; an end this close counts as reached.
constexpr double kEpsilon = 1e-9;
}  // namespace

void AudioSource::SetClip(AudioClip clip) {
  clipPlaying_ = false;
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() {
  if (!clip_) {
    Log::Warning("audio source on \"{}\" has no clip to play", object().Path());
    return;
  }
  if (!CanPlay()) return;
  clipPlaying_ = true;
  clipEnd_ = Now() + std::max(0.0f, clip_->length);
  log_.push_back({clip_->name, Now(), false, volume_, mute_});
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
  if (!CanPlay()) return;
  // Keeps the later end: a one-shot ending at 3 does not shorten one ending at 5.
  oneShotsEnd_ = std::max(oneShotsEnd_, Now() + std::max(0.0f, clip.length));
  log_.push_back({clip.name, Now(), true, std::clamp(volume_ * volumeScale, 0.0f, 1.0f), mute_});
}

void AudioSource::Stop() {
  clipPlaying_ = false;
  oneShotsEnd_ = 0;
}

bool AudioSource::isPlaying() const {
  const double now = Now() + kEpsilon;
  return (clipPlaying_ && (loop_ || now < clipEnd_)) || now < oneShotsEnd_;
}

bool AudioSource::CanPlay() const {
  if (enabled() && object().activeInHierarchy()) return true;
  Log::Warning("audio source on \"{}\" cannot play while disabled", object().Path());
  return false;
}

double AudioSource::Now() const { return runtime().time(); }

}  // namespace platform
