/*
 * Sets up the two sides of a match and clears what one match would hand on to the next. Choosing a
 * side builds it in full before it replaces the held one, and the default sides fill just the
 * places still empty. ResetCurrentMatchStats then prepares the match: it renews the figures of
 * players, sides, days and balls, works out the run rate from the cleared state, and last adds to
 * the user's match counts. Sides should be in place before that reset, since a null side is
 * skipped in it.
 */
#include "match/MatchController.h"

#include <array>
#include <string_view>
#include <utility>

#include "data/BatsmanData.h"
#include "data/CurrentMatchTeam.h"
#include "data/PF_BackendData.h"
#include "data/Player_Stats.h"
#include "data/TeamStrength.h"
#include "match/MatchControllerInternal.h"
#include "match/PerBallData.h"
#include "match/TestMatchPerday.h"
#include "menus/MenuModesController.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

using namespace match_controller_internal;

namespace {

// The names double as roster keys, so spelling matters. The size is fixed by hand: with 14 names
// left under a size of 15, the last entry would be an empty name.
constexpr std::array<std::string_view, 15> kAllTeams{
    "Australia", "India",       "England",   "New Zealand", "South Africa",
    "Pakistan",  "West Indies", "Sri Lanka", "Bangladesh",  "Afghanistan",
    "Zimbabwe",  "Canada",      "Ireland",   "Netherlands", "Scotland"};

std::shared_ptr<TestMatchPerday> NewDay() {
  return std::make_shared<TestMatchPerday>();
}

}  // namespace

MatchController::MatchController()
    : CurrentBallDataStats(std::make_shared<PerBallData>()),
      PreviousBallDataStats(std::make_shared<PerBallData>()),
      SecondPreviousBallDataStats(std::make_shared<PerBallData>()),
      ThirdPreviousBallDataStats(std::make_shared<PerBallData>()),
      day1(NewDay()),
      day2(NewDay()),
      day3(NewDay()),
      day4(NewDay()),
      day5(NewDay()) {}

MatchController::~MatchController() = default;

// Creates the controller on first use, so a caller need not care whether a scene has already made
// one.
MatchController* MatchController::Instance() {
  if (MatchController* live = Get()) return live;
  return InstantiateKept("PF_MatchManager", "match controller");
}

// An instance that fails to claim the kept place leaves at once, before any ball data is renewed.
void MatchController::OnCreate() {
  if (!ClaimKeptInstance()) return;
  ResetPerBallStats();
}

// Worked out from myInningType on each call, so a change of innings needs no swap of the teams.
// The result is null while that side is not chosen.
MatchController::TeamRef MatchController::BattingTeam() const {
  return myInningType == InningType::Batting ? myTeam : enemyTeam;
}

MatchController::TeamRef MatchController::BowlingTeam() const {
  return myInningType == InningType::Bowling ? myTeam : enemyTeam;
}

// ---- Set-up and reset ----

namespace {

// Returns null for an empty list, which the callers take as "keep the side you have". Null entries
// in a non-empty list are allowed and stay in Playing11.
std::shared_ptr<CurrentMatchTeam> MakeSide(const std::string& teamName, const PlayerList& players) {
  if (players.empty()) {
    platform::Log::Error("a side needs at least one player; \"{}\" is left unchanged", teamName);
    return nullptr;
  }
  auto side = std::make_shared<CurrentMatchTeam>();
  side->TeamName = teamName;
  side->TeamShortName = players.front() ? players.front()->shortTeamName : "";
  side->Playing11 = players;
  // There is no break, so with two flagged keepers the later one in the list is kept.
  for (const auto& player : players)
    if (player && player->isWicketKeeper) side->WicketKeeper = player;
  return side;
}

bool IsEmptySide(const std::shared_ptr<CurrentMatchTeam>& side) {
  return !side || side->Playing11.empty();
}

}  // namespace

void MatchController::SelectMyTeam(const std::string& teamName, const PlayerList& players) {
  if (auto side = MakeSide(teamName, players)) myTeam = std::move(side);
}

void MatchController::SelectEnemyTeam(const std::string& teamName, const PlayerList& players) {
  if (auto side = MakeSide(teamName, players)) enemyTeam = std::move(side);
}

void MatchController::SetDefaultTeams() {
  // Leaves before GetSharedInstance when both sides are filled, so the roster is not asked for
  // needlessly.
  if (!IsEmptySide(myTeam) && !IsEmptySide(enemyTeam)) return;
  const PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  if (!roster) return;
  // An unknown name gives an empty list, and the callers below then leave that side as it was.
  const auto pick = [roster](const std::string& name) -> PlayerList {
    const auto team = roster->GetTeamData(name);
    if (!team) {
      platform::Log::Warning("default side \"{}\" is not in the roster; skipped", name);
      return {};
    }
    return team->GetPlayersList(11);
  };
  // Each side is tested again because one may already be chosen: with only the enemy side filled,
  // just this one gets its default.
  if (IsEmptySide(myTeam))
    if (PlayerList players = pick("Pakistan"); !players.empty()) SelectMyTeam("Pakistan", players);
  if (IsEmptySide(enemyTeam))
    if (PlayerList players = pick("India"); !players.empty()) SelectEnemyTeam("India", players);
}

// Puts new objects in place of the old ones, so a pointer taken earlier still shows the previous
// match's figures.
void MatchController::ResetCurrentTeamPlayerStats(const PlayerList& players) {
  for (const auto& player : players) {
    if (!player) continue;
    player->_currentMatchBattingStats = std::make_shared<CM_BattingStats>();
    player->_currentMatchBowlingStats = std::make_shared<CM_BowlingStats>();
    player->_currentMatchFeildingStats = std::make_shared<CM_FeildingStats>();
    player->_currentMatchBattingStats_I1 = std::make_shared<CM_BattingStats>();
    player->_currentMatchBowlingStats_I1 = std::make_shared<CM_BowlingStats>();
    player->_currentMatchFeildingStats_I1 = std::make_shared<CM_FeildingStats>();
    // This adds to a count instead of clearing one, so a second call for the same match would
    // count it twice.
    AddBatting(player.get(), BatsmanData::key_matchesPlayed, 1);
  }
}

void MatchController::ResetCurrentMatchTeamStats(const TeamRef& team) {
  if (!team) return;
  CurrentMatchTeam& side = *team;
  side.isBatting = false;
  side.hasBatted = false;
  side.RunsRequiredToWin = 0;
  ClearInningsFigures(side);
  side.PlayersBattingOrder_I1 = {};
  side.BowlersList_I1 = {};
  side.PlayerBowlingOrder_I1 = {};
  side._TopThreeBatsmen_I1 = {};
  side._TopThreeBowlers_I1 = {};
  side.Inn1Declare = false;
  side.Inn2Declare = false;
  side.FollowOn = false;
  side.InningNum = 1;
}

void MatchController::ResetCurrentMatchStats() {
  if (myTeam) ResetCurrentTeamPlayerStats(myTeam->Playing11);
  if (enemyTeam) ResetCurrentTeamPlayerStats(enemyTeam->Playing11);
  ResetCurrentMatchTeamStats(myTeam);
  ResetCurrentMatchTeamStats(enemyTeam);
  // Must come before the run rate step below, which reads the day, innings and session.
  ResetTestMatch();
  ResetPerBallStats();
  ForgetLastMatch();
  overBalls = 0;
  overs = 0;
  lastInnings = false;
  WinningTeam = nullptr;
  TFH_Info = -1;
  isMatchComplete = false;
  ForcefullyStopAutoplay = false;
  OverMatchStatsHidden = false;
  // The cleared value is the word "null", not an empty string, so a test for "no winner yet" has
  // to compare with that word.
  WinnerIs = "null";
  _targetScore = -1;
  _currentRunRate = 0;
  // Runs after overs, balls, score and target are cleared, so the last match's figures cannot
  // enter the rate. The five-day branch reads through currentDay, which must be set by now.
  if (MenuModesController::FiveDayMatch())
    AdjustTRR_forTestMatch(false, currentDay->Name, CurrentInning, currentSession);
  else
    AdjustTRR(lastInnings, false);

  const std::string teamName = myTeam ? myTeam->TeamName : "";
  switch (_currentMatchType) {
    case MatchTypes::SinglePlayerQuickMatch:
      AddUser(Player_Stats::MatchesPlayed, Player_Stats::MatchesPlayed, 1);
      if (myTeam) AddUserPerTeam(Player_Stats::key_matchesPlayedWRTTeam, teamName, 1);
      break;
    // Both multiplayer types share one pair of counters.
    case MatchTypes::MultiplayerRandomMatch:
    case MatchTypes::ChallangeAFriend:
      AddUser(Player_Stats::MultiplayerMatchesPlayed, Player_Stats::MultiplayerMatchesPlayed, 1);
      if (myTeam) AddUserPerTeam(Player_Stats::key_multiplayerMatchesPlayedWRTTeam, teamName, 1);
      break;
    // Adds nothing for the user, though the players' own match counts have already gone up above.
    case MatchTypes::None:
      break;
  }
}

// The controller outlives the match scene: the last match's balls, over strip, free hit,
// simulated overs and counters would otherwise carry into this one.
void MatchController::ForgetLastMatch() {
  // The current ball is not renewed here because ResetPerBallStats has just done so.
  PreviousBallDataStats = std::make_shared<PerBallData>();
  SecondPreviousBallDataStats = std::make_shared<PerBallData>();
  ThirdPreviousBallDataStats = std::make_shared<PerBallData>();
  overBallData = {};
  allOversBallData2D = {};
  bowlersUsedForOvers = {};
  batsmenUsedinInning = {};
  NextBallFreeHit = false;
  overStats = {};
  AllOversData = {};
  OverData = {};
  CurrentInningNumber = 1;
  _matchScore = 0;
  _matchWickets = 0;
  _matchBalls = 0;
}

// Replaces the current ball alone; the three previous balls keep their data.
void MatchController::ResetPerBallStats() {
  CurrentBallDataStats = std::make_shared<PerBallData>();
}

void MatchController::DisplayMaxStrengthOfAllTeams() const {
  // A dump only: it never creates the roster, and sides the roster lacks are left out.
  const PF_BackendData* roster = PF_BackendData::Get();
  if (!roster) return;
  for (std::string_view name : kAllTeams) {
    // Looked up first so that the strength is asked for only when the roster has the side.
    if (!roster->GetTeamData(name)) {
      platform::Log::Message("team strength: {} is not in the roster", name);
      continue;
    }
    platform::Log::Message("team strength: {} {}", name, TeamStrength::GetTeamCombinedStrength(name));
  }
}
