#pragma once
// The flag a scene object or component shares with the handles to it; it turns false when its
// owner is destroyed, while the owner's memory may still be waiting to be freed.
#include <memory>

namespace platform {

class Liveness {
 public:
  Liveness() = default;
  Liveness(const Liveness&) = delete;
  Liveness& operator=(const Liveness&) = delete;
  ~Liveness() { End(); }

  // Made on the first request, so an owner no handle names costs nothing.
  std::shared_ptr<const bool> Token() const {
    if (!alive_) alive_ = std::make_shared<bool>(!ended_);
    return alive_;
  }
  void End() {
    ended_ = true;
    if (alive_) *alive_ = false;
  }

 private:
  mutable std::shared_ptr<bool> alive_;
  bool ended_ = false;
};

}  // namespace platform
