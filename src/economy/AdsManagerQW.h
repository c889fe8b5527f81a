#pragma once
// The ads manager. So far only the interstitial requests, which the ad code will show.
#include "platform/Component.h"
#include "platform/SingleInstance.h"

class AdsManagerQW : public platform::Component, public platform::SingleInstance<AdsManagerQW> {
 public:
  static AdsManagerQW* Instance() { return Get(); }

  // Shows a non-video interstitial when one is loaded.
  void AdnovaShowInterstitial_NoVideo();
  void AdnovaShowInterstitial_PauseScreen();

 protected:
  void OnCreate() override { ClaimKeptInstance(); }
};
