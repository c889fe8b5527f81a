// The gates only a five-day match has: the close of day, lunch and tea, the innings end with the
// follow-on, the declare control on the over summary and the computer's declaration.
#include "hud/GUIMenuBlockers.h"

#include "data/CurrentMatchTeam.h"
#include "data/MatchData.h"
#include "economy/AdsManagerQW.h"
#include "hud/GUIManager.h"
#include "match/MatchEvents.h"
#include "hud/ScreenParts.h"
#include "match/MatchController.h"
#include "match/TestMatchPerday.h"
#include "match/UmpireManager.h"
#include "menus/MenuModesController.h"
#include "platform/Random.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "play/FielderManager.h"
#include "presentation/CameraManager.h"
#include "presentation/CutSceneManager.h"

namespace {
using Gate = GUIMenuBlockers::BlockerMenus;
using Inning = MatchController::InningNumber;
using Session = MatchController::SessionNumber;
using Scene = CutSceneManager::CutSceneStyle;

void StopScenes() {
  if (CutSceneManager* scenes = CutSceneManager::Instance()) scenes->DisableAllCutScenes();
}
void RewriteInningsLine() {
  if (GUIManager* display = GUIManager::Instance()) display->UpdateInningBasicDetailEverywhere();
}
// Switches the text's parent object rather than the text itself, so whatever else sits under that
// panel appears and disappears with it. Without a text, the panel handed to Show is null.
void ShowTextPanel(platform::ui::Text* text, bool shown) {
  platform::SceneObject* panel = text ? text->object().parent() : nullptr;
  ScreenParts::Show(panel, shown);
}

// Only the user's batting side declares, and not while it still trails on aggregate or may be made
// to follow on: it has nothing to declare on.
bool DeclareHidden(const MatchController& m) {
  if (m.myInningType != MatchController::InningType::Batting) return true;
  const auto& first = m.FirstInningsTeam;
  const auto& second = m.SecondInningsTeam;
  const auto& third = m.ThirdInningsTeam;
  // The first innings falls to the default, so the user may declare there at any score.
  switch (m.CurrentInning) {
    case Inning::SecondInning:
      return m.FollowOnAvailable();
    case Inning::ThirdInning:
      if (!first || !second || !third) return false;
      // After a follow-on the side that batted second is batting again, so its two totals are
      // added and set against the other side's single innings. With 400 against 150, a third
      // innings of 200 makes 350 and hides the button; at 250 the scores are level, 400 < 400
      // fails and the button shows.
      return m.isFollowOn ? second->RunsScored_I1 + third->RunsScored < first->RunsScored_I1
                          : first->RunsScored_I1 + third->RunsScored < second->RunsScored_I1;
    case Inning::FourthInning:
      return true;
    default:
      return false;
  }
}
}  // namespace

// Matches the whole name, from "Day 2" to "Day 5". Everything else, an empty name included, counts
// as day 1, which makes the day-based declaration rules below refuse.
int GUIMenuBlockers::DayNumber(const std::string& dayName) {
  for (int day = 2; day <= 5; ++day)
    if (dayName == "Day " + std::to_string(day)) return day;
  return 1;
}

int GUIMenuBlockers::GetLeadValueOfRuns(int total_overs, float target_run_rate, int percentage_required) {
  // Two thirds of the overs, multiplied before dividing so that little is lost to integer
  // division: 90 gives 60, and 50 gives 33.
  const int overs = 2 * total_overs / 3;
  // The sum is done in double and the fraction cut off at the end. With 60 overs, a rate of 3 and
  // 60 percent the lead is 108 runs; at 100 percent it is 180.
  return static_cast<int>(static_cast<double>(overs) * target_run_rate * percentage_required / 100.0);
}

int GUIMenuBlockers::GetTargetValueForFourthInnings(int totalOversRemaining, float target_run_rate,
                                                    int percentage_required) {
  const MatchController* match = MatchController::Get();
  double rate = target_run_rate;
  // Longer days scale the asked rate down. With 180 overs left at 100 percent, a rate of 7 becomes
  // 5.6 when totalOvers is 90, so the target is 1008 instead of 1260. Other lengths, or no match
  // at all, use the rate unchanged.
  if (match && match->totalOvers == 90) rate *= 0.8;
  if (match && match->totalOvers == 60) rate *= 0.9;
  return static_cast<int>(rate * totalOversRemaining * percentage_required / 100.0);
}

// Decides for the computer only: the user has to be bowling, in a five-day match with a current
// day. The rule then depends on the innings and the day number, and a day not named in a branch
// means no declaration.
bool GUIMenuBlockers::CheckDeclareScenario() const {
  const MatchController* m = MatchController::Get();
  if (!m || !MenuModesController::FiveDayMatch() || m->myInningType != MatchController::InningType::Bowling ||
      !m->currentDay)
    return false;
  const TestMatchPerday& day = *m->currentDay;
  const int d = DayNumber(day.Name);
  const auto& first = m->FirstInningsTeam;
  const auto& second = m->SecondInningsTeam;
  const auto& third = m->ThirdInningsTeam;
  switch (m->CurrentInning) {
    case Inning::FirstInning:
      if (d != 2 || m->currentSession != Session::SecondSession) return false;
      // The random part is drawn again on each check, so the computer does not declare at a fixed
      // over. For a 90-over day the limit is 60 overs less the draw. Here the division comes
      // first, so 50 overs give 2 * 16 = 32.
      return day.OversCompleted >= 2 * (day.PerdayOvers / 3) - platform::Random::Range(0, 6);
    case Inning::SecondInning: {
      if (!first || !second) return false;
      const int s = second->RunsScored, f = first->RunsScored;
      const auto lead = [m](int percent) { return GetLeadValueOfRuns(m->totalOvers, m->TRR, percent); };
      // Days three and five ask for the full lead. Day four settles for 60 percent of it, or for
      // level scores once the last session has used up the day's overs.
      if (d == 3 || d == 5) return s >= f + lead(100);
      if (d == 4)
        return s >= f + lead(60) ||
               (m->currentSession == Session::ThirdSession && s >= f && day.OversCompleted == day.PerdayOvers);
      return false;
    }
    case Inning::ThirdInning: {
      if (!first || !second || !third) return false;
      const int remaining = m->GetTotalOversRemainingInMatch(day.Name);
      // The batting side's lead over both innings, negative while it trails. The follow-on swaps
      // which side owns the third innings, and so which first-innings total is subtracted.
      const int b = m->isFollowOn ? second->RunsScored_I1 + third->RunsScored - first->RunsScored_I1
                                  : first->RunsScored_I1 + third->RunsScored - second->RunsScored_I1;
      // Asks for more runs than a chase at the given rate would make in the overs remaining, or at
      // least as many. The rate rises from day to day, and on day five from session to session,
      // while the remaining overs pull the target down.
      const auto target = [remaining](float rate) { return GetTargetValueForFourthInnings(remaining, rate, 100); };
      if (d == 3) return b >= target(m->isFollowOn ? 8.0f : 7.0f);
      if (d == 4) return b >= target(9.0f);
      if (d == 5) {
        const float rate = m->currentSession == Session::FirstSession    ? 11.0f
                           : m->currentSession == Session::SecondSession ? 12.0f
                                                                         : 13.0f;
        return b >= target(rate);
      }
      return false;
    }
    case Inning::FourthInning:
      return false;
  }
  return false;
}

// Outside a five-day match the button is left as it was, neither shown nor hidden.
void GUIMenuBlockers::ShowDeclareControl() const {
  const MatchController* match = MatchController::Get();
  MatchData* board = MatchData::Instance();
  if (!match || !board || !MenuModesController::FiveDayMatch()) return;
  ScreenParts::Show(board->DeclareBtnGO, !DeclareHidden(*match));
}

void GUIMenuBlockers::OpenOverSummaryTestMatch() {
  const MatchController* match = MatchController::Get();
  if (!match) return;
  // Comes before the early return below, so the user's button is refreshed even when the computer
  // does not declare or the match is on autoplay.
  ShowDeclareControl();
  if (match->Autoplay || !CheckDeclareScenario()) return;
  // The computer declares through the same click handler as the user's button, so both follow one
  // path from here.
  if (GUIManager* display = GUIManager::Instance()) display->DeclareBtnClick();
}

void GUIMenuBlockers::DrawnAtTheEndOfTheMatch() {
  MatchController* match = MatchController::Get();
  if (!match) return;
  match->WinnerIs = "draw";
  match->WinningTeam = nullptr;
  FadeToDrawnResult();
}

void GUIMenuBlockers::CloseOverSummaryTestMatch() {
  MatchController* match = MatchController::Get();
  // Has to run before the checks below, which read the day, the over count and the session as it
  // leaves them.
  match->NextOver();
  if (!match->currentDay) {
    OverCompleteHide();
    return;
  }
  const TestMatchPerday& day = *match->currentDay;
  MatchData* board = MatchData::Instance();
  // Tested before lunch and tea, so a finished day is never taken for a session break. It leads to
  // a drawn match, a silent change of day on autoplay, or the day-end screen.
  if (day.OversCompleted >= day.PerdayOvers) {
    if (match->LastOverOfMatchDone()) {
      DrawnAtTheEndOfTheMatch();
      return;
    }
    // Written before the day moves on, while currentSession still names the session that has just
    // ended.
    if (board) board->SessionCompleteDetailsUpdate(match->currentSession);
    if (match->Autoplay) {
      match->UpdateTheDay();
      OverCompleteHide();
      return;
    }
    DisableGameplayPanel();
    StopScenes();
    if (const UmpireManager* umpires = UmpireManager::GetSharedInstance())
      if (umpires->UmpireAnimator) umpires->UmpireAnimator->object().SetActive(true);
    if (CameraManager* cameras = CameraManager::Instance())
      cameras->SelectCamera(CameraManager::CameraStyle::c_MatchStart, false, false, nullptr, false);
    // The day is not advanced here: CloseDayEnd calls UpdateTheDay when this screen closes. Doing
    // it in both places would skip a day.
    EnableBlockerMenu(BlockerMenus::bm_TestMatchDayEnd_Stats, true, 0);
    return;
  }
  // Equality, not "at least", makes each break come up at one over count only. With sessions of 30
  // and 30 overs, lunch falls at 30 and tea at 60, while 31 or 61 just closes the summary.
  const bool lunch = day.OversCompleted == day.FirstSessionOvers;
  const bool tea = day.OversCompleted == day.FirstSessionOvers + day.SecondSessionOvers;
  if (!lunch && !tea) {
    OverCompleteHide();
    return;
  }
  if (board) board->SessionCompleteDetailsUpdate(match->currentSession);
  // Autoplay moves the session at once. Otherwise the session stays as it is while the break scene
  // is started, and CloseSessionEnd is what steps it on.
  if (match->Autoplay) {
    match->MoveSessionAtBreak();
    OverCompleteHide();
    return;
  }
  if (CutSceneManager* scenes = CutSceneManager::Instance())
    scenes->EnableCutScene(lunch ? Scene::cs_LunchBreak : Scene::cs_TeaBreak);
}

void GUIMenuBlockers::OpenTestMatchInningsEnd() {
  const MatchController* match = MatchController::Get();
  MatchData* board = MatchData::Instance();
  if (!match || !board) return;
  ScreenParts::Show(board->InningsCompleteGO_TestMatch, true);
  // Both follow-on parts are hidden first, so nothing shown at an earlier innings end remains when
  // no follow-on is available.
  ScreenParts::Show(board->FollowOnBtn, false);
  ShowTextPanel(board->AI_EnforceFollowonText, false);
  if (match->FollowOnAvailable()) {
    // The user's side bowled the second innings: it batted first and leads.
    if (match->myInningType == MatchController::InningType::Bowling)
      ScreenParts::Show(board->FollowOnBtn, true);
    else if (GUIManager* display = GUIManager::Instance())
      display->AI_EnforceFollowOn();
  }
  // Stays set while the innings-end panel waits for the user; CloseTestMatchInningsEnd clears it
  // and sets the tick flag in turn.
  board->isInningsCompleteForSave = true;
  board->isInningsCompleteTickClicked = false;
  if (AdsManagerQW* ads = AdsManagerQW::Instance()) ads->AdnovaShowInterstitial_PauseScreen();
}

void GUIMenuBlockers::OpenTestMatchBreak() {
  MatchData* board = MatchData::Instance();
  if (!board || !MenuModesController::FiveDayMatch()) return;
  ScreenParts::Show(board->InningsCompleteGO_TestMatch, false);
  // Lowered when the break opens; CloseDayEnd and CloseSessionEnd raise it again as their last
  // word on the board.
  board->isSessionCompleteTickClicked = false;
  if (AdsManagerQW* ads = AdsManagerQW::Instance()) ads->AdnovaShowInterstitial_NoVideo();
}

void GUIMenuBlockers::CloseTestMatchInningsEnd() {
  MatchController* match = MatchController::Get();
  MatchData* board = MatchData::Instance();
  if (!match) return;
  if (board) {
    board->isInningsCompleteForSave = false;
    board->isInningsCompleteTickClicked = true;
    board->isInningsDeclared = false;
  }
  // An innings ending in the fifth day's last over ends the match; the day never wraps round.
  if (match->LastOverOfMatchDone()) {
    DrawnAtTheEndOfTheMatch();
    return;
  }
  // The clock moves before the innings does: to the next day if this day's overs are used up,
  // otherwise through the session break. An innings ending at 90 of 90 overs starts the next one
  // on a new day.
  if (match->currentDay && match->currentDay->OversCompleted >= match->currentDay->PerdayOvers)
    match->UpdateTheDay();
  else
    match->MoveSessionAtBreak();
  match->InningIncrement();
  // Published after InningIncrement, so listeners find the new innings in place. The user's role
  // is read below for the same reason.
  MatchEvents::Publish(match_events::InningsStarted{});
  if (GUIManager* display = GUIManager::Instance()) {
    display->SetOvers(0, 0);
    const bool userBats = match->myInningType == MatchController::InningType::Batting;
    if (userBats && display->earlyLateBatsman)
      if (platform::SceneObject* timing = display->earlyLateBatsman->object().parent()) timing->SetActive(true);
  }
  if (FielderManager* field = FielderManager::Instance()) {
    field->fieldIndex = 0;
    field->SetField(0, true);
  }
}

void GUIMenuBlockers::CloseDayEnd() {
  MatchController* match = MatchController::Get();
  if (!match) return;
  if (!match->Autoplay) StopScenes();
  // The day changes before the summary is hidden, so play resumes with the new day already set.
  match->UpdateTheDay();
  OverCompleteHide();
  if (MatchData* board = MatchData::Instance()) board->isSessionCompleteTickClicked = true;
}

void GUIMenuBlockers::CloseSessionEnd() {
  MatchController* match = MatchController::Get();
  if (!match) return;
  // The third session has no successor here, because the end of the day closes it; it is left
  // unchanged.
  if (match->currentSession == Session::FirstSession)
    match->currentSession = Session::SecondSession;
  else if (match->currentSession == Session::SecondSession)
    match->currentSession = Session::ThirdSession;
  // The day keeps its own copy of the session, which must agree with the match's.
  if (match->currentDay) match->currentDay->sessionNumber = match->currentSession;
  OverCompleteHide();
  if (MatchData* board = MatchData::Instance()) board->isSessionCompleteTickClicked = true;
  RewriteInningsLine();
}
