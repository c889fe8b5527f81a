/*
 * Plays at most one cut-scene at a time from a list indexed by style value, with currentCutScene
 * as the shared record of what is running. Starting a scene first hides the rest, then shows it,
 * does the style's work on the field and cast, and plays the animator state that carries the
 * style's name. Skipping reads currentCutScene and calls the end method that belongs to that
 * scene, or turns to the delivery's side cameras when no scene runs. Hiding the scenes resets
 * currentCutScene, so a caller that still needs the style must read it beforehand.
 */
#include "presentation/CutSceneManager.h"

#include <array>

#include "data/MatchData.h"
#include "hud/InfoCanvasManager.h"
#include "match/MatchController.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "presentation/CutSceneAnimationKeys.h"
#include "presentation/CutSceneInternal.h"
#include "presentation/CutSceneScript.h"

using namespace cutscene_internal;

namespace {
// The position is the enum value: cs_RunOut is 7 and stands eighth. A style inserted in the enum
// needs its name at the same place, or the later names shift; a name left out at the end still
// compiles and gives an empty view.
constexpr std::array<std::string_view, static_cast<std::size_t>(Scene::COUNT)> kStyleNames{
    "cs_Commentary",
    "cs_Toss",
    "cs_TeamsEntry",
    "cs_BowlingCelebrate",
    "cs_MatchWonBowling",
    "cs_MatchWonBatting",
    "cs_Bowled",
    "cs_RunOut",
    "cs_Catchout",
    "cs_PlayerDance",
    "cs_BatsmanGoingOut",
    "cs_BatsmanGoingIn",
    "cs_BatsmanCelebMilestoneT",
    "cs_BatsmanCelebMilestoneF",
    "cs_BatsmanCelebMilestoneH",
    "cs_TeamEnteringScene1",
    "cs_TeamEnteringScene2",
    "cs_TeamEnteringScene3",
    "cs_LunchBreak",
    "cs_TeaBreak",
    "cs_DayEnd",
    "cs_StumpOut",
    "cs_StartCamAnimation",
    "cs_ManOfTheMatch",
    "cs_DrinksBreak"};

// Both ends are excluded, so 0 to 24 pass while cs_None (-1) and COUNT (25) fail.
bool InRange(Scene style) {
  return style > Scene::cs_None && style < Scene::COUNT;
}
}  // namespace

std::string_view CutSceneManager::StyleName(CutSceneStyle style) {
  return InRange(style) ? kStyleNames[static_cast<std::size_t>(style)] : std::string_view{};
}

void CutSceneManager::OnCreate() {
  ClaimInstance();
  DisableAllCutScenes();
}

// The string must match the one WelcomeLater hands to Invoke, including its spelling.
void CutSceneManager::RegisterMethods(platform::MethodTable& table) const {
  table.Add("StartCutsceneCommentry", &CutSceneManager::StartCutsceneCommentry);
}

CutSceneScript* CutSceneManager::SceneOf(CutSceneStyle style) const {
  // cs_None turns into a huge index here, which is harmless because InRange is tested before the
  // index is used. The size check is separate since the list may hold fewer than 25 entries.
  const auto index = static_cast<std::size_t>(style);
  return InRange(style) && index < cutScenes.size() ? cutScenes[index] : nullptr;
}

// EnableCutScene asks for the keys before it shows the scene, so the lookup can run on a hidden
// object.
CutSceneAnimationKeys* CutSceneManager::KeysOf(CutSceneStyle style) const {
  const CutSceneScript* scene = SceneOf(style);
  return scene ? scene->object().GetComponentInChildren<CutSceneAnimationKeys>(true) : nullptr;
}

void CutSceneManager::EnableCutScene(CutSceneStyle sceneStyle) {
  CutSceneScript* scene = SceneOf(sceneStyle);
  CutSceneAnimationKeys* keys = KeysOf(sceneStyle);
  // The refusal comes before anything is hidden, so a scene already playing carries on.
  if (!scene || !keys) {
    platform::Log::Error("no cut-scene {} with its end events: not played", static_cast<int>(sceneStyle));
    return;
  }
  // This must come before currentCutScene is set, because it resets it to cs_None.
  DisableAllCutScenes();
  currentCutScene = sceneStyle;
  scene->object().SetActive(true);
  // A skip of the bowling celebration sets this flag; left set, the next showing could not be
  // continued by a skip.
  keys->scenePassed = false;
  SceneCamera(*scene, true);
  if (cutsceneCanvas) cutsceneCanvas->SetActive(ShowsOverlay(sceneStyle));
  // The work needs currentCutScene already set: the keeper's routine compares against it.
  DoStyleWork(sceneStyle, *scene);
  platform::Animator* clip = keys->GetComponent<platform::Animator>();
  if (!clip) {
    platform::Log::Error("cut-scene {} has no animator to play it", StyleName(sceneStyle));
    return;
  }
  // A flight shown again starts from its first stretch.
  if (sceneStyle == Scene::cs_StartCamAnimation) clip->SetInteger("StartCamAnim", 0);
  clip->Play(StyleName(sceneStyle));
}

void CutSceneManager::DisableAllCutScenes() {
  for (CutSceneScript* scene : cutScenes) {
    if (!scene) continue;
    scene->object().SetActive(false);
    SceneCamera(*scene, false);
  }
  if (cutsceneCanvas) cutsceneCanvas->SetActive(false);
  // A scene cut off between the black panel's start and end must not leave the screen black.
  if (FadeInOut) FadeInOut->SetActive(false);
  currentCutScene = CutSceneStyle::cs_None;
}

void CutSceneManager::SceneCamera(CutSceneScript& scene, bool on) {
  if (platform::Camera* camera = scene.object().GetComponentInChildren<platform::Camera>(true))
    camera->SetEnabled(on);
}

// None of the styles listed has a case in SkipCutScene. A style added to the enum gets the overlay
// unless it is listed here.
bool CutSceneManager::ShowsOverlay(CutSceneStyle style) {
  switch (style) {
    case Scene::cs_Toss:
    case Scene::cs_Bowled:
    case Scene::cs_RunOut:
    case Scene::cs_Catchout:
    case Scene::cs_PlayerDance:
    case Scene::cs_StumpOut:
    case Scene::cs_BatsmanCelebMilestoneT:
    case Scene::cs_BatsmanCelebMilestoneF:
    case Scene::cs_BatsmanCelebMilestoneH:
    case Scene::cs_LunchBreak:
    case Scene::cs_TeaBreak:
      return false;
    default:
      return true;
  }
}

void CutSceneManager::SkipCutScene() {
  if (cutsceneCanvas) cutsceneCanvas->SetActive(false);
  // With cs_None this is nullptr, which is why that case is tested first and apart from the keys.
  CutSceneAnimationKeys* keys = KeysOf(currentCutScene);
  if (currentCutScene == Scene::cs_None) {
    CameraSequenceSkipCheck();
  } else if (keys) {
    switch (currentCutScene) {
      case Scene::cs_Commentary:
        keys->CommentaryComplete();
        Speak(Commentary::c_Toss_Introduction);
        break;
      case Scene::cs_TeamsEntry:
        keys->TeamsEntryDayStartComplete();
        break;
      case Scene::cs_BowlingCelebrate:
        // A second skip in the same showing must not continue the match twice; the banner is still
        // taken off each time.
        if (!keys->scenePassed) {
          keys->scenePassed = true;
          keys->BowlingCelebrateComplete_Continue();
        }
        if (InfoCanvasManager* banners = InfoCanvasManager::Instance()) banners->SetitOffNow();
        break;
      case Scene::cs_BatsmanGoingOut:
        keys->BatsmanOutComplete();
        break;
      case Scene::cs_BatsmanGoingIn:
        keys->BatsmanInComplete();
        break;
      case Scene::cs_TeamEnteringScene1:
      case Scene::cs_TeamEnteringScene2:
      case Scene::cs_TeamEnteringScene3:
        keys->TeamsEntryComplete();
        break;
      case Scene::cs_DayEnd:
        keys->DayEndCutSceneComplete();
        break;
      // The flight is ended by the manager itself, not by an end event of its keys.
      case Scene::cs_StartCamAnimation:
        SkipStartAnimationCam();
        break;
      case Scene::cs_ManOfTheMatch:
        keys->ManOfTheMatch_Complete();
        break;
      case Scene::cs_DrinksBreak:
        keys->DrinksBreak_Complete();
        break;
      default:
        break;
    }
  }
  if (MatchData* board = MatchData::Instance()) board->_ButtonClick(false);
}

void CutSceneManager::SkipStartAnimationCam() {
  DisableAllCutScenes();
  Select(Camera::c_MatchStart);
  // The 1 is the time scale, in place of the 0 that Open passes by default.
  Open(Gate::bm_MatchStart_TeamsLineUp, 1);
}

// The current camera tells which introduction is running; with another camera selected nothing is
// skipped.
void CutSceneManager::CameraSequenceSkipCheck() {
  const CameraManager* cameras = CameraManager::Instance();
  Controller* delivery = Controller::Instance();
  if (!cameras || !delivery) return;
  if (cameras->currentCameraStyle == Camera::c_BatsmanSideCam)
    delivery->SkippedBatsmanCutScene();
  else if (cameras->currentCameraStyle == Camera::c_BowlerSideCam)
    delivery->SkippedBowlerCutScene();
}

void CutSceneManager::StartCutsceneCommentry() {
  const MatchController* match = MatchController::Get();
  // Without a match, or at a day time other than Night, the morning welcome is spoken.
  const bool evening = match && match->matchDayTime == MatchController::DayTime::Night;
  Speak(evening ? Commentary::c_BeforeMatchStart_OnTeamOrderScreen_Evening
                : Commentary::c_BeforeMatchStart_OnTeamOrderScreen_Morning);
}

void CutSceneManager::CommentryHanling(CutSceneStyle sceneStyle) {
  if (sceneStyle == Scene::cs_MatchWonBatting) Speak(Commentary::c_Win_BattingTeam);
  if (sceneStyle == Scene::cs_MatchWonBowling) Speak(Commentary::c_Win_BowlingTeam);
}
