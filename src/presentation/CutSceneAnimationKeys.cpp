/*
 * Carries the match onward when a clip fires an event: from the opening flight through the toss
 * and walk-out to the first ball, and from a won match to its result. Small events switch an
 * object or open a gate at once, while scene ends go through FadeToBlack and make the change in a
 * callback under the black screen. The guarded ends share scenePassed, which they use up before
 * fading, so a repeated event cannot queue a second change.
 */
#include "presentation/CutSceneAnimationKeys.h"

#include "data/MatchData.h"
#include "hud/GUIMenuBlockers.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "match/MatchStateManager.h"
#include "menus/MenuModesController.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/CosmeticRandom.h"
#include "platform/animation/Animator.h"
#include "platform/render/ScreenFade.h"
#include "play/BattingShotSelection.h"
#include "presentation/CutSceneInternal.h"

using namespace cutscene_internal;

namespace {
void Show(platform::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

// With the delay, kLongFade reaches black after 2.5 s and kFade after 2 s. The callback looks up
// the managers it needs when it runs, not when the fade is asked for.
void CutSceneAnimationKeys::FadeToBlack(float seconds, std::function<void()> then) {
  platform::ScreenFade::FadeTo(platform::Color::Black(), seconds, kFadeDelay, std::move(then));
}

void CutSceneAnimationKeys::FirstBall() {
  if (MatchStateManager* state = MatchStateManager::Instance())
    state->ChangeMatchState(MatchStateManager::MatchState::MatchFirstBall);
  if (Controller* delivery = Controller::Instance()) delivery->NextBall(Camera::c_BowlerCam, false);
}

bool CutSceneAnimationKeys::Pass() {
  if (scenePassed) return false;
  scenePassed = true;
  return true;
}

void CutSceneAnimationKeys::StartCamAnimComplete() {
  const CutSceneManager* scenes = CutSceneManager::Instance();
  if (!scenes || !scenes->StartCamAnim) return;
  scenes->StartCamAnim->SetInteger("StartCamAnim", platform::CosmeticRandom::Range(2, 6));
}

void CutSceneAnimationKeys::StartCamAnimationEnd() {
  if (CutSceneManager* scenes = CutSceneManager::Instance()) Show(scenes->cutsceneCanvas, false);
  Open(Gate::bm_MatchStart_TeamsLineUp);
}

void CutSceneAnimationKeys::CommentaryComplete() {
  if (!Pass()) return;
  FadeToBlack(kLongFade, [] {
    if (CutSceneManager* scenes = CutSceneManager::Instance()) scenes->EnableCutScene(Scene::cs_Toss);
  });
}

void CutSceneAnimationKeys::TossMidway() {
  if (GUIMenuBlockers* gates = GUIMenuBlockers::Instance()) gates->GoToTossFunc();
}

void CutSceneAnimationKeys::TempCoin() {
  Show(tempCoin, true);
}

void CutSceneAnimationKeys::CoinToss() {
  Show(tempCoin, false);
  Show(coin, true);
}

void CutSceneAnimationKeys::CoinOff() {
  Show(coin, false);
}

// The face that came up: the call and the result together tell it.
void CutSceneAnimationKeys::TossResult() {
  if (PF_NetworkController::MultiplayerMatch()) return;
  const GUIMenuBlockers* gates = GUIMenuBlockers::Instance();
  if (!gates) return;
  // The face is heads when the call and the win agree: heads called and won, or tails called and
  // lost (false equals false). When they differ, tails came up.
  const bool headsUp = gates->headsSelected == gates->playerWonToss;
  Speak(headsUp ? Commentary::c_Toss_HeadsWin : Commentary::c_Toss_TailWin);
}

void CutSceneAnimationKeys::TossComplete() {
  if (GUIMenuBlockers* gates = GUIMenuBlockers::Instance()) gates->SelectHeadOrTailsFunc();
}

void CutSceneAnimationKeys::TeamEnteringScene1Complete() {
  FadeToBlack(kFade, [] { Play(Scene::cs_TeamEnteringScene2); });
}

void CutSceneAnimationKeys::TeamEnteringScene2Complete() {
  FadeToBlack(kFade, [] { Play(Scene::cs_TeamEnteringScene3); });
}

void CutSceneAnimationKeys::TeamsEntryComplete() {
  const MatchController* match = MatchController::Get();
  BattingShotSelection* shots = Controller::BattingPair();
  // This stands before the guard, so the shots load at once, while the screen is still fading. An
  // innings type of None loads nothing, and the flag passed is true when the user's side bowls.
  if (match && shots && match->myInningType != MatchController::InningType::None)
    shots->LoadAllTheShots_Conditional(match->myInningType == MatchController::InningType::Bowling);
  if (!Pass()) return;
  FadeToBlack(kLongFade, FirstBall);
}

void CutSceneAnimationKeys::TeamsEntryDayStartComplete() {
  if (!Pass()) return;
  FadeToBlack(kLongFade, [] {
    // The mode is read once the screen is black; in another kind of match the callback ends here.
    if (!MenuModesController::FiveDayMatch()) return;
    StopScenes();
    if (MatchController* match = MatchController::Get()) match->UpdateTheDay();
    if (GUIMenuBlockers* gates = GUIMenuBlockers::Instance()) gates->OverCompleteHide();
  });
}

// This has no guard because BowlingCelebrateComplete_Continue also calls it, after
// BowlingCelebrateComplete has used the guard up; a call to Pass here would stop that route.
void CutSceneAnimationKeys::MatchWinSequenceComplete() {
  if (MatchData* board = MatchData::Instance()) board->MatchCompleteUpdates();
  FadeToBlack(kFade, [] {
    StopScenes();
    if (CameraManager* cameras = CameraManager::Instance())
      cameras->EnableOverrideCamera(Camera::c_MatchStart);
    Open(Gate::bm_MatchComplete_MatchStats);
  });
}
