/*
 * Takes up a saved match at the point where it was left. TakeUpSavedMatch loads the save, reduces
 * the match and its score data to plain facts, and has DecideResume turn those into a plan without
 * touching the match. The rules are tried from top to bottom and the first that fits wins, so
 * their order matters as much as their tests. The plan is then carried out in a fixed order:
 * innings set back, display rebuilt, panel filled, gate opened, ball started. A delayed routine
 * ends the resumption, except where the innings change is replayed.
 */
#include "data/CurrentMatchTeam.h"
#include "data/GameSaveLoadSystem.h"
#include "data/MatchData.h"
#include "hud/GUIManager.h"
#include "match/MatchEvents.h"
#include "hud/GUIMenuBlockers.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "match/MatchStateManager.h"
#include "match/PerBallData.h"
#include "match/TestMatchPerday.h"
#include "menus/MenuModesController.h"
#include "platform/Routine.h"
#include "platform/Runtime.h"
#include "play/BattingShotSelection.h"
#include "play/FielderManager.h"
#include "presentation/CameraManager.h"
#include "presentation/CutSceneManager.h"

namespace {

using Gate = GUIMenuBlockers::BlockerMenus;
using Plan = GUIMenuBlockers::ResumePlan;
using Facts = GUIMenuBlockers::ResumeFacts;
using Choice = GUIMenuBlockers::ResumeChoice;
using Panel = GUIMenuBlockers::ResumePanel;

// The resumption's end waits this long in game time, so a gate opened at time scale 0 holds it.
constexpr double kResumeSettle = 3.0;

// The base of the plans that go on with play: the display is rebuilt. The row number only records
// which rule matched, with 0 for the fallback; carrying out the plan does not read it.
Plan Row(int row) {
  Plan plan;
  plan.row = row;
  plan.basics = true;
  return plan;
}
Plan NextBall(int row) {
  Plan plan = Row(row);
  plan.nextBall = true;
  return plan;
}
// The choice says which card is prepared along with the gate, and its Before or After whether that
// happens ahead of the gate's opening or behind it.
Plan Open(int row, Gate gate, Choice choice = Choice::None) {
  Plan plan = Row(row);
  plan.gate = gate;
  plan.choice = choice;
  return plan;
}
// Adds the panel to fill before the gate shows it, and whether the match may reset its values for
// a new innings.
Plan InningsBreak(int row, Panel panel, Gate gate, bool allowReset) {
  Plan plan = Open(row, gate);
  plan.panel = panel;
  plan.allowReset = allowReset;
  return plan;
}

// 13 balls leave 1 over, so the third over is under way; 0 and 12 balls leave nothing and are not
// mid-over.
bool MidOver(const Facts& f) { return f.balls % 6 != 0; }
// The test for more than 0 balls keeps an innings that has not begun from counting as a finished
// over, since 0 divides by 6 as well.
bool OverEnd(const Facts& f) { return f.balls > 0 && f.balls % 6 == 0; }
// With 20 overs this is true at exactly 120 balls.
bool LastOverDone(const Facts& f) { return f.balls == f.totalOvers * 6; }

// The new batsman gate or the next ball, when the over goes on after a wicket.
Plan WicketInOver(int row, const Facts& f) {
  // If the new batsman was already chosen before the save, only the ball is left to bowl.
  return f.bat ? NextBall(row) : Open(row, Gate::bm_WicketDown_BatsmanSelect, Choice::BatsmanBefore);
}

// A wicket on the over's last ball, the user batting: the summary, then the bowler, then play.
Plan OverEndWicketBatting(int row, const Facts& f) {
  // The two flags tell how far the choices had come: none made gives the summary, the batsman
  // alone gives the bowler gate, and everything else goes on with the ball.
  if (!f.bat && !f.bowl) return Open(row, Gate::bm_OverComplete_MatchStats, Choice::BatsmanAfter);
  if (f.bat && !f.bowl) return Open(row, Gate::bm_OverComplete_BowlerSelect, Choice::BowlerAfter);
  return NextBall(row);
}
// The same, the user bowling: the summary, then the new batsman, then play.
Plan OverEndWicketBowling(int row, const Facts& f) {
  if (!f.bat && !f.bowl) return Open(row, Gate::bm_OverComplete_MatchStats, Choice::BatsmanAfter);
  if (f.bowl && !f.bat) return Open(row, Gate::bm_WicketDown_BatsmanSelect, Choice::BatsmanBefore);
  return NextBall(row);
}

// Nothing matched: the match must not wait with nothing open.
Plan Fallback(const Facts& f) {
  // An innings with 0 balls is not an over end, so it gets the next ball.
  return OverEnd(f) ? Open(0, Gate::bm_OverComplete_MatchStats) : NextBall(0);
}

Plan LimitedOvers(const Facts& f) {
  // Both counts must be zero. With 0 balls but 1 run in the first innings play has begun; no row
  // fits and the fallback bowls the next ball.
  if (f.balls == 0 && f.runs == 0 && !f.lastInnings) {
    Plan plan;
    plan.row = 1;
    plan.freshStart = true;
    return plan;
  }
  // Stands before the over-end rows: the 120th ball of 20 overs also ends an over, and a wicket on
  // it would otherwise ask for a new batsman in a finished innings.
  if (!f.lastInnings && LastOverDone(f))
    return InningsBreak(2, Panel::InningsBreak, Gate::bm_InningComplete_MatchStats, true);
  // Tested before the mid-over rows, or a side all out after 57 balls would be given another ball
  // or asked for another batsman.
  if (!f.lastInnings && f.wickets == 10)
    return InningsBreak(3, Panel::InningsBreak, Gate::bm_InningComplete_MatchStats, true);
  if (MidOver(f) && !f.wicket) return NextBall(4);
  // Comes before the wicket rows, so a wicket on the match's last ball still leads to the summary
  // and not to a batsman's choice.
  if (LastOverDone(f) && f.lastInnings) return Open(5, Gate::bm_OverComplete_MatchStats);
  // A bowler already chosen means the summary and the bowler gate were passed before the save.
  if (OverEnd(f) && !LastOverDone(f) && !f.wicket)
    return f.bowl ? NextBall(6) : Open(6, Gate::bm_OverComplete_MatchStats);
  if (MidOver(f) && f.wicket) return WicketInOver(7, f);
  if (OverEnd(f) && f.wicket && f.userBats) return OverEndWicketBatting(8, f);
  if (OverEnd(f) && f.wicket && f.userBowls) return OverEndWicketBowling(9, f);
  // The second innings was saved before its first ball. The plan returns to the innings break and
  // lets the change run again, so the display is not rebuilt from the state after the change.
  if (f.balls == 0 && f.runs == 0 && f.lastInnings) {
    Plan plan = InningsBreak(11, Panel::InningsBreak, Gate::bm_InningComplete_MatchStats, true);
    plan.basics = false;
    plan.replayInningsChange = true;
    return plan;
  }
  return Fallback(f);
}

Plan FiveDay(const Facts& f) {
  if (f.balls == 0 && f.runs == 0 && f.firstInning) {
    Plan plan;
    plan.row = 1;
    plan.freshStart = true;
    return plan;
  }
  // Mid-over saves are settled first, so the session, over-end and declaration rows below only see
  // whole overs or an innings without a ball.
  if (MidOver(f) && !f.wicket) return NextBall(2);
  if (MidOver(f) && f.wicket) return WicketInOver(3, f);
  // Day five's last over goes to the summary whether or not its last ball took a wicket. With ten
  // wickets down the row does not apply.
  if (f.balls == f.totalOvers * 6 && f.dayFive && f.wickets < 10) return Open(4, Gate::bm_OverComplete_MatchStats);
  if (f.declared)
    return InningsBreak(5, Panel::FiveDayInningsEnd, Gate::bm_TestMatchInningComplete_MatchStats, true);
  if (OverEnd(f) && !f.wicket) {
    // At a session's end the click on its statistics decides. Once clicked, the bowler is the next
    // thing to settle; before that the summary opens again, even if a bowler is already marked as
    // chosen.
    if (f.sessionBoundary && f.sessionTick)
      return f.bowl ? NextBall(6) : Open(6, Gate::bm_OverComplete_BowlerSelect, Choice::BowlerAfter);
    if (f.sessionBoundary) return Open(6, Gate::bm_OverComplete_MatchStats);
    return f.bowl ? NextBall(6) : Open(6, Gate::bm_OverComplete_MatchStats);
  }
  if (OverEnd(f) && f.wicket && f.sessionBoundary && !f.sessionTick) return Open(7, Gate::bm_TestMatchSessionEnd_Stats);
  // Only clicked-through sessions get here, as the row above takes the others.
  if (OverEnd(f) && f.wicket && f.sessionBoundary) {
    // Each side's own choice comes first: a batting user settles the batsman and then the bowler,
    // a bowling user the reverse. The flags show which of the two is still open.
    if (f.userBats) {
      if (!f.bat && !f.bowl) return Open(8, Gate::bm_WicketDown_BatsmanSelect, Choice::BatsmanAfter);
      if (f.bat && !f.bowl) return Open(8, Gate::bm_OverComplete_BowlerSelect, Choice::BowlerAfter);
      return NextBall(8);
    }
    if (!f.bat && !f.bowl) return Open(8, Gate::bm_OverComplete_BowlerSelect, Choice::BatsmanAfter);
    if (f.bowl && !f.bat) return Open(8, Gate::bm_WicketDown_BatsmanSelect, Choice::BatsmanBefore);
    return NextBall(8);
  }
  if (OverEnd(f) && f.wicket && f.userBats) return OverEndWicketBatting(9, f);
  if (OverEnd(f) && f.wicket && f.userBowls) return OverEndWicketBowling(9, f);
  // Tested before the clicked-through row below, and it needs no zero score. Unlike the declared
  // row, it does not turn on the match's permission to reset the new innings' values.
  if (f.balls == 0 && f.inningsCompleteForSave)
    return InningsBreak(10, Panel::FiveDayInningsEnd, Gate::bm_TestMatchInningComplete_MatchStats, false);
  // The innings-end panel was clicked away but no ball bowled, so only the openers and the bowler
  // remain, again with the user's own choice first.
  if (f.balls == 0 && f.runs == 0 && f.inningsCompleteTick) {
    if (f.userBats) {
      if (!f.bat && !f.bowl) return Open(11, Gate::bm_Inning_OpenerSelect, Choice::OpenerAfter);
      if (f.bat && !f.bowl) return Open(11, Gate::bm_Inning_BowlerSelect, Choice::BowlerAfter);
      return NextBall(11);
    }
    if (!f.bat && !f.bowl) return Open(11, Gate::bm_Inning_BowlerSelect, Choice::BowlerAfter);
    if (f.bowl && !f.bat) return Open(11, Gate::bm_Inning_OpenerSelect, Choice::OpenerBefore);
    return NextBall(11);
  }
  return Fallback(f);
}

// Counts overs within the day and matches only the exact end of a session. Sessions of 30, 25 and
// 35 overs give 30, 55 and 90; at 31 overs the answer is false.
bool AtSessionBoundary(const TestMatchPerday& day) {
  const int first = day.FirstSessionOvers, second = first + day.SecondSessionOvers;
  return day.OversCompleted == first || day.OversCompleted == second ||
         day.OversCompleted == second + day.ThirdSessionOvers;
}

// Gathers what the rules need so that they can work on plain values. Facts whose source is absent
// (no batting side, score data or current day) keep their defaults.
Facts FactsOf(const MatchController& match, const MatchData* board) {
  Facts f;
  f.fiveDay = MenuModesController::FiveDayMatch();
  if (const auto batting = match.BattingTeam()) {
    f.balls = batting->BallsFaced;
    f.runs = batting->RunsScored;
    f.wickets = batting->WicketsLost;
  }
  f.totalOvers = match.totalOvers;
  f.lastInnings = match.lastInnings;
  f.firstInning = match.CurrentInning == MatchController::InningNumber::FirstInning;
  // Without a record of the previous ball there is no wicket to deal with.
  f.wicket = match.PreviousBallDataStats && match.PreviousBallDataStats->wicket != MatchController::WicketType::None;
  f.userBats = match.myInningType == MatchController::InningType::Batting;
  f.userBowls = match.myInningType == MatchController::InningType::Bowling;
  if (board) {
    f.bat = board->isBatsmanSelected;
    f.bowl = board->isBowlerSelected;
    f.declared = board->isInningsDeclared;
    f.inningsCompleteForSave = board->isInningsCompleteForSave;
    f.inningsCompleteTick = board->isInningsCompleteTickClicked;
    f.sessionTick = board->isSessionCompleteTickClicked;
  }
  if (match.currentDay) {
    f.sessionBoundary = AtSessionBoundary(*match.currentDay);
    f.dayFive = match.currentDay->Name == "Day 5";
  }
  return f;
}

// The next batsman in the order chosen on the batting card.
void BatsmanReady(const MatchController& match) {
  MatchData* board = MatchData::Instance();
  if (!board) return;
  board->BatsmanSelection();
  const auto batting = match.BattingTeam();
  platform::SceneObject* entries = board->BattingteamEntriesGO;
  // Entries count from 0 and the openers hold 0 and 1, so after the first wicket index 1 + 1 = 2
  // is the third batsman. After ten wickets the index is 11, past the end of a list of eleven, and
  // nobody is picked.
  const std::size_t next = batting ? static_cast<std::size_t>(batting->WicketsLost + 1) : 0;
  if (entries && next < entries->childCount()) board->SelectBatsman(entries->GetChild(next));
}

void BowlerReady() {
  if (MatchData* board = MatchData::Instance()) board->BowlerSelection();
}
// Unlike BatsmanReady it picks no entry in advance: the openers are left to be chosen.
void OpenerChoice() {
  if (MatchData* board = MatchData::Instance()) board->BatsmanSelection();
}

// Keeps a reference to the component, so it must not run on after the component is gone.
platform::Routine SettleThenComplete(GUIMenuBlockers& gates) {
  co_await platform::Wait::Seconds(kResumeSettle);
  gates.SavedMatchIsLoadedComplete();
}

}  // namespace

// Reads nothing but its argument, so the same facts always give the same plan.
GUIMenuBlockers::ResumePlan GUIMenuBlockers::DecideResume(const ResumeFacts& facts) {
  return facts.fiveDay ? FiveDay(facts) : LimitedOvers(facts);
}

// The gate is cleared even when there is no match to rebuild. The rest works from the restored
// match outwards: score and display, cards, state, field, batsmen.
void GUIMenuBlockers::LoadBasicGameSaveDetails() {
  currentBlocker = BlockerMenus::bm_None;
  MatchController* match = MatchController::Get();
  if (!match) return;
  GUIManager* display = GUIManager::Instance();
  MatchData* board = MatchData::Instance();
  if (const auto batting = match->BattingTeam())
    MatchEvents::Publish(match_events::MatchResumed{{batting->RunsScored, batting->WicketsLost}});
  if (display) display->SettingSavedDataOfGameplay();
  if (board) {
    // The cards are filled before the scorecard updates further down, which then write the
    // restored figures into filled cards.
    board->FillPlayerBowlingTeam(match->BowlingTeam(), board->BowlingTeamCard, board->BowlingteamEntriesGO);
    board->FillPlayerBattingTeam(match->BattingTeam(), board->BattingTeamCard, board->BattingteamEntriesGO);
  }
  if (MatchStateManager* state = MatchStateManager::Instance())
    state->ChangeMatchState(MatchStateManager::MatchState::MatchFirstBall);
  if (board) {
    board->UpdatePerBallScores();
    board->BattingScorecardUpdateEveryBall();
    board->BowlingScorecardUpdateEveryBall();
  }
  if (FielderManager* field = FielderManager::Instance()) field->AdjustField();
  if (BattingShotSelection* pair = Controller::BattingPair()) {
    pair->AssignNonStriker();
    pair->AssignStriker();
  }
  // The innings slots were tied to the two sides when the save was read.
  if (MenuModesController::FiveDayMatch() && display) display->UpdateInningBasicDetailEverywhere();
}

bool GUIMenuBlockers::TakeUpSavedMatch() {
  MatchController* match = MatchController::Get();
  if (!match) return false;
  // An unusable save also drops the saved-match flag, so the match that follows is not treated as
  // a resumed one.
  if (!GameSaveLoadSystem::LoadGame()) {
    match->savedMatchLoaded = false;
    return false;
  }
  // The strip is not saved; the over's saved balls write it again.
  match->overStats = MatchController::OverStripOf(match->PerBallFullOverData);
  MatchData* board = MatchData::Instance();
  // The plan is settled before any step below changes the match. Setting the innings back clears
  // lastInnings, the very fact that selected that row.
  const ResumePlan plan = DecideResume(FactsOf(*match, board));
  GUIManager* display = GUIManager::Instance();
  if (plan.freshStart) {
    // A limited-overs match starts from a blank score and 0 overs, while a five-day match shows
    // the overs held in the restored match.
    if (!MenuModesController::FiveDayMatch()) {
      MatchEvents::Publish(match_events::MatchResumed{});
      if (display) display->SetOvers(0, 0);
    } else if (display) {
      display->SetOvers(match->overs, match->overBalls);
    }
    if (MatchStateManager* state = MatchStateManager::Instance())
      state->ChangeMatchState(MatchStateManager::MatchState::InitialCamAndBlockers);
    if (CutSceneManager* scenes = CutSceneManager::Instance())
      scenes->EnableCutScene(CutSceneManager::CutSceneStyle::cs_StartCamAnimation);
  }
  // Undoes the innings change so that closing the break can make it again. A user saved as bowling
  // in the second innings is put back to batting; without the swap the repeated change would leave
  // both sides in the wrong roles.
  if (plan.replayInningsChange) {
    match->striker = nullptr;
    match->nonStriker = nullptr;
    match->bowler = nullptr;
    match->lastInnings = false;
    const bool batted = match->myInningType == MatchController::InningType::Batting;
    match->myInningType = batted ? MatchController::InningType::Bowling : MatchController::InningType::Batting;
  }
  if (plan.basics) LoadBasicGameSaveDetails();
  if (plan.allowReset) match->allowToResetNewInningValues = true;
  // The panel gets its figures before the gate below brings it up.
  if (board && plan.panel == ResumePanel::InningsBreak) board->InningsCompleteUpdates();
  if (board && plan.panel == ResumePanel::FiveDayInningsEnd) board->TestMatchInningsCompleteDetailsUpdate();
  if (plan.choice == ResumeChoice::BatsmanBefore) BatsmanReady(*match);
  if (plan.choice == ResumeChoice::OpenerBefore) OpenerChoice();
  // Opens at time scale 0, so play stands still until the gate is closed. The Before choices above
  // are already in place by now; the After choices follow.
  if (plan.gate != BlockerMenus::bm_None) EnableBlockerMenu(plan.gate, true, 0);
  if (plan.choice == ResumeChoice::BatsmanAfter) BatsmanReady(*match);
  if (plan.choice == ResumeChoice::BowlerAfter) BowlerReady();
  if (plan.choice == ResumeChoice::OpenerAfter) OpenerChoice();
  if (plan.nextBall) {
    if (Controller* delivery = Controller::Instance())
      delivery->NextBall(CameraManager::CameraStyle::c_BowlerCam, false);
  }
  // Here the resumption ends at once instead of after the settle, and the pause screen is brought
  // up to date directly.
  if (plan.replayInningsChange) {
    match->savedMatchLoaded = false;
    if (board) {
      board->PauseScreen_UpdateOneTime();
      board->PauseScreenUpdateEveryBall();
    }
    return true;
  }
  // The method returns with the saved-match flag still set; SavedMatchIsLoadedComplete clears it
  // once the settle has run.
  StartRoutine(SettleThenComplete(*this));
  return true;
}

void GUIMenuBlockers::SavedMatchIsLoadedComplete() {
  MatchController* match = MatchController::Get();
  // The match may have ended the resumption itself before the settle ran out.
  if (!match || !match->savedMatchLoaded) return;
  if (BattingShotSelection* pair = Controller::BattingPair()) {
    // The argument follows the user's side: false when batting, true when bowling. If the user has
    // neither role, no shots are loaded.
    if (match->myInningType == MatchController::InningType::Batting) pair->LoadAllTheShots_Conditional(false);
    if (match->myInningType == MatchController::InningType::Bowling) pair->LoadAllTheShots_Conditional(true);
  }
  // Cleared last and even without a batting pair, so a second call finds the flag down and returns
  // early.
  match->savedMatchLoaded = false;
}
