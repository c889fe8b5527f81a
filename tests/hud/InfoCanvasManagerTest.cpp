// The ball-result banners in the real scene: the picture a signal or a dismissal brings, how long
// it stays, and when a banner is held back while its timed hide still runs.
#include <gtest/gtest.h>

#include <memory>

#include "hud/InfoCanvasManager.h"
#include "match/DeliveryScene.h"
#include "match/MatchSettings.h"
#include "match/PerBallData.h"
#include "match/UmpireManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "presentation/ActionReplayManager.h"

namespace {

using testing_support::DeliveryScene;
using Signal = UmpireManager::UmpireSignal;
using Wicket = MatchController::WicketType;

class Banners : public ::testing::Test {
 protected:
  Banners() : match_(scene_.NewMatch()) { match_.PreviousBallDataStats = std::make_shared<PerBallData>(); }
  InfoCanvasManager& banners() const { return *InfoCanvasManager::Instance(); }
  bool Shown() const { return banners().InfoCanvas->activeSelf(); }
  const std::string& Picture() const { return banners().MainImage->sprite(); }
  float TimeOf(Signal signal) const {
    return UmpireManager::GetSharedInstance()->signalTimes[static_cast<std::size_t>(signal)];
  }

  DeliveryScene scene_;
  MatchController& match_;
};

TEST_F(Banners, ASixShowsItsPictureWithConfettiForTheSignalsTime) {
  const MatchSettings& settings = *MatchSettings::Instance();
  banners().AssignAndActiveInfoLogo(Signal::us_Six, TimeOf(Signal::us_Six));
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Picture(), banners().SixRuns);
  EXPECT_EQ(banners().ShadowImage->sprite(), banners().SixRuns);
  EXPECT_TRUE(settings.UmpireConfettiGO->activeSelf());
  scene_.runtime.RunFor(TimeOf(Signal::us_Six) - 0.1);
  EXPECT_TRUE(Shown());
  scene_.runtime.RunFor(0.2);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(settings.UmpireConfettiGO->activeSelf());
}

TEST_F(Banners, AnOutShowsThePictureOfTheDismissalsKind) {
  const InfoCanvasManager& b = banners();
  const struct {
    Wicket wicket;
    const std::string& picture;
  } cases[] = {{Wicket::Bowled, b.bowledOut}, {Wicket::CatchOut, b.Catchout}, {Wicket::RunOut, b.Runout},
               {Wicket::StumpOut, b.stumpOut}, {Wicket::LBW, b.BatsmanOut}};
  for (const auto& c : cases) {
    match_.PreviousBallDataStats->wicket = c.wicket;
    banners().AssignAndActiveInfoLogo(Signal::us_Out, 1);
    EXPECT_EQ(Picture(), c.picture) << static_cast<int>(c.wicket);
  }
  banners().AssignAndActiveInfoLogo(Signal::us_DeadBall, 1);
  EXPECT_EQ(Picture(), b.BatsmanOut) << "a dead ball keeps the picture shown";
}

TEST_F(Banners, TheDismissalRepeatedInsideItsReplayShowsNothing) {
  ActionReplayManager& replay = *ActionReplayManager::instance();
  replay.isReplaysEnabled = true;
  replay.replayIterationOut = false;
  banners().AssignAndActiveInfoLogo(Signal::us_Out, 1);
  EXPECT_FALSE(Shown());
  replay.replayIterationOut = true;  // the live dismissal, its replay still to come
  banners().AssignAndActiveInfoLogo(Signal::us_Out, 1);
  EXPECT_TRUE(Shown());
}

TEST_F(Banners, AHeldBackBannerStillHidesTheCanvasWhenItsTimeRunsOut) {
  banners().AssignAndActiveInfoLogo(Signal::us_Four, 3);
  banners().SetitOffNow();
  EXPECT_FALSE(Shown());
  banners().AssignAndActiveInfoLogo(Signal::us_Four, 1);
  EXPECT_FALSE(Shown()) << "within two seconds of a clear";
  scene_.runtime.RunFor(2.1);
  banners().AssignAndActiveInfoLogo(Signal::us_WideBall, 3);
  EXPECT_TRUE(Shown()) << "shown again once the hold has passed";
  EXPECT_EQ(Picture(), banners().WideBall);
  scene_.runtime.RunFor(1.0);
  EXPECT_FALSE(Shown()) << "the first banner's own timed hide takes the canvas down";
}

}  // namespace
