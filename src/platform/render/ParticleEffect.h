#pragma once
// A particle effect's playing state (the window draws the particles). It plays when its object
// turns active if playOnEnable is set (the default, as effects shown by scene content start by
// themselves) and stops when the object or component is disabled.
#include "platform/Component.h"

namespace platform {

class ParticleEffect : public Component {
 public:
  // Starts from the beginning and counts one play, also when already playing. Refused with a
  // warning while the effect's object is inactive or the component disabled.
  void Play();
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  int playCount() const { return playCount_; }
  bool playOnEnable() const { return playOnEnable_; }
  void SetPlayOnEnable(bool play) { playOnEnable_ = play; }

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  bool playOnEnable_ = true;
  bool playing_ = false;
  int playCount_ = 0;
};

}  // namespace platform
