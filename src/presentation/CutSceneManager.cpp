#include "presentation/CutSceneManager.h"

#include "data/MatchData.h"
#include "hud/GUIMenuBlockers.h"
#include "hud/InfoCanvasManager.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "platform/SceneObject.h"
#include "presentation/CameraManager.h"
#include "presentation/CutSceneAnimationKeys.h"
#include "presentation/CutSceneScript.h"
#include "presentation/PF_SoundManager.h"

void CutSceneManager::OnCreate() {
  ClaimInstance();
  animationKeys = &object().AddComponent<CutSceneAnimationKeys>();
  DisableAllCutScenes();
}

void CutSceneManager::EnableCutScene(CutSceneStyle sceneStyle) {
  DisableAllCutScenes();
  currentCutScene = sceneStyle;
  const auto index = static_cast<std::size_t>(sceneStyle);
  if (index < cutScenes.size() && cutScenes[index]) cutScenes[index]->object().SetActive(true);
  animationKeys->scenePassed = false;
  if (sceneStyle == CutSceneStyle::cs_MatchWonBatting || sceneStyle == CutSceneStyle::cs_MatchWonBowling) {
    // The match ends here even when autoplay decided it at time scale 0.
    runtime().SetTimeScale(1);
    if (MatchController* match = MatchController::Get()) match->isMatchComplete = true;
  }
  StartRoutine(EndWithoutAnimation(sceneStyle, showing_));
}

void CutSceneManager::DisableAllCutScenes() {
  for (CutSceneScript* scene : cutScenes)
    if (scene) scene->object().SetActive(false);
  if (cutsceneCanvas) cutsceneCanvas->SetActive(false);
  currentCutScene = CutSceneStyle::cs_None;
  ++showing_;
}

platform::Routine CutSceneManager::EndWithoutAnimation(CutSceneStyle style, int showing) {
  co_await platform::Wait::NextFrame();
  if (showing != showing_) co_return;
  CutSceneAnimationKeys& keys = *animationKeys;
  switch (style) {
    case CutSceneStyle::cs_StartCamAnimation:
      keys.StartCamAnimationEnd();
      break;
    case CutSceneStyle::cs_Commentary:
      keys.CommentaryComplete();
      break;
    case CutSceneStyle::cs_Toss:
      keys.TossMidway();
      // The call gate halts the toss; it runs on to its end once the call is made.
      co_await platform::Wait::Until([] {
        const GUIMenuBlockers* gates = GUIMenuBlockers::Instance();
        return !gates || gates->currentBlocker != GUIMenuBlockers::BlockerMenus::bm_Toss_HeadTailSelect;
      });
      if (showing == showing_) keys.TossComplete();
      break;
    case CutSceneStyle::cs_TeamEnteringScene3:
      keys.TeamsEntryComplete();
      break;
    case CutSceneStyle::cs_MatchWonBatting:
    case CutSceneStyle::cs_MatchWonBowling:
      keys.MatchWinSequenceComplete();
      break;
    default:
      // Until these scenes have their clips, each ends with its own event after a plausible length.
      co_await platform::Wait::Seconds(StandInSeconds(style));
      if (showing == showing_) FireEndEvent(style);
      break;
  }
}

float CutSceneManager::StandInSeconds(CutSceneStyle style) {
  const bool readsTheCountedBall = style == CutSceneStyle::cs_RunOut || style == CutSceneStyle::cs_StumpOut;
  return readsTheCountedBall ? kStandInWicketSceneSeconds : kStandInSceneSeconds;
}

void CutSceneManager::FireEndEvent(CutSceneStyle style) {
  CutSceneAnimationKeys& keys = *animationKeys;
  switch (style) {
    case CutSceneStyle::cs_Bowled:
      keys.BowledSequenceComplete();
      break;
    case CutSceneStyle::cs_RunOut:
    case CutSceneStyle::cs_StumpOut:
      keys.RunOutSequenceComplete();
      break;
    case CutSceneStyle::cs_Catchout:
      keys.CatchOutSequenceComplete();
      break;
    case CutSceneStyle::cs_PlayerDance:
      keys.PlayerDancingComplete();
      break;
    case CutSceneStyle::cs_BowlingCelebrate:
      keys.BowlingCelebrateComplete();
      break;
    case CutSceneStyle::cs_BatsmanGoingOut:
      keys.BatsmanOutComplete();
      break;
    case CutSceneStyle::cs_BatsmanGoingIn:
      keys.BatsmanInComplete();
      break;
    case CutSceneStyle::cs_BatsmanCelebMilestoneT:
    case CutSceneStyle::cs_BatsmanCelebMilestoneF:
    case CutSceneStyle::cs_BatsmanCelebMilestoneH:
      keys.BatsmanCelebMilestoneComplete();
      break;
    case CutSceneStyle::cs_DrinksBreak:
      keys.DrinksBreak_Complete();
      break;
    default:
      break;
  }
}

void CutSceneManager::SkipCutScene() {
  if (cutsceneCanvas) cutsceneCanvas->SetActive(false);
  CutSceneAnimationKeys& keys = *animationKeys;
  switch (currentCutScene) {
    case CutSceneStyle::cs_None:
      SkipIntroductionCamera();
      break;
    case CutSceneStyle::cs_Commentary:
      keys.CommentaryComplete();
      if (PF_SoundManager* sound = PF_SoundManager::GetInstance())
        sound->PlayCommentarySequence(PF_SoundManager::CommentarySequenceTypes::c_Toss_Introduction);
      break;
    case CutSceneStyle::cs_BowlingCelebrate:
      if (!keys.scenePassed) {
        keys.scenePassed = true;
        keys.BowlingCelebrateComplete_Continue();
      }
      if (InfoCanvasManager* banners = InfoCanvasManager::Instance()) banners->SetitOffNow();
      break;
    case CutSceneStyle::cs_BatsmanGoingOut:
    case CutSceneStyle::cs_BatsmanGoingIn:
    case CutSceneStyle::cs_DrinksBreak:
      FireEndEvent(currentCutScene);
      break;
    case CutSceneStyle::cs_TeamEnteringScene1:
    case CutSceneStyle::cs_TeamEnteringScene2:
    case CutSceneStyle::cs_TeamEnteringScene3:
      keys.TeamsEntryComplete();
      break;
    default:
      break;
  }
  if (MatchData* board = MatchData::Instance()) board->_ButtonClick(false);
}

void CutSceneManager::SkipIntroductionCamera() {
  const CameraManager* cameras = CameraManager::Instance();
  Controller* delivery = Controller::Instance();
  if (!cameras || !delivery) return;
  if (cameras->currentCameraStyle == CameraManager::CameraStyle::c_BatsmanSideCam)
    delivery->SkippedBatsmanCutScene();
  else if (cameras->currentCameraStyle == CameraManager::CameraStyle::c_BowlerSideCam)
    delivery->SkippedBowlerCutScene();
}
