#pragma once
// The buttons that offer a rewarded video: doubling a match's reward and paying for autoplay.
// A double-reward button first asks for consent (the pop-up hub's consent dialog, whose continue
// button then asks for the video). Made on first use; the match scene's result screens bind to it.
#include <string>

#include "economy/AdRewardType.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"

class AdsPackagesController : public platform::Component, public platform::SingleInstance<AdsPackagesController> {
 public:
  struct Package {
    std::string picture;
    std::string name;
  };

  // The live controller, made when there is none; nullptr without a runtime.
  static AdsPackagesController* adsPackageController();
  // The first free package, whose picture and name the reward pop-ups show.
  static Package FirstPackage() { return {"AdPackages/GoldBalls", "GOLD BALLS"}; }

  // What the autoplay's rewarded video pays for: fiveOvers or fullInnings.
  AdRewardType currentRewardType = AdRewardType::fiveOvers;

  void WatchAdToDoubleTheReward();
  void WatchAdToDoubleTheRewardOnPlayerLeft();
  // The not-enough-coins offer: hides it and asks for the video that pays currentRewardType.
  void WatchAdToAutoPlay();

 protected:
  void OnCreate() override { ClaimKeptInstance(); }

 private:
  // Opens the consent dialog, whose continue asks for the video; with it open, asks at once.
  void WithConsent(AdRewardType incentive);
};
