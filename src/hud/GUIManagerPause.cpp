// Pause, settings, leaving the match, the return to the menus and buying autoplay.
#include "data/CareerStore.h"
#include "data/CurrentMatchTeam.h"
#include "data/MatchData.h"
#include "data/Player_Stats.h"
#include "economy/AdsManagerQW.h"
#include "economy/AdsPackagesController.h"
#include "economy/AnalyticsController.h"
#include "economy/CurrencyManager.h"
#include "hud/AutoplayManager.h"
#include "hud/GUIManager.h"
#include "hud/GameplayTutorial.h"
#include "hud/ScreenParts.h"
#include "match/MatchController.h"
#include "menus/MatchMode.h"
#include "menus/MenuModesController.h"
#include "menus/MenuScene.h"
#include "menus/PopUpsManager.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/DeveloperBuild.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// A single-player pause waits while a tutorial overlay holds the game.
bool TutorialOverlayOpen() {
  const GameplayTutorial* tutorial = GameplayTutorial::Instance();
  // Without a tutorial object no overlay counts as open, and the pause goes ahead.
  return tutorial && tutorial->TM_Current != GameplayTutorial::TutorialMenus::tm_None;
}

// A fake multiplayer match counts as online, so it gets the same pause and the same way out as a
// real one.
bool PlayedOnline(const MatchController* match) {
  return PF_NetworkController::MultiplayerMatch() || (match && match->isFakeMultiplayer);
}

void HideBanners() {
  if (AdsManagerQW* ads = AdsManagerQW::Instance()) ads->HideAllBanners();
}

// Other modes get null, which leaves the heading text as it is.
const char* PauseHeading(MatchMode mode) {
  switch (mode) {
    case MatchMode::TestMatch:
      return "GAME PAUSED - TEST MATCH";
    case MatchMode::T20:
      return "GAME PAUSED - T20 MATCH";
    case MatchMode::ODI:
      return "GAME PAUSED - ODI MATCH";
    default:
      return nullptr;
  }
}

}  // namespace

// Online, the pause only swaps the panels and the match runs on behind them; otherwise it also
// stops game time. An open tutorial overlay blocks the second kind only.
void GUIManager::TogglePause() {
  const MatchController* match = MatchController::Get();
  MatchData* board = MatchData::Instance();
  const auto flip = [this, board] {
    isPause = !isPause;
    ScreenParts::Show(GamePlayUI_GO, !isPause);
    if (board) ScreenParts::Show(board->PauseScreenGO, isPause);
  };
  if (PlayedOnline(match)) {
    flip();
    if (board) {
      if (board->PauseScreen_RematchButton) board->PauseScreen_RematchButton->SetInteractable(false);
      ScreenParts::ShowWidget(board->pauseScreen_infologo, false);
      if (board->PauseScreen_HeadingText) board->PauseScreen_HeadingText->SetText("GAME PAUSED - MULTIPLAYER MATCH");
      ScreenParts::ShowWidget(board->PauseScreen_DifficultyHeading, false);
      ScreenParts::ShowWidget(board->PauseScreen_DifficultyState, false);
    }
  } else if (!TutorialOverlayOpen()) {
    flip();
    // Follows flip, so isPause already holds the new state: 0 when pausing, 1 when resuming.
    runtime().SetTimeScale(isPause ? 0 : 1);
    if (AdsManagerQW* ads = AdsManagerQW::Instance()) {
      if (isPause) {
        ads->ShowBannerAd();
        ads->AdnovaShowInterstitial_PauseScreen();
      } else {
        ads->HideAllBanners();
      }
    }
    const char* heading = PauseHeading(MenuModesController::matchMode);
    if (heading && board && board->PauseScreen_HeadingText) board->PauseScreen_HeadingText->SetText(heading);
  }
  // The statistics refresh belongs to the end of the match: a pause asks nothing of the backend.
  if (board) board->_ButtonClick(false);
}

// Settings and the pause screen take turns: closing the settings brings the pause screen back, and
// isPause stays as it was.
void GUIManager::ToggleSettingsScreen() {
  isSettings = !isSettings;
  MatchData* board = MatchData::Instance();
  if (board) ScreenParts::Show(board->PauseScreenGO, !isSettings);
  ScreenParts::Show(SettingsScreenGO, isSettings);
  if (board) board->_ButtonClick(false);
}

// An online match is left at once, and so is a complete one. An unfinished single-player match
// stays open until the pop-up's answer leads to one of the two quit methods below.
void GUIManager::BacktoMainMenu() {
  MatchController* match = MatchController::Get();
  const bool complete = match && match->isMatchComplete;
  if (PlayedOnline(match)) {
    // Walking out of an unfinished online match counts as a loss, both in the overall total and
    // under a key made from the team's name. A complete match adds nothing here.
    if (!complete && match && match->myTeam) {
      Player_Stats::MultiplayerMatchesLost(Player_Stats::MultiplayerMatchesLost() + 1);
      CareerStore::Add(Player_Stats::StatsKey(Player_Stats::key_multiplayerMatchesLostWRTTeam, match->myTeam->TeamName),
                       1);
    }
    if (PF_NetworkController* network = PF_NetworkController::Instance()) network->LeaveRoom();
    LeaveMatch(true);
    return;
  }
  if (complete) {
    LeaveMatch(true);
    return;
  }
  // An unfinished match is left only through an answer to the question.
  if (PopUpsManager* popUps = PopUpsManager::Instance())
    popUps->OpenSaveQuitPopUpGameplay();
  else
    platform::Log::Warning("the save-and-quit question has no pop-up to show it; the match goes on");
}

void GUIManager::SinglePlayerSaveandQuit() {
  // Set before the save call, which reads it through KeepsTheSave: with the flag false, that call
  // would delete the save instead of writing it. The save must also come before LeaveMatch
  // destroys the match.
  ShouldSaveTheMatch = true;
  CallToSaveTheGame();
  LeaveMatch(true);
}

void GUIManager::SinglePlayerDoNotSaveQuit() {
  // With the flag down, a later CallToSaveTheGame cannot write the abandoned match back.
  ShouldSaveTheMatch = false;
  CallToDeleteTheGame();
  LeaveMatch(true);
}

// After a lost connection there is no room to leave, so that step is skipped. The network's flag
// is cleared in both cases, and no quit event is sent.
void GUIManager::MP_ForfeitHomeCLick(bool isDisconnected) {
  PF_NetworkController* network = PF_NetworkController::Instance();
  if (network && !isDisconnected) network->LeaveRoom();
  if (network) network->isInternetDisconnected = false;
  LeaveMatch(false);
}

// The common way out to the menu. The quit event goes first, while the match still exists, and
// then the match object is destroyed before the menu scene is loaded.
void GUIManager::LeaveMatch(bool sendQuitEvent) {
  if (sendQuitEvent)
    if (AnalyticsController* analytics = AnalyticsController::GetInstance()) analytics->MatchQuit();
  if (MatchController* match = MatchController::Get()) runtime().Destroy(match->object());
  ScreenParts::Show(LoadingScreen, true);
  runtime().LoadScene(MenuScene::kSceneName);
  HideBanners();
}

// Unlike LeaveMatch, sends no quit event and does not destroy the match object itself.
void GUIManager::GoToMenu() {
  ScreenParts::Show(LoadingScreen, true);
  runtime().LoadScene(MenuScene::kSceneName);
  HideBanners();
}

void GUIManager::Restart() {
  // The old save goes before the scene is reloaded, so the fresh match does not start beside a
  // save of the abandoned one.
  CallToDeleteTheGame();
  ScreenParts::Show(LoadingScreen, true);
  runtime().ReloadScene();
  HideBanners();
}

void GUIManager::DeveloperKeys() {
  // The save key is tested in developer builds only.
  if constexpr (platform::kDeveloperBuild)
    if (platform::Input::GetKeyUp("S")) CallToSaveTheGame();
}

// Sells autoplay for a block of overs or the full innings, paid in balls. The checks come before
// the charge, so a refused request costs nothing.
void GUIManager::AutoplayStart(bool fullinnings) {
  MatchController* match = MatchController::Get();
  AutoplayManager* screen = AutoplayManager::Instance();
  if (!match || !match->AutoplayOversRemain()) {
    platform::Log::Warning("autoplay asked for with no overs left in the innings; nothing charged");
    return;
  }
  platform::SceneObject* loading = screen ? screen->AutoplayLoadingScreen : nullptr;
  // Bought already: the loading screen's animation is about to start it.
  if (loading && loading->activeInHierarchy()) return;
  const float price = screen ? (fullinnings ? screen->FullInningPrice : screen->PerAutoplayPrice) : 0.0f;
  CurrencyManager* wallet = CurrencyManager::GetInstance();
  // A balance equal to the price is enough: 100 balls buy something priced at 100. When it falls
  // short, the matching reward type is noted for the ads packages and the screen reports the
  // shortage.
  if (!wallet || price > static_cast<float>(wallet->myWallet.GetBalls())) {
    if (AdsPackagesController* packages = AdsPackagesController::adsPackageController())
      packages->currentRewardType = fullinnings ? AdRewardType::fullInnings : AdRewardType::fiveOvers;
    if (screen) screen->NotEnoughCoins();
    return;
  }
  // Kept in a field because WaitAndStartAutoplay runs later and takes no argument.
  fullInningsAutoplay = fullinnings;
  wallet->myWallet.BuyFromBalls(static_cast<int>(price));
  // The loading screen's animation starts the simulation at its end (RotateBallAnimKeys); with the
  // screen closed (a reward's purchase) nothing would turn, and it starts now.
  ScreenParts::Show(loading, true);
  // Tests the hierarchy after showing the screen: a closed parent keeps it inactive even when its
  // own flag is on.
  if (!loading || !loading->activeInHierarchy()) WaitAndStartAutoplay();
}

void GUIManager::WaitAndStartAutoplay() {
  if (MatchController* match = MatchController::Get()) match->AutoPlaySystem(fullInningsAutoplay);
}
