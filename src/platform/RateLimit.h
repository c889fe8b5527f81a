#pragma once
// A token bucket: up to `burst` takes at once, refilled at `perSecond`, on whatever clock the
// caller reads (seconds, never going back). What one sender or one log may do in a while.
namespace platform {

class RateLimit {
 public:
  RateLimit(double perSecond, double burst);

  // Takes one token at `nowSeconds`; false when none is left.
  bool Take(double nowSeconds);

 private:
  double perSecond_;
  double burst_;
  double tokens_;
  double at_ = 0;
};

}  // namespace platform
