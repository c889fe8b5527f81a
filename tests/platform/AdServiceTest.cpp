// The local ad stand-in: loads that take time and fill by the rate, full-screen ads that cover the
// screen until closed, the results a rewarded video reports, Clipnet's self-loading zones, banners.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/AdService.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Click.h"
#include "platform/ui/Text.h"

namespace {

using platform::AdService;
using Format = AdService::Format;
using Result = AdService::Result;

// Each test gets its own runtime and with it a fresh ad service, so loaded units and open ads do
// not carry over. The resource root is set for the pictures that native ads name.
class AdStandIn : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Resources::SetRoot(CRICKET_ASSETS_DIR);
    // The first rate belongs to adnova, the second to clipnet. At 1 each load fills, and tests
    // that need misses lower them.
    Ads().settings().fillRate = {1, 1};
  }
  AdService& Ads() { return runtime.GetSystem<AdService>(); }
  // Loads the unit and runs past its load time; whether it filled.
  std::optional<bool> LoadNow(Format format, const std::string& unit) {
    // Stays empty when no answer came, which callers can tell apart from an answer of no fill.
    std::optional<bool> filled;
    Ads().Load(format, unit, [&filled](bool f, const std::string&) { filled = f; });
    // The margin carries the run past the finishing moment. The callback writes to a local
    // variable by reference, so it has to have run before this function returns.
    runtime.RunFor(Ads().settings().loadSeconds + 0.05);
    return filled;
  }
  bool Covered(const char* screen) const { return runtime.Find(std::string(AdService::kCanvas) + "/" + screen); }

  platform::Runtime runtime;
};

TEST_F(AdStandIn, ALoadFinishesAfterItsLoadTimeAndFillsByTheRate) {
  std::optional<bool> filled;
  Ads().Load(Format::Interstitial, "unit", [&filled](bool f, const std::string&) { filled = f; });
  runtime.RunFor(Ads().settings().loadSeconds / 2);
  // On an optional this asks whether any answer has come, not whether the answer was no.
  EXPECT_FALSE(filled) << "still loading";
  EXPECT_FALSE(Ads().IsLoaded("unit"));
  runtime.RunFor(Ads().settings().loadSeconds);
  EXPECT_EQ(filled, true);
  EXPECT_TRUE(Ads().IsLoaded("unit"));

  struct Case {
    const char* rate;
    std::vector<bool> fills;
  };
  // Fills follow the rate in a fixed pattern, not by chance: at 0.5 each second load fills,
  // beginning with a miss. The adnova 0 case also shows that these loads use the first rate, since
  // clipnet's is still 1.
  for (const Case& c : {Case{"adnova 0", {false, false, false}}, Case{"0.5", {false, true, false, true}},
                        Case{"adnova 1", {true, true}}}) {
    SCOPED_TRACE(c.rate);
    // Apply reports a problem, so a false result means that the setting was accepted.
    ASSERT_FALSE(AdService::Apply(Ads().settings(), "fill", c.rate));
    std::vector<bool> got;
    for (std::size_t i = 0; i < c.fills.size(); ++i) got.push_back(LoadNow(Format::Interstitial, "unit").value_or(true));
    EXPECT_EQ(got, c.fills);
    // The latest load decides: the unit filled above is no longer loaded after the misses of the
    // first case.
    EXPECT_EQ(Ads().IsLoaded("unit"), c.fills.back());
  }
}

TEST_F(AdStandIn, SettingsOutOfRangeOrUnknownAreRefusedAndKeepTheirValues) {
  AdService::Settings settings;
  // The refused values cover numbers outside the range on either side, a network without a rate,
  // an unknown network, words and nan in place of numbers, an unknown outcome and an unknown
  // setting.
  for (auto [name, value] : std::vector<std::pair<const char*, const char*>>{
           {"fill", "1.5"}, {"fill", "-0.1"}, {"fill", "clipnet"}, {"fill", "spare 1"}, {"load", "-1"},
           {"load", "soon"}, {"length", "nan"}, {"length", "601"}, {"video", "watched"}, {"colour", "1"}}) {
    SCOPED_TRACE(std::string(name) + " " + value);
    EXPECT_TRUE(AdService::Apply(settings, name, value));
  }
  EXPECT_EQ(settings.fillRate, (std::array<double, 2>{1, 1}));
  EXPECT_EQ(settings.loadSeconds, AdService::Settings().loadSeconds);
  EXPECT_EQ(settings.video, Result::Finished);
  EXPECT_FALSE(AdService::Apply(settings, "fill", "clipnet 0.25"));
  // Naming a network changes its rate alone; the other keeps its 1.
  EXPECT_EQ(settings.fillRate, (std::array<double, 2>{1, 0.25}));
  EXPECT_FALSE(AdService::Apply(settings, "video", "skipped"));
  EXPECT_EQ(settings.video, Result::Skipped);
}

TEST_F(AdStandIn, AnInterstitialCoversTheScreenUntilClosedAndIsSpentByItsShow) {
  EXPECT_FALSE(Ads().Show("unit", {})) << "nothing loaded";
  ASSERT_EQ(LoadNow(Format::Interstitial, "unit"), true);
  std::optional<Result> result;
  ASSERT_TRUE(Ads().Show("unit", [&result](Result r) { result = r; }));
  EXPECT_TRUE(Ads().isShowing());
  EXPECT_TRUE(Covered("Interstitial"));
  // The unit is used up when the show starts, not when it closes, so the next ad can be loaded
  // meanwhile.
  EXPECT_FALSE(Ads().IsLoaded("unit"));
  EXPECT_FALSE(Ads().Show("unit", {})) << "one ad at a time, and this one is spent";
  runtime.RunFor(30);
  EXPECT_TRUE(Ads().isShowing()) << "it waits for the viewer";
  ASSERT_TRUE(platform::ui::Click(std::string(AdService::kCanvas) + "/Interstitial/CloseButton"));
  EXPECT_EQ(result, Result::Finished);
  EXPECT_FALSE(Ads().isShowing());
  // Closing ends the show at once, but the screen object is gone only after the next step.
  runtime.Step();
  EXPECT_FALSE(Covered("Interstitial"));
}

TEST_F(AdStandIn, ARewardedVideoReportsWhatTheViewerAndTheNetworkMadeOfIt) {
  struct Case {
    const char* name;
    Result setting;
    double watched;  // seconds before the close
    bool shows;
    Result reported;
  };
  const double length = Ads().settings().videoSeconds;
  // Finished needs both a full watch and a network that counts it: closing at half length gives
  // Skipped, and so does a full watch when the setting says Skipped.
  for (const Case& c : {Case{"watched to the end", Result::Finished, length + 0.1, true, Result::Finished},
                        Case{"closed early", Result::Finished, length / 2, true, Result::Skipped},
                        Case{"the network counts it skipped", Result::Skipped, length + 0.1, true, Result::Skipped},
                        Case{"fails to show", Result::Failed, 0, false, Result::Failed}}) {
    SCOPED_TRACE(c.name);
    Ads().settings().video = c.setting;
    ASSERT_EQ(LoadNow(Format::RewardedVideo, "video"), true);
    std::vector<Result> results;
    // Show returns true even for the case that fails, because the unit was loaded; the failure
    // arrives through the callback and no screen opens.
    ASSERT_TRUE(Ads().Show("video", [&results](Result r) { results.push_back(r); }));
    EXPECT_EQ(Ads().isShowing(), c.shows);
    EXPECT_EQ(Covered("RewardedVideo"), c.shows);
    runtime.RunFor(c.watched);
    // Looked up before the close, which takes the countdown away with its screen. It is null in
    // the case that never opens one.
    const auto* countdown = runtime.Find(std::string(AdService::kCanvas) + "/RewardedVideo/Countdown");
    if (c.shows) {
      ASSERT_TRUE(countdown);
      // The text follows the time watched alone, so it also announces the reward when the network
      // later counts the video as skipped.
      EXPECT_EQ(countdown->GetComponent<platform::ui::Text>()->text() == "REWARD EARNED", c.watched > length);
    }
    // Closing when nothing is showing must not add a second result; the list would reveal it.
    Ads().Close();
    runtime.Step();
    EXPECT_EQ(results, std::vector<Result>{c.reported}) << "one result per show";
  }
}

TEST_F(AdStandIn, ClipnetLoadsItsZonesItselfRetriesThoseWithoutFillAndReloadsAfterAShow) {
  // With adnova at 1 and clipnet at 0, the zones staying empty shows that they depend on the
  // second rate.
  Ads().settings().fillRate = {1, 0};
  Ads().Initialize("game", true);
  runtime.RunFor(3 * Ads().settings().loadSeconds);
  EXPECT_FALSE(Ads().IsReady(AdService::kRewardedZone));
  Ads().settings().fillRate = {0, 1};
  // No load is requested here. The zones keep retrying by themselves, so one load time after the
  // rate changes is enough for all of them to fill.
  runtime.RunFor(Ads().settings().loadSeconds + 0.05);
  for (std::string_view zone : {AdService::kInterstitialZone, AdService::kRewardedZone, AdService::kLadderZone})
    EXPECT_TRUE(Ads().IsReady(zone)) << zone;
  ASSERT_TRUE(Ads().ShowZone(AdService::kRewardedZone, {}));
  EXPECT_FALSE(Ads().IsReady(AdService::kRewardedZone));
  runtime.RunFor(Ads().settings().loadSeconds + 0.05);
  EXPECT_TRUE(Ads().IsReady(AdService::kRewardedZone)) << "loaded again while the last one shows";
  EXPECT_FALSE(Ads().ShowZone("NoSuchZone", {}));
}

TEST_F(AdStandIn, ABannerShowsOnlyOnceLoadedAndGoesWhenHiddenOrDestroyed) {
  Ads().ShowBanner("banner");
  EXPECT_FALSE(Ads().bannerShown()) << "not loaded";
  ASSERT_EQ(LoadNow(Format::Banner, "banner"), true);
  // The request made before the load is not remembered; it has to be repeated once the banner is
  // there.
  EXPECT_FALSE(Ads().bannerShown()) << "a loaded banner waits to be asked for";
  Ads().ShowBanner("banner");
  EXPECT_TRUE(Ads().BannerShown("banner"));
  EXPECT_TRUE(runtime.Find(std::string(AdService::kBannerCanvas) + "/Banner/Headline"));
  EXPECT_TRUE(runtime.Find(AdService::kBannerCanvas)->GetComponent<platform::ui::Canvas>()->overlay())
      << "the screens under it make room for it";
  Ads().HideBanner("banner");
  EXPECT_FALSE(Ads().bannerShown());
  runtime.Step();
  // As with full-screen ads, the state changes at once and the canvas disappears with the next
  // step.
  EXPECT_FALSE(runtime.Find(AdService::kBannerCanvas));
  Ads().ShowBanner("banner");
  Ads().Destroy("banner");
  EXPECT_FALSE(Ads().bannerShown());
}

TEST_F(AdStandIn, ANativeUnitHandsOverAHouseAdWithItsTitleBodyAndPicture) {
  EXPECT_FALSE(Ads().NativeAd("native"));
  ASSERT_EQ(LoadNow(Format::Native, "native"), true);
  const auto ad = Ads().NativeAd("native");
  ASSERT_TRUE(ad);
  EXPECT_FALSE(ad->headline.empty());
  EXPECT_FALSE(ad->body.empty());
  // The ad carries only the picture's name, so it must also lead to a picture among the resources.
  EXPECT_TRUE(platform::Resources::LoadPicture(ad->picture)) << ad->picture;
}

}  // namespace
