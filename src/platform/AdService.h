#pragma once
// The phone's two ad networks, served on this platform by a local stand-in with our own house ads:
// Adnova, whose ad units (banners, interstitials, rewarded videos and interstitials, native ads)
// the caller loads one by one, and Clipnet, a video network that keeps its zones loaded itself once
// initialised. A load finishes on the runtime's real clock after the load time, filled or not by
// the fill rate; a full-screen ad covers the screen (a canvas of its own, "AdCanvas") until it is
// closed, and a rewarded video then reports finished, skipped or failed. Banners sit on their own
// canvas at the screen's top edge. Every request is recorded in order, for the tests.
// Settings: CRICKET_ADS_FILL (0..1, or "adnova 0..1" / "clipnet 0..1"), CRICKET_ADS_LOAD_SECONDS, CRICKET_ADS_VIDEO_SECONDS and
// CRICKET_ADS_VIDEO (finished, skipped, failed); the `ads` script verb changes them later.
#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Handle.h"
#include "platform/RuntimeSystem.h"

namespace platform {

class Runtime;
class SceneObject;

class AdService : public RuntimeSystem {
 public:
  enum class Network { Adnova, Clipnet };
  enum class Format { Banner, Interstitial, RewardedVideo, RewardedInterstitial, Native };
  enum class Result { Finished, Skipped, Failed };
  enum class Kind { Load, Show, Hide };

  struct Settings {
    // Per network, Adnova first: the share of loads that fill.
    std::array<double, 2> fillRate{1, 1};
    double loadSeconds = 0.25;
    double videoSeconds = 5;
    // What a rewarded video reports when watched to its end; failed: it never shows.
    Result video = Result::Finished;
  };
  struct Request {
    Kind kind;
    Network network;
    Format format;
    std::string unit;
  };
  // A house ad: what a native ad hands over and what the full-screen ads show.
  struct HouseAd {
    std::string headline, body, advertiser, callToAction, picture, icon;
  };
  using Loaded = std::function<void(bool filled, const std::string& error)>;
  using Closed = std::function<void(Result)>;

  // Clipnet's zones: full-screen ads, rewarded videos, and the rewarded ladder's zone.
  static constexpr std::string_view kInterstitialZone = "Interstitial_Android";
  static constexpr std::string_view kRewardedZone = "Rewarded_Android";
  static constexpr std::string_view kLadderZone = "rewardedVideo";
  static constexpr const char* kCanvas = "AdCanvas";
  static constexpr const char* kBannerCanvas = "AdBanner";

  explicit AdService(Runtime& runtime);

  Settings& settings() { return settings_; }
  // Parses one setting value; the reason it is refused, or nothing.
  static std::optional<std::string> Apply(Settings& settings, std::string_view name, std::string_view value);
  static std::optional<Result> ParseResult(std::string_view text);

  // Adnova: loading a unit replaces what it held (a load under way is dropped).
  void Load(Format format, const std::string& unit, Loaded done);
  bool IsLoaded(const std::string& unit) const;
  void Destroy(const std::string& unit);
  // Shows a loaded full-screen unit; false when it is not loaded. The unit is spent by the show.
  bool Show(const std::string& unit, Closed closed);
  // The native ad a loaded native unit holds, or nothing.
  std::optional<HouseAd> NativeAd(const std::string& unit) const;
  void ShowBanner(const std::string& unit);
  void HideBanner(const std::string& unit);
  bool bannerShown() const { return !shownBanners_.empty(); }
  bool BannerShown(const std::string& unit) const;

  // Clipnet.
  void Initialize(const std::string& gameId, bool testMode);
  bool isInitialized() const { return clipnetInitialized_; }
  bool IsReady(std::string_view zone) const;
  bool ShowZone(std::string_view zone, Closed closed);

  // The full-screen ad covering the screen.
  bool isShowing() const { return showing_.has_value(); }
  // The viewer's close (the ad's CLOSE, or SKIP before a video's end).
  void Close();
  void Skip();

  const std::vector<Request>& requests() const { return requests_; }
  std::size_t Count(Kind kind, Format format) const;

  void Pump() override;

 private:
  enum class State { Empty, Loading, Ready };
  struct Slot {
    Network network = Network::Adnova;
    Format format = Format::Banner;
    State state = State::Empty;
    double due = 0;
    std::size_t houseAd = 0;
    Loaded done;
  };
  struct Showing {
    Format format;
    double until;  // real time a video ends
    Closed closed;
    std::size_t houseAd;
  };

  Slot& SlotFor(Network network, Format format, const std::string& unit);
  void StartLoad(Slot& slot);
  bool Fills(Network network);
  bool Present(Slot& slot, const std::string& unit, Closed closed);
  void Finish(Result result);
  void BuildScreen();
  void UpdateScreen();
  void BuildBanner();

  Runtime& runtime_;
  std::vector<HouseAd> houseAds_;
  Settings settings_;
  std::array<double, 2> fillCredit_{0, 0};
  std::size_t nextHouseAd_ = 0;
  bool clipnetInitialized_ = false;
  std::map<std::string, Slot, std::less<>> slots_;
  std::vector<std::string> shownBanners_;
  std::optional<Showing> showing_;
  Handle<SceneObject> screen_, banner_;
  std::vector<Request> requests_;
  // Results of shows that fail, handed over at the next Pump as a network's callbacks are.
  std::vector<Closed> failedShows_;
};

}  // namespace platform
