// The five-day match's panels: the innings end, the session breaks and the end of the match.
#include "data/MatchData.h"

#include "data/MatchDataInternal.h"
#include "hud/GUIManager.h"
#include "match/TestMatchPerday.h"

using namespace match_data_internal;

namespace {

using Inning = MatchController::InningNumber;

// Hides the button only while it is active itself; without a GUIManager or a button nothing
// happens.
void BackToCreaseSwap() {
  GUIManager* display = GUIManager::Instance();
  if (display && display->GetBackInCreaseBtn && display->GetBackInCreaseBtn->activeSelf()) display->HideBackToCrease();
}

// Each side bats once in the first two innings, so those read Inn1Declare; the third and fourth
// read Inn2Declare.
bool DeclaredThisInnings(const CurrentMatchTeam& batting, Inning inning) {
  const bool early = inning == Inning::FirstInning || inning == Inning::SecondInning;
  return early ? batting.Inn1Declare : batting.Inn2Declare;
}

}  // namespace

void MatchData::TestMatchInningsComplete() {
  const MatchController* match = Match();
  if (!match) return;
  currentBowlerTestMatch = -1;
  PreviousBowler = nullptr;
  if (const auto batting = match->BattingTeam()) FillRemainingBattingOrder(*batting);
  if (const auto bowling = match->BowlingTeam()) FillRemainingBowlingOrder(*bowling);
  BackToCreaseSwap();
}

// Needs both sides: with one missing, the panel keeps all four of its earlier values rather than
// mixing old and new.
void MatchData::WriteBreakPanelSides(const MatchController& match) {
  if (!match.myTeam || !match.enemyTeam) return;
  Paint(MyteamFlag, TeamFlags::Rectangular(match.myTeam->TeamName));
  Write(MyteamName, match.myTeam->TeamName);
  Paint(EnemyTeamFlag, TeamFlags::Rectangular(match.enemyTeam->TeamName));
  Write(EnemyTeamName, match.enemyTeam->TeamName);
}

void MatchData::TestMatchInningsCompleteDetailsUpdate() {
  const MatchController* match = Match();
  if (!match) return;
  WriteBreakPanelSides(*match);
  // A side with short name "Ind" on 245 for 6 that declared reads "IND: 245/6 (Dec)".
  if (const auto batting = match->BattingTeam())
    Write(SessionHeading, ScoreFormat::Upper(batting->TeamShortName) + ": " + ScoreFormat::Whole(batting->RunsScored) +
                              "/" + ScoreFormat::Whole(batting->WicketsLost) +
                              (DeclaredThisInnings(*batting, match->CurrentInning) ? " (Dec)" : ""));
  if (const GUIManager* display = GUIManager::Instance()) Write(SessionDetail, display->TestMatchInningsCompleteSummary());
  // Both selections are dropped even when the batting side or the GUIManager was missing above.
  isBatsmanSelected = false;
  isBowlerSelected = false;
}

void MatchData::SessionCompleteDetailsUpdate(MatchController::SessionNumber session) {
  const MatchController* match = Match();
  if (!match) return;
  WriteBreakPanelSides(*match);
  using Session = MatchController::SessionNumber;
  // The third session closes the day, so its heading carries the day's name; without a currentDay
  // only "STUMPS " is written.
  if (session == Session::ThirdSession)
    Write(SessionHeading, "STUMPS " + ScoreFormat::Upper(match->currentDay ? match->currentDay->Name : ""));
  else
    Write(SessionHeading, session == Session::SecondSession ? "TEA BREAK!" : "LUNCH BREAK!");
  const auto batting = match->BattingTeam();
  // The heading is already written here; without a batting side the detail keeps its earlier text.
  if (!batting) return;
  std::string detail = ScoreFormat::Upper(batting->TeamShortName) + " " + ScoreFormat::Whole(batting->RunsScored) +
                       "/" + ScoreFormat::Whole(batting->WicketsLost);
  // The first innings has no score to chase or compare with, so the target text joins the detail
  // only from the second innings on.
  if (match->CurrentInning != Inning::FirstInning)
    if (GUIManager* display = GUIManager::Instance()) detail += "     |          " + display->UpdateTargetScore();
  Write(SessionDetail, detail);
}
