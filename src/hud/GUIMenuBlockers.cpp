#include "hud/GUIMenuBlockers.h"

#include "data/MatchData.h"
#include "hud/GUIManager.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "match/UtilityMethods.h"
#include "menus/MenuModesController.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/Runtime.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/CameraManager.h"
#include "presentation/CutSceneManager.h"

namespace {
void ShowPanel(platform::SceneObject* panel, bool shown) {
  if (panel) panel->SetActive(shown);
}
void AskNextBall() {
  if (Controller* delivery = Controller::Instance())
    delivery->NextBall(CameraManager::CameraStyle::c_BowlerCam, false);
}
bool Multiplayer() {
  const PF_NetworkController* net = PF_NetworkController::Instance();
  return net && net->isMultiplayerMatch;
}
// The over summary drops a pending milestone banner and, once the batting side's overs are
// used up, swaps the autoplay control for the innings-break figures.
void OpenOverSummary() {
  MatchController* match = MatchController::Get();
  MatchData* board = MatchData::Instance();
  if (!match) return;
  match->TFH_Info = -1;
  const auto batting = match->BattingTeam();
  const bool limitedOvers = MenuModesController::matchMode != MatchMode::TestMatch;
  if (board && limitedOvers && batting && batting->BallsFaced / 6 == match->totalOvers) {
    ShowPanel(board->AutoplayBtnGO, false);
    board->InningsCompleteUpdates();
  } else if (board && !Multiplayer()) {
    ShowPanel(board->AutoplayBtnGO, true);
  }
  if (board && !match->savedMatchLoaded) board->isBowlerSelected = false;
}
void ClearBallStrips() {
  MatchData* board = MatchData::Instance();
  if (!board) return;
  board->ResetBallDetails(board->OverDetailsGO);
  if (GUIManager* display = GUIManager::Instance()) board->ResetBallDetails(display->OverBallsDetailGO);
}
}  // namespace

void GUIMenuBlockers::EnableBlockerMenu(BlockerMenus blocker, bool hideGameUI, float timescale) {
  const MatchController* match = MatchController::Get();
  const bool wicketGate = blocker == BlockerMenus::bm_WicketDown_BatsmanSelect ||
                          blocker == BlockerMenus::bm_WicketDown_MatchStats;
  if (wicketGate && match && match->matchWickets() == 10) return;
  ShowPanel(blockerMenuParent, true);
  for (platform::SceneObject* panel : blockerPanels) ShowPanel(panel, false);
  const auto index = static_cast<std::size_t>(blocker);
  if (index < blockerPanels.size()) ShowPanel(blockerPanels[index], true);
  currentBlocker = blocker;
  if (hideGameUI) DisableGameplayPanel();
  runtime().SetTimeScale(timescale);
  if (blocker == BlockerMenus::bm_OverComplete_MatchStats) OpenOverSummary();
  if (blocker == BlockerMenus::bm_MatchComplete_MatchStats) runtime().SetTimeScale(1);
  if (GUIManager* display = GUIManager::Instance()) display->CallToSaveTheGame();
}

void GUIMenuBlockers::EnableBlockerOverEnd(bool isOut, bool hideGameUI, float timescale) {
  if (currentBlocker == BlockerMenus::bm_OverComplete_MatchStats) return;
  const MatchController* match = MatchController::Get();
  const auto side = match ? match->myInningType : MatchController::InningType::None;
  if (side == MatchController::InningType::Bowling)
    overEndFlow = isOut ? OverEndFlow::isBowling__Out : OverEndFlow::isBowling_Normal;
  else if (side == MatchController::InningType::Batting)
    overEndFlow = isOut ? OverEndFlow::isBatting__Out : OverEndFlow::isBatting_Normal;
  if (UtilityMethods::ShowDrinksBreak() && !(match && match->Autoplay)) {
    if (CutSceneManager* scenes = CutSceneManager::Instance()) scenes->DisableAllCutScenes();
    if (CameraManager* cameras = CameraManager::Instance())
      cameras->SelectCamera(CameraManager::CameraStyle::c_BowlerWalk, false, false, nullptr, true);
    EnableBlockerMenu(BlockerMenus::bm_OverComplete_MatchStats, true, 0);
    return;
  }
  EnableBlockerMenu(BlockerMenus::bm_OverComplete_MatchStats, hideGameUI, timescale);
}

void GUIMenuBlockers::StartMatchFirstBall() {}

void GUIMenuBlockers::HideBlockerMenu() {
  const BlockerMenus closed = currentBlocker;
  if (blockerMenuParent && blockerMenuParent->activeSelf()) {
    blockerMenuParent->SetActive(false);
    for (platform::SceneObject* panel : blockerPanels) ShowPanel(panel, false);
    const MatchController* match = MatchController::Get();
    const bool autoplay = match && match->Autoplay;
    if (!autoplay) {
      runtime().SetTimeScale(1);
      Continue(closed);
    }
  }
  if (currentBlocker == closed) currentBlocker = BlockerMenus::bm_None;
  if (GUIManager* display = GUIManager::Instance()) display->CallToSaveTheGame();
}

void GUIMenuBlockers::Continue(BlockerMenus closed) {
  switch (closed) {
    case BlockerMenus::bm_OverComplete_MatchStats:
      CloseOverSummary();
      break;
    case BlockerMenus::bm_OverComplete_BowlerSelect:
      if (overEndFlow == OverEndFlow::isBowling__Out) {
        EnableBlockerMenu(BlockerMenus::bm_WicketDown_BatsmanSelect, true, 0);
      } else {
        overEndFlow = OverEndFlow::none;
        AskNextBall();
      }
      ClearBallStrips();
      break;
    case BlockerMenus::bm_WicketDown_BatsmanSelect:
      if (overEndFlow == OverEndFlow::isBatting__Out) {
        if (MatchData* board = MatchData::Instance()) board->BowlerSelection();
        EnableBlockerMenu(BlockerMenus::bm_OverComplete_BowlerSelect, true, 0);
        break;
      }
      if (overEndFlow == OverEndFlow::isBowling__Out) AskNextBall();
      EnableGameplayPanel(false);
      break;
    case BlockerMenus::bm_WicketDown_MatchStats:
    case BlockerMenus::bm_NewBowler_BowlerStats:
      EnableGameplayPanel(false);
      break;
    case BlockerMenus::bm_NewBatsman_BatsmanStats:
      if (const MatchController* match = MatchController::Get(); match && match->overBalls != 0) AskNextBall();
      break;
    case BlockerMenus::bm_InningComplete_MatchStats:
      CloseInningsBreak();
      break;
    default:
      break;
  }
}

void GUIMenuBlockers::CloseOverSummary() {
  MatchController* match = MatchController::Get();
  if (!match) return;
  if (!match->NextOver()) {
    OverCompleteHide();
  } else if (match->lastInnings && match->WinnerIs == "draw") {
    // The fade to the result is not built: the result opens at once.
    OpenMatchComplete();
  }
  ClearBallStrips();
  match->PerBallFullOverData.clear();
}

void GUIMenuBlockers::CloseInningsBreak() {
  MatchController* match = MatchController::Get();
  if (!match) return;
  match->InningIncrement();
  GUIManager* display = GUIManager::Instance();
  if (!display) return;
  display->SetScore(0, 0);
  display->SetOvers(0, 0);
  display->UpdateScorecardFlags(match->BattingTeam(), match->BowlingTeam());
  display->DisableBowlerUI();
}

void GUIMenuBlockers::OpenMatchComplete() {
  if (MatchData* board = MatchData::Instance()) board->MatchCompleteSummaryUpdates();
  if (CutSceneManager* scenes = CutSceneManager::Instance()) scenes->DisableAllCutScenes();
  if (CameraManager* cameras = CameraManager::Instance())
    cameras->SelectCamera(CameraManager::CameraStyle::c_MatchStart, false, false, nullptr, false);
  EnableBlockerMenu(BlockerMenus::bm_MatchComplete_MatchStats, true, 0);
}

void GUIMenuBlockers::OnFrame() {
  const CutSceneManager* scenes = CutSceneManager::Instance();
  if (!scenes || currentBlocker == BlockerMenus::bm_MatchComplete_MatchStats) return;
  using Style = CutSceneManager::CutSceneStyle;
  if (scenes->currentCutScene == Style::cs_MatchWonBatting || scenes->currentCutScene == Style::cs_MatchWonBowling)
    OpenMatchComplete();
}

void GUIMenuBlockers::OverCompleteHide() {
  switch (overEndFlow) {
    case OverEndFlow::isBowling_Normal:
    case OverEndFlow::isBatting_Normal:
    case OverEndFlow::isBowling__Out:
      if (MatchData* board = MatchData::Instance()) board->BowlerSelection();
      EnableBlockerMenu(BlockerMenus::bm_OverComplete_BowlerSelect, true, 0);
      break;
    case OverEndFlow::isBatting__Out:
      EnableBlockerMenu(BlockerMenus::bm_WicketDown_BatsmanSelect, true, 0);
      break;
    case OverEndFlow::none:
      break;
  }
}

void GUIMenuBlockers::EnableGameplayPanel(bool forceOn) {
  const CutSceneManager* scenes = CutSceneManager::Instance();
  if (!forceOn && scenes && scenes->currentCutScene != CutSceneManager::CutSceneStyle::cs_None) return;
  const MatchController* match = MatchController::Get();
  const ActionReplayManager* replay = ActionReplayManager::Get();
  const bool replaying = replay && replay->isInReplayMode;
  if (!(match && match->savedMatchLoaded) && !replaying) overEndFlow = OverEndFlow::none;
  if (!replaying) ShowPanel(gameplayMenuParent, true);
}

void GUIMenuBlockers::DisableGameplayPanel() { ShowPanel(gameplayMenuParent, false); }
