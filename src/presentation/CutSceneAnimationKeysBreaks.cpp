// The breaks and the presentation at the end of the match, the black panel of the cuts, the
// commentary and crowd timed with the scenes, and the names the clips call the events by.
#include "data/MatchData.h"
#include "match/UmpireManager.h"
#include "menus/MenuModesController.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "presentation/CutSceneAnimationKeys.h"
#include "presentation/CutSceneInternal.h"

using namespace cutscene_internal;

namespace {
// The session and day ends call this after stopping the scenes; without a manager or an animator
// it does nothing.
void UmpireShown() {
  if (const UmpireManager* umpires = UmpireManager::GetSharedInstance())
    if (umpires->UmpireAnimator) umpires->UmpireAnimator->object().SetActive(true);
}
// The panel belongs to the scene manager and not to this receiver, so the start and end events
// switch the same object even when they come from different receivers.
void FadePanel(bool shown) {
  const CutSceneManager* scenes = CutSceneManager::Instance();
  if (scenes && scenes->FadeInOut) scenes->FadeInOut->SetActive(shown);
}
// Without a manager this gives cs_None, for which neither the commentary nor the crowd sound has a
// case, so the events stay silent.
Scene Current() {
  const CutSceneManager* scenes = CutSceneManager::Instance();
  return scenes ? scenes->currentCutScene : Scene::cs_None;
}
}  // namespace

void CutSceneAnimationKeys::LunchOrTeaBreakSceneComplete() {
  FadeToBlack(kFade, [] {
    // The swap happens under the black screen, and the gate opens last, when the scene has stopped
    // and the view behind the statistics is chosen.
    StopScenes();
    UmpireShown();
    Select(Camera::c_MatchStart);
    Open(Gate::bm_TestMatchSessionEnd_Stats);
  });
}

void CutSceneAnimationKeys::DayEndCutSceneComplete() {
  if (!Pass()) return;
  FadeToBlack(kFade, [] {
    StopScenes();
    UmpireShown();
    Select(Camera::c_MatchStart);
    // One day-end scene serves both kinds of match: a five-day match goes on to the day's
    // statistics, and another match to those of the completed innings.
    Open(MenuModesController::FiveDayMatch() ? Gate::bm_TestMatchDayEnd_Stats
                                             : Gate::bm_InningComplete_MatchStats);
  });
}

void CutSceneAnimationKeys::ManOfTheMatch_Complete() {
  if (!Pass()) return;
  FadeToBlack(kFade, [] {
    StopScenes();
    Select(Camera::c_MatchStart);
    // The scenes are stopped and the camera chosen even without a board; what is skipped then is
    // the background, the summary and the rate panel.
    if (MatchData* board = MatchData::Instance()) {
      // The two match kinds have separate backgrounds but share one summary object. Either may be
      // unset, and the rate panel is still asked for.
      platform::SceneObject* background =
          MenuModesController::FiveDayMatch() ? board->MatchCompleteBG_TestMatch : board->MatchCompleteBG_SingleDay;
      if (background) background->SetActive(true);
      if (board->MatchCompleteSummaryGO) board->MatchCompleteSummaryGO->SetActive(true);
      board->ShowRatePanelOnMatchComplete();
    }
  });
}

void CutSceneAnimationKeys::BlackFadeInOutStart() {
  FadePanel(true);
}

void CutSceneAnimationKeys::BlackFadeInOutEnd() {
  FadePanel(false);
}

// The scene is read when the event fires, so one event name serves many clips and the line follows
// whichever scene is current at that moment.
void CutSceneAnimationKeys::PlayCommentaryOnCutscene() {
  PlayWhichCommentary(Current());
}

void CutSceneAnimationKeys::PlayAudioOnCutscene() {
  PlayWhichAudio(Current());
}

// Taking the style as a parameter lets code ask for a scene's line without that scene being
// current. A style with no case says nothing, so a new scene stays silent until it is given one
// here.
void CutSceneAnimationKeys::PlayWhichCommentary(Style style) {
  switch (style) {
    case Scene::cs_BatsmanGoingOut:
      Speak(Commentary::c_BatsmanComing_Out);
      break;
    case Scene::cs_BatsmanGoingIn:
      Speak(Commentary::c_BatsmanComing_In);
      break;
    case Scene::cs_BatsmanCelebMilestoneT:
      Speak(Commentary::c_GoodBat_30Runs);
      break;
    case Scene::cs_BatsmanCelebMilestoneF:
      Speak(Commentary::c_GoodBat_50Runs);
      break;
    case Scene::cs_BatsmanCelebMilestoneH:
      Speak(Commentary::c_GoodBat_100Runs);
      break;
    case Scene::cs_TeamEnteringScene2:
      Speak(Commentary::c_BeforeMatchStart_BowlingTeamEntry);
      break;
    case Scene::cs_TeamEnteringScene3:
      Speak(Commentary::c_BeforeMatchStart_OpeningBatsmanEntry);
      break;
    // The two session breaks and the day's end share one short break line.
    case Scene::cs_LunchBreak:
    case Scene::cs_TeaBreak:
    case Scene::cs_DayEnd:
      Speak(Commentary::c_MatchBreak_Short);
      break;
    default:
      break;
  }
}

void CutSceneAnimationKeys::PlayWhichAudio(Style style) {
  // The second and third walk-out scenes have a timed crowd sound; for other styles this returns
  // before the setting is read.
  if (style != Scene::cs_TeamEnteringScene2 && style != Scene::cs_TeamEnteringScene3) return;
  if (!SettingController::GetCrowdOnOffStatus()) Effect(Sound::k_CrowdClap, 1);
}

// Clips find their events by these strings, so a method may be renamed in code while its string
// stays. Changing a string, or leaving a new event out of the table, breaks the link from the
// clip, and a scene whose end event is not found does not move the match on.
void CutSceneAnimationKeys::RegisterMethods(platform::MethodTable& table) const {
  using K = CutSceneAnimationKeys;
  table.Add("StartCamAnimComplete", &K::StartCamAnimComplete);
  table.Add("StartCamAnimationEnd", &K::StartCamAnimationEnd);
  table.Add("CommentaryComplete", &K::CommentaryComplete);
  table.Add("TossMidway", &K::TossMidway);
  table.Add("TempCoin", &K::TempCoin);
  table.Add("CoinToss", &K::CoinToss);
  table.Add("CoinOff", &K::CoinOff);
  table.Add("TossResult", &K::TossResult);
  table.Add("TossComplete", &K::TossComplete);
  table.Add("TeamEnteringScene1Complete", &K::TeamEnteringScene1Complete);
  table.Add("TeamEnteringScene2Complete", &K::TeamEnteringScene2Complete);
  table.Add("TeamsEntryComplete", &K::TeamsEntryComplete);
  table.Add("TeamsEntryDayStartComplete", &K::TeamsEntryDayStartComplete);
  table.Add("MatchWinSequenceComplete", &K::MatchWinSequenceComplete);
  table.Add("BowledSequenceComplete", &K::BowledSequenceComplete);
  table.Add("RunOutSequenceComplete", &K::RunOutSequenceComplete);
  table.Add("CatchOutSequenceComplete", &K::CatchOutSequenceComplete);
  table.Add("PlayerDancingComplete", &K::PlayerDancingComplete);
  // The guarded entry is the one that clips can call. The two steps that continue it are left out
  // of the table, since code reaches them after the guard has been passed.
  table.Add("BowlingCelebrateComplete", &K::BowlingCelebrateComplete);
  // BatsmanOutContinue is likewise not listed: it runs from this event's fade or after a
  // dismissal's replay.
  table.Add("BatsmanOutComplete", &K::BatsmanOutComplete);
  table.Add("BatsmanInComplete", &K::BatsmanInComplete);
  table.Add("BatsmanCelebMilestoneComplete", &K::BatsmanCelebMilestoneComplete);
  table.Add("LunchOrTeaBreakSceneComplete", &K::LunchOrTeaBreakSceneComplete);
  table.Add("DayEndCutSceneComplete", &K::DayEndCutSceneComplete);
  table.Add("ManOfTheMatch_Complete", &K::ManOfTheMatch_Complete);
  table.Add("DrinksBreak_Complete", &K::DrinksBreak_Complete);
  table.Add("Invoker", &K::Invoker);
  table.Add("BlackFadeInOutStart", &K::BlackFadeInOutStart);
  table.Add("BlackFadeInOutEnd", &K::BlackFadeInOutEnd);
  table.Add("PlayCommentaryOnCutscene", &K::PlayCommentaryOnCutscene);
  table.Add("PlayAudioOnCutscene", &K::PlayAudioOnCutscene);
}
