/*
 * Refills on demand: Take first credits the time passed since the last refill, capped at the
 * burst, then spends one token.
 */
#include "platform/RateLimit.h"

#include <algorithm>

namespace platform {

RateLimit::RateLimit(double perSecond, double burst) : perSecond_(perSecond), burst_(burst), tokens_(burst) {}

bool RateLimit::Take(double nowSeconds) {
  if (nowSeconds > at_) {
    tokens_ = std::min(burst_, tokens_ + (nowSeconds - at_) * perSecond_);
    at_ = nowSeconds;
  }
  if (tokens_ < 1) return false;
  tokens_ -= 1;
  return true;
}

}  // namespace platform
