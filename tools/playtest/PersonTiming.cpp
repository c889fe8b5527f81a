#include "playtest/PersonTiming.h"

#include <cmath>
#include <glm/trigonometric.hpp>

namespace {
// Wider than this off the striker's line, the ball is played square of the wicket.
constexpr float kLineWidth = 0.15f;
constexpr float kSpread = 20.0f;
constexpr float kNoBallShare = 0.04f;
}  // namespace

float PersonTiming::ShotAngleFor(float offSide, float u) {
  const float centre = offSide > kLineWidth ? 40.0f : offSide < -kLineWidth ? 140.0f : 90.0f;
  return centre + (u - 0.5f) * 2 * kSpread;
}

glm::vec2 PersonTiming::SwipeFor(float angle, bool leftHanded) const {
  // Angles below 180 are swipes down the screen, measured from the left (the right for a
  // left-hander, whose swipes mirror).
  const float a = glm::radians(angle);
  const float x = -std::cos(a) * (leftHanded ? -1.0f : 1.0f);
  return glm::vec2(x, std::sin(a)) * swipeLength;
}

PersonTiming::Delivery PersonTiming::DeliveryFor(float kind, float power) {
  Delivery d;
  d.button = kind < 0.3f ? 0 : kind < 0.6f ? 1 : kind < 0.9f ? 2 : 3;
  d.power = power < kNoBallShare ? 0.78f : 0.3f + (power - kNoBallShare) / (1 - kNoBallShare) * 0.42f;
  return d;
}
