/*
 * Keeps the running count of balls, overs, innings and days, and settles the result. BallIncrement
 * folds the finished ball into the totals and runs OverEndStep on the sixth legal ball; NextOver
 * then closes the over and, at a limited-overs limit, ends the innings or decides the match.
 * InningIncrement swaps the sides and fixes the target, after which StartNewInnings resets the
 * counters and the simulation's target rate. Five-day matches reuse overs as a count within the
 * day and step through five day records. WinnerIs holds "null" until a result is declared, and
 * several steps test it.
 */
#include "match/MatchController.h"

#include <array>
#include <utility>

#include "data/MatchData.h"
#include "data/Player_Stats.h"
#include "data/ScoreFormat.h"
#include "hud/GUIManager.h"
#include "hud/GUIMenuBlockers.h"
#include "match/Controller.h"
#include "match/MatchControllerInternal.h"
#include "match/MatchEvents.h"
#include "match/PerBallData.h"
#include "match/TestMatchPerday.h"
#include "match/UmpireManager.h"
#include "menus/MenuModesController.h"
#include "multiplayer/PF_NetworkController.h"
#include "multiplayer/RTM_MatchSynchronizer.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "play/BatsmanCharacteristics.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingInputManager.h"
#include "play/BattingShotSelection.h"
#include "presentation/CutSceneManager.h"

using namespace match_controller_internal;

namespace {

void OpenGate(Gate gate) {
  if (GUIMenuBlockers* gates = GUIMenuBlockers::Instance()) gates->EnableBlockerMenu(gate, true, 0);
}

}  // namespace

// ---- Overs, innings and result ----

bool MatchController::NextOver() {
  RefreshBoard();
  // A zero ball count means the over is already closed, so a repeated call refreshes the board but
  // does not count the over twice.
  if (overBalls == 0) return false;
  overStats = {};
  overBalls = 0;
  overs += 1;
  MatchEvents::Publish(match_events::OverEnded{overs});
  bool ended = false;
  MatchData* board = MatchData::Instance();
  GUIManager* display = GUIManager::Instance();
  // overs already includes the over just closed: in a 5-over innings the fifth close makes it 5
  // and ends the innings. This is the one branch that returns true.
  if (MenuModesController::LimitedOvers() && overs >= totalOvers) {
    ended = true;
    if (lastInnings) {
      DecideLimitedOversResult();
    } else {
      EndTheInnings();
      if (CutSceneManager* scenes = CutSceneManager::Instance()) scenes->DisableAllCutScenes();
      if (UmpireManager* umpire = UmpireManager::GetSharedInstance()) umpire->EnableUmpire();
      MatchStartCamera();
      OpenGate(Gate::bm_InningComplete_MatchStats);
    }
  } else if (MenuModesController::FiveDayMatch()) {
    if (board) {
      board->ResetBallDetails(board->OverDetailsGO);
      board->ResetBallDetails(display ? display->OverBallsDetailGO : nullptr);
    }
    if (currentDay) currentDay->OversCompleted += 1;
    // totalOvers is the length of one day here, so the count wraps to 0 and the innings runs on
    // into the next day; the caller still gets false.
    if (overs >= totalOvers) overs = 0;
  }
  if (BattingShotSelection* pair = Controller::BattingPair()) pair->OverIncrementActions();
  PublishOvers();
  return ended;
}

// The target is the first side's total itself, not one more. With a target of 120, a score of 121
// wins for the batting side, 119 for the bowling side, and 120 is a draw.
void MatchController::DecideLimitedOversResult() {
  RefreshBoard();
  // A networked match that ended on the opponent-left or disconnection screen is not decided again
  // by a ball that played on behind it.
  if (WinnerIs != "null" || GUIMenuBlockers::NetworkEnded()) return;
  // The WinnerIs test above also covers a chase won on the final ball: BallIncrement decides it,
  // and NextOver's later call for the same over then does nothing.
  MatchStartCamera();
  const auto batting = BattingTeam();
  const float runs = batting ? static_cast<float>(batting->RunsScored) : 0.0f;
  if (_targetScore > runs) {
    PlayCutScene(Scene::cs_MatchWonBowling);
    WinningTeam = myInningType == InningType::Bowling ? myTeam : enemyTeam;
    DeclareWinner("bowl");
  } else if (_targetScore < runs) {
    PlayCutScene(Scene::cs_MatchWonBatting);
    WinningTeam = batting;
    DeclareWinner("bat");
  } else {
    // No cut-scene: an all-out or the last over's close, live or simulated, fades to the result.
    WinningTeam = nullptr;
    DeclareWinner("draw");
    if (GUIMenuBlockers* gates = GUIMenuBlockers::Instance()) gates->FadeToDrawnResult();
  }
  // A draw leaves WinningTeam null and stops here, so no win or loss counter moves.
  if (!WinningTeam) return;
  const bool won = WinningTeam == myTeam;
  const bool lost = WinningTeam == enemyTeam;
  const std::string teamName = myTeam ? myTeam->TeamName : "";
  switch (_currentMatchType) {
    case MatchTypes::MultiplayerRandomMatch:
    case MatchTypes::ChallangeAFriend:
      if (won) {
        AddUser(Player_Stats::MultiplayerMatchesWon, Player_Stats::MultiplayerMatchesWon, 1);
        AddUserPerTeam(Player_Stats::key_multiplayerMatchesWonWRTTeam, teamName, 1);
      } else if (lost) {
        AddUser(Player_Stats::MultiplayerMatchesLost, Player_Stats::MultiplayerMatchesLost, 1);
        AddUserPerTeam(Player_Stats::key_multiplayerMatchesLostWRTTeam, teamName, 1);
      }
      break;
    case MatchTypes::SinglePlayerQuickMatch:
      WinningTeamRecordManage();
      break;
    case MatchTypes::None:
      break;
  }
}

// Rebuilds both score sheets for the sides as they now stand, so InningIncrement calls it after
// flipping myInningType. The batting card is filled before the openers are removed and the batsman
// selection is rebuilt.
void MatchController::RefillSheets() {
  MatchData* board = MatchData::Instance();
  if (!board) return;
  board->FillPlayerBattingTeam(BattingTeam(), board->BattingTeamCard, board->BattingteamEntriesGO);
  board->RemovebOthOpeners();
  board->BatsmanSelection();
  board->FillPlayerBowlingTeam(BowlingTeam(), board->BowlingTeamCard, board->BowlingteamEntriesGO);
  board->BowlerSelection();
}

// Moves a limited-overs match from the first innings to the second; five-day matches take their
// own path. The saved-match state is ended first, because StartNewInnings reads savedMatchLoaded
// to choose between resetting and restoring the counters.
void MatchController::InningIncrement() {
  EndResumption();
  TFH_Info = -1;
  if (MenuModesController::FiveDayMatch()) {
    InningIncrementTestMatch();
    return;
  }
  // With the last innings already under way there is no side left to swap in, so the target
  // becomes -1 and the rate and ball records are cleared.
  if (lastInnings) {
    _targetScore = -1;
    _currentRunRate = 0;
    PerBallFullOverData.clear();
    return;
  }
  lastInnings = true;
  // The total is read before myInningType flips below, while the side that has just finished is
  // still the batting one.
  const auto batting = BattingTeam();
  _targetScore = batting ? static_cast<float>(batting->RunsScored) : 0.0f;
  _currentRunRate = 0;

  const bool multiplayer = PF_NetworkController::MultiplayerMatch();
  const auto multiplayerResets = [multiplayer] {
    if (!multiplayer) return;
    if (RTM_MatchSynchronizer* sync = RTM_MatchSynchronizer::Instance())
      sync->opponentInningStartSelectionComplete = false;
    if (Controller* delivery = Controller::Instance()) delivery->MP_ClearInningData();
  };
  BattingInputManager* input = BattingInputManager::Instance();
  BattingShotSelection* pair = Controller::BattingPair();
  // The two branches must stay an if and else-if: each flips myInningType, and a separate second
  // test would flip it straight back.
  if (myInningType == InningType::Bowling) {
    myInningType = InningType::Batting;
    RefillSheets();
    OpenGate(Gate::bm_Inning_OpenerSelect);
    if (input) input->ClearBattingToggles();
    multiplayerResets();
    if (pair) pair->LoadAllTheShots_Conditional(false);
  } else if (myInningType == InningType::Batting) {
    myInningType = InningType::Bowling;
    RefillSheets();
    OpenGate(Gate::bm_Inning_BowlerSelect);
    if (input) input->ClearBattingToggles();
    if (multiplayer) {
      const MatchData* board = MatchData::Instance();
      platform::SceneObject* cardParent =
          board && board->BowlingTeamCard ? board->BowlingTeamCard->parent() : nullptr;
      // Index 4 exists only with at least five children, hence the count test before the lookup.
      if (cardParent && cardParent->childCount() > 4) cardParent->GetChild(4)->SetActive(true);
    }
    multiplayerResets();
    if (pair) pair->LoadAllTheShots_Conditional(true);
    CurrentInningNumber += 1;
    if (multiplayer) {
      striker = nullptr;
      nonStriker = nullptr;
    }
  }
  PerBallFullOverData.clear();
}

// Starts an innings with the user batting or bowling. A resumed saved match keeps its overs, balls
// and score unless allowToResetNewInningValues is set; that flag is cleared at the end, so it
// serves one innings.
void MatchController::StartNewInnings(bool userBats) {
  const bool reset = !savedMatchLoaded || allowToResetNewInningValues;
  // A five-day match keeps overs across an innings change, since there it counts the overs of the
  // day, not of the innings.
  if (MenuModesController::LimitedOvers() && reset) overs = 0;
  if (reset) {
    overBalls = 0;
    PerBallFullOverData = {};
  }
  overBallData = {};
  allOversBallData2D = {};
  bowlersUsedForOvers = {};
  batsmenUsedinInning = {};

  GUIManager* display = GUIManager::Instance();
  BattingInputManager* input = BattingInputManager::Instance();
  // Set before the team and target-rate work below, which depends on who bats: BattingStrength
  // picks the side by this value.
  myInningType = userBats ? InningType::Batting : InningType::Bowling;
  if (input) {
    // The computer bats when the user bowls, except in a networked match, where the other side is
    // a player.
    input->aiEnabled = !userBats && !PF_NetworkController::MultiplayerMatch();
    if (userBats) input->aiAdvance = false;
  }
  if (display) display->SetBattingTeamInScoreCard(userBats ? myTeam : enemyTeam);

  const bool fiveDay = MenuModesController::FiveDayMatch();
  // Recorded before the rate is set further down, since the five-day rate reads the innings teams
  // when a chase is on.
  if (fiveDay && CurrentInning == InningNumber::FirstInning) {
    FirstInningsTeam = BattingTeam();
    SecondInningsTeam = BowlingTeam();
    if (display) display->UpdateInningBasicDetailEverywhere();
  }
  if (fiveDay)
    AdjustTRR_forTestMatch(false, currentDay ? currentDay->Name : "", CurrentInning, currentSession);
  else
    AdjustTRR(lastInnings, false);

  if (Controller* delivery = Controller::Instance()) delivery->AutoCreateBowlingLineUp();
  if (BattingShotSelection* pair = Controller::BattingPair()) pair->PopulateInitialBattingList();

  const auto batting = BattingTeam();
  if (reset) {
    if (batting) batting->BallsFaced = 0;
    _matchScore = 0;
    _matchWickets = 0;
  } else if (batting) {
    // On a resumed match the running score and wickets are taken from the side's restored figures,
    // so the event below announces them instead of 0 for 0.
    _matchScore = batting->RunsScored;
    _matchWickets = batting->WicketsLost;
  }
  MatchEvents::Publish(match_events::InningsStarted{{_matchScore, _matchWickets}});
  allowToResetNewInningValues = false;
}

// Holds once InningIncrement has copied the first total into the target, while the running score
// still shows that total; StartNewInnings then zeroes the score. Comparing floats for equality
// works because both are whole numbers of runs.
bool MatchController::SecondInningAboutToStart() const {
  return _targetScore == static_cast<float>(_matchScore);
}

// ---- Balls, and the next batsman and bowler ----

bool MatchController::ChaseDone() const {
  // Strictly greater, so level scores do not end the chase: against a target of 120 play goes on
  // at 120 and stops at 121.
  const auto batting = BattingTeam();
  return lastInnings && batting && static_cast<float>(batting->RunsScored) > _targetScore;
}

// Ends the resumed state at the first ball or innings change after a load; later calls return at
// once. The blockers, when present, take over the completion, otherwise the flag is cleared
// directly.
void MatchController::EndResumption() {
  if (!savedMatchLoaded) return;
  if (GUIMenuBlockers* gates = GUIMenuBlockers::Instance())
    gates->SavedMatchIsLoadedComplete();
  else
    savedMatchLoaded = false;
}

// Works from the side's balls faced, not from overs and overBalls: 20 balls give 3 overs and 2
// balls. Nothing is published without a batting side.
void MatchController::PublishOvers() const {
  if (const auto batting = BattingTeam())
    MatchEvents::Publish(match_events::OversMoved{batting->BallsFaced / 6, batting->BallsFaced % 6, overStats});
}

// Applies the ball held in CurrentBallDataStats, which must be set before the call. The order
// matters: the ball count moves first because the over strip and UpdatOverBallData read it, and
// the result is tested after UpdateBallStats.
void MatchController::BallIncrement() {
  EndResumption();
  // Looked up once: every ball of an autoplay block comes through here.
  BattingShotSelection* pair = Controller::BattingPair();
  GUIManager* display = GUIManager::Instance();
  PerBallData& ball = *CurrentBallDataStats;
  if (const BatsmanRunnerControl* runner = pair ? pair->brControl : nullptr)
    if (runner->batsmanCharacteristics) ball.batsman = runner->batsmanCharacteristics->batsmanPlayerData;
  // Wides and no-balls do not advance the over, so more than six records can belong to one over.
  if (ball.ball == BallType::legit) {
    _matchBalls += 1;
    overBalls += 1;
  }
  if (ball.wicket == WicketType::CatchOut && ball.runsScored > 0) ball.runsScored -= 1;
  // At most one strip entry per legal ball. With two entries, a third legal ball makes overBalls 3
  // and adds its runs, while a wide leaves it at 2 and adds nothing.
  if (static_cast<int>(overStats.size()) < overBalls) overStats.push_back(std::to_string(ball.runsScored));
  // Any delivery other than a legal one earns an extra run on top of its own: a wide with 1 run
  // adds 2. Boundaries and dismissals are left out of this sum.
  if (!ball.isFour && !ball.isSix && ball.wicket == WicketType::None)
    _matchScore += ball.runsScored + (ball.ball == BallType::legit ? 0 : 1);
  UpdatOverBallData();
  UpdateBallStats();

  const auto batting = BattingTeam();

  if (MenuModesController::LimitedOvers()) {
    // The wickets as counted: a dismissal's replay skipped, or replays off, leaves matchWickets short.
    if (lastInnings && (ChaseDone() || (batting && batting->WicketsLost >= 10))) DecideLimitedOversResult();
  } else if (MenuModesController::FiveDayMatch() && isTestMatch_FourthinningRunchased()) {
    FourthInningsChaseWon();
  }
  // The strike change reads the run-out runner's count before the counts are cleared.
  if (pair) pair->BallIncrementActions();
  if (PreviousBallDataStats->wicket == WicketType::RunOut && pair)
    for (BatsmanRunnerControl* runner : pair->strinkerNonStriker) {
      if (!runner) continue;
      runner->PlayerRunOut = false;
      runner->runCount = 0;
    }

  // The over's last ball shows too: the display reads 1.0 at the over's end, as the scorecards do.
  PublishOvers();
  // overBalls is still 6 while this step runs; it goes back to 0 when NextOver closes the over.
  if (overBalls == 6) OverEndStep();
  // No legal ball faced yet: 0 rather than an infinite rate, see the header.
  _currentRunRate = batting && batting->BallsFaced > 0 ? static_cast<float>(batting->RunsScored) /
                                                             static_cast<float>(batting->BallsFaced) * 6.0f
                                                       : 0.0f;
  if (display) display->UpdateTargetScore();
}

// Decides what opens between overs. NextOver has not yet counted this over, so overs still holds
// the overs completed before it.
void MatchController::OverEndStep() {
  RefreshBoard();
  const bool userBowls = myInningType == InningType::Bowling;
  if (PF_NetworkController::MultiplayerMatch() || userBowls)
    if (Controller* delivery = Controller::Instance()) delivery->BolwerSwitchToDefaultSide();
  const bool fiveDay = MenuModesController::FiveDayMatch();
  // Wrapped before the limit test below, which would otherwise take the end of a day for the end
  // of the innings.
  if (fiveDay && overs == totalOvers) overs = 0;
  if (overs >= totalOvers || ChaseDone() || _matchWickets == 10) return;
  // A five-day chase won on the over's last ball opens no over end.
  if (fiveDay && WinnerIs != "null") return;
  // A wicket standing from the last ball suppresses the over-end gates for both roles.
  const bool wicket = PreviousBallDataStats->WicketStands();
  GUIMenuBlockers* gates = GUIMenuBlockers::Instance();
  if (!gates) return;
  if (myInningType == InningType::Batting) {
    if (!wicket) gates->EnableBlockerOverEnd(false, true, 0);
    return;
  }
  if (!userBowls || wicket) return;
  // Once as many overs have bowlers recorded as the limit allows, the match-stats gate opens; a
  // five-day match shows the over end as well.
  if (static_cast<int>(bowlersUsedForOvers.size()) >= totalOvers) {
    if (fiveDay) gates->EnableBlockerOverEnd(false, true, 0);
    MatchStartCamera();
    gates->EnableBlockerMenu(Gate::bm_OverComplete_MatchStats, true, 0);
  } else {
    gates->EnableBlockerOverEnd(false, true, 0);
  }
}

void MatchController::EndTheInnings() const {
  MatchEvents::Publish(match_events::InningsEnded{BattingScore(*this).value_or(match_events::TeamScore{})});
}

// WinnerIs is set before the event goes out, so a listener that reads it already sees the result.
// The value moving away from "null" is what blocks a second limited-overs decision.
void MatchController::DeclareWinner(const char* winner) {
  WinnerIs = winner;
  MatchEvents::Publish(match_events::MatchEnded{WinnerIs});
}

// The result is declared first and the summary text added after, so a missing board or team still
// leaves the match decided.
void MatchController::FourthInningsChaseWon() {
  PlayCutScene(Scene::cs_MatchWonBatting);
  WinningTeam = BattingTeam();
  DeclareWinner("bat");
  MatchData* board = MatchData::Instance();
  if (!board || !WinningTeam || !FourthInningsTeam) return;
  // With 7 wickets down the text reads "won by 3 wickets", with 9 down "won by 1 wicket". At ten
  // or more the summary is left as it was.
  const int inHand = 10 - FourthInningsTeam->WicketsLost;
  if (inHand <= 0) return;
  board->TestMatchCompleteSummary =
      ScoreFormat::Upper(WinningTeam->TeamShortName) + " won by " + std::to_string(inHand) + (inHand == 1 ? " wicket" : " wickets");
}

// Builds the text entries for one over. Boundaries and wickets add their own mark; plain runs are
// added when the strip is shorter than the count of legal balls. A single, a wide without a
// boundary and then a legal four give "1", "4".
std::vector<std::string> MatchController::OverStripOf(const BallList& balls) {
  std::vector<std::string> strip;
  int legal = 0;
  for (const auto& ball : balls) {
    if (!ball) continue;
    if (ball->isFour) strip.push_back("4");
    if (ball->isSix) strip.push_back("6");
    if (ball->wicket != WicketType::None) strip.push_back("W");
    if (ball->ball == BallType::legit) legal += 1;
    if (static_cast<int>(strip.size()) < legal) strip.push_back(std::to_string(ball->runsScored));
  }
  return strip;
}

// Expects overBalls to include the current ball. The list collects illegal deliveries too, and on
// the sixth legal ball it moves whole into the innings' list; the assignment then puts the
// moved-from list back to a known empty state.
void MatchController::UpdatOverBallData() {
  overBallData.push_back(CurrentBallDataStats);
  if (overBalls < 6) return;
  allOversBallData2D.push_back(std::move(overBallData));
  overBallData = {};
}

// Empties one end for BringNextBatsmanIn to fill. Players are compared by identity, and anyone who
// is not the striker is taken to be the non-striker.
void MatchController::RemoveTheBatsmanGotout(const std::shared_ptr<PF_Player>& player) {
  if (player == striker)
    striker = nullptr;
  else
    nonStriker = nullptr;
}

// True when the side's legal balls make whole overs, as at 12 but not at 13, unless the previous
// ball was a stumping or the current one is a wide.
bool MatchController::GetBatsmanWicketFallEnd() const {
  const auto batting = BattingTeam();
  return batting && batting->BallsFaced % 6 == 0 && PreviousBallDataStats->wicket != WicketType::StumpOut &&
         CurrentBallDataStats->ball != BallType::WideBall;
}

// Takes the player at index wickets lost plus one, so WicketsLost must already include the
// dismissal: the first wicket brings in index 2. At ten down the index is 11, past an eleven-man
// list, and both ends stay as they are.
void MatchController::BringNextBatsmanIn() {
  const auto batting = BattingTeam();
  const std::size_t position = batting ? static_cast<std::size_t>(batting->WicketsLost) + 1 : 0;
  // The negative test is needed by itself: -1 cast to an unsigned size and increased by one wraps
  // to 0, which would pass the range test.
  if (!batting || batting->WicketsLost < 0 || position >= batting->Playing11.size()) {
    platform::Log::Error("no next batsman at position {} of the batting side", position);
    return;
  }
  // The newcomer goes to whichever end is empty, so one end must have been cleared beforehand.
  if (striker)
    nonStriker = batting->Playing11[position];
  else
    striker = batting->Playing11[position];
}

void MatchController::BringNextBowlerIn() {
  const auto bowling = BowlingTeam();
  if (!bowling) return;
  const auto qualifies = [this, &bowling](int position) {
    if (position >= static_cast<int>(bowling->Playing11.size())) return false;
    const auto& player = bowling->Playing11[static_cast<std::size_t>(position)];
    // Whole overs only: 23 balls count as 3 overs. Short line-ups and null entries do not qualify.
    return player && player->_currentMatchBowlingStats->Ballsdelivered / 6 < minimumNumberOfOversForAbowler;
  };
  // The draw below repeats until it hits a qualifying position, so without this scan it would
  // never end when nobody qualifies.
  bool any = false;
  for (int position = 5; position <= 9; ++position) any = any || qualifies(position);
  if (!any) {
    platform::Log::Warning("no bowler at positions 5 to 9 is under the over minimum; none chosen");
    return;
  }
  // The upper bound is exclusive: positions 5 to 9 are drawn.
  int position = platform::Random::Range(5, 10);
  while (!qualifies(position)) position = platform::Random::Range(5, 10);
  bowler = bowling->Playing11[static_cast<std::size_t>(position)];
}

// ---- Days of a five-day match ----

void MatchController::ResetTestMatch() {
  FirstInningsTeam = nullptr;
  SecondInningsTeam = nullptr;
  ThirdInningsTeam = nullptr;
  FourthInningsTeam = nullptr;
  isFollowOn = false;
  FollowOnRuns = FollowOnThreshold(totalOvers);
  // Starting from the fifth day makes UpdateTheDay wrap round to the first, so the opening day is
  // set up by the same code as the others.
  currentDay = day5;
  CurrentInning = InningNumber::FirstInning;
  currentSession = SessionNumber::FirstSession;
  UpdateTheDay();
  PerBallFullOverData.clear();
}

// Steps to the following day and rewrites its record. All five day records must exist; with no
// current day it starts at the first.
void MatchController::UpdateTheDay() {
  const std::array<DayRef*, 5> days{&day1, &day2, &day3, &day4, &day5};
  std::size_t next = 0;
  for (std::size_t i = 0; i < days.size(); ++i)
    if (currentDay && currentDay == *days[i]) next = (i + 1) % days.size();
  currentDay = *days[next];
  TestMatchPerday& day = *currentDay;
  day.Name = "Day " + std::to_string(next + 1);
  day.OversCompleted = 0;
  day.PerdayOvers = totalOvers;
  // The fraction is cut off, and the third session takes the remainder so that the three add up to
  // the day: 20 overs split into 6, 6 and 8.
  day.FirstSessionOvers = static_cast<int>(static_cast<float>(totalOvers) * 0.34f);
  day.SecondSessionOvers = day.FirstSessionOvers;
  day.ThirdSessionOvers = totalOvers - day.FirstSessionOvers - day.SecondSessionOvers;
  day.sessionNumber = SessionNumber::FirstSession;
  currentSession = SessionNumber::FirstSession;
  if (GUIManager* display = GUIManager::Instance()) display->UpdateInningBasicDetailEverywhere();
}

// Counts this day and those after it in full, then takes off the overs already bowled today: on
// "Day 2" with 90 overs a day and 10 bowled, 90 * 4 - 10 = 350. The names must match those
// UpdateTheDay writes; any other gives 0.
int MatchController::GetTotalOversRemainingInMatch(const std::string& dayName) const {
  for (int day = 1; day <= 5; ++day)
    if (dayName == "Day " + std::to_string(day)) return totalOvers * (6 - day) - overs;
  return 0;
}

bool MatchController::isTestMatch_FourthinningRunchased() const {
  if (CurrentInning != InningNumber::FourthInning) return false;
  if (!FirstInningsTeam || !SecondInningsTeam || !ThirdInningsTeam || !FourthInningsTeam) return false;
  // RunsScored_I1 is a side's first-innings total and RunsScored its current one. After a
  // follow-on the side that batted first is the one chasing, so the pairs swap. With 300, 250 and
  // 100 and no follow-on, the chase is won at 151, when 401 passes 400.
  const int chasing = isFollowOn ? FirstInningsTeam->RunsScored_I1 + FourthInningsTeam->RunsScored
                                 : SecondInningsTeam->RunsScored_I1 + FourthInningsTeam->RunsScored;
  const int other = isFollowOn ? SecondInningsTeam->RunsScored_I1 + ThirdInningsTeam->RunsScored
                               : FirstInningsTeam->RunsScored_I1 + ThirdInningsTeam->RunsScored;
  return chasing > other;
}
