// The rewarded side of the ads manager: which network plays a rewarded ad, and the one grant a
// finished video earns.
#include "data/MatchData.h"
#include "economy/AdsManagerQW.h"
#include "economy/AdsPackagesController.h"
#include "economy/CurrencyManager.h"
#include "economy/DailyBonusManager.h"
#include "hud/AutoplayManager.h"
#include "hud/GUIManager.h"
#include "hud/ScreenParts.h"
#include "match/MatchController.h"
#include "menus/GameMenuManager.h"
#include "menus/MenuScene.h"
#include "menus/PopUpsManager.h"
#include "menus/QuickMatchOfflineController.h"
#include "menus/TestMatchScreenController.h"
#include "platform/Handle.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"

using platform::AdService;

// The walk is given two readiness flags: Clipnet counts as ready by its rewarded zone, Adnova
// (MainNetwork) by its loaded rewarded video. With the priority {Clipnet, MainNetwork} and only
// Adnova's video loaded, the choice is MainNetwork and passedOver is 0, because Clipnet has code
// and was merely not ready.
void AdsManagerQW::ShowRewardedAd(const Placement_Status& status, AdRewardType incentive, int amountToAdd) {
  if (!status.isEnabled()) {
    platform::Log::Error("Status is set to False");
    return;
  }
  const Walk walk = WalkPriority(status.Priority, Ads().IsReady(AdService::kRewardedZone),
                                 Ads().IsLoaded(Units().rewardedVideo));
  // A network the game has no code for is passed over; the player hears once, when no ad came.
  for (int i = 0; i < walk.passedOver; ++i) platform::Log::Message("ad not recognized");
  // chosen is an optional, and an empty one equals no network, so a walk that found nothing ready
  // falls through to the last branch.
  if (walk.chosen == AllAdNetworks::MainNetwork) {
    UserOptToWatchAd(incentive, amountToAdd);
  } else if (walk.chosen == AllAdNetworks::Clipnet) {
    ClipnetShowRewardedAd(incentive, AdService::kRewardedZone, amountToAdd);
  } else {
    // Cleared so that a later SetReward finds nothing to pay for a request that played no ad.
    lastIncentive = AdRewardType::none;
    // Only a scene with the dialog opens it; the match's pop-ups have none.
    if (PopUpsManager* popUps = PopUpsManager::Instance(); popUps && popUps->adUnavailablePopUpPanel)
      popUps->OpenAdUnavailabelPopUp();
  }
}

// Plays Adnova's rewarded video. The incentive and amount are recorded only after the guard, so a
// refused request leaves the earlier values alone. Nothing is paid here: the grant waits for the
// closing callback.
void AdsManagerQW::UserOptToWatchAd(AdRewardType incentive, int amountToAdd) {
  const std::string unit = Units().rewardedVideo;
  if (adSettings == AdSettings::noAds || !Ads().IsLoaded(unit)) return;
  lastIncentive = incentive;
  currentAmount = amountToAdd;
  // The close can come after this call has returned and the manager is gone, so the callback holds
  // a handle and tests it instead of capturing this. The show lambda is different: it borrows the
  // local unit by reference and must run before ShowFullScreen returns.
  platform::Handle<AdsManagerQW> self(this);
  ShowFullScreen([&](AdService::Closed closed) { return Ads().Show(unit, std::move(closed)); },
                 [self](AdService::Result result) {
                   AdsManagerQW* manager = self.get();
                   if (!manager) return;
                   // SetReward resets lastIncentive itself. Any other result has to reset it here,
                   // or the next grant would pay for a video that was not finished.
                   if (result == AdService::Result::Finished) manager->SetReward();
                   else manager->lastIncentive = AdRewardType::none;
                   // One new video per close.
                   manager->RequestRewardBasedVideo();
                 });
}

void AdsManagerQW::ClipnetShowRewardedAd(AdRewardType incentive, std::string_view zone, int amountToAdd) {
  if (adSettings == AdSettings::noAds) return;
  platform::Log::Message("My ZONE = {}", zone);
  // The empty name is tested first, so the network is never asked about a zone without a name.
  if (zone.empty() || !Ads().IsReady(zone)) {
    platform::Log::Message("ADS NOT READY");
    return;
  }
  platform::Log::Message("ADs READY");
  // Adnova's interstitial is dropped here and requested anew at the end of the method. A return
  // added between the two would leave that unit empty until something else requests it.
  Ads().Destroy(Units().interstitial);
  lastIncentive = incentive;
  currentAmount = amountToAdd;
  platform::Handle<AdsManagerQW> self(this);
  ShowFullScreen([&](AdService::Closed closed) { return Ads().ShowZone(zone, std::move(closed)); },
                 [self](AdService::Result result) {
                   if (AdsManagerQW* manager = self.get()) manager->RewardedAdCallbackhandler(result);
                 });
  // Runs as soon as ShowFullScreen returns and does not depend on the video's result, which goes
  // to RewardedAdCallbackhandler.
  AdnovaRequestInterstitial();
}

// Settles a closed Clipnet rewarded ad. The switch has no default, so a result added to the enum
// needs its own case here; without one lastIncentive would stay set and the next SetReward would
// pay it.
void AdsManagerQW::RewardedAdCallbackhandler(AdService::Result result) {
  switch (result) {
    case AdService::Result::Finished:
      platform::Log::Message("Ad Finished. Rewarding player...");
      SetReward();
      return;
    case AdService::Result::Skipped:
    case AdService::Result::Failed:
      // Nothing is owed for it, now or at a later grant.
      platform::Log::Message("rewarded ad {}: no reward", result == AdService::Result::Skipped ? "skipped" : "failed");
      lastIncentive = AdRewardType::none;
      return;
  }
}

// Plays Adnova's rewarded interstitial. Its gate is Removed(), whereas the two rewarded video
// paths test adSettings.
void AdsManagerQW::ShowRewardedInterstitialAd() {
  const std::string unit = Units().rewardedInterstitial;
  if (Removed() || !Ads().IsLoaded(unit)) return;
  // The incentive is fixed. GrantInMatch turns it into an autoplay with fullInnings false;
  // GrantInMenu has no case for it, so in the menu scene it pays nothing.
  lastIncentive = AdRewardType::fiveOvers;
  platform::Handle<AdsManagerQW> self(this);
  ShowFullScreen([&](AdService::Closed closed) { return Ads().Show(unit, std::move(closed)); },
                 [self](AdService::Result result) {
                   AdsManagerQW* manager = self.get();
                   if (!manager) return;
                   if (result == AdService::Result::Finished) {
                     manager->SetReward();
                   } else {
                     platform::Log::Message("Rewarded interstitial ad has failed to present.");
                     manager->lastIncentive = AdRewardType::none;
                   }
                   manager->AdnovaRequestRewardedInterstitial();
                 });
}

// Makes the same two readiness checks as ShowRewardedAd but looks at no priority list. With only
// Clipnet's zone ready this is true, yet a placement listing just MainNetwork would still find no
// ad.
bool AdsManagerQW::AreRewardedAdsAvailable() const {
  return Ads().IsReady(AdService::kRewardedZone) || Ads().IsLoaded(Units().rewardedVideo);
}

void AdsManagerQW::LoadGameFromAd() {
  const GameMenuManager* menu = GameMenuManager::instance();
  // The else belongs to this test, not to the inner one: with the test match panel showing and no
  // test controller, nothing loads, and the quick match is not tried instead.
  if (menu && menu->TestMatchPanel && menu->TestMatchPanel->activeInHierarchy()) {
    if (TestMatchScreenController* test = TestMatchScreenController::GetInstance()) test->LoadNextScene();
  } else if (QuickMatchOfflineController* quick = QuickMatchOfflineController::GetInstance()) {
    quick->LoadNextScene();
  }
}

// ---- The grant ----

void AdsManagerQW::SetReward() {
  // The incentive is taken and cleared before anything is granted, so a second call, even one made
  // from inside the grant, finds none and returns.
  const AdRewardType incentive = lastIncentive;
  lastIncentive = AdRewardType::none;
  if (incentive == AdRewardType::none) return;
  // The scene at the time of the grant decides, not the one the ad was asked from. doubleReward,
  // for instance, has a case on both sides with different pop-ups.
  if (runtime().sceneName() == MenuScene::kSceneName) return GrantInMenu(incentive);
  GrantInMatch(incentive);
  // Consented takes an open consent panel as a yes, so closing it here makes the next gated press
  // ask again.
  if (PopUpsManager* popUps = PopUpsManager::Instance()) ScreenParts::Show(popUps->consentPopUpPanel, false);
}

// Only displays: the ball amounts are added by GrantInMenu before it calls this. item counts from
// 0 in the order of AdsPackagesController::Packages(), so 3 is the free balls.
void AdsManagerQW::RewardPopUp(int item, bool balls, bool trophies) {
  const AdsPackagesController::Package package = AdsPackagesController::Item(item);
  if (PopUpsManager* popUps = PopUpsManager::Instance()) popUps->ShowRewardPopUp(package.picture, package.name, balls, trophies);
}

void AdsManagerQW::GrantInMenu(AdRewardType incentive) {
  CurrencyManager* wallet = CurrencyManager::GetInstance();
  switch (incentive) {
    case AdRewardType::pakcage1:
      if (wallet) wallet->myWallet.IncreaseBalls(AdsPackagesController::kFirstPackageBalls);
      return RewardPopUp(0, true, false);
    case AdRewardType::package2:
      return RewardPopUp(1, false, true);
    case AdRewardType::package3:
      if (wallet) wallet->myWallet.IncreaseBalls(AdsPackagesController::kThirdPackageBalls);
      return RewardPopUp(2, true, true);
    case AdRewardType::freeballs:
      if (wallet) wallet->myWallet.IncreaseBalls(AdsPackagesController::kFreeBalls);
      return RewardPopUp(3, true, false);
    case AdRewardType::continueToPlay:
      // The method is found by its name, so renaming LoadGameFromAd means changing this text as
      // well.
      Invoke("LoadGameFromAd", 0.5);
      return;
    case AdRewardType::doubleReward:
      RewardPopUp(0, false, false);
      if (MatchData* board = MatchData::Instance()) board->DoubleTheReward();
      return;
    case AdRewardType::continueToQuickMultiPlay:
      if (GameMenuManager* menu = GameMenuManager::instance()) {
        menu->CurrentMenuState = GameMenuManager::MenuState::OnQuickMultiPlayerScreen;
        menu->OnMenuStateChanged();
      }
      if (PopUpsManager* popUps = PopUpsManager::Instance()) popUps->ClosePopUpManager();
      return;
    case AdRewardType::continueToChallengeAFriend:
      // The challenge's set-up belongs to the online screens; here the video only clears the way.
      if (PopUpsManager* popUps = PopUpsManager::Instance()) popUps->ClosePopUpManager();
      return;
    case AdRewardType::dailyRewardClaim:
      if (DailyBonusManager* bonus = DailyBonusManager::GetInstance()) bonus->ClaimBonusFromAd();
      return;
    default:
      return;
  }
}

// The two doubling incentives show the same pop-up, built from item 0, and differ only in the
// MatchData call. The two autoplay incentives share GrantAutoplay. An incentive without a case
// here pays nothing in a match.
void AdsManagerQW::GrantInMatch(AdRewardType incentive) {
  PopUpsManager* popUps = PopUpsManager::Instance();
  const AdsPackagesController::Package package = AdsPackagesController::Item(0);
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

// The choice is kept in two places that must agree: fullInnings here, which waitandStartAutoplay
// passes on, and fullInningsAutoplay on the GUIManager.
void AdsManagerQW::GrantAutoplay(bool wholeInnings) {
  fullInnings = wholeInnings;
  if (AutoplayManager* screen = AutoplayManager::Instance()) {
    ScreenParts::Show(screen->conscentPanel, false);
    ScreenParts::Show(screen->NotEnoughCoinsGO, false);
    ScreenParts::Show(screen->AutoplayLoadingScreen, true);
  }
  if (GUIManager* display = GUIManager::Instance()) {
    // Set before the autoplay is started, so that the start cannot run with the choice of an
    // earlier grant.
    display->fullInningsAutoplay = wholeInnings;
    // The loading screen has no animation whose end would start the autoplay, so it starts here.
    display->WaitAndStartAutoplay();
  }
}

// Uses the choice GrantAutoplay stored last: true after a fullInnings grant, false after
// fiveOvers.
void AdsManagerQW::waitandStartAutoplay() {
  if (MatchController* match = MatchController::Get()) match->AutoPlaySystem(fullInnings);
}
