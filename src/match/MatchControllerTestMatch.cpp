/*
 * Runs the course of a multi-day match: sessions, follow-on, change of innings, the result at a
 * tenth wicket, and autoplay in blocks of overs. An innings that ends opens a stats gate, and
 * InningIncrementTestMatch then moves the roles on; between the second and third innings it also
 * saves both sides' figures in the _I1 fields and starts fresh ones. The result is worked out by a
 * calculation over four innings totals and applied to the match in a separate step.
 * AutoPlaySystemTestMatch ties these together, playing overs until its quota, a declaration, an
 * all-out or a result stops it.
 */
#include "match/MatchController.h"

#include <algorithm>
#include <cmath>

#include "data/CurrentMatchTeam.h"
#include "data/MatchData.h"
#include "data/ScoreFormat.h"
#include "hud/AutoplayManager.h"
#include "hud/GUIManager.h"
#include "hud/GUIMenuBlockers.h"
#include "hud/ScreenParts.h"
#include "match/Controller.h"
#include "match/MatchControllerInternal.h"
#include "match/PerBallData.h"
#include "match/TestMatchPerday.h"
#include "platform/Runtime.h"
#include "play/BattingInputManager.h"
#include "play/BattingShotSelection.h"

using namespace match_controller_internal;

namespace {

void OpenGate(Gate gate, float timescale = 0) {
  if (GUIMenuBlockers* gates = GUIMenuBlockers::Instance()) gates->EnableBlockerMenu(gate, true, timescale);
}

// Hides a gate's panel and leaves the gate open: closing it would run its continuation.
void HideGatePanel(Gate gate) {
  GUIMenuBlockers* gates = GUIMenuBlockers::Instance();
  const auto index = static_cast<std::size_t>(gate);
  if (gates && index < gates->blockerPanels.size()) ScreenParts::Show(gates->blockerPanels[index], false);
}

void HideMatchButtons() {
  MatchData* board = MatchData::Instance();
  if (!board) return;
  ScreenParts::Show(board->DeclareBtnGO, false);
  ScreenParts::Show(board->AutoplayBtnGO, false);
}

void CloseAutoplayScreen() {
  if (AutoplayManager* screen = AutoplayManager::Instance()) screen->CrossClicked();
}

// The lead starts with a space because the team's short name is put in front of it. With " won by
// " and 12 the result is " won by 12 runs", and with 1 it ends in " run".
std::string Margin(const char* lead, int runs, const char* plural, const char* single) {
  return lead + std::to_string(runs) + (runs <= 1 ? single : plural);
}

}  // namespace

// ---- Follow-on and the day's end ----

int MatchController::FollowOnThreshold(int oversPerDay) {
  // Scales a lead of 200 for a 90-over day to the day's length: 45 overs give 100, and 30 give
  // 66.7, rounded to 67. Working in floating point keeps the fraction until that rounding.
  return static_cast<int>(std::lround(200.0 * oversPerDay / 90.0));
}

bool MatchController::FollowOnAvailable() const {
  if (CurrentInning != InningNumber::SecondInning || !FirstInningsTeam || !SecondInningsTeam) return false;
  // Compares live totals, so it has to be asked before the change to the third innings resets
  // them. A lead equal to FollowOnRuns is enough: 350 against 150 qualifies at 200.
  return FirstInningsTeam->RunsScored - SecondInningsTeam->RunsScored >= FollowOnRuns;
}

bool MatchController::LastOverOfMatchDone() const {
  return currentDay && currentDay->Name == "Day 5" && currentDay->OversCompleted >= currentDay->PerdayOvers;
}

bool MatchController::LastOverOfMatchNext() const {
  // True from one over before the end onwards: in a 90-over day at 89 completed overs, and still
  // at 90, when LastOverOfMatchDone is true as well.
  return currentDay && currentDay->Name == "Day 5" && currentDay->OversCompleted >= currentDay->PerdayOvers - 1;
}

int MatchController::OversLeftInSession() const {
  if (!currentDay) return 0;
  const TestMatchPerday& day = *currentDay;
  // The end is counted in overs from the start of the day. With sessions of 30 and 30 in a 90-over
  // day, 42 completed overs in the second session leave 60 - 42 = 18. The third session runs to
  // PerdayOvers, so it takes whatever the first two leave.
  int end = day.FirstSessionOvers;
  if (currentSession == SessionNumber::SecondSession) end += day.SecondSessionOvers;
  if (currentSession == SessionNumber::ThirdSession) end = day.PerdayOvers;
  return std::max(0, end - day.OversCompleted);
}

bool MatchController::MoveSessionAtBreak() {
  if (!currentDay) return false;
  TestMatchPerday& day = *currentDay;
  const int lunch = day.FirstSessionOvers, tea = day.FirstSessionOvers + day.SecondSessionOvers;
  // The over count must match the break exactly, so this needs asking at that very over; a count
  // that has already gone past does not move the session. Testing the current session as well
  // stops a second call at the same over from moving it again.
  if (day.OversCompleted == lunch && currentSession == SessionNumber::FirstSession)
    currentSession = SessionNumber::SecondSession;
  else if (day.OversCompleted == tea && currentSession == SessionNumber::SecondSession)
    currentSession = SessionNumber::ThirdSession;
  else
    return false;
  day.sessionNumber = currentSession;
  if (GUIManager* display = GUIManager::Instance()) display->UpdateInningBasicDetailEverywhere();
  return true;
}

// ---- Innings ends ----

void MatchController::TestMatchInningComplete() {
  // The innings' last over counts in the day, bowled whole or not, so the day's overs and the
  // match's last over are judged alike after an all-out and after a declaration.
  if (overBalls > 0) NextOver();
  MatchData* board = MatchData::Instance();
  if (board) board->TestMatchInningsComplete();
  MatchStartCamera();
  OpenGate(Gate::bm_TestMatchInningComplete_MatchStats);
  if (board) board->TestMatchInningsCompleteDetailsUpdate();
}

// Must run before ResetTestMatchInningsTeam. For the players' stats this saves the pointers, so
// until the reset the _I1 and live fields refer to the same objects.
void MatchController::TestMatchCopyData() {
  for (const TeamRef& team : {myTeam, enemyTeam}) {
    if (!team) continue;
    CurrentMatchTeam& side = *team;
    side.RunsScored_I1 = side.RunsScored;
    side.WicketsLost_I1 = side.WicketsLost;
    side.BallsFaced_I1 = side.BallsFaced;
    side.Extras_I1 = side.Extras;
    side.BowlersList_I1 = side.BowlersList;
    side.PlayerBowlingOrder_I1 = side.PlayerBowlingOrder;
    side.PlayersBattingOrder_I1 = side.PlayersBattingOrder;
    for (const auto& player : side.PlayersBattingOrder) {
      if (!player) continue;
      player->_currentMatchBattingStats_I1 = player->_currentMatchBattingStats;
      player->_currentMatchFeildingStats_I1 = player->_currentMatchFeildingStats;
    }
    for (const auto& player : side.PlayerBowlingOrder)
      if (player) player->_currentMatchBowlingStats_I1 = player->_currentMatchBowlingStats;
    side._TopThreeBatsmen_I1 = side._TopThreeBatsmen;
    side._TopThreeBowlers_I1 = side._TopThreeBowlers;
  }
}

void MatchController::ResetTestMatchInningsTeam(const TeamRef& team) {
  if (!team) return;
  CurrentMatchTeam& side = *team;
  // Goes through the whole eleven, so those who never batted or bowled are renewed too.
  for (const auto& player : side.Playing11) {
    if (!player) continue;
    // New objects are needed here: clearing the old ones in place would also wipe the
    // first-innings figures that _I1 now points to.
    player->_currentMatchBattingStats = std::make_shared<CM_BattingStats>();
    player->_currentMatchBowlingStats = std::make_shared<CM_BowlingStats>();
    player->_currentMatchFeildingStats = std::make_shared<CM_FeildingStats>();
  }
  ClearInningsFigures(side);
  side.InningNum = 2;
  PerBallFullOverData.clear();
}

void MatchController::SwapRolesForNextInnings(bool userBats) {
  myInningType = userBats ? InningType::Batting : InningType::Bowling;
  RefillSheets();
  if (BattingInputManager* input = BattingInputManager::Instance()) input->ClearBattingToggles();
  OpenGate(userBats ? Gate::bm_Inning_OpenerSelect : Gate::bm_Inning_BowlerSelect);
  if (BattingShotSelection* pair = Controller::BattingPair()) pair->LoadAllTheShots_Conditional(!userBats);
}

void MatchController::InningIncrementTestMatch() {
  // Read before the switch, because SwapRolesForNextInnings overwrites myInningType.
  const bool userBatted = myInningType == InningType::Batting;
  switch (CurrentInning) {
    case InningNumber::FirstInning:
      CurrentInning = InningNumber::SecondInning;
      SwapRolesForNextInnings(!userBatted);
      break;
    case InningNumber::SecondInning: {
      TestMatchCopyData();
      ResetTestMatchInningsTeam(myTeam);
      ResetTestMatchInningsTeam(enemyTeam);
      CurrentInning = InningNumber::ThirdInning;
      // After a follow-on the side that has just batted goes in again, so the role is found by
      // comparing teams and not by flipping it. If the user batted first and enforced the
      // follow-on, the enemy bats third and the user fourth.
      const TeamRef again = isFollowOn ? SecondInningsTeam : FirstInningsTeam;
      SwapRolesForNextInnings(again == myTeam);
      ThirdInningsTeam = again;
      FourthInningsTeam = again == myTeam ? enemyTeam : myTeam;
      break;
    }
    case InningNumber::ThirdInning:
      CurrentInning = InningNumber::FourthInning;
      if (MatchData* board = MatchData::Instance()) ScreenParts::Show(board->DeclareBtnGO, false);
      SwapRolesForNextInnings(!userBatted);
      break;
    // Nothing comes after the fourth innings, so the number and the roles stay as they are.
    case InningNumber::FourthInning:
      break;
  }
  if (GUIManager* display = GUIManager::Instance()) display->UpdateInningBasicDetailEverywhere();
  allowToResetNewInningValues = false;
  PerBallFullOverData.clear();
}

// ---- The result at a tenth wicket ----

MatchController::AllOutResult MatchController::TestMatchAllOutResult(InningNumber inning, bool followOn, int r1,
                                                                     int r2, int r3, int r4) {
  using Outcome = AllOutOutcome;
  // The totals are numbered by innings, not by side. Normally one side owns r1 and r3 and the
  // other r2 and r4; after a follow-on the pairs are r1 with r4 and r2 with r3.
  switch (inning) {
    case InningNumber::FirstInning:
    case InningNumber::SecondInning:
      return {Outcome::InningsOver, {}};
    case InningNumber::ThirdInning:
      // Level aggregates end the innings: the fourth innings then needs one run.
      if (!followOn && r1 + r3 < r2)
        return {Outcome::BowlingSideWins, Margin(" won by an innings and ", r2 - r1 - r3, " runs", " run")};
      if (followOn && r2 + r3 < r1)
        return {Outcome::BowlingSideWins, Margin(" won by an innings and ", r1 - r2 - r3, " runs", " run")};
      return {Outcome::InningsOver, {}};
    case InningNumber::FourthInning: {
      // With 300, 280, 200 and 190 and no follow-on, the chase reaches 470 against 500 and loses
      // by 30 runs. A chase that has passed the other side's total yields Nothing, since the tenth
      // wicket does not decide that match.
      const int chasing = followOn ? r1 + r4 : r2 + r4;
      const int set = followOn ? r2 + r3 : r1 + r3;
      if (chasing < set) return {Outcome::BowlingSideWins, Margin(" won by ", set - chasing, " runs", " run")};
      if (chasing == set) return {Outcome::Tie, {}};
      return {Outcome::Nothing, {}};
    }
  }
  return {Outcome::Nothing, {}};
}

MatchController::AllOutResult MatchController::TestMatchAllOutResult() const {
  // The first two totals come from the saved _I1 figures and the last two from the live ones.
  // During the first two innings nothing has been saved yet, but the calculation returns
  // InningsOver there without reading any total.
  const auto runs = [](const TeamRef& team, bool first) {
    if (!team) return 0;
    return first ? team->RunsScored_I1 : team->RunsScored;
  };
  return TestMatchAllOutResult(CurrentInning, isFollowOn, runs(FirstInningsTeam, true), runs(SecondInningsTeam, true),
                               runs(ThirdInningsTeam, false), runs(FourthInningsTeam, false));
}

// Returns true when the match has been decided here. For InningsOver and Nothing it returns false
// and changes nothing, leaving the next step to the caller.
bool MatchController::ApplyAllOutResult(const AllOutResult& result) {
  if (result.outcome == AllOutOutcome::BowlingSideWins) {
    PlayCutScene(Scene::cs_MatchWonBowling);
    WinningTeam = BowlingTeam();
    DeclareWinner("bowl");
    if (MatchData* board = MatchData::Instance(); board && WinningTeam)
      board->TestMatchCompleteSummary = ScoreFormat::Upper(WinningTeam->TeamShortName) + result.margin;
    return true;
  }
  if (result.outcome == AllOutOutcome::Tie) {
    // Clearing the winner keeps WinningTeamRecordManage from counting the tie as a win or a loss.
    WinningTeam = nullptr;
    DeclareWinner("draw");
    if (GUIMenuBlockers* gates = GUIMenuBlockers::Instance()) gates->FadeToDrawnResult();
    return true;
  }
  return false;
}

void MatchController::isTestMatchAllout_Autoplay() {
  const AllOutResult result = TestMatchAllOutResult();
  // Leaves the screens alone unless the match is decided, so an innings that merely ended can go
  // on to the next.
  if (result.outcome != AllOutOutcome::BowlingSideWins && result.outcome != AllOutOutcome::Tie) return;
  ApplyAllOutResult(result);
  HideMatchButtons();
  CloseAutoplayScreen();
  HideGatePanel(Gate::bm_WicketDown_BatsmanSelect);
  HideGatePanel(Gate::bm_OverComplete_BowlerSelect);
}

// ---- Autoplay ----

void MatchController::AutoplayTestMatchOverChange() {
  GUIMenuBlockers* gates = GUIMenuBlockers::Instance();
  // Acts only on a completed over. The gate is opened and hidden straight away, so autoplay does
  // not stop at the stats between overs.
  if (!gates || overBalls != ballsInOver) return;
  gates->EnableBlockerMenu(Gate::bm_OverComplete_MatchStats, true, 1);
  gates->HideBlockerMenu();
}

void MatchController::AutoPlaySystemTestMatch(bool fullSession) {
  GUIManager* display = GUIManager::Instance();
  GUIMenuBlockers* gates = GUIMenuBlockers::Instance();
  AutoplayManager* screen = AutoplayManager::Instance();
  const auto bt = BattingTeam();
  // A refused block leaves before EndAutoplayBlock. Past this point the loop is left by break and
  // not by return, so each block that was begun is also ended.
  if (!BeginAutoplayBlock()) return;
  const int left = OversLeftInSession();
  // A short block is five overs or whatever the session has left: with 3 left it plays 3, and with
  // none the loop does not run.
  oversForAutoPlayLoop = fullSession ? left : std::min(5, left);
  AdjustTRR_forTestMatch(false, currentDay ? currentDay->Name : "", CurrentInning, currentSession);

  bool declared = false;
  for (int i = 0; i < oversForAutoPlayLoop; ++i) {
    // More than nine wickets down is all out. WinnerIs holds the text "null" until there is a
    // result, so it is compared as a string.
    if (bt->WicketsLost > 9 || WinnerIs != "null") break;
    if (gates && gates->CheckDeclareScenario()) {
      declared = true;
      RefreshBoard();
      // The declaration closes the innings: its cards get their last figures first.
      if (MatchData* board = MatchData::Instance()) board->RefreshStaleScorecards();
      if (display) display->DeclareBtnClick();
      break;
    }
    // With fewer than six balls faced there is no earlier over in the innings to close. A set
    // OverMatchStatsHidden skips that closing once and is then cleared.
    if (bt->BallsFaced >= 6) {
      if (!OverMatchStatsHidden) AutoplayTestMatchOverChange();
      OverMatchStatsHidden = false;
      // Tested again because closing the over can itself bring a result.
      if (WinnerIs != "null") break;
      // A new bowler is due at a whole number of overs: at 12 balls, but not at 14.
      if (bt->BallsFaced % 6 == 0) AutoplayNextBowler();
    }
    AutoplayOver();
  }
  RefreshBoard();
  RefreshOverPanel();
  if (MatchData* board = MatchData::Instance()) board->MakeWaitingChips();
  MatchEvents::Publish(match_events::AutoplayBlockPlayed{{bt->RunsScored, bt->WicketsLost}});
  // Kept as a function so that it is asked afresh below; the steps in between can decide the
  // match.
  const auto complete = [this] { return isMatchComplete || WinnerIs != "null"; };
  if (complete()) {
    CloseAutoplayScreen();
    HideGatePanel(Gate::bm_Inning_BowlerSelect);
    HideGatePanel(Gate::bm_Inning_OpenerSelect);
  }
  // After a declaration the innings has already been dealt with by DeclareBtnClick, while bt still
  // refers to the side that declared, so its wickets must not be judged here.
  if (!declared && !complete()) {
    if (bt->WicketsLost > 9) {
      // An all-out either leads on to the next innings or settles the match, and the calculation
      // says which before any screen is changed.
      if (TestMatchAllOutResult().outcome == AllOutOutcome::InningsOver) {
        CloseAutoplayScreen();
        TestMatchInningComplete();
      } else {
        isTestMatchAllout_Autoplay();
      }
    } else if (PreviousBallDataStats && PreviousBallDataStats->WicketStands()) {
      OpenGate(Gate::bm_OverComplete_MatchStats);
    }
  }
  if (!complete() && LastOverOfMatchNext()) {
    HideMatchButtons();
    CloseAutoplayScreen();
  }
  if (screen && !declared && !complete() && bt->WicketsLost < 10) screen->AutoplayCalculations();
  EndAutoplayBlock();
}
