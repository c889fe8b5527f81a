/*
 * Keeps the batting, bowling and team records that change as a match is scored. RecordManage
 * compares the match figures of a batsman and a bowler with the stored bests, overwrites those
 * that are beaten, and passes control on to Milestones, BestBowlingFigures and HighestTeamTotal.
 * BatsmanData and BowlerData hold values by player name, while Player_Stats holds the user's
 * totals and the fastest milestones. Flags in the players' current match stats stop a milestone or
 * a five-wicket haul from being counted again on later balls. Match results are counted
 * separately, once WinningTeam is known.
 */
#include "match/MatchController.h"

#include <string_view>

#include "data/BatsmanData.h"
#include "data/BowlerData.h"
#include "data/CurrentMatchTeam.h"
#include "data/Player_Stats.h"
#include "match/Controller.h"
#include "match/MatchControllerInternal.h"
#include "menus/MenuModesController.h"

using namespace match_controller_internal;

// Either player may be null and that half is then skipped; the team total is checked regardless.
// The comparisons are strict, so equalling a best writes nothing.
void MatchController::RecordManage(const std::shared_ptr<PF_Player>& batsman,
                                   const std::shared_ptr<PF_Player>& bowlerPlayer) {
  if (batsman) {
    const int runs = batsman->_currentMatchBattingStats->runScored;
    if (runs > Player_Stats::HighestRunsScored()) Player_Stats::HighestRunsScored(runs);
    if (runs > Player_Stats::GetKeyValue<int>(Player_Stats::key_bestBattingFigures))
      Player_Stats::SetKeyValue(Player_Stats::key_bestBattingFigures, runs);
    if (runs > BatsmanData::GetKeyValue<int>(BatsmanData::key_bestScore, batsman->playerName))
      BatsmanData::SetKeyValue(BatsmanData::key_bestScore, batsman->playerName, runs);
    Milestones(batsman);
  }
  if (bowlerPlayer) BestBowlingFigures(*bowlerPlayer);
  HighestTeamTotal();
}

namespace {

struct MilestoneKeys {
  std::string_view balls, record, playerName;
};

void FastestRecord(const MilestoneKeys& keys, const PF_Player& batsman) {
  const int stored = Player_Stats::GetKeyValue<int>(keys.balls);
  const int faced = batsman._currentMatchBattingStats->BallsFaced;
  // A stored count below 1 means there is no record yet, so the first one is written whatever it
  // is. After that it takes fewer balls: with 20 stored, 18 replaces it and another 20 leaves the
  // earlier holder in place.
  if (stored >= 1 && faced >= stored) return;
  Player_Stats::SetFastetMileStone(keys.record,
                                   std::to_string(faced) + "+" + batsman.playerName + "+" + batsman.teamName);
  Player_Stats::SetKeyValue(keys.playerName, batsman.playerName);
  Player_Stats::SetFastetMileStoneBalls(keys.balls, faced);
}

// Each milestone replaces the one below it in the counts; one is reached per ball at most.
struct Milestone {
  int runs;
  bool CM_BattingStats::*reached;
  std::string_view careerKey, replacedCareerKey;
  // The Player_Stats functions are overloaded as reader and writer, and the pointer types of these
  // fields pick the overload. That is why the table names each function twice.
  int (*userCount)();
  void (*setUserCount)(int);
  // Null in the lowest row, which replaces nothing. Milestones tests this pointer alone before
  // using the pair, so set both or neither.
  int (*replacedUserCount)();
  void (*setReplacedUserCount)(int);
  MilestoneKeys fastest;
};

// Keep the rows in rising order of runs: Milestones stops at the first newly reached row, and a
// row takes back the count that the row before it added.
const Milestone kMilestones[] = {
    {30, &CM_BattingStats::hasScoredThirty, BatsmanData::key_thirtiesScored, {}, Player_Stats::Thirties,
     Player_Stats::Thirties, nullptr, nullptr,
     {Player_Stats::key_fastest30_Balls, Player_Stats::key_fastest30, Player_Stats::key_fastest30_PlayerName}},
    {50, &CM_BattingStats::hasScoredFifty, BatsmanData::key_fiftiesScored, BatsmanData::key_thirtiesScored,
     Player_Stats::Fifties, Player_Stats::Fifties, Player_Stats::Thirties, Player_Stats::Thirties,
     {Player_Stats::key_fastest50_Balls, Player_Stats::key_fastest50, Player_Stats::key_fastest50_PlayerName}},
    {100, &CM_BattingStats::hasScoredHundred, BatsmanData::key_centuriesScored, BatsmanData::key_fiftiesScored,
     Player_Stats::Centuries, Player_Stats::Centuries, Player_Stats::Fifties, Player_Stats::Fifties,
     {Player_Stats::key_fastest100_Balls, Player_Stats::key_fastest100, Player_Stats::key_fastest100_PlayerName}},
};

}  // namespace

// For a batsman going from 48 to 52 the thirty flag is already set, so that row is skipped; the
// fifty row sets its own flag, adds one fifty and takes back one thirty. An innings therefore ends
// up counted under its highest milestone alone.
void MatchController::Milestones(const std::shared_ptr<PF_Player>& player) {
  PF_Player& batsman = *player;
  CM_BattingStats& stats = *batsman._currentMatchBattingStats;
  const bool userBats = myInningType == InningType::Batting;
  for (const Milestone& m : kMilestones) {
    if (stats.*m.reached || stats.runScored < m.runs) continue;
    stats.*m.reached = true;
    AddBatting(&batsman, m.careerKey, 1);
    if (!m.replacedCareerKey.empty()) AddBatting(&batsman, m.replacedCareerKey, -1);
    // The career counts above and the fastest record below apply whichever side bats; the user's
    // own totals move only while the user's side is batting.
    if (userBats) {
      AddUser(m.userCount, m.setUserCount, 1);
      if (m.replacedUserCount) AddUser(m.replacedUserCount, m.setReplacedUserCount, -1);
    }
    FastestRecord(m.fastest, batsman);
    TFH_Info = m.runs;
    if (Controller* delivery = Controller::Instance()) delivery->BatsmanCelebrating = player;
    return;
  }
}

void MatchController::BestBowlingFigures(PF_Player& bowlerPlayer) {
  const CM_BowlingStats& figures = *bowlerPlayer._currentMatchBowlingStats;
  const int W = figures.wicketsScored;
  const int R2 = figures.runsGiven;
  const std::string& name = bowlerPlayer.playerName;
  // Made only for a record broken, which few balls do.
  const auto record = [W, R2] { return std::to_string(R2) + "/" + std::to_string(W); };
  // More wickets win, and equal wickets are settled by fewer runs. Against a stored 3 for 20, both
  // 4 for 50 and 3 for 18 are better, while another 3 for 20 is not.
  const auto better = [W, R2](int storedWickets, int storedRuns) {
    return W > storedWickets || (W == storedWickets && R2 < storedRuns);
  };
  if (better(BowlerData::GetKeyValue<int>(BowlerData::key_bestFiguresWickets, name),
             BowlerData::GetKeyValue<int>(BowlerData::key_bestFiguresRuns, name))) {
    // The text puts runs first, so 4 wickets for 23 is stored as 23/4. The two numbers are what
    // the next comparison reads, so all three values must be written together.
    BowlerData::SetBestBowlingFigures(BowlerData::key_bestFigures, name, record());
    BowlerData::SetKeyValue(BowlerData::key_bestFiguresRuns, name, R2);
    BowlerData::SetKeyValue(BowlerData::key_bestFiguresWickets, name, W);
  }
  if (myInningType == InningType::Bowling &&
      better(Player_Stats::GetKeyValue<int>(Player_Stats::key_bestBowlingFiguresWickets),
             Player_Stats::GetKeyValue<int>(Player_Stats::key_bestBowlingFiguresRuns))) {
    Player_Stats::SetBestBowlingFigures(Player_Stats::key_bestBowllingFigures, record());
    Player_Stats::SetKeyValue(Player_Stats::key_bestBowlingFiguresRuns, R2);
    Player_Stats::SetKeyValue(Player_Stats::key_bestBowlingFiguresWickets, W);
  }
  CM_BowlingStats& live = *bowlerPlayer._currentMatchBowlingStats;
  // The bowler may stay on five wickets for many balls, so the flag lets the haul count once.
  if (W == 5 && !live.HasTakenFiveWickets) {
    live.HasTakenFiveWickets = true;
    AddBowling(&bowlerPlayer, BowlerData::key_fiveWicketHauls, 1);
  }
}

void MatchController::HighestTeamTotal() {
  if (myInningType != InningType::Batting || _currentMatchType != MatchTypes::SinglePlayerQuickMatch) return;
  if (MenuModesController::FiveDayMatch() || !myTeam) return;
  const auto key = Player_Stats::key_highestRunsScoredWRTTeam;
  const std::string stored = Player_Stats::GetHighestRunsWRTTeam(key, myTeam->TeamName);
  // Reads back the runs/wickets text written below. A stored 180/6 gives way to 181/9 or to 180/5,
  // but not to 180/7.
  const int storedRuns = CareerStore::RecordField(stored, '/', 0, 0);
  const int storedWickets = CareerStore::RecordField(stored, '/', 1, 0);
  const int runs = myTeam->RunsScored;
  const int wickets = myTeam->WicketsLost;
  if (runs > storedRuns || (runs == storedRuns && wickets < storedWickets))
    Player_Stats::SetHighestRunsWRTTeam(key, myTeam->TeamName,
                                        std::to_string(runs) + "/" + std::to_string(wickets));
}

// A null WinningTeam, as a tie leaves it, counts as neither a win nor a loss. Both per-team counts
// are filed under the user's team, so a defeat is not stored under the winner's name.
void MatchController::WinningTeamRecordManage() {
  if (!WinningTeam) return;
  const std::string teamName = myTeam ? myTeam->TeamName : "";
  if (WinningTeam == myTeam) {
    AddUser(Player_Stats::MatchesWon, Player_Stats::MatchesWon, 1);
    AddUserPerTeam(Player_Stats::key_matchesWonWRTTeam, teamName, 1);
  } else if (WinningTeam == enemyTeam) {
    AddUser(Player_Stats::MatchesLost, Player_Stats::MatchesLost, 1);
    AddUserPerTeam(Player_Stats::key_matchesLostWRTTeam, teamName, 1);
  }
}

// Takes the first true flag and ignores the rest, moving one innings up from the milestone below.
// It neither reads nor sets the reached flags that Milestones uses, so running both for the same
// milestone would count it twice.
void MatchController::AddThirtyFiftyCentury(bool hasHit30, bool hasHit50, bool hasHitCenteury,
                                            const std::shared_ptr<PF_Player>& batsman) {
  if (myInningType != InningType::Batting) return;
  const PF_Player* player = batsman.get();
  if (hasHit30) {
    AddUser(Player_Stats::Thirties, Player_Stats::Thirties, 1);
    AddBatting(player, BatsmanData::key_thirtiesScored, 1);
  } else if (hasHit50) {
    AddUser(Player_Stats::Thirties, Player_Stats::Thirties, -1);
    AddUser(Player_Stats::Fifties, Player_Stats::Fifties, 1);
    AddBatting(player, BatsmanData::key_thirtiesScored, -1);
    AddBatting(player, BatsmanData::key_fiftiesScored, 1);
  } else if (hasHitCenteury) {
    AddUser(Player_Stats::Fifties, Player_Stats::Fifties, -1);
    AddUser(Player_Stats::Centuries, Player_Stats::Centuries, 1);
    AddBatting(player, BatsmanData::key_fiftiesScored, -1);
    AddBatting(player, BatsmanData::key_centuriesScored, 1);
  }
}
