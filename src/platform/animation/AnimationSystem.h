#pragma once
// Advances every live animator once a frame, after the frame callbacks, by the scaled frame time
// (so a time scale of 0 freezes them) or, for one set to unscaled time, the real frame time, in the
// order the animators were created. Animators created during the pass start on the next frame.
#include <vector>

#include "platform/RuntimeSystem.h"

namespace platform {

class Animator;
class Runtime;

class AnimationSystem : public RuntimeSystem {
 public:
  explicit AnimationSystem(Runtime&) {}
  void BeginFrame(float unscaledDeltaTime) override { unscaledDeltaTime_ = unscaledDeltaTime; }
  void Animate(float deltaTime) override;

 private:
  friend class Animator;
  void Add(Animator& animator) { animators_.push_back(&animator); }
  void Remove(Animator& animator);

  std::vector<Animator*> animators_;  // creation order; nullptr once gone
  float unscaledDeltaTime_ = 0;
};

}  // namespace platform
