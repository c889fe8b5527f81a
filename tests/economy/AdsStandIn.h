#pragma once
// Driving the local ad stand-in from a test as a viewer would: waiting for the ads to load,
// watching a full-screen ad to its end and closing it.
#include "economy/AdsManagerQW.h"
#include "platform/AdService.h"
#include "platform/Runtime.h"

namespace testing_support {

inline platform::AdService& AdStandIn(platform::Runtime& runtime) { return runtime.GetSystem<platform::AdService>(); }

// Every load filled from now on, the manager made and its first ads loaded.
inline void LoadAds(platform::Runtime& runtime) {
  AdStandIn(runtime).settings().fillRate = {1, 1};
  AdsManagerQW::Instance()->RequestAll();
  runtime.RunFor(AdStandIn(runtime).settings().loadSeconds + 0.1);
}

// Watches the ad on the screen to its end and closes it, then lets the frame pass that gives the
// clock back; false when no ad covers the screen.
inline bool WatchAd(platform::Runtime& runtime) {
  platform::AdService& ads = AdStandIn(runtime);
  if (!ads.isShowing()) return false;
  runtime.RunFor(ads.settings().videoSeconds + 0.1);
  ads.Close();
  runtime.Step();
  return true;
}

}  // namespace testing_support
