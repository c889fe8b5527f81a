#include "presentation/CutSceneAnimationKeys.h"

#include "data/MatchData.h"
#include "hud/GUIMenuBlockers.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "match/MatchStateManager.h"
#include "platform/render/ScreenFade.h"
#include "play/BattingShotSelection.h"
#include "presentation/CameraManager.h"
#include "presentation/CutSceneManager.h"

namespace {
using Gate = GUIMenuBlockers::BlockerMenus;

void OpenGate(Gate gate) {
  if (GUIMenuBlockers* gates = GUIMenuBlockers::Instance()) gates->EnableBlockerMenu(gate, true, 0);
}
}  // namespace

void CutSceneAnimationKeys::FadeToBlack(float seconds, std::function<void()> then) {
  platform::ScreenFade::FadeTo(platform::Color::Black(), seconds, kFadeDelay, std::move(then));
}

void CutSceneAnimationKeys::FirstBall() {
  if (MatchStateManager* state = MatchStateManager::Instance())
    state->ChangeMatchState(MatchStateManager::MatchState::MatchFirstBall);
  if (Controller* delivery = Controller::Instance())
    delivery->NextBall(CameraManager::CameraStyle::c_BowlerCam, false);
}

bool CutSceneAnimationKeys::Pass() {
  if (scenePassed) return false;
  scenePassed = true;
  return true;
}

void CutSceneAnimationKeys::StartCamAnimationEnd() {
  if (CutSceneManager* scenes = CutSceneManager::Instance())
    if (scenes->cutsceneCanvas) scenes->cutsceneCanvas->SetActive(false);
  OpenGate(Gate::bm_MatchStart_TeamsLineUp);
}

void CutSceneAnimationKeys::CommentaryComplete() {
  if (!Pass()) return;
  FadeToBlack(kLongFade, [] {
    if (CutSceneManager* scenes = CutSceneManager::Instance())
      scenes->EnableCutScene(CutSceneManager::CutSceneStyle::cs_Toss);
  });
}

void CutSceneAnimationKeys::TossMidway() {
  if (GUIMenuBlockers* gates = GUIMenuBlockers::Instance()) gates->GoToTossFunc();
}

void CutSceneAnimationKeys::TossComplete() {
  if (GUIMenuBlockers* gates = GUIMenuBlockers::Instance()) gates->SelectHeadOrTailsFunc();
}

void CutSceneAnimationKeys::TeamsEntryComplete() {
  const MatchController* match = MatchController::Get();
  BattingShotSelection* shots = Controller::BattingPair();
  if (match && shots && match->myInningType != MatchController::InningType::None)
    shots->LoadAllTheShots_Conditional(match->myInningType == MatchController::InningType::Bowling);
  if (!Pass()) return;
  FadeToBlack(kLongFade, FirstBall);
}

void CutSceneAnimationKeys::MatchWinSequenceComplete() {
  if (MatchData* board = MatchData::Instance()) board->MatchCompleteUpdates();
  FadeToBlack(kFade, [] {
    if (CutSceneManager* scenes = CutSceneManager::Instance()) scenes->DisableAllCutScenes();
    if (CameraManager* cameras = CameraManager::Instance())
      cameras->EnableOverrideCamera(CameraManager::CameraStyle::c_MatchStart);
    OpenGate(Gate::bm_MatchComplete_MatchStats);
  });
}
