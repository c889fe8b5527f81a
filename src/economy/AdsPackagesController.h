#pragma once
// The buttons that offer a rewarded video: the free packages and free balls, the continue offers
// of the match and online modes, the double-reward buttons, autoplay and the daily bonus's claim.
// The package, free-balls and double-reward buttons first ask for consent: a press while the
// pop-up hub's consent dialog is closed opens it, and its continue makes the same press again; a
// press while it is open asks for the video. Made on first use and kept across loads.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "economy/AdRewardType.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"

class AdsPackagesController : public platform::Component, public platform::SingleInstance<AdsPackagesController> {
 public:
  static constexpr int kFirstPackageBalls = 100, kThirdPackageBalls = 50, kFreeBalls = 50;

  struct Package {
    std::string picture;
    std::string name;
  };
  // A free package: its name and picture for the reward pop-up.
  struct AdItem {
    std::string productName;
    std::string img;
  };

  // The live controller, made when there is none; nullptr without a runtime.
  static AdsPackagesController* adsPackageController();
  static AdsPackagesController* GetInstance() { return adsPackageController(); }
  // The four free packages' pictures and names, in package order (the fourth is the free balls).
  static const std::array<Package, 4>& Packages();
  // Package k as the reward pop-ups show it: the live controller's item, else the built-in one.
  static Package Item(int k);
  static Package FirstPackage() { return Item(0); }

  std::vector<AdItem> items;
  // What the autoplay's rewarded video pays for: fiveOvers or fullInnings.
  AdRewardType currentRewardType = AdRewardType::fiveOvers;

  void WatchAdForPackage(int i);
  void WatchAd();
  void WatchAdToPlay();
  void WatchAdToQuickMultiPlay();
  void WatchAdToChallengeAFriend();
  void WatchAdToDoubleTheReward();
  void WatchAdToDoubleTheRewardOnPlayerLeft();
  void WatchAdToClaimDailyReward();
  // The not-enough-coins offer: hides it and asks for the video that pays currentRewardType.
  void WatchAdToAutoPlay();
  void ShowBannerWithDelay();

 protected:
  void OnCreate() override { ClaimKeptInstance(); }

 private:
  // True when the consent dialog is open, so the press goes on; else it opens the dialog, whose
  // continue runs `again`.
  static bool Consented(std::function<void()> again);
  static void Watch(AdRewardType incentive);
};
