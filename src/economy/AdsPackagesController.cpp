/*
 * Turns presses on the ad offers into rewarded ad requests. The package, free ball and double
 * reward presses pass through Consented first, which may open the consent dialog and hand it the
 * same press to run again; the others ask for their ad at once. A request carries an incentive to
 * AdsManagerQW, whose SetReward pays it after a finished video, so nothing is granted here. In
 * return the manager reads pictures and titles for its reward pop-ups through Item.
 */
#include "economy/AdsPackagesController.h"

#include "economy/AdsManagerQW.h"
#include "economy/AnalyticsController.h"
#include "hud/AutoplayManager.h"
#include "hud/ScreenParts.h"
#include "menus/PopUpsManager.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"

namespace {

// These texts go out as analytics values, so changing one makes it count as a different value
// there. Incentives that are not packs are sent as "none".
const char* IncentiveName(AdRewardType incentive) {
  switch (incentive) {
    case AdRewardType::pakcage1: return "pakcage1";
    case AdRewardType::package2: return "package2";
    case AdRewardType::package3: return "package3";
    case AdRewardType::freeballs: return "freeballs";
    default: return "none";
  }
}

// The press made again on the live controller, as the consent dialog's continue.
template <class... A>
void Again(void (AdsPackagesController::*press)(A...), A... args) {
  // The controller is looked up when the dialog continues, not captured at the first press, since
  // the one that opened the dialog may be gone by then.
  if (AdsPackagesController* live = AdsPackagesController::adsPackageController()) (live->*press)(args...);
}

void SendFreeEvent(const char* key, const char* value) {
  if (AnalyticsController* analytics = AnalyticsController::GetInstance())
    analytics->InAppBought(key, value);
}

}  // namespace

// Creates the controller on first use. The result is null without a runtime, so callers have to
// test it.
AdsPackagesController* AdsPackagesController::adsPackageController() {
  if (AdsPackagesController* live = Get()) return live;
  if (!platform::Runtime::Exists()) return nullptr;
  AdsPackagesController* made =
      &platform::Runtime::Current().CreateObject("AdsPackagesController").AddComponent<AdsPackagesController>();
  made->ClaimKeptInstance();
  return made;
}

// The order is fixed by the callers: GrantInMenu passes the positions 0 to 3 as plain numbers.
const std::array<AdsPackagesController::Package, 4>& AdsPackagesController::Packages() {
  static const std::array<Package, 4> packages{{{"AdPackages/GoldBalls", "100 BALLS"},
                                                {"AdPackages/Trophies", "TROPHIES"},
                                                {"AdPackages/Combo", "BALLS + TROPHIES"},
                                                {"AdPackages/FreeBalls", "50 FREE BALLS"}}};
  return packages;
}

// The live controller's items win, index by index, over the built-in list. If it holds two, k = 1
// comes from it and k = 3 from Packages(); -1 or 4 gives an empty package. Get() is used so that a
// lookup never creates a controller.
AdsPackagesController::Package AdsPackagesController::Item(int k) {
  const AdsPackagesController* live = Get();
  if (live && k >= 0 && static_cast<std::size_t>(k) < live->items.size())
    return {live->items[static_cast<std::size_t>(k)].img, live->items[static_cast<std::size_t>(k)].productName};
  if (k >= 0 && static_cast<std::size_t>(k) < Packages().size()) return Packages()[static_cast<std::size_t>(k)];
  return {};
}

// True means go on now. The first press finds the panel closed, opens it and gets false; continue
// repeats the press, which finds the panel open and gets true. The panel must therefore still be
// active when the stored press runs, or it would only open again. Without a panel there is nothing
// to ask and the press goes on.
bool AdsPackagesController::Consented(std::function<void()> again) {
  PopUpsManager* popUps = PopUpsManager::Instance();
  if (!popUps || !popUps->consentPopUpPanel || popUps->consentPopUpPanel->activeSelf()) return true;
  platform::Log::Error("Consent Panel");
  // The dialog's continue runs the same press again, now with the dialog open.
  popUps->OpenPopUpManager(std::move(again));
  return false;
}

void AdsPackagesController::Watch(AdRewardType incentive) {
  if (AdsManagerQW* ads = AdsManagerQW::Instance()) ads->ShowRewardedAd(incentive);
}

// i is the numeric value of an AdRewardType, not a position in Packages().
void AdsPackagesController::WatchAdForPackage(int i) {
  const auto incentive = static_cast<AdRewardType>(i);
  if (!Consented([i] { Again(&AdsPackagesController::WatchAdForPackage, i); })) return;
  Watch(incentive);
  SendFreeEvent("Free Packs", IncentiveName(incentive));
}

void AdsPackagesController::WatchAd() {
  if (!Consented([] { Again(&AdsPackagesController::WatchAd); })) return;
  Watch(AdRewardType::freeballs);
  SendFreeEvent("Free Balls", "freeballs");
}

void AdsPackagesController::WatchAdToPlay() { Watch(AdRewardType::continueToPlay); }
void AdsPackagesController::WatchAdToQuickMultiPlay() { Watch(AdRewardType::continueToQuickMultiPlay); }
void AdsPackagesController::WatchAdToChallengeAFriend() { Watch(AdRewardType::continueToChallengeAFriend); }

void AdsPackagesController::WatchAdToDoubleTheReward() {
  if (Consented([] { Again(&AdsPackagesController::WatchAdToDoubleTheReward); })) Watch(AdRewardType::doubleReward);
}

void AdsPackagesController::WatchAdToDoubleTheRewardOnPlayerLeft() {
  if (Consented([] { Again(&AdsPackagesController::WatchAdToDoubleTheRewardOnPlayerLeft); })) Watch(AdRewardType::doubleRewardPlayerLeft);
}

void AdsPackagesController::WatchAdToClaimDailyReward() { Watch(AdRewardType::dailyRewardClaim); }

void AdsPackagesController::WatchAdToAutoPlay() {
  if (AutoplayManager* screen = AutoplayManager::Instance()) {
    ScreenParts::Show(screen->conscentPanel, false);
    ScreenParts::Show(screen->NotEnoughCoinsGO, false);
  }
  AdsManagerQW* ads = AdsManagerQW::Instance();
  if (!ads) return;
  // Five overs are paid for with the rewarded interstitial; any other current type asks for a
  // rewarded video worth a full innings.
  if (currentRewardType == AdRewardType::fiveOvers) {
    ads->isAdnovaRewardedInterstitial = true;
    ads->ShowRewardedInterstitialAd();
  } else {
    ads->ShowRewardedAd(AdRewardType::fullInnings);
  }
}

void AdsPackagesController::ShowBannerWithDelay() {
  if (AdsManagerQW* ads = AdsManagerQW::Instance()) ads->ShowBannerAd();
}
