/*
 * Starts the bowling desk, switches its panels, draws the score and returns to the menu; the
 * choices and the delivery itself work on the same fields in VR_GamePlayManagerBowling.cpp.
 * OnCreate restarts the message queue and spawns the channel, then OnStart fills in the team, a
 * first bowler and a zero score. OnFrame moves the power bar and the menu's loading bar while
 * their flags are set. Panel changes go through ShowOnly, which records activePanel, and SetBall
 * reads that to ignore presses elsewhere.
 */
#include "multiplayer/VR_GamePlayManager.h"

#include <algorithm>

#include "hud/ScreenParts.h"
#include "menus/MenuScene.h"
#include "multiplayer/BallPointerManager.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/net/NetClient.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
// The menu's load is shown for this long before the scene changes.
constexpr float kMenuLoadSeconds = 0.3f;
}  // namespace

void VR_GamePlayManager::RegisterMethods(platform::MethodTable& table) const {
  table.Add("ShowSetOversPanel", &VR_GamePlayManager::ShowSetOversPanel);
  table.Add("ShowSelectBowlerPanel", &VR_GamePlayManager::ShowSelectBowlerPanel);
  table.Add("ShowGamePlayPanel", &VR_GamePlayManager::ShowGamePlayPanel);
  table.Add("SendOversSettings", &VR_GamePlayManager::SendOversSettings);
  table.Add("SendBowlerData", &VR_GamePlayManager::SendBowlerData);
  table.Add("BowlNow", &VR_GamePlayManager::BowlNow);
  table.Add("LoadMenu", &VR_GamePlayManager::LoadMenu);
}

void VR_GamePlayManager::OnCreate() {
  ClaimInstance();
  networkController = PF_NetworkController::Instance();
  if (networkController) {
    // The room screen paused the queue while this scene loaded.
    networkController->Client().SetMessageQueueRunning(true);
    networkController->SpawnCommunicationChannel();
  }
  // The power bar advances by deltaTime, which follows the time scale, so a scale left at 0 would
  // hold it still.
  runtime().SetTimeScale(1);
}

void VR_GamePlayManager::OnStart() {
  SetOvers(2);
  ShowSetOversPanel();
  ShowBatsman(true);
  if (Comms* channel = Channel()) channel->TriggerReadyToExchangeData();
  if (networkController && !networkController->my_team.empty()) {
    myTeam.TeamName = networkController->my_team.front()->teamName;
    myTeam.Playing11 = networkController->my_team;
  }
  FillPlayerBowlingTeam(myTeam, BowlingTeamCard, BowlingteamEntriesGO);
  // SelectBowler finds the player by the name written on the card entry, so the card must be
  // filled first. With no bowler on it, nobody is selected.
  if (!BowlingteamEntriesGO.empty() && totalBowlerTeamHas > 0) SelectBowler(BowlingteamEntriesGO.front());
  // An even draw: below 0.5 gives 1, around the wicket, otherwise -1, over it. SetBowlingSide does
  // nothing without a selected bowler, so this has to follow SelectBowler.
  SetBowlingSide(platform::Random::Value() < 0.5f ? 1 : -1);
  total_score = total_outs = overs_passed = total_balls = 0;
  max_overs = totalOvers;
  RefreshScoreCard();
}

void VR_GamePlayManager::OnEnable() { SubscribeChannel(); }

void VR_GamePlayManager::OnDisable() { UnsubscribeChannel(); }

void VR_GamePlayManager::OnFrame() {
  if (powerBarAnim && powerBarImg) {
    powerBarTime_ += runtime().deltaTime();
    powerBarImg->SetFillAmount(PowerBarFill(powerBarTime_));
  }
  if (asyncOpr) {
    // The bar is timed and does not measure real loading: 0.15 s fills half of it. Unscaled time
    // keeps it moving whatever the time scale, and the cap keeps a long frame from passing 100%.
    loadingProgress_ = std::min(1.0f, loadingProgress_ + runtime().unscaledDeltaTime() / kMenuLoadSeconds);
    ScreenParts::Write(loadingText, LoadingLine(loadingProgress_));
    if (loadingSlider) loadingSlider->SetFillAmount(loadingProgress_);
    if (loadingProgress_ >= 1.0f) LoadMenuScene();
  }
}

// ---- Panels ----

void VR_GamePlayManager::ShowOnly(AllUIPanels panel, Object* shown) {
  activePanel = panel;
  for (Object* main : {setOversPanel, selectBowlerPanel, gamePlayPanel, opponentLeftPanel, connectionErrorPanel,
                       loadingPanel})
    if (main != shown) ScreenParts::Show(main, false);
  ScreenParts::Show(shown, true);
  // The pointer and the stream belong to a single ball, so a panel change puts both away.
  if (ballPointer) ScreenParts::Show(&ballPointer->object(), false);
  ScreenParts::Show(streamScreen, false);
}

void VR_GamePlayManager::ShowSetOversPanel() { ShowOnly(AllUIPanels::setOvers_panel, setOversPanel); }
void VR_GamePlayManager::ShowSelectBowlerPanel() { ShowOnly(AllUIPanels::selectBowler_panel, selectBowlerPanel); }
void VR_GamePlayManager::ShowMatchCompletePanel() { ShowOnly(AllUIPanels::matchComplete_Panel, matchCompletePanel); }
void VR_GamePlayManager::ShowOpponentLeftPanel() { ShowOnly(AllUIPanels::opponentLeft_Panel, opponentLeftPanel); }
void VR_GamePlayManager::ShowLoadingPanel() { ShowOnly(AllUIPanels::loading_Panel, loadingPanel); }

void VR_GamePlayManager::ShowConnectionErrorPanel() {
  ShowOnly(AllUIPanels::connectionError_Panel, connectionErrorPanel);
}

void VR_GamePlayManager::ShowGamePlayPanel() {
  ShowOnly(AllUIPanels::gamePlay_panel, gamePlayPanel);
  // This must come after ShowOnly, which has just hidden the ball pointer that the selector shows
  // again.
  ShowBallTypeSelectorPanel();
}

void VR_GamePlayManager::ShowBatsman(bool rightHanded) {
  ScreenParts::Show(rhb, rightHanded);
  ScreenParts::Show(lhb, !rightHanded);
}

std::string_view VR_GamePlayManager::PanelName(AllUIPanels panel) {
  switch (panel) {
    case AllUIPanels::setOvers_panel: return "setOvers_panel";
    case AllUIPanels::selectBowler_panel: return "selectBowler_panel";
    case AllUIPanels::gamePlay_panel: return "gamePlay_panel";
    case AllUIPanels::matchComplete_Panel: return "matchComplete_Panel";
    case AllUIPanels::opponentLeft_Panel: return "opponentLeft_Panel";
    case AllUIPanels::connectionError_Panel: return "connectionError_Panel";
    case AllUIPanels::loading_Panel: return "loading_Panel";
  }
  return "?";
}

std::string VR_GamePlayManager::Describe() const {
  // BowlNow turns the stream screen on, so after a release on the gameplay panel this reads
  // "panel=gamePlay_panel stream".
  const bool streaming = streamScreen && streamScreen->activeSelf();
  return "panel=" + std::string(PanelName(activePanel)) + (streaming ? " stream" : "");
}

// ---- Score card ----

void VR_GamePlayManager::UpdateScoreCard(int totalScore, int totalOuts, int maxOvers, int overspassed, int totalBalls) {
  // Only the texts change here. The numbers are not stored, so the next RefreshScoreCard draws the
  // total_ fields again.
  const ScoreCardTexts texts = ScoreCardOf(totalScore, totalOuts, maxOvers, overspassed, totalBalls);
  ScreenParts::Write(batScoreText, texts.score);
  ScreenParts::Write(oversText, texts.overs);
  ScreenParts::Write(runrateText, texts.runRate);
}

void VR_GamePlayManager::RefreshScoreCard() {
  UpdateScoreCard(total_score, total_outs, max_overs, overs_passed, total_balls);
}

// ---- Back to the menu ----

void VR_GamePlayManager::LoadMenu() {
  // A repeated press while the bar is running would otherwise disconnect again and restart the bar
  // from zero.
  if (asyncOpr) return;
  ShowLoadingPanel();
  if (networkController) networkController->DisconnectSkylane();
  asyncOpr = true;
  loadingProgress_ = 0.0f;
  ScreenParts::Write(loadingText, LoadingLine(0.0f));
  if (loadingSlider) loadingSlider->SetFillAmount(0.0f);
}

void VR_GamePlayManager::LoadMenuScene() {
  // Cleared before the load, or OnFrame would ask for the menu scene again on the next frame with
  // the bar still full.
  asyncOpr = false;
  runtime().LoadScene(MenuScene::kSceneName);
}
