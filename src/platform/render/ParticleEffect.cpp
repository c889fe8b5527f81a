/*
 * Gates the start of an effect; an automatic start goes through Play too, so it meets the same
 * checks and counts in playCount_.
 */
#include "platform/render/ParticleEffect.h"

#include "platform/Log.h"
#include "platform/SceneObject.h"

namespace platform {

void ParticleEffect::Play() {
  if (!enabled() || !object().activeInHierarchy()) {
    Log::Warning("particle effect on \"{}\" cannot play while inactive", object().Path());
    return;
  }
  playing_ = true;
  ++playCount_;
}

void ParticleEffect::OnEnable() {
  if (playOnEnable_) Play();
}

}  // namespace platform
