// The whole-match controls of the "Gameplay" scene: pausing and its headings, the time scale and
// the ads it asks for; leaving a match (asked first when unfinished) and what leaving counts; and
// buying autoplay with the wallet or, short of gold balls, a rewarded video.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "backend/BackendSettings.h"
#include "backend/BackendTemplates.h"
#include "backend/QBWPFBackend.h"
#include "data/CareerStore.h"
#include "data/GameSaveLoadSystem.h"
#include "data/MatchData.h"
#include "data/PF_BackendData.h"
#include "data/Player_Stats.h"
#include "economy/AdsManagerQW.h"
#include "economy/AdsPackagesController.h"
#include "economy/AdsStandIn.h"
#include "economy/CurrencyManager.h"
#include "hud/AutoplayManager.h"
#include "hud/GUIManager.h"
#include "hud/GameplayTutorial.h"
#include "match/AutoplayGame.h"
#include "platform/AdService.h"
#include "platform/AnalyticsService.h"
#include "platform/DeveloperBuild.h"
#include "platform/HttpPump.h"
#include "platform/input/Input.h"
#include "platform/ScopedEnv.h"
#include "platform/SecurePrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Click.h"
#include "platform/ui/Text.h"

namespace {

using testing_support::AutoplayGame;
using Format = platform::AdService::Format;
using Kind = platform::AdService::Kind;

// Drives the match's pause, exit and autoplay controls by clicks and direct calls, then reads the
// outcome from the scene, the time scale, the ad and analytics services, the stored statistics and
// the wallet. Start comes before any use of display or board, because both are null until it has
// built a match and begun its first innings. The services are looked up through the one runtime
// that game holds, so cases looped inside a single test share their counts, and those tests
// compare differences instead of totals.
class PauseControls : public ::testing::Test {
 protected:
  // The ads are loaded before the match exists, so the first pause can already show one. The
  // display and board pointers are taken again on each call, so a test that starts several matches
  // in a loop does not go on with pointers from an earlier one.
  MatchController& Start(MatchMode mode, int overs) {
    testing_support::LoadAds(game.runtime);
    MatchController& m = game.NewMatch(mode, overs, "India", "New Zealand", 3);
    game.StartFirstInnings();
    display = GUIManager::Instance();
    board = MatchData::Instance();
    return m;
  }
  // An object that cannot be found counts as not shown, so a false result does not tell a hidden
  // object from a path that leads nowhere.
  bool Shown(const std::string& path) const {
    const platform::SceneObject* o = game.runtime.Find(path);
    return o && o->activeInHierarchy();
  }
  platform::AdService& Ads() { return game.runtime.GetSystem<platform::AdService>(); }
  const std::vector<platform::AnalyticsService::Event>& Events() {
    return game.runtime.GetSystem<platform::AnalyticsService>().events();
  }

  // GoogleTest builds a new fixture for each TEST_F, so one test's match does not run on into the
  // next.
  AutoplayGame game;
  GUIManager* display = nullptr;
  MatchData* board = nullptr;
};

TEST_F(PauseControls, PausingShowsTheModesHeadingAndStopsTheClockOfASinglePlayerMatch) {
  struct Case {
    MatchMode mode;
    int overs;
    // The last row repeats the first one's mode and overs and differs only here, which proves that
    // the online heading wins over the mode's own.
    bool online;
    const char* heading;
  };
  const Case cases[] = {
      {MatchMode::T20, 20, false, "GAME PAUSED - T20 MATCH"},
      {MatchMode::ODI, 50, false, "GAME PAUSED - ODI MATCH"},
      {MatchMode::TestMatch, 90, false, "GAME PAUSED - TEST MATCH"},
      {MatchMode::T20, 20, true, "GAME PAUSED - MULTIPLAYER MATCH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    MatchController& m = Start(c.mode, c.overs);
    // The flag is set on the running match before the click, since the pause decides by it.
    m.isFakeMultiplayer = c.online;
    // Starting from 1 makes a later 0 the work of the pause, and a later 1 proof that it left the
    // clock alone.
    game.runtime.SetTimeScale(1);
    // The count keeps growing over the cases, so only the rise counts: one for each offline pause,
    // none for the online one.
    const std::size_t interstitials = Ads().Count(Kind::Show, Format::Interstitial);
    ASSERT_TRUE(platform::ui::Click("Canvas/HUD/PauseButton"));
    EXPECT_TRUE(display->isPause);
    EXPECT_TRUE(Shown("Canvas/PauseScreen"));
    EXPECT_FALSE(Shown("Canvas/HUD"));
    EXPECT_EQ(board->PauseScreen_HeadingText->text(), c.heading);
    EXPECT_EQ(game.runtime.timeScale(), c.online ? 1.0f : 0.0f) << "an online match goes on behind its pause";
    EXPECT_EQ(Ads().bannerShown(), !c.online);
    EXPECT_EQ(Ads().Count(Kind::Show, Format::Interstitial) - interstitials, c.online ? 0u : 1u);
    // The result must agree with the count above: there is an ad to watch offline and none online.
    // Watching it also closes it, which sets up the next check that the clock is still stopped.
    EXPECT_EQ(testing_support::WatchAd(game.runtime), !c.online);
    EXPECT_EQ(game.runtime.timeScale(), c.online ? 1.0f : 0.0f) << "the pause holds once its interstitial closes";
    EXPECT_EQ(board->PauseScreen_RematchButton->interactable(), !c.online);
    ASSERT_TRUE(platform::ui::Click("Canvas/PauseScreen/ResumeButton"));
    EXPECT_FALSE(display->isPause);
    EXPECT_TRUE(Shown("Canvas/HUD"));
    EXPECT_EQ(game.runtime.timeScale(), 1.0f);
    EXPECT_FALSE(Ads().bannerShown());
    m.isFakeMultiplayer = false;
  }
}

TEST_F(PauseControls, APauseWaitsWhileATutorialOverlayIsOpen) {
  Start(MatchMode::T20, 20);
  GameplayTutorial* tutorial = GameplayTutorial::Instance();
  ASSERT_NE(tutorial, nullptr);
  // The tutorial's state is set directly, without opening an overlay, so the refusal to pause must
  // come from this value.
  tutorial->TM_Current = GameplayTutorial::TutorialMenus::tm_Batting_DoSwipe;
  display->TogglePause();
  EXPECT_FALSE(display->isPause);
  EXPECT_FALSE(Shown("Canvas/PauseScreen"));
}

TEST_F(PauseControls, TheSettingsScreenTakesThePauseScreensPlace) {
  Start(MatchMode::T20, 20);
  // The pause is opened by a direct call, and closing the settings must lead back to it and not to
  // the HUD.
  display->TogglePause();
  ASSERT_TRUE(platform::ui::Click("Canvas/PauseScreen/SettingsButton"));
  EXPECT_TRUE(Shown("Canvas/SettingsScreen"));
  EXPECT_FALSE(Shown("Canvas/PauseScreen"));
  ASSERT_TRUE(platform::ui::Click("Canvas/SettingsScreen/CloseButton"));
  EXPECT_FALSE(Shown("Canvas/SettingsScreen"));
  EXPECT_TRUE(Shown("Canvas/PauseScreen"));
}

// Only the match end asks the backend for the user's statistics; a pause asks nothing.
TEST_F(PauseControls, APauseAsksNothingOfTheBackendButTheMatchEndDoes) {
  // The base URL is in place before the templates are registered and the backend is used, so its
  // requests go to the local machine.
  const testing_support::ScopedEnv url(std::string(BackendSettings::kBaseUrlSetting), std::string("http://127.0.0.1:9/"));
  BackendTemplates::Register(game.runtime);
  MatchController& m = Start(MatchMode::T20, 20);
  platform::SecurePrefs::SetString(PF_BackendData::TOKEN, "token");
  ASSERT_NE(QBWPFBackend::GetInstance(), nullptr);
  int answers = 0;
  // One counter serves both events, so a failed request counts as an answer just like a completed
  // one, and the test does not depend on a working server.
  const auto count = [&answers](const std::string&) { ++answers; };
  const auto done = QBWPFBackend::OnGetUserStatsComplete.AddListener(count);
  const auto failed = QBWPFBackend::OnGetUserStatsFailed.AddListener(count);
  // The two calls open and close the pause. Had either asked for the statistics, its answer would
  // push the count past one.
  display->TogglePause();
  display->TogglePause();
  // No ball is played here, so the result is filled in by hand before the match-end update runs.
  m.WinnerIs = "bowl";
  m.WinningTeam = m.enemyTeam;
  board->MatchCompleteUpdates();
  EXPECT_TRUE(testing_support::PumpUntil(game.runtime, [&] { return answers > 0; }, 10));
  // The wait above stops at the first answer; this extra time lets a second one arrive and be
  // counted.
  game.runtime.RunFor(0.5);
  EXPECT_EQ(answers, 1);
  // The listeners hold a reference to the local counter, so they are removed before it goes out of
  // scope.
  QBWPFBackend::OnGetUserStatsComplete.RemoveListener(done);
  QBWPFBackend::OnGetUserStatsFailed.RemoveListener(failed);
}

TEST_F(PauseControls, LeavingAnUnfinishedMatchAsksWhetherToSaveFirst) {
  MatchController& m = Start(MatchMode::T20, 20);
  display->TogglePause();
  ASSERT_TRUE(platform::ui::Click("Canvas/PauseScreen/HomeButton"));
  EXPECT_TRUE(Shown("Canvas/PopUps/SaveQuitPopUp"));
  EXPECT_EQ(MatchController::Get(), &m) << "nothing is left before the answer";
  EXPECT_TRUE(Events().empty());

  ASSERT_TRUE(platform::ui::Click("Canvas/PopUps/SaveQuitPopUp/DontSaveButton"));
  EXPECT_FALSE(display->ShouldSaveTheMatch);
  // From here on m refers to a controller that is gone and must not be used.
  EXPECT_EQ(MatchController::Get(), nullptr) << "the match controller goes with the match";
  EXPECT_TRUE(Shown("Canvas/LoadingScreen"));
  EXPECT_FALSE(Ads().bannerShown());
  // This is an ASSERT because the next lines index the first event.
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_EQ(Events()[0].name, "MatchEnded");
  // Parameters are read by position, so adding one ahead of the innings breaks this check.
  EXPECT_EQ(Events()[0].parameters[2].first, "CurrentInnings");
  const auto saved = GameSaveLoadSystem::SavedMatchPath(MatchMode::T20);
  // Both halves are needed: the mode must have a save path, and no file may lie there.
  EXPECT_TRUE(saved && !std::filesystem::exists(*saved));
}

TEST_F(PauseControls, LeavingAMultiplayerMatchByTheHomeButtonCountsALossAndFromTheForfeitScreenNone) {
  for (const bool homeButton : {true, false}) {
    SCOPED_TRACE(homeButton ? "home button" : "forfeit screen");
    MatchController& m = Start(MatchMode::T20, 20);
    m.isFakeMultiplayer = true;
    // Both losses, overall and for India, are read before leaving, because the first pass raises
    // them and the second must find them unchanged from that higher value.
    const int lost = Player_Stats::MultiplayerMatchesLost();
    const int lostWithIndia =
        CareerStore::Get<int>(Player_Stats::StatsKey(Player_Stats::key_multiplayerMatchesLostWRTTeam, "India"));
    if (homeButton)
      display->BacktoMainMenu();
    else
      display->MP_ForfeitHomeCLick(false);
    EXPECT_FALSE(Shown("Canvas/PopUps/SaveQuitPopUp"));
    EXPECT_EQ(Player_Stats::MultiplayerMatchesLost() - lost, homeButton ? 1 : 0);
    EXPECT_EQ(CareerStore::Get<int>(Player_Stats::StatsKey(Player_Stats::key_multiplayerMatchesLostWRTTeam, "India")) -
                  lostWithIndia,
              homeButton ? 1 : 0);
    EXPECT_EQ(MatchController::Get(), nullptr);
    game.runtime.Step();
  }
}

TEST_F(PauseControls, AnAutoplayTheWalletCannotPayForOffersAVideoThatPaysForIt) {
  MatchController& m = Start(MatchMode::T20, 20);
  // This is a reference to the manager's own wallet, so the later reads see whatever the purchase
  // did to it.
  Currency& wallet = CurrencyManager::GetInstance()->myWallet;
  wallet.SetBalls(90);
  AutoplayManager& screen = *AutoplayManager::Instance();
  game.Press("Canvas/HUD/MatchButtons/AutoplayButton");
  ASSERT_FLOAT_EQ(screen.FullInningPrice, 400);
  // The price is replaced only after the screen has opened and shown its 400. At 100 the wallet's
  // 90 is still 10 short, so the purchase must be refused.
  screen.FullInningPrice = 100;
  game.Press("Canvas/AutoplayScreen/InningsButton");
  EXPECT_TRUE(Shown("Canvas/AutoplayScreen/NotEnoughCoins"));
  // The reward is already noted when the offer appears, before a video is asked for.
  EXPECT_EQ(AdsPackagesController::adsPackageController()->currentRewardType, AdRewardType::fullInnings);
  EXPECT_EQ(wallet.GetBalls(), 90);
  EXPECT_EQ(m.myTeam->BallsFaced, 0) << "nothing is bought";

  game.Press("Canvas/AutoplayScreen/NotEnoughCoins/WatchVideoButton");
  EXPECT_FALSE(Shown("Canvas/AutoplayScreen/NotEnoughCoins"));
  EXPECT_EQ(Ads().Count(Kind::Show, Format::RewardedVideo), 1u);
  ASSERT_TRUE(testing_support::WatchAd(game.runtime));
  EXPECT_TRUE(display->fullInningsAutoplay);
  EXPECT_GT(m.myTeam->BallsFaced, 0) << "the video paid for the innings";
  // The wallet still holds 90, so the video pays the whole price and does not merely cover the
  // missing 10.
  EXPECT_EQ(wallet.GetBalls(), 90);
}

}  // namespace
