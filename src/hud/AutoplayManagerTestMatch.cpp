// The autoplay screen of a five-day match: the rest of the session's price and the innings rows.
#include "data/CurrentMatchTeam.h"
#include "data/ScoreFormat.h"
#include "hud/AutoplayManager.h"
#include "hud/GUIManager.h"
#include "hud/ScreenParts.h"
#include "match/MatchController.h"

namespace {

using Inning = MatchController::InningNumber;

// The limited-overs line without its total, as in "112/3 - 14.2".
std::string Score(const CurrentMatchTeam& team) {
  return std::to_string(team.RunsScored) + "/" + std::to_string(team.WicketsLost) + " - " +
         ScoreFormat::Overs(team.BallsFaced);
}

}  // namespace

void AutoplayManager::TestMatchCalculations(MatchController& match) {
  // About a third of the match's overs, rounded down, then cut into whole blocks of five: 90 overs
  // give 30.6, so 30, so 6 blocks, which cost 600 at 100 a block.
  const int sessionOvers = static_cast<int>(static_cast<float>(match.totalOvers) * 0.34f);
  FullInningPrice = PerAutoplayPrice * static_cast<float>(sessionOvers / 5);
  ScreenParts::Write(NumofGoldBallsTextLeft, PriceText(PerAutoplayPrice) + " Gold Balls");
  ScreenParts::Write(NumofGoldBallsTextRight, PriceText(FullInningPrice) + " Gold Balls");
  MatchController::TeamRef top, bottom;
  // The current innings takes the top row and the other innings of its pair the bottom one: first
  // with second, third with fourth. In the second innings the side batting second is therefore on
  // top.
  switch (match.CurrentInning) {
    case Inning::FirstInning:
      top = match.FirstInningsTeam, bottom = match.SecondInningsTeam;
      break;
    case Inning::SecondInning:
      top = match.SecondInningsTeam, bottom = match.FirstInningsTeam;
      break;
    case Inning::ThirdInning:
      top = match.ThirdInningsTeam, bottom = match.FourthInningsTeam;
      break;
    case Inning::FourthInning:
      top = match.FourthInningsTeam, bottom = match.ThirdInningsTeam;
      break;
  }
  // Until both sides of the pair are there, the rows keep their former texts.
  if (top && bottom) {
    ScreenParts::Write(BattingFirstTeamname, top->TeamShortName);
    ScreenParts::Write(BattingSecondTeamname, bottom->TeamShortName);
    ScreenParts::Write(BattingFirstTeamScore, Score(*top));
    ScreenParts::Write(BattingSecondTeamScore, Score(*bottom));
  }
  GUIManager* display = GUIManager::Instance();
  const auto batting = match.BattingTeam();
  std::string summary;
  // The first innings has no target to report, so the summary is cleared. UpdateTargetScore also
  // rewrites the display's own target line, so this call does more than fetch a text.
  if (match.CurrentInning != Inning::FirstInning && display && batting)
    summary = batting->TeamShortName + " " + display->UpdateTargetScore();
  ScreenParts::Write(AuoplaySummaryText, summary);
  ScreenParts::Write(FullInningsHeadingText, "Complete Session");
  if (display) {
    display->UpdateInningBasicDetailEverywhere();
    display->SaveAtFrameEnd();
  }
}
