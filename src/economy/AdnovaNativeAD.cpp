/*
 * Loads one native ad and swaps the placeholder panel for the filled one. The load's callback only
 * stores the ad and raises nativeLoaded; OnFrame sees the flag, lowers it and lets Fill touch the
 * widgets, so no widget is changed from inside the callback.
 */
#include "economy/AdnovaNativeAD.h"

#include "economy/AdsManagerQW.h"
#include "platform/DeploymentSettings.h"
#include "platform/Handle.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/UrlOpener.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void AdnovaNativeAD::OnCreate() {
  ClaimInstance();
  if (adNativePanel) adNativePanel->SetActive(false);
  if (fakeNativePanel) fakeNativePanel->SetActive(true);
}

void AdnovaNativeAD::RequestNativeAd() {
  auto& ads = runtime().GetSystem<platform::AdService>();
  const std::string unit = AdsManagerQW::Units().native;
  // The reply can come after this component is gone, so the callback holds a handle and gives up
  // when it is empty.
  platform::Handle<AdnovaNativeAD> self(this);
  ads.Load(platform::AdService::Format::Native, unit, [self, unit](bool filled, const std::string& error) {
    AdnovaNativeAD* panel = self.get();
    if (!panel) return;
    if (!filled) {
      platform::Log::Message("Native ad failed to load{}", error);
      return;
    }
    panel->adNative = platform::Runtime::Current().GetSystem<platform::AdService>().NativeAd(unit);
    // The flag goes up only with an ad in hand, which lets OnFrame dereference adNative without a
    // check.
    panel->nativeLoaded = panel->adNative.has_value();
  });
}

void AdnovaNativeAD::OnFrame() {
  if (!nativeLoaded) return;
  nativeLoaded = false;
  Fill(*adNative);
}

void AdnovaNativeAD::Fill(const platform::AdService::HouseAd& ad) {
  // An ad without a picture leaves the body image as it was.
  if (BodyImage && !ad.picture.empty()) BodyImage->SetSprite(ad.picture);
  if (adIcon) adIcon->SetSprite(ad.icon);
  if (adChoices) adChoices->SetSprite("Ads/Choices");
  if (adHeadline) adHeadline->SetText(ad.headline);
  if (adCallToAction) adCallToAction->SetText(ad.callToAction);
  if (adAdvertiser) adAdvertiser->SetText(ad.advertiser);
  if (adNativePanel) adNativePanel->SetActive(true);
  if (fakeNativePanel) fakeNativePanel->SetActive(false);
}

void AdnovaNativeAD::OurMoreGamesInNative() {
  platform::UrlOpener::Get().OpenURL(platform::DeploymentSettings::Get().storePage);
}
