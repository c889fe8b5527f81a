#include "match/MatchController.h"

#include <algorithm>

#include "data/MatchData.h"
#include "hud/AutoplayManager.h"
#include "hud/GUIManager.h"
#include "hud/GUIMenuBlockers.h"
#include "match/Controller.h"
#include "match/MatchControllerInternal.h"
#include "match/PerBallData.h"
#include "menus/MenuModesController.h"

using namespace match_controller_internal;

// ---- Autoplay (limited overs) ----

int MatchController::FindoversForAutoPlayLoop() const {
  if (totalOvers == 5) return 5;
  if (totalOvers == 2) return 2;
  const AutoplayManager* screen = AutoplayManager::Instance();
  const int n = std::max(1, screen ? screen->NumOfOversPerAutoplay : 5);
  return overs + n - overs % n;
}

bool MatchController::AutoplayOversRemain() const {
  const auto batting = BattingTeam();
  if (!batting || myInningType == InningType::None || WinnerIs != "null" || isMatchComplete) return false;
  return batting->BallsFaced / 6 < totalOvers && batting->WicketsLost < 10;
}

void MatchController::AutoplayNextBowler() {
  const auto bowling = BowlingTeam();
  if (!bowling || bowling->Playing11.size() < 6) return;
  const auto previous = bowler;
  std::shared_ptr<PF_Player> chosen;
  for (std::size_t i = bowling->Playing11.size() - 5; i < bowling->Playing11.size(); ++i) {
    const auto& candidate = bowling->Playing11[i];
    if (!candidate || candidate == previous) continue;
    if (!chosen || candidate->_currentMatchBowlingStats->Ballsdelivered <
                       chosen->_currentMatchBowlingStats->Ballsdelivered)
      chosen = candidate;
  }
  if (!chosen) return;
  if (MatchData* board = MatchData::Instance()) board->BowlerSelected(chosen);
  bowler = chosen;
}

void MatchController::AutoplayNextBatsman() {
  const auto batting = BattingTeam();
  const PerBallData* last = PreviousBallDataStats.get();
  if (!batting || !last || !last->WicketOf) return;
  const std::size_t position = static_cast<std::size_t>(batting->WicketsLost) + 1;
  if (batting->WicketsLost >= 10 || position >= batting->Playing11.size()) return;
  const auto next = batting->Playing11[position];
  if (last->WicketOf == striker)
    striker = next;
  else if (last->WicketOf == nonStriker)
    nonStriker = next;
}

void MatchController::AutoplayOver() {
  const auto bt = BattingTeam();
  GUIMenuBlockers* gates = GUIMenuBlockers::Instance();
  OverData = {};
  int r = 1;
  while (r % 6 != 0) {
    if (bt->WicketsLost > 9 || ChaseDone() || WinnerIs != "null") break;
    if (PreviousBallDataStats && PreviousBallDataStats->wicket != WicketType::None &&
        PreviousBallDataStats->WicketOf && (PreviousBallDataStats->WicketOf == striker ||
                                            PreviousBallDataStats->WicketOf == nonStriker)) {
      if (gates) gates->EnableBlockerMenu(Gate::bm_WicketDown_BatsmanSelect, true, 1);
      AutoplayNextBatsman();
      if (gates) gates->HideBlockerMenu();
    }
    PredictCurrentBallScore();
    const auto record = CurrentBallDataStats;
    if (record->wicket != WicketType::None) Out(record->wicket, record->WicketOf, nullptr);
    OverData.push_back(record);
    BallIncrement();
    if (record->ball == BallType::legit) r = bt->BallsFaced % 6;
  }
  AllOversData.push_back(OverData);
}

void MatchController::AutoPlaySystem(bool fullinnings) {
  GUIManager* display = GUIManager::Instance();
  GUIMenuBlockers* gates = GUIMenuBlockers::Instance();
  const auto bt = BattingTeam();
  // Checked before anything is simulated: nothing to play once the overs are used up.
  if (MenuModesController::FiveDayMatch() || !AutoplayOversRemain() || !bt) {
    Autoplay = false;
    ForcefullyStopAutoplay = false;
    return;
  }
  Autoplay = true;
  runtime().SetTimeScale(0);
  // The live ball about to start would otherwise be bowled after the simulated overs.
  if (Controller* delivery = Controller::Instance()) {
    delivery->CancelAllInvokes();
    delivery->StopAllRoutines();
  }
  if (gates && gates->currentBlocker == Gate::bm_OverComplete_MatchStats) {
    gates->HideBlockerMenu();
    if (overBalls == ballsInOver) NextOver();
    OverMatchStatsHidden = true;
  }
  oversForAutoPlayLoop = fullinnings ? totalOvers : FindoversForAutoPlayLoop();
  AdjustTRR(lastInnings, false);
  if (!bowler) AutoplayNextBowler();

  for (int i = bt->BallsFaced / 6; i < oversForAutoPlayLoop; ++i) {
    if (bt->WicketsLost > 9 || WinnerIs != "null") break;
    if (i != 0) {
      if (!OverMatchStatsHidden && overBalls == ballsInOver) {
        if (gates) gates->EnableBlockerMenu(Gate::bm_OverComplete_MatchStats, true, 1);
        if (gates) gates->HideBlockerMenu();
        if (NextOver()) break;
      }
      OverMatchStatsHidden = false;
      if (bt->BallsFaced % 6 == 0) {
        if (gates) gates->EnableBlockerMenu(Gate::bm_OverComplete_BowlerSelect, true, 1);
        AutoplayNextBowler();
        if (gates) gates->HideBlockerMenu();
      }
    }
    AutoplayOver();
  }
  if (lastInnings && WinnerIs == "null" && (bt->WicketsLost >= 10 || ChaseDone())) DecideLimitedOversResult();

  if (display) display->SetScore(bt->RunsScored, bt->WicketsLost);
  const bool complete = isMatchComplete || WinnerIs != "null";
  if (complete && gates) gates->HideBlockerMenu();
  if (!lastInnings) {
    if (bt->WicketsLost > 9) {
      if (MatchData* board = MatchData::Instance()) board->InningsCompleteUpdates();
      MatchStartCamera();
      if (gates) gates->EnableBlockerMenu(Gate::bm_InningComplete_MatchStats, true, 0);
    } else if (PreviousBallDataStats && PreviousBallDataStats->wicket != WicketType::None && gates) {
      gates->EnableBlockerMenu(Gate::bm_OverComplete_MatchStats, true, 0);
    }
  }
  AutoplayManager* screen = AutoplayManager::Instance();
  const bool oversUsed = bt->BallsFaced / 6 >= totalOvers;
  if (screen && (complete || oversUsed || (!lastInnings && bt->WicketsLost >= 10))) screen->CrossClicked();
  const bool goesOn = bt->WicketsLost < 10 && !complete && !oversUsed;
  if (screen && goesOn) screen->AutoplayCalculations();
  if (screen && screen->AutoplayLoadingScreen) screen->AutoplayLoadingScreen->SetActive(false);
  OverMatchStatsHidden = false;
  Autoplay = false;
  if (display)
    display->AutoPlayStop();
  else
    ForcefullyStopAutoplay = false;
}
