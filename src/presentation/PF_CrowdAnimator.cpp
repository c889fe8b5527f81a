/*
 * Turns a crowd figure's frames through timers that call Animate and EnableAnimator by name.
 */
#include "presentation/PF_CrowdAnimator.h"

#include "platform/CosmeticRandom.h"
#include "platform/MethodTable.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "platform/render/Renderer.h"

void PF_CrowdAnimator::RegisterMethods(platform::MethodTable& table) const {
  // These names must match the strings given to Invoke, InvokeRepeating and CancelInvoke.
  table.Add("Animate", &PF_CrowdAnimator::Animate);
  table.Add("EnableAnimator", &PF_CrowdAnimator::EnableAnimator);
}

void PF_CrowdAnimator::StartAnimation() {
  if (type == AnimationType::k_Rotation) return;
  // Each enabling comes through here; dropping the earlier timer keeps two from turning the frames
  // together.
  CancelInvoke("Animate");
  InvokeRepeating("Animate", startDelay, frameDelay);
  if (type == AnimationType::k_Frames_Rotation) Invoke("EnableAnimator", platform::CosmeticRandom::Range(0.0f, 2.0f));
}

void PF_CrowdAnimator::EnableAnimator() {
  if (auto* animator = GetComponent<platform::Animator>()) animator->SetEnabled(true);
}

void PF_CrowdAnimator::Animate() {
  if (animationParts.empty()) return;
  // Steps before drawing: with three frames and currentPart 0, the ticks show 1, then 2, where a
  // figure that does not repeat stops.
  currentPart = (currentPart + 1) % static_cast<std::int32_t>(animationParts.size());
  if (spriteRenderer) spriteRenderer->material().SetMainTexture(animationParts[static_cast<std::size_t>(currentPart)]);
  const bool last = currentPart + 1 == static_cast<std::int32_t>(animationParts.size());
  if (!repeat && last) CancelInvoke("Animate");
}
