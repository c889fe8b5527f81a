/*
 * Keeps non-owning pointers to animators, which add and remove themselves, and advances the active
 * ones.
 */
#include "platform/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/animation/Animator.h"

namespace platform {

void AnimationSystem::Animate(float deltaTime) {
  std::erase(animators_, nullptr);
  const std::size_t count = animators_.size();
  // An animator created by an event may reallocate the vector, hence the index instead of an
  // iterator and the count fixed beforehand.
  for (std::size_t i = 0; i < count; ++i)
    if (Animator* a = animators_[i]; a && a->IsActiveAndEnabled())
      a->Advance(a->unscaledTime ? unscaledDeltaTime_ : deltaTime);
}

void AnimationSystem::Remove(Animator& animator) {
  // Cleared, not erased: a pass may be under way.
  std::replace(animators_.begin(), animators_.end(), &animator, static_cast<Animator*>(nullptr));
}

}  // namespace platform
