/*
 * Computes the grip for any clip time without keeping state. At splits the clip at the first
 * sample, the last sample and the start of the settling, and blends between the grips on either
 * side.
 */
#include "platform/window/BatSwing.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace platform::window {
namespace {

using Grip = FigurePose::Grip;

// How long the bat takes from the last sample into the follow-through, and the share of the clip
// at whose end it is back in the stance.
constexpr float kFollowSeconds = 0.25f, kSettleShare = 0.2f;

Grip Backlift() { return Grip::Pointing(glm::vec3(0.15f, 1.25f, -0.15f), glm::vec3(0.1f, 0.7f, -0.7f)); }

Grip FollowThrough() { return Grip::Pointing(glm::vec3(-0.25f, 1.55f, 0.15f), glm::vec3(-0.2f, 0.5f, -1)); }

// Eases with zero slope at both ends, and the clamp holds the end pose once x passes 1.
float Smooth(float x) {
  const float t = std::clamp(x, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

Grip Blend(const Grip& a, const Grip& b, float t) {
  // A quaternion and its negative are the same rotation; this sign turns the blade the shorter
  // way.
  const glm::quat to = glm::dot(a.blade, b.blade) < 0 ? -b.blade : b.blade;
  return {glm::mix(a.hands, b.hands, t), glm::normalize(glm::slerp(a.blade, to, t))};
}

}  // namespace

Grip BatSwing::Stance() { return Grip::Pointing(glm::vec3(0.24f, 0.9f, 0.1f), glm::vec3(0.05f, -1, -0.12f)); }

Grip BatSwing::At(const Samples& samples, float clipTime, float clipLength) {
  // The shorter list counts, so unequal lists are not read past their ends.
  const std::size_t count = std::min(samples.hands.size(), samples.blades.size());
  const float fps = static_cast<float>(std::max(1, samples.framesPerSecond));
  const float length = std::max(clipLength, 1e-3f);
  const float t = std::clamp(clipTime, 0.0f, length);
  // Frame 12 at 30 a second starts the samples at 0.4 s, and seven of them end at 0.6 s. Without
  // samples both times fall at 40% of the clip.
  const float first = count ? static_cast<float>(samples.firstFrame) / fps : 0.4f * length;
  const float last = count ? first + static_cast<float>(count - 1) / fps : first;
  const Grip contact = count ? Grip{samples.hands.front(), samples.blades.front()} : Backlift();
  const Grip after = count ? Grip{samples.hands[count - 1], samples.blades[count - 1]} : Backlift();
  if (t <= first) {
    const float a = first > 0 ? t / first : 1.0f;
    // The backlift is reached at 60% of the lead-in, so at 0.24 s when the first sample is at 0.4
    // s.
    return a < 0.6f ? Blend(Stance(), Backlift(), Smooth(a / 0.6f)) : Blend(Backlift(), contact, Smooth((a - 0.6f) / 0.4f));
  }
  if (t < last) {
    const float at = (t - first) * fps;
    // Entered only with two or more samples, since otherwise last equals first, so count - 2
    // cannot wrap; the min keeps i + 1 in range.
    const std::size_t i = std::min(static_cast<std::size_t>(at), count - 2);
    return Blend({samples.hands[i], samples.blades[i]}, {samples.hands[i + 1], samples.blades[i + 1]},
                 at - static_cast<float>(i));
  }
  const float settle = std::max(last, length * (1 - kSettleShare));
  // Also computed during settling, so the return starts from the follow-through's current pose
  // without a jump.
  const Grip follow = Blend(after, FollowThrough(), Smooth((t - last) / kFollowSeconds));
  return t <= settle ? follow : Blend(follow, Stance(), Smooth((t - settle) / std::max(length - settle, 1e-3f)));
}

}  // namespace platform::window
