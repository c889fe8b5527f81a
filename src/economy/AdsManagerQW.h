#pragma once
// The ads manager: banners, interstitials and rewarded videos asked of the platform's ad service,
// none while the encrypted store's "RemoveAds" is 1, and the one place a watched rewarded video
// pays (SetReward) for the incentive it was asked with. Made on first use and kept across loads.
#include "economy/AdRewardType.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"

class AdsManagerQW : public platform::Component, public platform::SingleInstance<AdsManagerQW> {
 public:
  static constexpr const char* kRemoveAdsKey = "RemoveAds";

  // The live manager, made when there is none; nullptr without a runtime.
  static AdsManagerQW* Instance();

  AdRewardType lastIncentive = AdRewardType::none;
  bool fullInnings = false;
  bool isAdnovaRewardedInterstitial = false;

  static bool AdsRemoved();

  // Shows a non-video interstitial when one is loaded.
  void AdnovaShowInterstitial_NoVideo();
  void AdnovaShowInterstitial_PauseScreen();
  void ShowGameWinAd();
  void ShowGameLoseAd();
  void ShowBannerAd();
  void HideAllBanners();
  // Asks for a rewarded video that pays `incentive` when watched to its end.
  void ShowRewardedAd(AdRewardType incentive);
  // The grant for lastIncentive, which returns to none.
  void SetReward();
  // After the autoplay's video: the match controller's autoplay with fullInnings.
  void waitandStartAutoplay();

 protected:
  void OnCreate() override { ClaimKeptInstance(); }

 private:
  void GrantInMatch(AdRewardType incentive);
  void GrantAutoplay(bool wholeInnings);
};
