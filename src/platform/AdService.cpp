/*
 * Plays the part of two ad networks, Adnova and Clipnet, with house ads read from the game's own
 * data. A load only sets a due time on its slot; Pump, which must be called regularly, later turns
 * the slot ready or empty and reports to the loader. Present uses up a ready slot, puts the ad on
 * a canvas and keeps the caller's callback until Finish removes the canvas and passes on the
 * result. One full-screen ad can be up at a time, while banners keep their own list and canvas.
 * Requests are recorded whether or not they succeed, apart from hiding a banner that isn't shown.
 */
#include "platform/AdService.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

constexpr std::string_view kHouseAds = "DataFiles/HouseAds";

struct HouseAdRecord {
  std::string headline, body, advertiser, callToAction, picture, icon;
  // Names the JSON keys once. Self is a template parameter so that the same list can serve const
  // and non-const records.
  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("headline", self.headline);
    f("body", self.body);
    f("advertiser", self.advertiser);
    f("callToAction", self.callToAction);
    f("picture", self.picture);
    f("icon", self.icon);
  }
};

// The result is never empty: a missing, broken or empty file gives one plain ad. Pump relies on
// that when it divides by the number of ads.
std::vector<AdService::HouseAd> ReadHouseAds() {
  const auto text = Resources::LoadText(kHouseAds);
  std::string error = "missing";
  const auto json = text ? Json::Parse(*text, error) : std::nullopt;
  std::vector<HouseAdRecord> records;
  if (!json || !Json::FromJson(*json, records, error) || records.empty()) {
    Log::Warning("house ads {}: {}; a plain one stands in", kHouseAds, records.empty() && json ? "none" : error);
    return {{"CRICKET", "A new match is waiting.", "Cricket", "PLAY", "", ""}};
  }
  std::vector<AdService::HouseAd> ads;
  for (auto& r : records) ads.push_back({r.headline, r.body, r.advertiser, r.callToAction, r.picture, r.icon});
  return ads;
}

// The whole text must be one finite number. "0.5x", an empty text and "inf" are all refused, and
// so is a leading space, which from_chars does not skip.
std::optional<double> Number(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Both networks share one slot map; the prefix keeps a Clipnet zone apart from an Adnova unit of
// the same name.
std::string ZoneUnit(std::string_view zone) { return "clipnet:" + std::string(zone); }

// Every zone but the interstitial one counts as rewarded video, the ladder zone included.
AdService::Format ZoneFormat(std::string_view zone) {
  return zone == AdService::kInterstitialZone ? AdService::Format::Interstitial : AdService::Format::RewardedVideo;
}

// These formats have a running time, a skip button and an outcome taken from the settings. The
// others can be closed at once and count as finished.
bool IsVideo(AdService::Format format) {
  return format == AdService::Format::RewardedVideo || format == AdService::Format::RewardedInterstitial;
}

ui::Text& Label(SceneObject& parent, std::string name, std::string text) {
  auto& label = parent.CreateChild(std::move(name)).AddComponent<ui::Text>();
  label.SetText(std::move(text));
  return label;
}

ui::Button& Press(SceneObject& parent, std::string name, std::string caption) {
  SceneObject& object = parent.CreateChild(std::move(name));
  object.AddComponent<ui::Image>();
  auto& button = object.AddComponent<ui::Button>();
  Label(object, "Caption", std::move(caption));
  return button;
}

}  // namespace

// An unset or empty variable keeps the default. A refused value is logged and also keeps it,
// because Apply changes nothing when it refuses.
AdService::AdService(Runtime& runtime) : runtime_(runtime), houseAds_(ReadHouseAds()) {
  for (auto [name, variable] : {std::pair{"fill", "CRICKET_ADS_FILL"}, {"load", "CRICKET_ADS_LOAD_SECONDS"},
                                {"length", "CRICKET_ADS_VIDEO_SECONDS"}, {"video", "CRICKET_ADS_VIDEO"}}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    if (auto refused = Apply(settings_, name, value)) Log::Warning("ads: {} is refused ({}); it is not used", variable, *refused);
  }
}

std::optional<AdService::Result> AdService::ParseResult(std::string_view text) {
  if (text == "finished") return Result::Finished;
  if (text == "skipped") return Result::Skipped;
  if (text == "failed") return Result::Failed;
  return std::nullopt;
}

// The returned text is the reason for a refusal; an empty optional means success. Each value is
// checked before it is stored, so a refusal leaves the settings as they were.
std::optional<std::string> AdService::Apply(Settings& settings, std::string_view name, std::string_view value) {
  if (name == "video") {
    const auto result = ParseResult(value);
    if (!result) return "expected finished, skipped or failed";
    settings.video = *result;
    return std::nullopt;
  }
  if (name == "fill") {
    std::optional<std::size_t> only;
    // "clipnet 0.5" picks Clipnet, is cut to "0.5" and sets that rate alone; "0.5" sets both. The
    // space belongs to the match, so a bare "clipnet" is refused as a number.
    if (value.starts_with("adnova ")) only = static_cast<std::size_t>(Network::Adnova);
    if (value.starts_with("clipnet ")) only = static_cast<std::size_t>(Network::Clipnet);
    if (only) value.remove_prefix(value.find(' ') + 1);
    const auto rate = Number(value);
    if (!rate || *rate < 0 || *rate > 1) return "expected a fill rate from 0 to 1, for both networks or after adnova or clipnet";
    for (std::size_t n = 0; n < settings.fillRate.size(); ++n)
      if (!only || n == *only) settings.fillRate[n] = *rate;
    return std::nullopt;
  }
  // A bad number is not reported until the name is known, so an unknown setting gets the message
  // about its name.
  const auto number = Number(value);
  if (name == "load" || name == "length") {
    if (!number || *number < 0 || *number > 600) return "expected seconds from 0 to 600";
    (name == "load" ? settings.loadSeconds : settings.videoSeconds) = *number;
  } else {
    return "unknown setting \"" + std::string(name) + "\" (fill, load, length, video)";
  }
  return std::nullopt;
}

// ---- Loading ----

AdService::Slot& AdService::SlotFor(Network network, Format format, const std::string& unit) {
  // Creates the slot on first use and reuses it afterwards, so a unit can be loaded again under
  // another format.
  Slot& slot = slots_[unit];
  slot.network = network;
  slot.format = format;
  return slot;
}

// Spread over the loads, so a rate of 0.5 fills every other one whatever the seed.
bool AdService::Fills(Network network) {
  const auto n = static_cast<std::size_t>(network);
  // Each network saves up its own credit. At a rate of 0.5 the first load brings it to 0.5 and
  // fails, the second to 1, which fills and is paid back to 0.
  fillCredit_[n] += settings_.fillRate[n];
  // The small tolerance is for rounding: ten steps of 0.1 can add up to just under 1 and would
  // otherwise fill one load late.
  if (fillCredit_[n] < 1 - 1e-9) return false;
  fillCredit_[n] -= 1;
  return true;
}

// Sets a deadline and nothing more. Even with a load time of 0 the answer waits for a Pump, so a
// loader is not called back from inside its own Load.
void AdService::StartLoad(Slot& slot) {
  slot.state = State::Loading;
  slot.due = runtime_.realTime() + settings_.loadSeconds;
}

// Loading a unit again restarts its wait and replaces its callback, so the earlier callback is not
// run for it. A unit that was ready stops being ready until the new load is done.
void AdService::Load(Format format, const std::string& unit, Loaded done) {
  requests_.push_back({Kind::Load, Network::Adnova, format, unit});
  Slot& slot = SlotFor(Network::Adnova, format, unit);
  slot.done = std::move(done);
  StartLoad(slot);
}

bool AdService::IsLoaded(const std::string& unit) const {
  const auto found = slots_.find(unit);
  return found != slots_.end() && found->second.state == State::Ready;
}

// The slot stays in the map, but emptied and without its callback, so Pump passes over a load
// still under way. A full-screen ad already up is not touched, as it has its own copy of what it
// needs.
void AdService::Destroy(const std::string& unit) {
  if (auto found = slots_.find(unit); found != slots_.end()) {
    found->second.state = State::Empty;
    found->second.done = nullptr;
  }
  HideBanner(unit);
}

// Gives a copy and leaves the slot ready, so a native ad can be read again without a new load.
std::optional<AdService::HouseAd> AdService::NativeAd(const std::string& unit) const {
  const auto found = slots_.find(unit);
  if (found == slots_.end() || found->second.state != State::Ready || found->second.format != Format::Native)
    return std::nullopt;
  return houseAds_[found->second.houseAd];
}

void AdService::Pump() {
  // The list is taken out before the callbacks run. One that shows another failing video adds to
  // the fresh list and is answered at the next Pump, not within this loop.
  for (Closed& failed : std::exchange(failedShows_, {}))
    if (failed) failed(Result::Failed);
  for (auto& [unit, slot] : slots_) {
    if (slot.state != State::Loading || runtime_.realTime() < slot.due) continue;
    // Asked once for each load that is due, because every call moves the credit.
    const bool filled = Fills(slot.network);
    // The state is settled before the callback runs, so the callback can already find the unit
    // loaded and show it.
    slot.state = filled ? State::Ready : State::Empty;
    // Only filled loads move on to the next ad: with 3 ads they get 0, 1, 2 and then 0 again.
    if (filled) slot.houseAd = nextHouseAd_++ % houseAds_.size();
    // A Clipnet zone that did not fill asks again, as the network does by itself.
    if (!filled && slot.network == Network::Clipnet) StartLoad(slot);
    // A copy: the callback may load the unit anew, which replaces the slot's callback.
    if (Loaded done = slot.done) done(filled, filled ? std::string() : "No fill");
  }
  // Keeps the countdown of a running video moving, as nothing else here updates it once the screen
  // is built.
  UpdateScreen();
}

// ---- Showing ----

bool AdService::Present(Slot& slot, const std::string& unit, Closed closed) {
  // Recorded before the checks, so a refused show is counted as well.
  requests_.push_back({Kind::Show, slot.network, slot.format, unit});
  // After a false return the callback is dropped without being called; the caller has to act on
  // the return value.
  if (slot.state != State::Ready || showing_) return false;
  slot.state = State::Empty;
  // Clipnet begins loading the next ad at once, while this one is still on the screen.
  if (slot.network == Network::Clipnet) StartLoad(slot);
  // A failing video counts as started: the slot is spent and the caller gets true. The failure
  // follows from the next Pump, so the callback doesn't run before Show has returned.
  if (IsVideo(slot.format) && settings_.video == Result::Failed) {
    failedShows_.push_back(std::move(closed));
    return true;
  }
  const bool video = IsVideo(slot.format);
  // The house ad's index is copied, since a Clipnet slot can be refilled with another ad while
  // this one is up.
  showing_ = Showing{slot.format, runtime_.realTime() + (video ? settings_.videoSeconds : 0), std::move(closed),
                     slot.houseAd};
  BuildScreen();
  return true;
}

bool AdService::Show(const std::string& unit, Closed closed) {
  const auto found = slots_.find(unit);
  if (found == slots_.end()) {
    // A unit that was never loaded has no known format, so it is recorded as an interstitial.
    requests_.push_back({Kind::Show, Network::Adnova, Format::Interstitial, unit});
    return false;
  }
  return Present(found->second, unit, std::move(closed));
}

void AdService::Initialize(const std::string& gameId, bool testMode) {
  // Only the first call counts; a later one is ignored even with another game id.
  if (clipnetInitialized_) return;
  clipnetInitialized_ = true;
  Log::Message("clipnet stand-in: game {}{}", gameId, testMode ? " (test mode)" : "");
  for (std::string_view zone : {kInterstitialZone, kRewardedZone, kLadderZone}) {
    requests_.push_back({Kind::Load, Network::Clipnet, ZoneFormat(zone), std::string(zone)});
    // These slots get no loader callback, so readiness is learnt by asking IsReady.
    StartLoad(SlotFor(Network::Clipnet, ZoneFormat(zone), ZoneUnit(zone)));
  }
}

bool AdService::IsReady(std::string_view zone) const { return IsLoaded(ZoneUnit(zone)); }

bool AdService::ShowZone(std::string_view zone, Closed closed) {
  const auto found = slots_.find(ZoneUnit(zone));
  if (found == slots_.end()) {
    requests_.push_back({Kind::Show, Network::Clipnet, ZoneFormat(zone), std::string(zone)});
    return false;
  }
  // The slot is found by its prefixed key, but the bare zone name goes on record, as it does in
  // Initialize.
  return Present(found->second, std::string(zone), std::move(closed));
}

// Closing a video early counts as skipping it. With a length of 30, one shown at 100 gives Skipped
// at 110, and from 130 on the result held in the settings.
void AdService::Close() {
  if (!showing_) return;
  const bool video = IsVideo(showing_->format);
  if (video && runtime_.realTime() < showing_->until) return Skip();
  Finish(video ? settings_.video : Result::Finished);
}

void AdService::Skip() {
  if (showing_) Finish(IsVideo(showing_->format) ? Result::Skipped : Result::Finished);
}

// Needs an ad to be showing; both callers check that. The callback is moved out and the state
// cleared before it runs, so it can show the next ad at once. Called earlier, it would be refused
// by Present, or have its new screen destroyed here.
void AdService::Finish(Result result) {
  Closed closed = std::move(showing_->closed);
  showing_.reset();
  if (SceneObject* screen = screen_.get()) runtime_.Destroy(*screen);
  screen_.reset();
  if (closed) closed(result);
}

// ---- Banners ----

void AdService::ShowBanner(const std::string& unit) {
  requests_.push_back({Kind::Show, Network::Adnova, Format::Banner, unit});
  // Showing does not empty the slot, so a hidden banner can come back without another load. A
  // second call for a banner already shown changes nothing.
  if (!IsLoaded(unit) || BannerShown(unit)) return;
  shownBanners_.push_back(unit);
  BuildBanner();
}

void AdService::HideBanner(const std::string& unit) {
  if (!BannerShown(unit)) return;
  requests_.push_back({Kind::Hide, Network::Adnova, Format::Banner, unit});
  // Removing one banner brings back the one shown before it, if there is one, through the rebuild
  // below.
  std::erase(shownBanners_, unit);
  BuildBanner();
}

bool AdService::BannerShown(const std::string& unit) const {
  return std::find(shownBanners_.begin(), shownBanners_.end(), unit) != shownBanners_.end();
}

std::size_t AdService::Count(Kind kind, Format format) const {
  return static_cast<std::size_t>(std::count_if(requests_.begin(), requests_.end(), [&](const Request& r) {
    return r.kind == kind && r.format == format;
  }));
}

// ---- The screens the window draws ----

// The screen is made when the ad shows (and again after a banner came), so it is the last canvas
// and covers all the others.
void AdService::BuildScreen() {
  // Needs an ad to be showing. A rebuild in the middle of a video does not restart it, because the
  // end time is held in showing_ and not in the canvas.
  if (SceneObject* old = screen_.get()) runtime_.Destroy(*old);
  const HouseAd& ad = houseAds_[showing_->houseAd];
  const Format format = showing_->format;
  SceneObject& canvas = runtime_.CreateObject(kCanvas);
  canvas.AddComponent<ui::Canvas>();
  // The ad has to survive a change of scene, since its caller is still waiting for the result.
  canvas.KeepAcrossLoads();
  const bool video = IsVideo(format);
  // UpdateScreen looks the video's parts up by these names, so they must be changed in both
  // places.
  SceneObject& screen = canvas.CreateChild(video ? "RewardedVideo" : "Interstitial");
  screen.AddComponent<ui::Panel>();
  screen.CreateChild("Picture").AddComponent<ui::Image>().SetSprite(ad.picture);
  Label(screen, "Badge", "AD");
  Label(screen, "Headline", ad.headline);
  Label(screen, "Body", ad.body);
  Label(screen, "Advertiser", ad.advertiser);
  Press(screen, "CloseButton", "CLOSE").onClick.AddListener([this] { Close(); });
  if (video) {
    Label(screen, "Countdown", "");
    auto& bar = screen.CreateChild("Progress").AddComponent<ui::Image>();
    bar.SetType(ui::Image::Type::Filled);
    Press(screen, "SkipButton", "SKIP").onClick.AddListener([this] { Skip(); });
  }
  // Stored before the update, which works on screen_. Without that call the countdown would be
  // blank and both buttons visible until the next Pump.
  screen_ = &canvas;
  UpdateScreen();
}

void AdService::UpdateScreen() {
  SceneObject* canvas = screen_.get();
  if (!canvas || !showing_ || !IsVideo(showing_->format)) return;
  const double left = std::max(0.0, showing_->until - runtime_.realTime());
  SceneObject* screen = canvas->Find("RewardedVideo");
  if (!screen) return;
  if (auto* countdown = screen->Find("Countdown")) {
    // Rounded up, so 0.2 seconds left still reads 1 and the final text waits for zero.
    const int seconds = static_cast<int>(std::ceil(left));
    countdown->GetComponent<ui::Text>()->SetText(seconds > 0 ? "REWARD IN " + std::to_string(seconds) + " S"
                                                             : "REWARD EARNED");
  }
  // With a length of 30 and 7.5 seconds left the bar is at 0.75. A length of 0 gives a full bar
  // instead of a division by zero.
  if (auto* bar = screen->Find("Progress"))
    bar->GetComponent<ui::Image>()->SetFillAmount(
        settings_.videoSeconds > 0 ? static_cast<float>(1 - left / settings_.videoSeconds) : 1.0f);
  // Skip and close take turns: exactly one of the two is active at any moment of a video.
  if (auto* close = screen->Find("CloseButton")) close->SetActive(left <= 0);
  if (auto* skip = screen->Find("SkipButton")) skip->SetActive(left > 0);
}

void AdService::BuildBanner() {
  if (SceneObject* old = banner_.get()) runtime_.Destroy(*old);
  banner_.reset();
  if (shownBanners_.empty()) return;
  // Only the latest banner is drawn. After showing A and then B it is B, and hiding B draws A
  // again.
  const auto found = slots_.find(shownBanners_.back());
  if (found == slots_.end()) return;
  const HouseAd& ad = houseAds_[found->second.houseAd];
  SceneObject& canvas = runtime_.CreateObject(kBannerCanvas);
  canvas.AddComponent<ui::Canvas>().SetOverlay(true);
  canvas.KeepAcrossLoads();
  SceneObject& banner = canvas.CreateChild("Banner");
  banner.AddComponent<ui::Panel>();
  banner.CreateChild("Icon").AddComponent<ui::Image>().SetSprite(ad.icon);
  Label(banner, "Headline", ad.headline);
  Label(banner, "CallToAction", ad.callToAction);
  Label(banner, "Badge", "AD");
  banner_ = &canvas;
  // The new banner's canvas was made after the ad's and would lie over it, so a full-screen ad
  // that is up is built again to come last.
  if (screen_) BuildScreen();
}

}  // namespace platform
