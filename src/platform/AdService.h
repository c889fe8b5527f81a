#pragma once
// The phone's ad networks, which this platform does not have: every request is kept in order so
// the game's callers (and their tests) can read what was asked. Nothing is shown, and no rewarded
// video ever plays to its end, so no reward is granted through it.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/RuntimeSystem.h"

namespace platform {

class Runtime;

class AdService : public RuntimeSystem {
 public:
  enum class Format { Banner, HideBanners, Interstitial, RewardedVideo };
  struct Request {
    Format format;
    std::string placement;
  };

  explicit AdService(Runtime&) {}

  void ShowBanner(std::string placement);
  void HideBanners();
  void ShowInterstitial(std::string placement);
  void ShowRewardedVideo(std::string placement);

  const std::vector<Request>& requests() const { return requests_; }
  std::size_t Count(Format format) const;
  bool bannerShown() const { return bannerShown_; }

 private:
  std::vector<Request> requests_;
  bool bannerShown_ = false;
};

}  // namespace platform
