#pragma once
// The one way the game asks for ads: Adnova's banners, interstitials, rewarded video and rewarded
// interstitial, and Clipnet's full-screen and rewarded zones, chosen per placement by its network
// priority (a placement file fetched at start may replace the built-in ones). A watched rewarded
// video pays once, through SetReward, for the incentive it was asked with; a skipped or failed one
// pays nothing. Every full-screen ad stops the clock while it shows and gives back the time scale
// it found. No ads while the encrypted store's "RemoveAds" is 1. Made on first use, kept across loads.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/AdRewardType.h"
#include "platform/AdService.h"
#include "platform/Component.h"
#include "platform/HttpClient.h"
#include "platform/SingleInstance.h"

class AdsManagerQW : public platform::Component, public platform::SingleInstance<AdsManagerQW> {
 public:
  static constexpr const char* kRemoveAdsKey = "RemoveAds";

  enum class AdSettings { rewardedOnly = 0, clipnetOnly = 1, allAds = 2, noAds = 3 };
  enum class AllAdNetworks { SocialNetwork = 0, Clipnet = 1, MainNetwork = 2, SpareNetwork = 3 };
  enum class AdPlacements { GameWin = 0, GameLose = 1, GamePause = 2, BannerView = 3, RewardedAd = 4 };

  struct Placement_Status {
    AdPlacements placement = AdPlacements::GameWin;
    std::vector<AllAdNetworks> Priority;
    bool _isActive = true;
    bool isEnabled() const { return _isActive; }
    bool operator==(const Placement_Status&) const = default;
  };
  // The five records in the placement file's order: win, lose, pause, banner, rewarded.
  using Placements = std::array<Placement_Status, 5>;

  // Adnova's ad units, named after the deployment's application identifier.
  struct AdUnits {
    std::string banner, leftBanner, adaptiveBanner, interstitial, interstitialPauseScreen, interstitialNoVideo,
        rewardedInterstitial, rewardedVideo, native;
  };
  static AdUnits Units();

  // One walk of a priority list: the first network with an ad ready, and the entries before it
  // that name a network without code (all of them when none is ready).
  struct Walk {
    std::optional<AllAdNetworks> chosen;
    int passedOver = 0;
  };
  static Walk WalkPriority(const std::vector<AllAdNetworks>& priority, bool clipnetReady, bool adnovaReady);
  static Placements DefaultPlacements();
  // The placement file over `records`, record by record in file order; false when the text is no
  // JSON object or a record is malformed (those before it keep their new values), with the reason.
  static bool ReadPlacements(std::string_view text, Placements& records, std::string& error);
  static std::optional<AllAdNetworks> NetworkNamed(std::string_view name);

  // The live manager, made when there is none; nullptr without a runtime.
  static AdsManagerQW* Instance();
  static bool AdsRemoved();

  AdSettings adSettings = AdSettings::allAds;
  AdRewardType lastIncentive = AdRewardType::none;
  int currentAmount = 1;
  bool isAdnovaRewardedInterstitial = false;
  int priorityAd = 0;
  bool firstLoadCalled = false, firstLoadDone = false;
  bool fullInnings = false;
  bool clipnetAdsTestMode = true;
  // The last placement asked for and the network that served it, as "GameWin: Clipnet".
  std::string adsDebug;
  Placement_Status Game_Win = DefaultPlacements()[0], Game_Lose = DefaultPlacements()[1],
                   Game_Pause = DefaultPlacements()[2], BannerView = DefaultPlacements()[3],
                   RewardedVideoPlacements = DefaultPlacements()[4];

  // Loading. RequestAll asks for every ad the manager keeps (at start, and again after the
  // networks' fill changed).
  void RequestAll();
  void AdnovaRequestBanner();
  void AdnovaRequestAdaptiveBanner();
  void AdnovaRequestLeftBanner();
  void AdnovaRequestInterstitial();
  void AdnovaRequestInterstitial_PauseScreen();
  void AdnovaRequestInterstitial_NoVideo();
  void AdnovaRequestRewardedInterstitial();
  void RequestRewardBasedVideo();
  // Fetches the placement file (the deployment's address at creation); one that cannot be fetched
  // or read leaves the records as they are, with one warning.
  void GetRequest(const std::string& address);
  // The placement file's text over the records; a text that is not a placement file changes nothing.
  void SetupPrioritySettings(const std::string& text);

  // Banners.
  void AdnovaShowBanner();
  void AdnovaHideBanner();
  void ShowAdaptiveBanner();
  void AdnovaHideAdaptiveBanner();
  void AdnovaShowDoubleBanner();
  void AdnovaHideLeftBanner();
  void AdnovaHideDoubleBanner();
  void HideAllBanners();
  void ShowBannerAd();
  void ShowBannerAd(const Placement_Status& status);

  // Interstitials.
  void ShowAd(const Placement_Status& status);
  void ShowGameWinAd() { ShowAd(Game_Win); }
  void ShowGameLoseAd() { ShowAd(Game_Lose); }
  void ShowGamePauseAd() { ShowAd(Game_Pause); }
  void ShowInterstitial(AdPlacements placement);
  void ShowInterstitial();
  void InvokeGameEndInterstitial(double seconds);
  void ShowInterstitialAdnovaPriority();
  void AdnovaShowInterstitial();
  void AdnovaShowForceInterstitial(int priority);
  void AdnovaShowInterstitial_PauseScreen();
  void AdnovaShowInterstitial_NoVideo();
  void ShowClipnetAdBtn();
  void ClipnetShowAd(std::string_view zone);
  bool ClipnetAdAvailable(std::string_view zone) const;
  bool ClipnetRewardedAdAvailable(std::string_view zone) const;

  // Rewarded.
  void ShowRewardedAd(const Placement_Status& status, AdRewardType incentive, int amountToAdd = 0);
  // With the rewarded placement.
  void ShowRewardedAd(AdRewardType incentive) { ShowRewardedAd(RewardedVideoPlacements, incentive); }
  void UserOptToWatchAd(AdRewardType incentive, int amountToAdd);
  void ClipnetShowRewardedAd(AdRewardType incentive, std::string_view zone, int amountToAdd);
  void RewardedAdCallbackhandler(platform::AdService::Result result);
  void ShowRewardedInterstitialAd();
  bool AreRewardedAdsAvailable() const;
  void LoadGameFromAd();
  // The grant for lastIncentive, which returns to none.
  void SetReward();
  // After the autoplay's video: the match controller's autoplay with fullInnings.
  void waitandStartAutoplay();
  // Shows a full-screen ad (`show` hands `closed` to the network) with the clock stopped until it
  // closes; a show that fails leaves the clock alone.
  bool ShowFullScreen(const std::function<bool(platform::AdService::Closed)>& show,
                      platform::AdService::Closed closed);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  platform::AdService& Ads() const;
  bool Removed() const;
  void LoadInterstitial(const std::string& unit, platform::AdService::Format format);
  void LoadBanner(const std::string& unit);
  // Shows the loaded interstitial of `unit`, and loads the next one when it closes.
  void ShowAndReload(const std::string& unit, void (AdsManagerQW::*reload)());
  void OnMainInterstitialLoaded(bool filled);
  platform::Routine WaitForAd();
  void GrantInMenu(AdRewardType incentive);
  void GrantInMatch(AdRewardType incentive);
  void GrantAutoplay(bool wholeInnings);
  void RewardPopUp(int item, bool balls, bool trophies);

  platform::HttpClient::Pending placementRequest_;
  std::optional<float> heldTimeScale_;
};
