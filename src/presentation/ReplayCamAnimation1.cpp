/*
 * Moves a replay point each frame by a fraction of the distance left to its final position, so it
 * slows as it gets near.
 */
#include "presentation/ReplayCamAnimation1.h"

#include <algorithm>

#include "platform/CosmeticRandom.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"

void ReplayCamAnimation1::ResetAndInitialize() {
  initialHeight = static_cast<float>(platform::CosmeticRandom::Range(1, 4));
  finalHeight = static_cast<float>(platform::CosmeticRandom::Range(2, 6));
  initialPosition.y = initialHeight;
  finalPosition.y = finalHeight;
  object().SetLocalPosition(initialPosition);
  // Half-open ranges: the upper end is never drawn.
  const float r = std::min(platform::CosmeticRandom::Value(), 0.9999f);
  // With r from 0 to just under 1, an after-hit point gets a rate of 0.5 to 1, the others 0.05 to
  // 0.15.
  animSpeed = isAfterHitCam ? 0.5f + 0.5f * r : 0.05f + 0.1f * r;
}

void ReplayCamAnimation1::OnFrame() {
  const glm::vec3 here = object().localPosition();
  const float t = std::clamp(runtime().deltaTime() * animSpeed, 0.0f, 1.0f);
  object().SetLocalPosition(here + (finalPosition - here) * t);
}
