/*
 * Ties the banner to the component's enable and disable callbacks; both do nothing when they get
 * no ads manager.
 */
#include "economy/BannerAdDisplayer.h"

#include "economy/AdsManagerQW.h"

void BannerAdDisplayer::OnEnable() {
  if (AdsManagerQW* ads = AdsManagerQW::Instance()) ads->ShowBannerAd();
}

void BannerAdDisplayer::OnDisable() {
  if (AdsManagerQW* ads = AdsManagerQW::Get()) ads->HideAllBanners();
}
