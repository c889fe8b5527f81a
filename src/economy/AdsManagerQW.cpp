/*
 * Chooses, loads and shows ads through the platform's AdService. Placements carry a priority list
 * of networks, built in at first and replaced from a downloaded file when one arrives;
 * WalkPriority picks the first network on the list that has an ad ready. Units are loaded ahead of
 * time, and showing the main, pause or no-video interstitial asks for the next one when the ad
 * closes. Full-screen shows go through ShowFullScreen, which stops game time until the ad is gone.
 * Callbacks that use the manager hold a handle, since it may be gone before they run.
 */
#include "economy/AdsManagerQW.h"

#include <algorithm>
#include <array>

#include "menus/PopUpsManager.h"
#include "platform/DeploymentSettings.h"
#include "platform/Handle.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/MethodTable.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/SecurePrefs.h"

using platform::AdService;
using Networks = AdsManagerQW::AllAdNetworks;

namespace {

// One table serves both directions, NetworkNamed and NetworkName; the text must match exactly,
// case included.
constexpr std::array<std::pair<std::string_view, Networks>, 4> kNetworkNames{{
    {"SocialNetwork", Networks::SocialNetwork},
    {"Clipnet", Networks::Clipnet},
    {"MainNetwork", Networks::MainNetwork},
    {"SpareNetwork", Networks::SpareNetwork},
}};

// ShowAd indexes this by the placement's number, so the order must follow AdPlacements.
constexpr std::array<std::string_view, 5> kPlacementNames{"GameWin", "GameLose", "GamePause", "BannerView",
                                                         "RewardedAd"};

std::string_view NetworkName(Networks network) {
  for (const auto& [text, value] : kNetworkNames)
    if (value == network) return text;
  return {};
}

// Reads one leaf object of the placement file into `record`; the reason when it is malformed.
std::optional<std::string> ReadRecord(const platform::Json::Value& leaf, AdsManagerQW::Placement_Status& record) {
  if (!leaf.is_object()) return "not an object";
  const auto enabled = leaf.find("Enabled");
  const auto names = leaf.find("PriorityString");
  if (enabled == leaf.end() || !enabled->is_boolean()) return "\"Enabled\" is not true or false";
  if (names == leaf.end() || !names->is_array()) return "\"PriorityString\" is not a list";
  std::vector<Networks> priority;
  // An empty list passes and leaves the placement without a network, so WalkPriority then chooses
  // nothing for it.
  for (const auto& name : *names) {
    // Text is fetched only from a string; any other kind of item counts as an unknown network and
    // ends the read.
    const auto network = name.is_string() ? AdsManagerQW::NetworkNamed(name.get_ref<const std::string&>()) : std::nullopt;
    if (!network) return "\"PriorityString\" names no network: " + name.dump();
    priority.push_back(*network);
  }
  // The record is written only after the whole leaf has passed, so a malformed leaf leaves it as
  // it was.
  record.Priority = std::move(priority);
  record._isActive = enabled->get<bool>();
  return std::nullopt;
}

// The result points into `object` and is good only while that stays alive and unchanged.
const platform::Json::Value* Member(const platform::Json::Value& object, const char* key) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

}  // namespace

// ---- Pure steps ----

std::optional<Networks> AdsManagerQW::NetworkNamed(std::string_view name) {
  for (const auto& [text, network] : kNetworkNames)
    if (text == name) return network;
  return std::nullopt;
}

AdsManagerQW::Walk AdsManagerQW::WalkPriority(const std::vector<AllAdNetworks>& priority, bool clipnetReady,
                                              bool adnovaReady) {
  Walk walk;
  for (AllAdNetworks network : priority) {
    // Only Clipnet and MainNetwork can be chosen. Either is skipped uncounted when not ready,
    // while the other networks add to passedOver: the built-in game-end list with only MainNetwork
    // ready passes over SpareNetwork, skips Clipnet and chooses MainNetwork, with passedOver at 1.
    if (network == AllAdNetworks::Clipnet || network == AllAdNetworks::MainNetwork) {
      if (network == AllAdNetworks::Clipnet ? clipnetReady : adnovaReady) {
        walk.chosen = network;
        return walk;
      }
      continue;
    }
    ++walk.passedOver;
  }
  return walk;
}

AdsManagerQW::Placements AdsManagerQW::DefaultPlacements() {
  using N = AllAdNetworks;
  const std::vector<N> gameEnd{N::SpareNetwork, N::Clipnet, N::MainNetwork, N::SocialNetwork};
  return {{{AdPlacements::GameWin, gameEnd, true},
           {AdPlacements::GameLose, gameEnd, true},
           {AdPlacements::GamePause, gameEnd, true},
           {AdPlacements::BannerView, {N::SocialNetwork, N::MainNetwork}, true},
           {AdPlacements::RewardedAd, {N::SocialNetwork, N::SpareNetwork, N::Clipnet, N::MainNetwork}, true}}};
}

bool AdsManagerQW::ReadPlacements(std::string_view text, Placements& records, std::string& error) {
  const auto json = platform::Json::Parse(std::string(text), error);
  if (!json) return false;
  if (!json->is_object()) {
    error = "not a JSON object";
    return false;
  }
  const platform::Json::Value* interstitials = Member(*json, "Interstitial_Placement");
  // Leaf i fills records[i], so this order must match the one in DefaultPlacements and
  // SetupPrioritySettings. Without Interstitial_Placement the first three leaves are null, and the
  // read ends with Win reported as missing.
  const std::array<std::pair<const platform::Json::Value*, const char*>, 5> leaves{{
      {interstitials ? Member(*interstitials, "Win") : nullptr, "Interstitial_Placement.Win"},
      {interstitials ? Member(*interstitials, "Lose") : nullptr, "Interstitial_Placement.Lose"},
      {interstitials ? Member(*interstitials, "Pause") : nullptr, "Interstitial_Placement.Pause"},
      {Member(*json, "Banner_Placement"), "Banner_Placement"},
      {Member(*json, "RewardedVideo_Placement"), "RewardedVideo_Placement"},
  }};
  for (std::size_t i = 0; i < leaves.size(); ++i) {
    const auto [leaf, name] = leaves[i];
    const auto fault = leaf ? ReadRecord(*leaf, records[i]) : std::optional<std::string>("missing");
    // Reading stops at the first fault: with a bad Pause leaf, Win and Lose are already replaced,
    // while pause, banner and rewarded keep their values.
    if (fault) {
      error = std::string(name) + ": " + *fault;
      return false;
    }
  }
  return true;
}

AdsManagerQW::AdUnits AdsManagerQW::Units() {
  const std::string& app = platform::DeploymentSettings::Get().adnovaAppId;
  // A unit is the app id, a slash and the ad's own name. Loading, showing and destroying an ad all
  // go by this text, so they must take it from here.
  auto unit = [&app](const char* name) { return app + "/" + name; };
  return {unit("banner"),           unit("banner-left"),          unit("banner-adaptive"),
          unit("interstitial"),     unit("interstitial-pause"),   unit("interstitial-novideo"),
          unit("rewarded-interstitial"), unit("rewarded-video"), unit("native")};
}

// ---- Life ----

AdsManagerQW* AdsManagerQW::Instance() {
  // Makes the manager on first use if none is live. Callers must expect null, which is what they
  // get when no runtime exists.
  if (AdsManagerQW* live = Get()) return live;
  if (!platform::Runtime::Exists()) return nullptr;
  AdsManagerQW* made = &platform::Runtime::Current().CreateObject("AdsManagerQW").AddComponent<AdsManagerQW>();
  made->ClaimKeptInstance();
  return made;
}

// Only a stored 1 counts as removed; an absent key reads as 0 and keeps ads on.
bool AdsManagerQW::AdsRemoved() { return platform::SecurePrefs::GetInt(kRemoveAdsKey, 0) == 1; }

bool AdsManagerQW::Removed() const { return adSettings == AdSettings::noAds || AdsRemoved(); }

AdService& AdsManagerQW::Ads() const { return platform::Runtime::Current().GetSystem<AdService>(); }

void AdsManagerQW::OnCreate() {
  // A manager that does not get the claim stops here, with no placement request and no ad setup.
  if (!ClaimKeptInstance()) return;
  GetRequest(platform::DeploymentSettings::Get().adsPlacementFile);
  const std::string& game = platform::DeploymentSettings::Get().clipnetGameId;
  if (!Ads().isInitialized()) {
    platform::Log::Message("ADS INIT CALLED FOR ANDROID {}", game);
    Ads().Initialize(game, clipnetAdsTestMode);
  }
}

void AdsManagerQW::OnStart() {
  RequestAll();
  lastIncentive = AdRewardType::none;
}

// The check of adSettings sits inside the single requests, and here only the plain banner and the
// main interstitial make it; the others load under every setting. The left banner is not among
// them and needs its own request.
void AdsManagerQW::RequestAll() {
  AdnovaRequestBanner();
  AdnovaRequestAdaptiveBanner();
  AdnovaRequestInterstitial();
  AdnovaRequestInterstitial_PauseScreen();
  AdnovaRequestInterstitial_NoVideo();
  AdnovaRequestRewardedInterstitial();
  RequestRewardBasedVideo();
}

void AdsManagerQW::OnDestroy() {
  // Ads() needs a live runtime, which may already be gone during teardown.
  if (adSettings == AdSettings::allAds && platform::Runtime::Exists()) Ads().Destroy(Units().interstitial);
}

void AdsManagerQW::RegisterMethods(platform::MethodTable& table) const {
  // The cast picks the overload without arguments. InvokeGameEndInterstitial asks for the method
  // by this text, so the two strings must stay the same.
  table.Add("ShowInterstitial", static_cast<void (AdsManagerQW::*)()>(&AdsManagerQW::ShowInterstitial));
  table.Add("LoadGameFromAd", &AdsManagerQW::LoadGameFromAd);
}

// ---- The placement file ----

void AdsManagerQW::GetRequest(const std::string& address) {
  // Without an address nothing is sent and the built-in placements hold.
  if (address.empty()) return;
  platform::Handle<AdsManagerQW> self(this);
  placementRequest_ = runtime().GetSystem<platform::HttpClient>().Send(
      platform::HttpRequest::Get(address), [self, address](platform::HttpReply reply) {
        AdsManagerQW* manager = self.get();
        if (!manager) return;
        manager->placementRequest_ = {};
        if (reply.Failed()) {
          // Keeps only the last path segment for the log; without a slash, npos + 1 wraps to 0 and
          // the whole address is used.
          const std::string name = address.substr(address.find_last_of('/') + 1);
          platform::Log::Warning("{}: Error: {}; the built-in ad placements hold", name, reply.error);
          return;
        }
        manager->SetupPrioritySettings(reply.body);
      });
}

void AdsManagerQW::SetupPrioritySettings(const std::string& text) {
  // Starts from the current records, so whatever the text fails to supply is written back
  // unchanged below.
  Placements records{Game_Win, Game_Lose, Game_Pause, BannerView, RewardedVideoPlacements};
  std::string error;
  if (!ReadPlacements(text, records, error))
    platform::Log::Warning("ad placement file: {}; the records before it are read, the rest hold", error);
  Game_Win = records[0];
  Game_Lose = records[1];
  Game_Pause = records[2];
  BannerView = records[3];
  RewardedVideoPlacements = records[4];
}

// ---- Loading ----

void AdsManagerQW::LoadBanner(const std::string& unit) {
  Ads().Load(AdService::Format::Banner, unit, [](bool filled, const std::string&) {
    if (!filled) platform::Log::Message("Adnova banner failed");
  });
}

void AdsManagerQW::AdnovaRequestBanner() {
  if (adSettings == AdSettings::allAds) LoadBanner(Units().banner);
}

void AdsManagerQW::AdnovaRequestAdaptiveBanner() {
  Ads().Destroy(Units().adaptiveBanner);
  LoadBanner(Units().adaptiveBanner);
}

void AdsManagerQW::AdnovaRequestLeftBanner() {
  if (adSettings == AdSettings::allAds) LoadBanner(Units().leftBanner);
}

void AdsManagerQW::AdnovaRequestInterstitial() {
  if (adSettings != AdSettings::allAds) return;
  const std::string unit = Units().interstitial;
  Ads().Destroy(unit);
  platform::Handle<AdsManagerQW> self(this);
  Ads().Load(AdService::Format::Interstitial, unit, [self](bool filled, const std::string&) {
    if (AdsManagerQW* manager = self.get()) manager->OnMainInterstitialLoaded(filled);
  });
}

void AdsManagerQW::OnMainInterstitialLoaded(bool filled) {
  if (adSettings != AdSettings::allAds) return;
  if (filled) {
    if (firstLoadCalled) firstLoadDone = true;
    // A loaded ad is not shown from here; it waits for the next show call.
    priorityAd = 0;
    return;
  }
  Ads().Destroy(Units().interstitial);
  // A non-zero priorityAd lets a failed load fall back to Clipnet. AdnovaShowForceInterstitial(1)
  // with nothing loaded starts a load that can end here; ShowAd passes 0, so its failed loads show
  // nothing.
  if (priorityAd != 0 && Ads().IsReady(AdService::kInterstitialZone)) ClipnetShowAd(AdService::kInterstitialZone);
  priorityAd = 0;
}

void AdsManagerQW::LoadInterstitial(const std::string& unit, AdService::Format format) {
  Ads().Destroy(unit);
  // The empty callback lets a failed load pass silently; ShowAndReload tests IsLoaded before it
  // shows the unit.
  Ads().Load(format, unit, [](bool, const std::string&) {});
}

void AdsManagerQW::AdnovaRequestInterstitial_PauseScreen() {
  LoadInterstitial(Units().interstitialPauseScreen, AdService::Format::Interstitial);
}

void AdsManagerQW::AdnovaRequestInterstitial_NoVideo() {
  LoadInterstitial(Units().interstitialNoVideo, AdService::Format::Interstitial);
}

void AdsManagerQW::AdnovaRequestRewardedInterstitial() {
  Ads().Load(AdService::Format::RewardedInterstitial, Units().rewardedInterstitial, [](bool filled, const std::string& error) {
    if (!filled) platform::Log::Message("rewarded interstitial failed to load: {}", error);
  });
}

void AdsManagerQW::RequestRewardBasedVideo() {
  Ads().Load(AdService::Format::RewardedVideo, Units().rewardedVideo, [](bool filled, const std::string& error) {
    if (!filled) platform::Log::Message("rewarded video failed to load: {}", error);
  });
}

// ---- Banners ----

void AdsManagerQW::AdnovaShowBanner() {
  if (!Removed()) Ads().ShowBanner(Units().banner);
}
void AdsManagerQW::AdnovaHideBanner() { Ads().HideBanner(Units().banner); }
void AdsManagerQW::ShowAdaptiveBanner() {
  if (!Removed()) Ads().ShowBanner(Units().adaptiveBanner);
}
void AdsManagerQW::AdnovaHideAdaptiveBanner() { Ads().HideBanner(Units().adaptiveBanner); }
void AdsManagerQW::AdnovaShowDoubleBanner() {
  if (!Removed()) Ads().ShowBanner(Units().leftBanner);
}
void AdsManagerQW::AdnovaHideLeftBanner() { Ads().HideBanner(Units().leftBanner); }
void AdsManagerQW::AdnovaHideDoubleBanner() {
  AdnovaHideLeftBanner();
  AdnovaHideAdaptiveBanner();
}
void AdsManagerQW::HideAllBanners() {
  AdnovaHideBanner();
  AdnovaHideAdaptiveBanner();
}

void AdsManagerQW::ShowBannerAd() { ShowBannerAd(BannerView); }

void AdsManagerQW::ShowBannerAd(const Placement_Status& status) {
  if (!status.isEnabled()) {
    platform::Log::Error("Status is set to False");
    return;
  }
  if (Removed()) return;
  const bool loaded = Ads().IsLoaded(Units().banner);
  // Clipnet is passed as not ready, so only MainNetwork can be chosen, and any choice means the
  // main banner.
  if (WalkPriority(status.Priority, false, loaded).chosen) AdnovaShowBanner();
}

// ---- Interstitials ----

bool AdsManagerQW::ShowFullScreen(const std::function<bool(AdService::Closed)>& show, AdService::Closed closed) {
  // `show` runs before this method returns, so callers' lambdas may capture locals by reference;
  // `closed` can run later and must not.
  if (!show(std::move(closed))) return false;
  StartRoutine(WaitForAd());
  return true;
}

platform::Routine AdsManagerQW::WaitForAd() {
  // The scale found at the start is the one put back, so a game running at 0.5 resumes at 0.5 and
  // not at 1.
  const float scale = runtime().timeScale();
  runtime().SetTimeScale(0);
  // Gives the ad a frame to come up; if isShowing were tested at once, the pause could end before
  // the ad is on screen.
  co_await platform::Wait::NextFrame();
  co_await platform::Wait::Until([this] { return !Ads().isShowing(); });
  runtime().SetTimeScale(scale);
}

void AdsManagerQW::ShowAd(const Placement_Status& status) {
  if (!status.isEnabled()) {
    platform::Log::Error("Status is set to False");
    return;
  }
  if (Removed()) return;
  const std::string unit = Units().interstitial;
  const Walk walk = WalkPriority(status.Priority, Ads().IsReady(AdService::kInterstitialZone), Ads().IsLoaded(unit));
  // A win placement with nothing ready reads "GameWin: no ad ready".
  adsDebug = std::string(kPlacementNames[static_cast<std::size_t>(status.placement)]) + ": " +
             (walk.chosen ? std::string(NetworkName(*walk.chosen)) : "no ad ready");
  // Both show methods check adSettings again, so a chosen network can still show nothing, as
  // MainNetwork does under clipnetOnly.
  if (walk.chosen == AllAdNetworks::Clipnet) ClipnetShowAd(AdService::kInterstitialZone);
  else if (walk.chosen == AllAdNetworks::MainNetwork) AdnovaShowForceInterstitial(0);
}

void AdsManagerQW::ShowInterstitial(AdPlacements placement) {
  switch (placement) {
    case AdPlacements::GamePause: return ShowGamePauseAd();
    case AdPlacements::GameLose: return ShowGameLoseAd();
    case AdPlacements::GameWin: return ShowGameWinAd();
    // The banner and rewarded placements are not interstitials and do nothing here.
    default: return;
  }
}

void AdsManagerQW::ShowInterstitial() {
  if (adSettings != AdSettings::clipnetOnly && adSettings != AdSettings::allAds) return;
  if (adSettings == AdSettings::allAds) ShowGameLoseAd();
  ShowGameWinAd();
}

void AdsManagerQW::InvokeGameEndInterstitial(double seconds) { Invoke("ShowInterstitial", seconds); }

void AdsManagerQW::ShowInterstitialAdnovaPriority() {
  if (adSettings == AdSettings::allAds) ShowGamePauseAd();
}

void AdsManagerQW::AdnovaShowInterstitial() {
  // Set before the show, so that the incentive is in place when the closing callback calls
  // SetReward.
  if (isAdnovaRewardedInterstitial) lastIncentive = AdRewardType::fiveOvers;
  const std::string unit = Units().interstitial;
  if (!Ads().IsLoaded(unit)) {
    if (PopUpsManager* popUps = PopUpsManager::Instance(); popUps && popUps->adUnavailablePopUpPanel)
      popUps->OpenAdUnavailabelPopUp();
    return;
  }
  platform::Handle<AdsManagerQW> self(this);
  ShowFullScreen([&](AdService::Closed closed) { return Ads().Show(unit, std::move(closed)); },
                 [self](AdService::Result) {
                   AdsManagerQW* manager = self.get();
                   if (!manager) return;
                   if (manager->isAdnovaRewardedInterstitial) manager->SetReward();
                   // The next load waits for the close because AdnovaRequestInterstitial destroys
                   // the unit first, and until then that unit is the ad on screen.
                   manager->AdnovaRequestInterstitial();
                 });
}

void AdsManagerQW::AdnovaShowForceInterstitial(int priority) {
  // Must be stored before the request below, because OnMainInterstitialLoaded reads it when that
  // load fails.
  priorityAd = priority;
  if (adSettings != AdSettings::allAds || Removed()) return;
  const std::string unit = Units().interstitial;
  platform::Handle<AdsManagerQW> self(this);
  if (Ads().IsLoaded(unit))
    ShowFullScreen([&](AdService::Closed closed) { return Ads().Show(unit, std::move(closed)); },
                   [self](AdService::Result) {
                     if (AdsManagerQW* manager = self.get()) manager->AdnovaRequestInterstitial();
                   });
  else
    AdnovaRequestInterstitial();
}

void AdsManagerQW::AdnovaShowInterstitial_PauseScreen() {
  ShowAndReload(Units().interstitialPauseScreen, &AdsManagerQW::AdnovaRequestInterstitial_PauseScreen);
}

void AdsManagerQW::AdnovaShowInterstitial_NoVideo() {
  ShowAndReload(Units().interstitialNoVideo, &AdsManagerQW::AdnovaRequestInterstitial_NoVideo);
}

// `reload` must be the request method of the same `unit`; it runs once the ad closes. If the unit
// is not loaded, nothing is shown or requested.
void AdsManagerQW::ShowAndReload(const std::string& unit, void (AdsManagerQW::*reload)()) {
  if (Removed() || !Ads().IsLoaded(unit)) return;
  platform::Handle<AdsManagerQW> self(this);
  ShowFullScreen([&](AdService::Closed closed) { return Ads().Show(unit, std::move(closed)); },
                 [self, reload](AdService::Result) {
                   if (AdsManagerQW* manager = self.get()) (manager->*reload)();
                 });
}

void AdsManagerQW::ShowClipnetAdBtn() { ClipnetShowAd(AdService::kInterstitialZone); }

void AdsManagerQW::ClipnetShowAd(std::string_view zone) {
  if (adSettings != AdSettings::clipnetOnly && adSettings != AdSettings::allAds) return;
  if (Removed() || !Ads().IsReady(zone)) return;
  Ads().Destroy(Units().interstitial);
  // With an empty callback, closing this ad pays nothing and starts nothing; the reload below does
  // not wait for it.
  ShowFullScreen([&](AdService::Closed closed) { return Ads().ShowZone(zone, std::move(closed)); }, {});
  // The main interstitial was spent for this show; the next one loads behind it.
  AdnovaRequestInterstitial();
}

bool AdsManagerQW::ClipnetAdAvailable(std::string_view zone) const {
  // Looks at adSettings but not at the stored removal flag, so a zone can still count as available
  // when that flag is set.
  return adSettings != AdSettings::noAds && Ads().IsReady(zone);
}

bool AdsManagerQW::ClipnetRewardedAdAvailable(std::string_view zone) const { return ClipnetAdAvailable(zone); }
