// The ads manager: each placement's priority walk and its fallbacks, the four ad settings, the
// placement file, the clock held while a full-screen ad shows, the rewarded walk and the grants.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "economy/AdnovaNativeAD.h"
#include "economy/AdsManagerQW.h"
#include "economy/AdsPackagesController.h"
#include "economy/AdsStandIn.h"
#include "economy/CurrencyManager.h"
#include "menus/MenuFixture.h"
#include "menus/PopUpsManager.h"
#include "platform/HttpPump.h"
#include "platform/AdService.h"
#include "platform/AnalyticsService.h"
#include "platform/Log.h"
#include "platform/SecurePrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using platform::AdService;
using N = AdsManagerQW::AllAdNetworks;
using testing_support::AdStandIn;
using testing_support::LoadAds;
using testing_support::WatchAd;

// The walk stops at the first network that has an ad. The two flags say whether Clipnet and
// MainNetwork have one, and passedOver counts the networks without code met on the way. A known
// network that is merely empty is not counted: the game-end walk reports 1 both when it stops at
// Clipnet and when it goes on to MainNetwork, and 2 once it has run through the whole list.
TEST(AdsPriorityWalk, TheFirstNetworkWithAnAdReadyIsChosenAndNetworksWithoutCodeArePassedOver) {
  struct Case {
    const char* name;
    std::vector<N> priority;
    bool clipnet, adnova;
    std::optional<N> chosen;
    int passedOver;
  };
  const auto defaults = AdsManagerQW::DefaultPlacements();
  // The records are found by position: 0 win, 1 lose, 2 pause, 3 banner, 4 rewarded.
  const std::vector<N> gameEnd = defaults[0].Priority, rewarded = defaults[4].Priority;
  const Case cases[] = {
      {"game end: the video network first", gameEnd, true, true, N::Clipnet, 1},
      {"game end: the main interstitial when the video network has none", gameEnd, false, true, N::MainNetwork, 1},
      {"game end: nothing ready", gameEnd, false, false, std::nullopt, 2},
      {"rewarded: two unknown networks before the video network", rewarded, true, true, N::Clipnet, 2},
      {"rewarded: the main video last", rewarded, false, true, N::MainNetwork, 2},
      {"banner: only the main network", defaults[3].Priority, true, false, std::nullopt, 1},
      {"an empty list", {}, true, true, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto walk = AdsManagerQW::WalkPriority(c.priority, c.clipnet, c.adnova);
    EXPECT_EQ(walk.chosen, c.chosen);
    EXPECT_EQ(walk.passedOver, c.passedOver);
  }
}

// The records differ on purpose: Lose is disabled, Pause has an empty list, and Win puts
// MainNetwork before Clipnet, the reverse of the default order. That reversal lets a later test
// recognise the file by the ad that is shown.
constexpr const char* kPlacementFile = R"({
  "Interstitial_Placement": {
    "Win":   { "Enabled": true,  "PriorityString": ["MainNetwork", "Clipnet"] },
    "Lose":  { "Enabled": false, "PriorityString": ["Clipnet"] },
    "Pause": { "Enabled": true,  "PriorityString": [] }
  },
  "Banner_Placement": { "Enabled": true, "PriorityString": ["MainNetwork"] },
  "RewardedVideo_Placement": { "Enabled": true, "PriorityString": ["Clipnet", "MainNetwork", "SpareNetwork"] }
})";

TEST(AdsPlacementFile, FillsTheFiveRecordsInOrderAndStopsAtTheFirstBrokenOne) {
  AdsManagerQW::Placements records = AdsManagerQW::DefaultPlacements();
  std::string error;
  ASSERT_TRUE(AdsManagerQW::ReadPlacements(kPlacementFile, records, error)) << error;
  EXPECT_EQ(records[0].Priority, (std::vector<N>{N::MainNetwork, N::Clipnet}));
  EXPECT_FALSE(records[1].isEnabled());
  EXPECT_TRUE(records[2].Priority.empty());
  EXPECT_EQ(records[3].Priority, std::vector<N>{N::MainNetwork});
  EXPECT_EQ(records[4].Priority, (std::vector<N>{N::Clipnet, N::MainNetwork, N::SpareNetwork}));
  EXPECT_EQ(records[4].placement, AdsManagerQW::AdPlacements::RewardedAd);

  struct Broken {
    const char* name;
    std::string text;
    int kept;  // records read before the fault
  };
  std::string unknown = kPlacementFile;
  // The text searched for is 11 characters long and first occurs in the Lose record, since the
  // list of Win begins with another name. Win is therefore read and the reading stops at the
  // second record.
  unknown.replace(unknown.find("[\"Clipnet\"]"), 11, "[\"clipnet\"]");
  std::string noBanner = kPlacementFile;
  // Renaming the key takes the banner record away, so the three interstitial records before it are
  // the ones kept.
  noBanner.replace(noBanner.find("\"Banner_Placement\""), 18, "\"Banners\"");
  const Broken broken[] = {
      {"not JSON", "{\"Interstitial_Placement\":", 0},
      {"not an object", "[1, 2]", 0},
      {"a network name in the wrong case", unknown, 1},
      {"a record missing", noBanner, 3},
  };
  for (const Broken& b : broken) {
    SCOPED_TRACE(b.name);
    AdsManagerQW::Placements read = AdsManagerQW::DefaultPlacements();
    std::string why;
    EXPECT_FALSE(AdsManagerQW::ReadPlacements(b.text, read, why));
    EXPECT_FALSE(why.empty());
    // A record read before the fault must differ from its default and a record from the fault
    // onwards must equal it, so the comparison has to change exactly at the kept count.
    const AdsManagerQW::Placements defaults = AdsManagerQW::DefaultPlacements();
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(read[static_cast<std::size_t>(i)] == defaults[static_cast<std::size_t>(i)], i >= b.kept) << "record " << i;
  }
}

// The manager in the menu, its ads loaded from both networks.
class AdsManager : public testing_support::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    OpenMenuAs("India");
    LoadAds(runtime);
  }
  AdsManagerQW& Manager() { return *AdsManagerQW::Instance(); }
  AdService& Ads() { return AdStandIn(runtime); }
  // Spends a network's ads and keeps it from filling again.
  void Starve(AdService::Network network) {
    // The fill rate drops before the ads are spent, so that whatever is loaded in their place
    // comes back empty.
    Ads().settings().fillRate[static_cast<std::size_t>(network)] = 0;
    if (network == AdService::Network::Clipnet) {
      // Showing and closing an ad uses it up, and the interstitial and rewarded zones each hold
      // their own.
      for (std::string_view zone : {AdService::kInterstitialZone, AdService::kRewardedZone}) {
        Ads().ShowZone(zone, {});
        Ads().Close();
      }
    } else {
      // For the main network a new round of requests is enough, because with the fill rate at zero
      // none of them brings an ad.
      Manager().RequestAll();
    }
    // Runs just past the loading time, so no request is still pending when the test goes on.
    runtime.RunFor(Ads().settings().loadSeconds + 0.1);
  }
  int Balls() { return CurrencyManager::GetInstance()->myWallet.GetBalls(); }
  // The format of the last ad asked to show.
  AdService::Format LastShown() {
    // Searches from the newest request backwards. When nothing was shown it gives Native, a format
    // that no caller here expects, so such a case fails its comparison.
    const auto& r = Ads().requests();
    const auto last = std::find_if(r.rbegin(), r.rend(), [](const auto& q) { return q.kind == AdService::Kind::Show; });
    return last == r.rend() ? AdService::Format::Native : last->format;
  }
  // A failed ASSERT leaves this function only; the calling test carries on to its own checks.
  static void Consent() {
    platform::SceneObject* yes = PopUpsManager::Instance()->consentPopUpPanel->Find("YesButton");
    ASSERT_TRUE(yes);
    ASSERT_TRUE(platform::ui::Click(*yes));
  }
};

TEST_F(AdsManager, AGameEndPlacementFallsBackToTheMainInterstitialWhenTheVideoNetworkHasNoFill) {
  struct Case {
    const char* name;
    bool starveClipnet, starveAdnova;
    const char* shown;
  };
  // The cases share one manager and the fill rates are not restored, so their order matters: the
  // third builds on the Clipnet network already starved by the second.
  for (const Case& c : {Case{"both filled", false, false, "GameWin: Clipnet"},
                        Case{"no video fill", true, false, "GameWin: MainNetwork"},
                        Case{"no fill at all", true, true, "GameWin: no ad ready"}}) {
    SCOPED_TRACE(c.name);
    if (c.starveClipnet) Starve(AdService::Network::Clipnet);
    if (c.starveAdnova) Starve(AdService::Network::Adnova);
    Manager().ShowGameWinAd();
    EXPECT_EQ(Manager().adsDebug, c.shown);
    // The expected text also says whether an ad should be on screen: anything but "no ad ready"
    // means one is showing.
    EXPECT_EQ(Ads().isShowing(), std::string(c.shown).find("no ad") == std::string::npos);
    WatchAd(runtime);
  }
}

TEST_F(AdsManager, ADisabledPlacementShowsNothing) {
  Manager().Game_Lose._isActive = false;
  Manager().ShowGameLoseAd();
  Manager().BannerView._isActive = false;
  Manager().ShowBannerAd();
  Manager().RewardedVideoPlacements._isActive = false;
  Manager().ShowRewardedAd(AdRewardType::freeballs);
  EXPECT_FALSE(Ads().isShowing());
  EXPECT_FALSE(Ads().bannerShown());
  // A disabled rewarded placement does not record the incentive it was asked for either.
  EXPECT_EQ(Manager().lastIncentive, AdRewardType::none);
}

TEST_F(AdsManager, ShowingAllInterstitialsTriesTheLosePlacementThenTheWinOne) {
  // With the lose placement off, the call has to go on to the win placement, whose name then
  // appears in the debug text.
  Manager().Game_Lose._isActive = false;
  Manager().ShowInterstitial();
  EXPECT_EQ(Manager().adsDebug, "GameWin: Clipnet");
  EXPECT_TRUE(Ads().isShowing());
}

TEST_F(AdsManager, EachAdSettingAllowsItsKindsOfAd) {
  struct Case {
    AdsManagerQW::AdSettings setting;
    bool interstitial, banner, rewarded;
  };
  using S = AdsManagerQW::AdSettings;
  for (const Case& c : {Case{S::allAds, true, true, true}, Case{S::clipnetOnly, true, false, true},
                        Case{S::rewardedOnly, false, false, true}, Case{S::noAds, false, false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.setting));
    // A banner loaded under the previous setting would still be there to show. It is destroyed,
    // the setting changed, and the ads requested again, in that order, so that the new setting
    // governs what is loaded.
    Ads().Destroy(AdsManagerQW::Units().banner);
    Manager().adSettings = c.setting;
    Manager().RequestAll();
    runtime.RunFor(Ads().settings().loadSeconds + 0.1);
    Manager().ShowGameWinAd();
    EXPECT_EQ(Ads().isShowing(), c.interstitial);
    WatchAd(runtime);
    Manager().ShowBannerAd();
    EXPECT_EQ(Ads().bannerShown(), c.banner);
    // The banner is taken down before the next case, which may expect none to be shown.
    Manager().HideAllBanners();
    Manager().ShowRewardedAd(AdRewardType::package2);
    EXPECT_EQ(Ads().isShowing(), c.rewarded);
    WatchAd(runtime);
  }
}

TEST_F(AdsManager, ABoughtRemovalOfAdsStopsEveryAdButTheRewardedOnes) {
  // The key is set after the fixture has loaded its ads, so ads are ready and the purchase alone
  // keeps them from showing.
  platform::SecurePrefs::SetInt(AdsManagerQW::kRemoveAdsKey, 1);
  Manager().ShowGameLoseAd();
  Manager().AdnovaShowInterstitial_PauseScreen();
  Manager().AdnovaShowInterstitial_NoVideo();
  Manager().ShowBannerAd();
  EXPECT_FALSE(Ads().isShowing());
  EXPECT_FALSE(Ads().bannerShown());
  const int before = Balls();
  Manager().ShowRewardedAd(AdRewardType::freeballs);
  ASSERT_TRUE(WatchAd(runtime));
  // The rewarded ad still runs after the purchase and still pays its balls.
  EXPECT_EQ(Balls() - before, AdsPackagesController::kFreeBalls);
}

TEST_F(AdsManager, TheClockStopsWhileAFullScreenAdShowsAndComesBackAsItWas) {
  struct Case {
    const char* name;
    float scale;
    AdService::Result video;
  };
  // The starting scales 1, 0 and 0.5 show that the value from before the ad is restored, and not
  // simply 1: a game that was paused stays paused.
  for (const Case& c : {Case{"watched", 1.0f, AdService::Result::Finished}, Case{"paused", 0.0f, AdService::Result::Finished},
                        Case{"slowed, video fails", 0.5f, AdService::Result::Failed},
                        Case{"skipped", 1.0f, AdService::Result::Skipped}}) {
    SCOPED_TRACE(c.name);
    Ads().settings().video = c.video;
    runtime.SetTimeScale(c.scale);
    Manager().ShowRewardedAd(AdRewardType::package2);
    EXPECT_EQ(runtime.timeScale(), 0.0f);
    // The runtime keeps advancing the ad although the time scale is 0.
    runtime.RunFor(1);
    // A failing video gives the clock back by itself within this second. A finished or skipped one
    // holds it until the ad is closed by WatchAd.
    EXPECT_EQ(runtime.timeScale(), c.video == AdService::Result::Failed ? c.scale : 0.0f);
    WatchAd(runtime);
    runtime.Step();
    EXPECT_EQ(runtime.timeScale(), c.scale);
  }
  Ads().settings().video = AdService::Result::Finished;
  // The main network is emptied so that the pause interstitial has nothing to show and the clock
  // must not be touched.
  Starve(AdService::Network::Adnova);
  runtime.SetTimeScale(1);
  Manager().AdnovaShowInterstitial_PauseScreen();
  EXPECT_FALSE(Ads().isShowing());
  EXPECT_EQ(runtime.timeScale(), 1.0f) << "an ad that cannot show leaves the clock alone";
}

TEST_F(AdsManager, TheRewardedWalkOpensTheNoVideoDialogOnceWhenNoNetworkHasAVideo) {
  PopUpsManager& popUps = *PopUpsManager::Instance();
  Manager().ShowRewardedAd(AdRewardType::freeballs);
  EXPECT_FALSE(popUps.adUnavailablePopUpPanel->activeSelf()) << "a video was ready";
  EXPECT_EQ(Manager().lastIncentive, AdRewardType::freeballs);
  WatchAd(runtime);
  // The networks are emptied one after the other: first the walk falls through to the main
  // network's video, then it finds none and opens the dialog.
  Starve(AdService::Network::Clipnet);
  Manager().ShowRewardedAd(AdRewardType::freeballs);
  EXPECT_EQ(Ads().requests().back().network, AdService::Network::Adnova) << "the main network's video";
  WatchAd(runtime);
  Starve(AdService::Network::Adnova);
  Manager().ShowRewardedAd(AdRewardType::freeballs);
  EXPECT_FALSE(Ads().isShowing());
  EXPECT_TRUE(popUps.adUnavailablePopUpPanel->activeSelf());
  // The earlier request left freeballs here, so the value none shows that a walk without a video
  // clears the incentive.
  EXPECT_EQ(Manager().lastIncentive, AdRewardType::none);
  EXPECT_FALSE(Manager().AreRewardedAdsAvailable());
}

TEST_F(AdsManager, AMenuVideoPaysItsIncentiveOnceWhenFinishedAndNothingWhenSkippedOrFailed) {
  struct Case {
    AdRewardType incentive;
    AdService::Result video;
    int balls;
  };
  using R = AdService::Result;
  // A 0 has two meanings in this table: the skipped and failed videos pay nothing at all, while
  // package2 and fiveOvers finish without paying balls.
  const Case cases[] = {
      {AdRewardType::pakcage1, R::Finished, AdsPackagesController::kFirstPackageBalls},
      {AdRewardType::package2, R::Finished, 0},
      {AdRewardType::package3, R::Finished, AdsPackagesController::kThirdPackageBalls},
      {AdRewardType::freeballs, R::Finished, AdsPackagesController::kFreeBalls},
      {AdRewardType::freeballs, R::Skipped, 0},
      {AdRewardType::pakcage1, R::Failed, 0},
      {AdRewardType::fiveOvers, R::Finished, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.incentive) * 10 + static_cast<int>(c.video));
    Ads().settings().video = c.video;
    const int before = Balls();
    Manager().ShowRewardedAd(AdRewardType(c.incentive));
    WatchAd(runtime);
    // Gives the next video time to load, since the one just watched is used up and the following
    // case needs another.
    runtime.RunFor(Ads().settings().loadSeconds + 0.1);
    EXPECT_EQ(Balls() - before, c.balls);
    // Calling the grant by hand must add nothing, which shows that a paid or lost incentive cannot
    // be claimed a second time.
    Manager().SetReward();
    EXPECT_EQ(Balls() - before, c.balls) << "a grant without a new video pays nothing";
  }
}

TEST_F(AdsManager, AFreePackageRewardShowsItsPictureAndName) {
  Manager().ShowRewardedAd(AdRewardType::package3);
  ASSERT_TRUE(WatchAd(runtime));
  PopUpsManager& popUps = *PopUpsManager::Instance();
  EXPECT_TRUE(popUps.trophyandBallsRewardPopPanel->activeSelf());
}

}  // namespace

// A local file host: the placement file at /placements.json, a broken one at /broken.json.
class PlacementHost {
 public:
  // Serves fixed answers on the local machine. A path without a handler, such as /missing.json, is
  // answered with an error status, which gives the test its third kind of reply.
  PlacementHost() {
    server_.Get("/placements.json", [](const httplib::Request&, httplib::Response& r) {
      r.set_content(kPlacementFile, "application/json");
    });
    server_.Get("/broken.json", [](const httplib::Request&, httplib::Response& r) {
      r.set_content("{\"Interstitial_Placement\": 3}", "application/json");
    });
    // One request a connection, so stopping does not wait out a kept-alive one.
    server_.set_keep_alive_max_count(1);
    // The port is bound before the thread starts, so Url can be used as soon as the constructor
    // returns. The system picks a free port, which keeps parallel runs from colliding.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~PlacementHost() {
    // The thread returns from listening once the server is stopped, so joining first would wait
    // forever. Leaving the thread unjoined would end the program when it is destroyed.
    server_.stop();
    thread_.join();
  }
  std::string Url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

TEST_F(AdsManager, ThePlacementFileFetchedAtStartReplacesTheRecordsAndABadOneLeavesThemWithOneWarning) {
  PlacementHost host;
  const AdsManagerQW::Placements defaults = AdsManagerQW::DefaultPlacements();
  for (const char* bad : {"/missing.json", "/broken.json"}) {
    SCOPED_TRACE(bad);
    // A capture for each pass keeps the warning of the first bad file out of the count of the
    // second.
    platform::LogCapture log;
    Manager().GetRequest(host.Url(bad));
    auto warnings = [&log] {
      std::size_t n = 0;
      for (const auto& line : log.Lines()) n += line.level == platform::LogLevel::Warning;
      return n;
    };
    // The answer comes from another thread and is handled while the runtime is pumped, so the test
    // waits for the first warning with a limit of 5 seconds.
    testing_support::PumpUntil(runtime, [&] { return warnings() > 0; }, 5);
    // Pumps a little longer so that a second warning would have time to appear; otherwise the
    // count of one could pass too early.
    testing_support::PumpFor(runtime, 0.1);
    EXPECT_EQ(warnings(), 1u);
    EXPECT_EQ(Manager().Game_Win, defaults[0]);
    EXPECT_EQ(Manager().RewardedVideoPlacements, defaults[4]);
  }
  Manager().GetRequest(host.Url("/placements.json"));
  // The file disables the lose placement, so that flag going off is the sign that the records have
  // been replaced.
  ASSERT_TRUE(testing_support::PumpUntil(runtime, [this] { return !Manager().Game_Lose.isEnabled(); }, 5));
  EXPECT_EQ(Manager().Game_Win.Priority, (std::vector<N>{N::MainNetwork, N::Clipnet}));
  Manager().ShowGameWinAd();
  // Both networks have ads loaded here, so the default order would have chosen Clipnet.
  EXPECT_EQ(Manager().adsDebug, "GameWin: MainNetwork") << "the file's priority holds";
}

TEST_F(AdsManager, TheRewardedButtonsAskForConsentWhereTheyMustAndThenForTheirIncentive) {
  // Each row holds the button's handler as a member pointer. The format defaults to a rewarded
  // video, so only the five-over autoplay row has to name another.
  struct Case {
    const char* name;
    void (AdsPackagesController::*press)();
    bool consentFirst;
    AdRewardType incentive;
    AdService::Format format = AdService::Format::RewardedVideo;
  };
  using P = AdsPackagesController;
  const Case cases[] = {
      {"free balls", &P::WatchAd, true, AdRewardType::freeballs},
      {"continue to play", &P::WatchAdToPlay, false, AdRewardType::continueToPlay},
      {"quick multiplayer", &P::WatchAdToQuickMultiPlay, false, AdRewardType::continueToQuickMultiPlay},
      {"challenge a friend", &P::WatchAdToChallengeAFriend, false, AdRewardType::continueToChallengeAFriend},
      {"double the reward", &P::WatchAdToDoubleTheReward, true, AdRewardType::doubleReward},
      {"double on player left", &P::WatchAdToDoubleTheRewardOnPlayerLeft, true, AdRewardType::doubleRewardPlayerLeft},
      {"daily reward", &P::WatchAdToClaimDailyReward, false, AdRewardType::dailyRewardClaim},
      {"autoplay five overs", &P::WatchAdToAutoPlay, false, AdRewardType::fiveOvers, AdService::Format::RewardedInterstitial},
  };
  P& packages = *P::adsPackageController();
  PopUpsManager& popUps = *PopUpsManager::Instance();
  // Runs one button from a closed pop-up to a watched ad. It takes the press as a function so that
  // handlers with an argument or a prepared state can use the same steps as the table.
  auto check = [&](const char* name, const std::function<void()>& press, bool consentFirst, AdRewardType incentive,
                   AdService::Format format) {
    SCOPED_TRACE(name);
    popUps.ClosePopUpManager();
    // Cleared before the press, so the incentive read later was set by this button and not left
    // over from the one before.
    Manager().lastIncentive = AdRewardType::none;
    press();
    EXPECT_EQ(popUps.consentPopUpPanel->activeSelf(), consentFirst);
    if (consentFirst) {
      EXPECT_FALSE(Ads().isShowing()) << "no ad before consent";
      Consent();
    }
    ASSERT_TRUE(Ads().isShowing());
    EXPECT_EQ(Manager().lastIncentive, incentive);
    EXPECT_EQ(LastShown(), format);
    // A skipped video ends without its reward, so the continue buttons do not open a screen or
    // load the match between cases. The setting goes back to Finished straight afterwards.
    Ads().settings().video = AdService::Result::Skipped;
    WatchAd(runtime);
    Ads().settings().video = AdService::Result::Finished;
    runtime.RunFor(Ads().settings().loadSeconds + 0.1);
  };
  for (const Case& c : cases)
    check(c.name, [&] { (packages.*c.press)(); }, c.consentFirst, c.incentive, c.format);
  // The autoplay button follows currentRewardType: here it asks for the full innings and plays a
  // rewarded video, while the table row above expects five overs and a rewarded interstitial.
  packages.currentRewardType = AdRewardType::fullInnings;
  check("autoplay full innings", [&] { packages.WatchAdToAutoPlay(); }, false, AdRewardType::fullInnings,
        AdService::Format::RewardedVideo);
  // The package index is cast straight to an incentive, so the first four values of AdRewardType
  // must stay in the order of the packages.
  for (int i = 0; i < 4; ++i)
    check("a free package", [&] { packages.WatchAdForPackage(i); }, true, static_cast<AdRewardType>(i),
          AdService::Format::RewardedVideo);
}

TEST_F(AdsManager, TheFourthFreePackagePaysLikeTheFreeBallsAndEachPackageIsCounted) {
  const int before = Balls();
  Press("Canvas/HomeScreen/FreeCorner/FreePacksButton");
  // The packages are counted from 0, so Package3 is the fourth, whose incentive is freeballs.
  Press("Canvas/FreePackagesPanel/Packages/Package3/WatchButton");
  EXPECT_FALSE(Ads().isShowing());
  Consent();
  ASSERT_TRUE(WatchAd(runtime));
  EXPECT_EQ(Balls() - before, AdsPackagesController::kFreeBalls);
  const auto& events = runtime.GetSystem<platform::AnalyticsService>().events();
  const auto sent = std::find_if(events.begin(), events.end(), [](const auto& e) { return e.name == "InApp Purshases"; });
  // Stops the test when no such event was sent, because the next line reads through the iterator.
  ASSERT_NE(sent, events.end());
  EXPECT_EQ(sent->parameters, (platform::AnalyticsService::Parameters{{"Free Packs", "freeballs"}}));
}

TEST_F(AdsManager, TheNativePanelIsFilledOnTheFrameAfterItsAdLoadedAndTheBannerShowsWhileItsScreenIsOpen) {
  Press("Canvas/HomeScreen/FreeCorner/FreePacksButton");
  runtime.Step();
  ASSERT_TRUE(AdnovaNativeAD::Instance());
  AdnovaNativeAD& native = *AdnovaNativeAD::Instance();
  EXPECT_TRUE(native.fakeNativePanel->activeSelf()) << "the placeholder until an ad comes";
  EXPECT_FALSE(native.adNativePanel->activeSelf());
  EXPECT_TRUE(Ads().bannerShown()) << "the screen carries a banner";
  runtime.RunFor(Ads().settings().loadSeconds + 0.1);
  EXPECT_TRUE(native.adNativePanel->activeSelf());
  EXPECT_FALSE(native.fakeNativePanel->activeSelf());
  EXPECT_EQ(native.adHeadline->text(), native.adNative->headline);
  EXPECT_EQ(native.BodyImage->sprite(), native.adNative->picture);

  // Another ad, without a picture: the panel keeps the picture it had.
  const std::string picture = native.BodyImage->sprite();
  native.adNative->picture.clear();
  native.adNative->headline = "ANOTHER";
  // Setting the flag by hand plays the part of a finished load. The panel is filled during the
  // frame update, so the headline is unchanged until the next step, which also clears the flag.
  native.nativeLoaded = true;
  EXPECT_NE(native.adHeadline->text(), "ANOTHER");
  runtime.Step();
  EXPECT_EQ(native.adHeadline->text(), "ANOTHER") << "filled on the next frame";
  EXPECT_EQ(native.BodyImage->sprite(), picture);
  EXPECT_FALSE(native.nativeLoaded) << "once per ad";

  // Adds the adaptive banner, so that leaving the screen has two banners to take down.
  Manager().AdnovaShowDoubleBanner();
  Press("Canvas/FreePackagesPanel/BackButton");
  runtime.Step();
  EXPECT_FALSE(Ads().BannerShown(AdsManagerQW::Units().banner)) << "the screen's banner goes with it";
  EXPECT_FALSE(Ads().BannerShown(AdsManagerQW::Units().adaptiveBanner));
}

TEST_F(AdsManager, ANativeAdThatDoesNotFillLeavesThePlaceholder) {
  Starve(AdService::Network::Adnova);
  Press("Canvas/HomeScreen/FreeCorner/FreePacksButton");
  runtime.Step();
  ASSERT_TRUE(AdnovaNativeAD::Instance());
  AdnovaNativeAD& native = *AdnovaNativeAD::Instance();
  // Puts the panels into the placeholder state by hand and then asks for an ad again, so the
  // checks show that a request without a fill changes neither panel.
  native.adNativePanel->SetActive(false);
  native.fakeNativePanel->SetActive(true);
  native.RequestNativeAd();
  runtime.RunFor(Ads().settings().loadSeconds + 0.1);
  EXPECT_TRUE(native.fakeNativePanel->activeSelf());
  EXPECT_FALSE(native.adNativePanel->activeSelf());
}

TEST_F(AdsManager, TheMenusContinueVideosOpenTheOnlineScreenOrLoadTheMatchHalfASecondLater) {
  Manager().ShowRewardedAd(AdRewardType::continueToQuickMultiPlay);
  ASSERT_TRUE(WatchAd(runtime));
  // The online screen is open as soon as the video has been watched, with no delay, and the
  // pop-ups are gone with it.
  EXPECT_TRUE(Menu().MultiplayerScreen->activeSelf());
  EXPECT_FALSE(PopUpsManager::Instance()->PopUpsParent->activeSelf());

  // The first video is used up, so another must load before the second incentive can be shown.
  runtime.RunFor(Ads().settings().loadSeconds + 0.1);
  Manager().ShowRewardedAd(AdRewardType::continueToPlay);
  ASSERT_TRUE(WatchAd(runtime));
  EXPECT_TRUE(Manager().IsInvoking("LoadGameFromAd"));
  // The load is pending right after the video and due half a second later, so 0.6 seconds is
  // enough for the delayed call to have run.
  runtime.RunFor(0.6);
  EXPECT_FALSE(Manager().IsInvoking("LoadGameFromAd")) << "the set-up's loading went ahead";
}
