#include "platform/AdService.h"

#include <algorithm>
#include <utility>

namespace platform {

void AdService::ShowBanner(std::string placement) {
  requests_.push_back({Format::Banner, std::move(placement)});
  bannerShown_ = true;
}

void AdService::HideBanners() {
  requests_.push_back({Format::HideBanners, {}});
  bannerShown_ = false;
}

void AdService::ShowInterstitial(std::string placement) {
  requests_.push_back({Format::Interstitial, std::move(placement)});
}

void AdService::ShowRewardedVideo(std::string placement) {
  requests_.push_back({Format::RewardedVideo, std::move(placement)});
}

std::size_t AdService::Count(Format format) const {
  return static_cast<std::size_t>(
      std::count_if(requests_.begin(), requests_.end(), [format](const Request& r) { return r.format == format; }));
}

}  // namespace platform
