#include "presentation/CutSceneManager.h"

#include "hud/GUIMenuBlockers.h"
#include "match/MatchController.h"
#include "platform/SceneObject.h"
#include "presentation/CutSceneAnimationKeys.h"
#include "presentation/CutSceneScript.h"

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
    case CutSceneStyle::cs_BowlingCelebrate:
    case CutSceneStyle::cs_Bowled:
    case CutSceneStyle::cs_RunOut:
    case CutSceneStyle::cs_Catchout:
    case CutSceneStyle::cs_PlayerDance:
    case CutSceneStyle::cs_StumpOut:
    case CutSceneStyle::cs_BatsmanGoingOut:
    case CutSceneStyle::cs_BatsmanGoingIn:
    case CutSceneStyle::cs_BatsmanCelebMilestoneT:
    case CutSceneStyle::cs_BatsmanCelebMilestoneF:
    case CutSceneStyle::cs_BatsmanCelebMilestoneH:
    case CutSceneStyle::cs_DrinksBreak:
      // Until these scenes have their clips and end events, each is over after a plausible length,
      // so the bowler who waits for it walks back on.
      co_await platform::Wait::Seconds(kStandInSceneSeconds);
      if (showing == showing_) DisableAllCutScenes();
      break;
    default:
      break;
  }
}
