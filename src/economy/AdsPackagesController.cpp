#include "economy/AdsPackagesController.h"

#include "economy/AdsManagerQW.h"
#include "hud/AutoplayManager.h"
#include "menus/PopUpsManager.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"

AdsPackagesController* AdsPackagesController::adsPackageController() {
  if (AdsPackagesController* live = Get()) return live;
  if (!platform::Runtime::Exists()) return nullptr;
  AdsPackagesController* made =
      &platform::Runtime::Current().CreateObject("AdsPackagesController").AddComponent<AdsPackagesController>();
  made->ClaimKeptInstance();
  return made;
}

void AdsPackagesController::WatchAdToDoubleTheReward() { WithConsent(AdRewardType::doubleReward); }

void AdsPackagesController::WatchAdToDoubleTheRewardOnPlayerLeft() {
  WithConsent(AdRewardType::doubleRewardPlayerLeft);
}

void AdsPackagesController::WatchAdToAutoPlay() {
  if (AutoplayManager* screen = AutoplayManager::Instance()) {
    if (screen->conscentPanel) screen->conscentPanel->SetActive(false);
    if (screen->NotEnoughCoinsGO) screen->NotEnoughCoinsGO->SetActive(false);
  }
  AdsManagerQW* ads = AdsManagerQW::Instance();
  if (!ads) return;
  if (currentRewardType == AdRewardType::fiveOvers) ads->isAdnovaRewardedInterstitial = true;
  ads->ShowRewardedAd(currentRewardType == AdRewardType::fiveOvers ? AdRewardType::fiveOvers
                                                                   : AdRewardType::fullInnings);
}

void AdsPackagesController::WithConsent(AdRewardType incentive) {
  PopUpsManager* popUps = PopUpsManager::Instance();
  if (popUps && popUps->consentPopUpPanel && !popUps->consentPopUpPanel->activeSelf()) {
    popUps->OpenPopUpManager([incentive] {
      if (AdsManagerQW* ads = AdsManagerQW::Instance()) ads->ShowRewardedAd(incentive);
    });
    return;
  }
  if (AdsManagerQW* ads = AdsManagerQW::Instance()) ads->ShowRewardedAd(incentive);
}
