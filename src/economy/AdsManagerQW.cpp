#include "economy/AdsManagerQW.h"

#include <string>

#include "data/MatchData.h"
#include "economy/AdsPackagesController.h"
#include "economy/DailyBonusManager.h"
#include "hud/AutoplayManager.h"
#include "hud/GUIManager.h"
#include "hud/ScreenParts.h"
#include "match/MatchController.h"
#include "menus/MenuScene.h"
#include "menus/PopUpsManager.h"
#include "platform/AdService.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/SecurePrefs.h"

namespace {

platform::AdService& Ads() {
  return platform::Runtime::Current().GetSystem<platform::AdService>();
}

}  // namespace

AdsManagerQW* AdsManagerQW::Instance() {
  if (AdsManagerQW* live = Get()) return live;
  if (!platform::Runtime::Exists()) return nullptr;
  AdsManagerQW* made = &platform::Runtime::Current().CreateObject("AdsManagerQW").AddComponent<AdsManagerQW>();
  made->ClaimKeptInstance();
  return made;
}

bool AdsManagerQW::AdsRemoved() {
  return platform::SecurePrefs::GetInt(kRemoveAdsKey, 0) == 1;
}

void AdsManagerQW::AdnovaShowInterstitial_NoVideo() {
  if (!AdsRemoved()) Ads().ShowInterstitial("NoVideo");
}

void AdsManagerQW::AdnovaShowInterstitial_PauseScreen() {
  if (!AdsRemoved()) Ads().ShowInterstitial("PauseScreen");
}

void AdsManagerQW::ShowGameWinAd() {
  if (!AdsRemoved()) Ads().ShowInterstitial("GameWin");
}

void AdsManagerQW::ShowGameLoseAd() {
  if (!AdsRemoved()) Ads().ShowInterstitial("GameLose");
}

void AdsManagerQW::ShowBannerAd() {
  if (!AdsRemoved()) Ads().ShowBanner("Banner");
}

void AdsManagerQW::HideAllBanners() {
  Ads().HideBanners();
}

void AdsManagerQW::ShowRewardedAd(AdRewardType incentive) {
  lastIncentive = incentive;
  Ads().ShowRewardedVideo("Rewarded_Android");
}

void AdsManagerQW::SetReward() {
  const AdRewardType incentive = lastIncentive;
  lastIncentive = AdRewardType::none;
  if (incentive == AdRewardType::none) return;
  // The menus' free packages and continue offers come with the menus' screens; of the menu's
  // grants the doubling and the daily bonus's ad claim are built.
  if (runtime().sceneName() == MenuScene::kSceneName) {
    if (incentive == AdRewardType::doubleReward)
      if (MatchData* board = MatchData::Instance()) board->DoubleTheReward();
    if (incentive == AdRewardType::dailyRewardClaim)
      if (DailyBonusManager* bonus = DailyBonusManager::GetInstance()) bonus->ClaimBonusFromAd();
    return;
  }
  GrantInMatch(incentive);
  if (PopUpsManager* popUps = PopUpsManager::Instance()) ScreenParts::Show(popUps->consentPopUpPanel, false);
}

void AdsManagerQW::GrantInMatch(AdRewardType incentive) {
  PopUpsManager* popUps = PopUpsManager::Instance();
  const AdsPackagesController::Package package = AdsPackagesController::FirstPackage();
  switch (incentive) {
    case AdRewardType::doubleReward:
      if (popUps) popUps->ShowRewardPopUpAfterGame(package.picture, package.name, true, true);
      if (MatchData* board = MatchData::Instance()) board->DoubleTheReward();
      return;
    case AdRewardType::doubleRewardPlayerLeft:
      if (popUps) popUps->ShowRewardPopUpAfterGame(package.picture, package.name, true, true);
      if (MatchData* board = MatchData::Instance()) board->DoubleTheRewardOtherplayerLeft();
      return;
    case AdRewardType::fiveOvers:
      isAdnovaRewardedInterstitial = false;
      GrantAutoplay(false);
      return;
    case AdRewardType::fullInnings:
      GrantAutoplay(true);
      return;
    default:
      return;
  }
}

void AdsManagerQW::GrantAutoplay(bool wholeInnings) {
  fullInnings = wholeInnings;
  if (AutoplayManager* screen = AutoplayManager::Instance()) {
    ScreenParts::Show(screen->conscentPanel, false);
    ScreenParts::Show(screen->NotEnoughCoinsGO, false);
    ScreenParts::Show(screen->AutoplayLoadingScreen, true);
  }
  if (GUIManager* display = GUIManager::Instance()) {
    display->fullInningsAutoplay = wholeInnings;
    // The loading screen has no animation whose end would start the autoplay, so it starts here.
    display->WaitAndStartAutoplay();
  }
}

void AdsManagerQW::waitandStartAutoplay() {
  if (MatchController* match = MatchController::Get()) match->AutoPlaySystem(fullInnings);
}
