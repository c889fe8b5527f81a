/*
 * Reacts to the end of an innings and of a match: it ranks each side's best players, writes the
 * innings break screen and composes the result texts. OnCreate subscribes to InningsEnded, and
 * that event drives InningsCompleteUpdates, which also completes the batting and bowling orders
 * that the scorecards list. MatchCompleteSummaryUpdates takes its result line from
 * MatchSummaryLine. The match is fetched anew on each call, and without one these screen updates
 * do nothing and the text builders return an empty string.
 */
#include "data/MatchData.h"

#include <array>
#include <cstdio>

#include "data/MatchDataInternal.h"
#include "data/ScoreFormat.h"
#include "data/TopPerformers.h"
#include "hud/GUIManager.h"
#include "match/MatchEvents.h"
#include "match/TestMatchPerday.h"
#include "menus/MenuModesController.h"
#include "platform/PlainPrefs.h"

using namespace match_data_internal;

// ---- Top performers and innings end ----

namespace {

// Which lists to rank; both flags can be set at once in a five-day match.
struct Innings {
  bool current = false;
  bool first = false;
};

// Limited-overs modes rank the current list even when it is empty. A five-day match skips empty
// lists and takes the first-innings one only from the third innings on: a side yet to bat again
// then gives {false, true}. Any other mode ranks the first-innings list alone.
Innings InningsToRank(bool currentEmpty, bool firstEmpty) {
  switch (MenuModesController::matchMode) {
    case MatchMode::ODI:
    case MatchMode::T20:
      return {true, false};
    case MatchMode::TestMatch: {
      const MatchController* controller = MatchController::Instance();
      const bool lateInnings =
          controller && (controller->CurrentInning == MatchController::InningNumber::ThirdInning ||
                         controller->CurrentInning == MatchController::InningNumber::FourthInning);
      return {!currentEmpty, lateInnings && !firstEmpty};
    }
    default:
      return {false, true};
  }
}

}  // namespace

void MatchData::UpdateTopThreeBatsmen(CurrentMatchTeam& team) const {
  const Innings rank = InningsToRank(team.PlayersBattingOrder.empty(), team.PlayersBattingOrder_I1.empty());
  // The last argument goes with the list: false for the current one, true for the _I1 one.
  if (rank.current) TopPerformers::RankBatsmen(team.PlayersBattingOrder, team._TopThreeBatsmen, false);
  if (rank.first) TopPerformers::RankBatsmen(team.PlayersBattingOrder_I1, team._TopThreeBatsmen_I1, true);
}

void MatchData::UpdateTopThreeBowlers(CurrentMatchTeam& team) const {
  const Innings rank = InningsToRank(team.PlayerBowlingOrder.empty(), team.PlayerBowlingOrder_I1.empty());
  if (rank.current) TopPerformers::RankBowlers(team.PlayerBowlingOrder, team._TopThreeBowlers, false);
  if (rank.first) TopPerformers::RankBowlers(team.PlayerBowlingOrder_I1, team._TopThreeBowlers_I1, true);
}

void MatchData::OnCreate() {
  // Only the object that claims the instance subscribes, so a duplicate does not handle the event
  // as well. The handler captures this, so the subscription must not outlive the object.
  if (ClaimInstance())
    inningsEnded_ =
        MatchEvents::Subscribe<match_events::InningsEnded>([this](const match_events::InningsEnded&) { InningsCompleteUpdates(); });
}

void MatchData::InningsCompleteUpdates() {
  MatchController* match = Match();
  if (!match) return;
  Write(BattingTeamCard, {1}, kSelectStriker);
  // Cleared so that the last bowler of the finished innings is not carried into the next.
  PreviousBowler = nullptr;
  const auto batting = match->BattingTeam();
  const auto bowling = match->BowlingTeam();
  if (match->myTeam && match->enemyTeam) {
    Paint(ImageAt(InningsCompleteGO, {0, 0, 0}), TeamFlags::Rectangular(match->myTeam->TeamName));
    Paint(ImageAt(InningsCompleteGO, {0, 0, 1}), TeamFlags::Rectangular(match->enemyTeam->TeamName));
    Write(InningsCompleteGO, {0, 1, 0, 0}, ScoreFormat::Upper(match->myTeam->TeamName));
    Write(InningsCompleteGO, {0, 1, 1, 0}, ScoreFormat::Upper(match->enemyTeam->TeamName));
  }
  if (batting && bowling) {
    // The target is one more than the score: 150 runs means 151 to win, and over 20 overs a
    // required rate of 7.55.
    const int need = batting->RunsScored + 1;
    Write(InningsCompleteGO, {1, 0, 0},
          ScoreFormat::Upper(bowling->TeamName) + " NEED " + std::to_string(need) + " RUNS TO WIN THE MATCH.");
    char rate[32];
    // With no overs set the rate is 0 rather than a division by zero.
    const float required =
        match->totalOvers > 0 ? static_cast<float>(need) / static_cast<float>(match->totalOvers) : 0;
    // This format drops trailing zeros, so a rate of 6 prints as 6 and not 6.000000.
    std::snprintf(rate, sizeof rate, "%.7g", static_cast<double>(required));
    Write(InningsCompleteGO, {1, 1, 0}, std::string("REQUIRED RUN RATE ") + rate + " RUNS PER OVER.");
    FillRemainingBattingOrder(*batting);
    FillRemainingBowlingOrder(*bowling);
  }
  FindNumberOfOversPatch();
  GUIManager* display = GUIManager::Instance();
  if (display && display->GetBackInCreaseBtn && display->GetBackInCreaseBtn->activeSelf()) display->HideBackToCrease();
}

std::string MatchData::MatchSummaryLine() const {
  const MatchController* match = Match();
  if (!match) return {};
  // A draw is tested first because the later branches need a winner; a decided five-day match uses
  // the summary text stored beforehand.
  if (match->WinnerIs == "draw") return "This match has been drawn.";
  if (MenuModesController::FiveDayMatch()) return TestMatchCompleteSummary;
  const auto winner = match->WinningTeam;
  const auto batting = match->BattingTeam();
  const auto bowling = match->BowlingTeam();
  if (!winner || !batting || !bowling) return {};
  std::string margin;
  if (winner == bowling) {
    // The bowling side defended its total: 180 against 165 gives a margin of 15 RUNS.
    margin = std::to_string(bowling->RunsScored - batting->RunsScored) + " RUNS";
  } else {
    // A chasing side wins by the wickets it has left out of 10: 4 lost reads 6 WICKETS, 9 lost
    // reads 1 WICKET.
    const int inHand = 10 - winner->WicketsLost;
    if (inHand >= 2) margin = std::to_string(inHand) + " WICKETS";
    if (inHand == 1) margin = "1 WICKET";
  }
  return ScoreFormat::Upper(winner->TeamName) + " WON BY " + margin;
}

void MatchData::MatchCompleteSummaryUpdates() {
  const MatchController* match = Match();
  if (!match) return;
  using Side = MatchController::InningType;
  // WinnerIs names a role, not a side, so it has to be matched with the player's own role. If
  // neither pairing fits, the result counts as drawn.
  const bool bowls = match->myInningType == Side::Bowling, bats = match->myInningType == Side::Batting;
  const bool victory = (bowls && match->WinnerIs == "bowl") || (bats && match->WinnerIs == "bat");
  const bool defeat = (bowls && match->WinnerIs == "bat") || (bats && match->WinnerIs == "bowl");
  Write(VicOrLoss, victory ? "VICTORY!" : defeat ? "YOU LOST!" : "DRAWN!");
  Write(GoldballsText_MCS, victory ? "100" : defeat ? "50" : "75");
  Write(GoldTrophiesText_MCS, victory ? "3" : "1");
  if (match->myTeam && match->enemyTeam) {
    Paint(LeftFlag, TeamFlags::Rectangular(match->myTeam->TeamName));
    Paint(RightFlag, TeamFlags::Rectangular(match->enemyTeam->TeamName));
    Write(LeftTeamName, ScoreFormat::Upper(match->myTeam->TeamName));
    Write(RightTeamName, ScoreFormat::Upper(match->enemyTeam->TeamName));
  }
  Write(SummaryText, MatchSummaryLine());
}

void MatchData::ShowRatePanelOnMatchComplete() {
  const MatchController* match = Match();
  const int count = platform::PlainPrefs::GetInt("CanShowRatePanel", 0);
  // A stored -99 turns the panel off for good as far as this method goes, since it returns before
  // the counter is written.
  if (!match || count == -99 || !match->WinningTeam) return;
  platform::PlainPrefs::SetInt("CanShowRatePanel", count + 1);
  // Lost matches count too, but only a win shows the panel, and not at the first count: 0 becomes
  // 1 and returns, 1 becomes 2 and can show it.
  if (match->WinningTeam != match->myTeam || count + 1 <= 1) return;
  // Time stays stopped when this method returns; whatever closes the panel has to start it again.
  runtime().SetTimeScale(0);
  Show(RateUsPanelGO, true);
}

std::string MatchData::InningsBasicDetailString() const {
  const MatchController* match = Match();
  if (!match) return {};
  static constexpr std::array<const char*, 4> kInnings{"1st Innings \n", "2nd Innings \n", "3rd Innings \n",
                                                       "4th Innings \n"};
  static constexpr std::array<const char*, 3> kSessions{"Session 1", "Session 2", "Session 3"};
  // The unsigned cast turns a negative value into a huge one, so the single size check below
  // covers both ends, and an unknown innings or session adds no text.
  const auto inning = static_cast<std::size_t>(match->CurrentInning);
  const auto session = static_cast<std::size_t>(match->currentSession);
  std::string line = inning < kInnings.size() ? kInnings[inning] : "";
  // Without a current day the name is empty, but the separator is still written.
  line += (match->currentDay ? match->currentDay->Name : std::string()) + " / ";
  if (session < kSessions.size()) line += kSessions[session];
  return line;
}
