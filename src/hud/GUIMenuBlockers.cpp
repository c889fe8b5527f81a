#include "hud/GUIMenuBlockers.h"

#include "match/MatchController.h"
#include "match/UtilityMethods.h"
#include "platform/Runtime.h"
#include "presentation/CameraManager.h"
#include "presentation/CutSceneManager.h"

void GUIMenuBlockers::EnableBlockerMenu(BlockerMenus blocker, bool, float timescale) {
  const MatchController* match = MatchController::Get();
  const bool wicketGate = blocker == BlockerMenus::bm_WicketDown_BatsmanSelect ||
                          blocker == BlockerMenus::bm_WicketDown_MatchStats;
  if (wicketGate && match && match->matchWickets() == 10) return;
  currentBlocker = blocker;
  runtime().SetTimeScale(timescale);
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
  currentBlocker = BlockerMenus::bm_None;
}
