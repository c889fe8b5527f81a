// The ball-result banners in the real scene: the picture a signal or a dismissal brings, how long
// it stays, and when a banner is held back while its timed hide still runs.
#include <gtest/gtest.h>

#include <memory>

#include "data/CM_BattingStats.h"
#include "data/PF_Player.h"
#include "hud/InfoCanvasManager.h"
#include "match/DeliveryScene.h"
#include "match/MatchSettings.h"
#include "match/PerBallData.h"
#include "match/UmpireManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/ActionReplayManager.h"

namespace {

using testing_support::DeliveryScene;
using Signal = UmpireManager::UmpireSignal;
using Wicket = MatchController::WicketType;

// Gives each test its own scene, a new match and an empty record of the previous ball, into which
// the tests write the dismissal that an out banner should show.
class Banners : public ::testing::Test {
 protected:
  Banners() : match_(scene_.NewMatch()) { match_.PreviousBallDataStats = std::make_shared<PerBallData>(); }
  InfoCanvasManager& banners() const { return *InfoCanvasManager::Instance(); }
  bool Shown() const { return banners().InfoCanvas->activeSelf(); }
  const std::string& Picture() const { return banners().MainImage->sprite(); }
  // The table is indexed by the signal's value and gives the seconds for which that signal lasts.
  float TimeOf(Signal signal) const {
    return UmpireManager::GetSharedInstance()->signalTimes[static_cast<std::size_t>(signal)];
  }

  // Must stay declared before match_: members are initialised in this order, and match_ refers to
  // a match made by scene_.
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
  // Looks 0.1 seconds before the end and then 0.1 seconds after it, so a hide that comes too early
  // fails as surely as one that comes too late.
  scene_.runtime.RunFor(TimeOf(Signal::us_Six) - 0.1);
  EXPECT_TRUE(Shown());
  scene_.runtime.RunFor(0.2);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(settings.UmpireConfettiGO->activeSelf());
}

TEST_F(Banners, AnOutShowsThePictureOfTheDismissalsKind) {
  const InfoCanvasManager& b = banners();
  // The pictures are held by reference to the manager's own strings. Leg before has no picture of
  // its own here and is expected to show the general BatsmanOut.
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
  // The last case left BatsmanOut up, and a dead ball must not replace it.
  banners().AssignAndActiveInfoLogo(Signal::us_DeadBall, 1);
  EXPECT_EQ(Picture(), b.BatsmanOut) << "a dead ball keeps the picture shown";
}

// With replays on, the same dismissal is signalled more than once. replayIterationOut decides
// which signal gets the banner: when false nothing shows, when true it does.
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

// The first banner, at 0 s, sets a hide for 3 s and is then cleared by hand. The second, also at 0
// s, is held back. The wide shows at 2.1 s and would last until 5.1 s, but at 3.1 s the canvas is
// down, because clearing a banner does not cancel its timed hide.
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

// Every banner says what it shows, an out its kind; the words go with the picture.
TEST_F(Banners, EachBannerSaysWhatItShows) {
  const struct {
    Signal signal;
    Wicket wicket;
    const char* words;
  } cases[] = {{Signal::us_Four, Wicket::None, "FOUR"},        {Signal::us_Six, Wicket::None, "SIX"},
               {Signal::us_Out, Wicket::Bowled, "BOWLED"},     {Signal::us_Out, Wicket::CatchOut, "CAUGHT"},
               {Signal::us_Out, Wicket::RunOut, "RUN OUT"},    {Signal::us_Out, Wicket::StumpOut, "STUMPED"},
               {Signal::us_Out, Wicket::LBW, "LBW"},           {Signal::us_NotOut, Wicket::None, "NOT OUT"},
               {Signal::us_WideBall, Wicket::None, "WIDE"},    {Signal::us_NoBall, Wicket::None, "NO BALL"},
               {Signal::us_LegByeScore, Wicket::None, "LEG BYE"}, {Signal::us_ByeScore, Wicket::None, "BYE"},
               {Signal::us_FreeHit, Wicket::None, "FREE HIT"}};
  for (const auto& c : cases) {
    // Written for every signal, so that the None of a four or a wide removes the dismissal left by
    // the case before.
    match_.PreviousBallDataStats->wicket = c.wicket;
    banners().AssignAndActiveInfoLogo(c.signal, 1);
    EXPECT_EQ(banners().BannerText->text(), c.words) << static_cast<int>(c.signal);
    // The line about the dismissal belongs to outs alone and has to be hidden again for the
    // signals that follow them.
    EXPECT_EQ(banners().HowOutText->object().activeSelf(), c.signal == Signal::us_Out) << c.words;
  }
  // The other overload takes three flags in place of a signal; the first one set brings the words
  // for thirty.
  banners().AssignAndActiveInfoLogo(true, false, false, 1);
  EXPECT_EQ(banners().BannerText->text(), "THIRTY");
}

// The out banner names the batsman and his dismissal as the scorecard writes it.
TEST_F(Banners, AnOutBannerSaysHowTheBatsmanWentOut) {
  auto batsman = std::make_shared<PF_Player>();
  batsman->DisplayThisName = "R Sharma";
  // The scorecard's line is built from these two names, so they are set before the banner is asked
  // for.
  batsman->_currentMatchBattingStats->BowledBy = "T Boult";
  batsman->_currentMatchBattingStats->FielderInvolved = "K Williamson";
  match_.PreviousBallDataStats->wicket = Wicket::CatchOut;
  match_.PreviousBallDataStats->WicketOf = batsman;
  banners().AssignAndActiveInfoLogo(Signal::us_Out, 3);
  EXPECT_TRUE(banners().HowOutText->object().activeSelf());
  EXPECT_EQ(banners().HowOutText->text(), "R Sharma  c K Williamson b T Boult");
  // The fielder's name is still in the stats, so its absence from the text shows that the kind of
  // dismissal chooses the wording.
  match_.PreviousBallDataStats->wicket = Wicket::Bowled;
  banners().AssignAndActiveInfoLogo(Signal::us_Out, 3);
  EXPECT_EQ(banners().HowOutText->text(), "R Sharma  b T Boult");
  banners().AssignAndActiveInfoLogo(Signal::us_Four, 3);
  EXPECT_FALSE(banners().HowOutText->object().activeSelf()) << "a four after an out says nothing of it";
}

// The umpire's signal shows as its pictogram and words while he makes it; a second signal of the
// ball following at once keeps its whole time.
TEST_F(Banners, TheUmpiresSignalShowsWhileHeMakesIt) {
  // The signal has a panel of its own, separate from the banner canvas, and PlaySignalAnim both
  // shows it and sets its hide.
  UmpireManager& umpire = *UmpireManager::GetSharedInstance();
  const InfoCanvasManager& b = banners();
  umpire.PlaySignalAnim(Signal::us_WideBall);
  ASSERT_TRUE(b.UmpireSignal->activeSelf());
  EXPECT_EQ(b.UmpireSignalImage->sprite(), "UmpireSignals/WideBall");
  EXPECT_EQ(b.UmpireSignalText->text(), "UMPIRE: WIDE");
  // The four starts 0.1 seconds before the wide's hide is due, and 0.2 seconds later that moment
  // has passed. A hide that did not check whose signal is up would take the four down here.
  scene_.runtime.RunFor(TimeOf(Signal::us_WideBall) - 0.1);
  umpire.PlaySignalAnim(Signal::us_Four);
  scene_.runtime.RunFor(0.2);
  EXPECT_TRUE(b.UmpireSignal->activeSelf()) << "the wide's hide leaves the four's signal up";
  EXPECT_EQ(b.UmpireSignalText->text(), "UMPIRE: FOUR");
  // Together with the 0.2 seconds already run, this goes past the end of the four's own time.
  scene_.runtime.RunFor(TimeOf(Signal::us_Four));
  EXPECT_FALSE(b.UmpireSignal->activeSelf());
  umpire.PlaySignalAnim(Signal::us_Idle);
  EXPECT_FALSE(b.UmpireSignal->activeSelf()) << "standing idle is no signal";
}

}  // namespace
