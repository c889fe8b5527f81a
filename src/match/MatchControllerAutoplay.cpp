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
  if (MenuModesController::FiveDayMatch()) return batting->WicketsLost < 10 && !LastOverOfMatchDone();
  return batting->BallsFaced / 6 < totalOvers && batting->WicketsLost < 10;
}

namespace {

// Hides a gate's panel and leaves the gate open: closing it would run its continuation.
void HideGatePanel(GUIMenuBlockers& gates, Gate gate) {
  const auto index = static_cast<std::size_t>(gate);
  if (index < gates.blockerPanels.size() && gates.blockerPanels[index]) gates.blockerPanels[index]->SetActive(false);
}

void HideLoadingScreen() {
  AutoplayManager* screen = AutoplayManager::Instance();
  if (screen && screen->AutoplayLoadingScreen) screen->AutoplayLoadingScreen->SetActive(false);
}

}  // namespace

// The bowler comes in through his gate and the scoreboard's confirmation. Closing the over summary
// has prepared the computer's choice; after an over that ended with a wicket in play the summary
// led to the new-batsman gate instead, and the choice is prepared here.
void MatchController::AutoplayNextBowler() {
  RefreshBoard();
  MatchData* board = MatchData::Instance();
  if (board && board->Bowler == board->PreviousBowler) board->BowlerSelection();
  if (GUIMenuBlockers* gates = GUIMenuBlockers::Instance())
    gates->EnableBlockerMenu(Gate::bm_OverComplete_BowlerSelect, true, 1);
  if (board) board->BowlerSelected();
}

// The dismissal pre-selected the next batsman on the sheet; he comes in through his gate and the
// scoreboard's confirmation.
void MatchController::AutoplayNextBatsman() {
  RefreshBoard();
  if (GUIMenuBlockers* gates = GUIMenuBlockers::Instance())
    gates->EnableBlockerMenu(Gate::bm_WicketDown_BatsmanSelect, true, 1);
  if (MatchData* board = MatchData::Instance()) board->BatsmanSelected();
}

void MatchController::AutoplayOver() {
  const auto bt = BattingTeam();
  OverData = {};
  int r = 1;
  while (r % 6 != 0) {
    if (bt->WicketsLost > 9 || ChaseDone() || WinnerIs != "null") break;
    if (PreviousBallDataStats && PreviousBallDataStats->WicketStands()) AutoplayNextBatsman();
    PredictCurrentBallScore();
    const auto record = CurrentBallDataStats;
    if (record->wicket != WicketType::None) Out(record->wicket, record->WicketOf, nullptr);
    OverData.push_back(record);
    BallIncrement();
    if (record->ball == BallType::legit) r = bt->BallsFaced % 6;
  }
  AllOversData.push_back(OverData);
}

bool MatchController::BeginAutoplayBlock() {
  // Checked before anything is simulated: nothing to play once the overs are used up.
  if (!BattingTeam() || !AutoplayOversRemain()) {
    // The innings may have ended while the loading screen turned.
    HideLoadingScreen();
    Autoplay = false;
    ForcefullyStopAutoplay = false;
    return false;
  }
  GUIMenuBlockers* gates = GUIMenuBlockers::Instance();
  // Bought while the first ball is on its way: its start would begin the innings again and bowl.
  if (gates) gates->TakeUpFirstBall();
  Autoplay = true;
  runtime().SetTimeScale(0);
  // The live ball about to start would otherwise be bowled after the simulated overs.
  if (Controller* delivery = Controller::Instance()) {
    delivery->CancelAllInvokes();
    delivery->StopAllRoutines();
  }
  // Closing the over summary closes the over (the gate's continuation; in a five-day match it
  // also moves the session or the day on at a break).
  if (gates && gates->currentBlocker == Gate::bm_OverComplete_MatchStats) {
    gates->HideBlockerMenu();
    OverMatchStatsHidden = true;
  }
  return true;
}

void MatchController::EndAutoplayBlock() {
  HideLoadingScreen();
  OverMatchStatsHidden = false;
  Autoplay = false;
  if (GUIManager* display = GUIManager::Instance())
    display->AutoPlayStop();
  else
    ForcefullyStopAutoplay = false;
}

void MatchController::AutoPlaySystem(bool fullinnings) {
  GUIMenuBlockers* gates = GUIMenuBlockers::Instance();
  if (MenuModesController::FiveDayMatch()) {
    AutoPlaySystemTestMatch(fullinnings);
    return;
  }
  const auto bt = BattingTeam();
  if (!BeginAutoplayBlock()) return;
  oversForAutoPlayLoop = fullinnings ? totalOvers : FindoversForAutoPlayLoop();
  AdjustTRR(lastInnings, false);

  for (int i = bt->BallsFaced / 6; i < oversForAutoPlayLoop; ++i) {
    // A block may reach past the innings' overs; the last over's summary is left to the player.
    if (bt->WicketsLost > 9 || WinnerIs != "null" || i >= totalOvers) break;
    if (i != 0) {
      // Begun mid-over, the over goes on with its bowler; begun with the over closed, there is no
      // summary to pass.
      if (!OverMatchStatsHidden && overBalls == ballsInOver && gates) {
        gates->EnableBlockerMenu(Gate::bm_OverComplete_MatchStats, true, 1);
        gates->HideBlockerMenu();
      }
      OverMatchStatsHidden = false;
      if (bt->BallsFaced % 6 == 0) AutoplayNextBowler();
    }
    AutoplayOver();
  }
  RefreshBoard();
  RefreshOverPanel();
  if (MatchData* board = MatchData::Instance()) board->MakeWaitingChips();
  if (lastInnings && WinnerIs == "null" && (bt->WicketsLost >= 10 || ChaseDone())) DecideLimitedOversResult();

  MatchEvents::Publish(match_events::AutoplayBlockPlayed{{bt->RunsScored, bt->WicketsLost}});
  const bool complete = isMatchComplete || WinnerIs != "null";
  if (complete && gates) {
    HideGatePanel(*gates, Gate::bm_Inning_BowlerSelect);
    HideGatePanel(*gates, Gate::bm_Inning_OpenerSelect);
  }
  if (!lastInnings) {
    if (bt->WicketsLost > 9) {
      EndTheInnings();
      MatchStartCamera();
      if (gates) gates->EnableBlockerMenu(Gate::bm_InningComplete_MatchStats, true, 0);
    } else if (PreviousBallDataStats && PreviousBallDataStats->WicketStands() && gates) {
      gates->EnableBlockerMenu(Gate::bm_OverComplete_MatchStats, true, 0);
    }
  }
  AutoplayManager* screen = AutoplayManager::Instance();
  const bool oversUsed = bt->BallsFaced / 6 >= totalOvers;
  if (screen && (complete || oversUsed || (!lastInnings && bt->WicketsLost >= 10))) screen->CrossClicked();
  const bool goesOn = bt->WicketsLost < 10 && !complete && !oversUsed;
  if (screen && goesOn) screen->AutoplayCalculations();
  EndAutoplayBlock();
}
