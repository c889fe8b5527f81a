#pragma once
// The persistent holder of the running match: the settings chosen in the menus, the two sides,
// the players on the field, the record of the ball in progress and of the three before it, the
// over and ball counters, the target and run rate, the innings, days and sessions, the result and
// the tuning of the simulated-ball model. It scores every ball, closes overs and innings, decides
// the result of a limited-overs match and writes the per-ball career statistics. One instance,
// made from the template "PF_MatchManager" on first use and kept across scene loads; a new match
// starts with ResetCurrentMatchStats, not with a new controller.
//
// Choices worth knowing:
// - `_currentRunRate` is 0, not infinite, while the batting side has faced no legal ball, so the
//   outcome model's arithmetic and the saved match always see a finite number; a display shows a
//   zero-divisor ratio as "-".
// - The result of a limited-overs match is decided once: a second check after the result (an
//   all-out on an over's last ball followed by the over's close) changes nothing and counts no
//   second win.
// - SelectMyTeam / SelectEnemyTeam with no players log an error and leave the side unchanged.
// - BringNextBowlerIn with no bowler under the over minimum at positions 5 to 9 logs a warning and
//   chooses no one; BringNextBatsmanIn with no next player logs an error and changes nothing.
// - In a five-day match no per-team highest total is recorded, whatever the match type says.
// - The follow-on threshold follows the day's length, round(200 x totalOvers / 90), and needs a
//   lead above it: a short day never offers a follow-on for a lead of 0 or for level totals.
// - A tenth wicket with level aggregates ends the third innings (the fourth then needs a run
//   more) and ties the match in the fourth, shown as a draw.
// - "_longestSixHit" and "_bestBattingFigures" are stored as whole numbers.
// - The strength dump of the first start never creates the roster; without one it writes nothing.
// - Lowering the resolution of a low-memory phone in a multiplayer match and the frame-rate
//   settings wait for the platform's device facts; creation only starts a fresh ball record.
// - Autoplay does nothing once the innings' overs are used up: it checks before the price is
//   asked for (AutoplayOversRemain) and again before it simulates.
// - A resumed match is taken up at the latest when its first ball is counted or its innings
//   changes: gates and autoplay hold game time still, and the resumption's own end counts game
//   time, so otherwise the next innings would start as if it were the one being resumed.
// - Autoplay brings each bowler and batsman in through his gate and the scoreboard's confirmation,
//   as play does; a dismissal that does not stand brings no one. The over summary is passed only
//   at a completed over: autoplay begun mid-over goes on with the over's bowler. A block that
//   would reach past the innings' overs stops at them.
// - Five-day autoplay plays to the session's end at most. The fifth day's last over draws the
//   match on every path (the over summary, an innings end in that over, autoplay), so the day
//   never wraps round to "Day 1".
// - An innings ending in mid-over (all out or declared) counts that over in the day's overs.
// - Autoplay cancels the delivery controller's delayed calls and routines: a live ball waiting to
//   start would otherwise be bowled once the simulated overs are over, in the next innings.
//   Bought during the walk-out or the fade into an innings, it takes up the first ball's start
//   first: the innings is set up and the field shown as that ball does, and nothing is bowled.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/MatchTypes.h"
#include "match/AllOutResult.h"
#include "match/Stadium.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"
#include "platform/ui/Event.h"

class CurrentMatchTeam;
class PerBallData;
class PF_Player;
class TestMatchPerday;

// As the roster declares it.
using PlayerList = std::vector<std::shared_ptr<PF_Player>>;

class MatchController : public platform::Component, public platform::SingleInstance<MatchController> {
 public:
  // The match's value types, named here as well as on their own.
  using MatchTypes = ::MatchTypes;
  using MatchDifficulty = ::MatchDifficulty;
  using PitchCondition = ::PitchCondition;
  using DayTime = ::DayTime;
  using InningType = ::InningType;
  using BallType = ::BallType;
  using WicketType = ::WicketType;
  using MatchResultType = ::MatchResultType;
  using InningNumber = ::InningNumber;
  using SessionNumber = ::SessionNumber;
  using AllOutOutcome = ::AllOutOutcome;
  using AllOutResult = ::AllOutResult;

  using BallList = std::vector<std::shared_ptr<PerBallData>>;
  using TeamRef = std::shared_ptr<CurrentMatchTeam>;
  using DayRef = std::shared_ptr<TestMatchPerday>;

  MatchController();
  ~MatchController() override;

  // The single controller; the first call made without one creates it from "PF_MatchManager" in
  // the current runtime. nullptr (with an error) when there is no runtime or no such template.
  static MatchController* Instance();

  // Match settings, written by the set-up screens before the match scene loads.
  MatchDifficulty matchDifficulty = MatchDifficulty::Easy;
  Stadium matchStadium{};
  PitchCondition matchPitchCondition = PitchCondition::Dry;
  DayTime matchDayTime = DayTime::Day;

  // Players on the field.
  std::shared_ptr<PF_Player> striker;
  std::shared_ptr<PF_Player> bowler;
  std::shared_ptr<PF_Player> nonStriker;

  // Sides and match kind.
  InningType myInningType = InningType::None;
  MatchTypes _currentMatchType = MatchTypes::None;
  // An online match replaced by a computer opponent.
  bool isFakeMultiplayer = false;

  // Ball records.
  std::shared_ptr<PerBallData> CurrentBallDataStats;
  std::shared_ptr<PerBallData> PreviousBallDataStats;
  std::shared_ptr<PerBallData> SecondPreviousBallDataStats;
  std::shared_ptr<PerBallData> ThirdPreviousBallDataStats;
  // Every ball since the last over-end screen.
  BallList PerBallFullOverData;
  // The completed overs of the innings (nothing reads them).
  std::vector<BallList> allOversBallData2D;
  // The balls of the over in progress.
  BallList overBallData;
  PlayerList bowlersUsedForOvers;
  PlayerList batsmenUsedinInning;
  // The next legal ball is a free hit.
  bool NextBallFreeHit = false;

  // Teams; the innings slots refer to myTeam and enemyTeam.
  TeamRef myTeam;
  TeamRef enemyTeam;
  TeamRef WinningTeam;
  TeamRef FirstInningsTeam;
  TeamRef SecondInningsTeam;
  TeamRef ThirdInningsTeam;
  TeamRef FourthInningsTeam;

  // Five-day match.
  bool isFollowOn = false;
  int FollowOnRuns = 200;
  DayRef day1, day2, day3, day4, day5;
  // One of the five days.
  DayRef currentDay;
  InningNumber CurrentInning = InningNumber::FirstInning;
  SessionNumber currentSession = SessionNumber::FirstSession;
  // Grows by 1 when the user's side, having batted first in a limited-overs match, bowls the last innings.
  int CurrentInningNumber = 1;
  int PlayerBatting = 0;

  // Match state.
  bool isInningComplete = false;
  bool isMatchComplete = false;
  // "null" while undecided, then "bat", "bowl" or "draw".
  std::string WinnerIs = "null";
  // The batting milestone (30, 50, 100) just reached on this ball, else -1.
  int TFH_Info = -1;
  bool savedMatchLoaded = false;

  // Counters.
  int _matchScore = 0;
  int _matchWickets = 0;
  int _matchBalls = 0;
  int ballsInOver = 6;
  // Legal balls of the over in progress.
  int overBalls = 0;
  // Completed overs of the innings (of the day in a five-day match).
  int overs = 0;
  // Overs per innings (per day in a five-day match).
  int totalOvers = 2;
  // The over strip of the over in progress: "4", "6", "W" or the runs.
  std::vector<std::string> overStats;

  // Target and rates.
  // The first innings' runs once it is over; -1 before. The chase needs one run more.
  float _targetScore = -1;
  float _currentRunRate = 0;
  bool allowToResetNewInningValues = false;
  // The innings in progress is the last of a limited-overs match.
  bool lastInnings = false;
  // Balls are being simulated.
  bool Autoplay = false;

  // Autoplay and outcome model.
  std::vector<BallList> AllOversData;
  BallList OverData;
  float TRR = 10;
  int RRR = 10;
  int RTA = 0;
  int SamplesOfMathces = 20;
  int totalSxoreOfTheseMatches = 0;
  int oversForAutoPlayLoop = 2;
  int stoppingOverMultiple = 5;
  bool ForcefullyStopAutoplay = false;
  float current_11_Runrate = 6;
  float maxRunRateForEasyMode = 15;
  float additionalFactorByMode = 1.5f;
  float maxRunRateForEasyMode_forTestMatch = 6;
  float additionalFactorByMode_forTestMatch = 1;
  bool OverMatchStatsHidden = false;
  int percentageofDot = 23;
  int percentageOfSingle = 32;
  int percentageOfDouble = 20;
  int percentageofTriple = 4;
  int percentageOfFour = 8;
  int percentageOfSix = 8;
  int percentageOfWicket = 5;
  int randomRangeOfDot = 0;
  int randomRangeOfSingle = 0;
  int randomRangeOfDouble = 0;
  int randomRangeOfTriple = 0;
  int randomRangeOfFour = 0;
  int randomRangeOfSix = 0;
  int randomRangeOfWicket = 0;
  bool useTestRandomValue = false;
  int testRandomValue = 5;
  int minimumNumberOfOversForAbowler = 1;

  // The three counters.
  int matchScore() const { return _matchScore; }
  void matchScore(int value) { _matchScore = value; }
  int matchWickets() const { return _matchWickets; }
  void matchWickets(int value) { _matchWickets = value; }
  int matchBalls() const { return _matchBalls; }
  void matchBalls(int value) { _matchBalls = value; }

  // myTeam while the user bats, otherwise enemyTeam.
  TeamRef BattingTeam() const;
  // myTeam while the user bowls, otherwise enemyTeam.
  TeamRef BowlingTeam() const;

  // Set-up and reset.
  // A new side named `teamName` over `players` (its short name from the first player, its keeper
  // the last wicket-keeper of the list).
  void SelectMyTeam(const std::string& teamName, const PlayerList& players);
  void SelectEnemyTeam(const std::string& teamName, const PlayerList& players);
  // A missing or empty side becomes the roster's "Pakistan" (mine) or "India" (the opponent's)
  // with their first eleven; a team the roster does not have is skipped.
  void SetDefaultTeams();
  // Fresh current-match counters (and first-innings copies) for every player, and one more
  // career "_matchesPlayed" each.
  void ResetCurrentTeamPlayerStats(const PlayerList& players);
  // Clears a side for a new match; its first-innings totals, eleven and keeper stay.
  void ResetCurrentMatchTeamStats(const TeamRef& team);
  // The new-match reset (the teams line-up panel runs it). It also renews what a match must not
  // inherit from the last: the ball history, the over strip, the free hit, the simulated overs,
  // the innings number and the counters.
  void ResetCurrentMatchStats();
  // A fresh current ball record.
  void ResetPerBallStats();
  void AssignFielders() {}
  void SetupGround() {}
  void ResetInningsForBothTeams() {}
  // Writes the strength of the fifteen sides the roster has to the diagnostic log.
  void DisplayMaxStrengthOfAllTeams() const;

  // Days of a five-day match.
  void ResetTestMatch();
  // The next day in the cycle Day 1 .. Day 5 (any other day gives Day 1), starting its first session.
  void UpdateTheDay();
  // Overs left in the match from the start of the named day, less the overs bowled today.
  int GetTotalOversRemainingInMatch(const std::string& dayName) const;
  // The fourth innings' chase has passed the other side's total.
  bool isTestMatch_FourthinningRunchased() const;

  // Five-day match: innings ends, follow-on, autoplay and the result at an all-out.
  // The result of a tenth wicket in `inning` from the four innings' runs (r1, r2 the first-innings
  // runs of the sides batting first and second, r3, r4 the third and fourth innings' runs).
  static AllOutResult TestMatchAllOutResult(InningNumber inning, bool followOn, int r1, int r2, int r3, int r4);
  // The same from this match's innings records.
  AllOutResult TestMatchAllOutResult() const;
  // Starts the bowling side's win (cut-scene, winner, summary) or the tie; true when the match ended.
  bool ApplyAllOutResult(const AllOutResult& result);
  // The lead that allows the follow-on is at least this: round(200 x overs a day / 90).
  static int FollowOnThreshold(int oversPerDay);
  // The over strip the balls wrote as they were played: a boundary or a wicket as it happened,
  // then a legal ball's runs unless the strip already holds an entry for it.
  static std::vector<std::string> OverStripOf(const BallList& balls);
  // After the second innings: the side batting first leads by FollowOnRuns or more.
  bool FollowOnAvailable() const;
  // The day's overs are done on "Day 5": the match is drawn.
  bool LastOverOfMatchDone() const;
  // The fifth day's last over is next (or bowled): autoplay hands back before it.
  bool LastOverOfMatchNext() const;
  // Overs left in the current session.
  int OversLeftInSession() const;
  // The session after lunch or tea when the day's overs have just reached it; true when it moved.
  bool MoveSessionAtBreak();
  void TestMatchInningComplete();
  void TestMatchCopyData();
  void ResetTestMatchInningsTeam(const TeamRef& team);
  void AutoPlaySystemTestMatch(bool fullSession);
  void isTestMatchAllout_Autoplay();

  // Tuning of the simulated-ball model for an innings.
  void AdjustTRR(bool secondInnings, bool autoplay);
  void AdjustTRR_forTestMatch(bool autoplay, const std::string& dayName, InningNumber inning,
                              SessionNumber session);
  void Set_TargetRunrate(bool secondInnings, bool badDay, float factor);
  void Set_TargetRunrate_forTestMatch(const std::string& dayName, InningNumber inning, SessionNumber session,
                                      bool badDay, float factor);
  void LimitsOfRanges();
  float GetCurrentStrengthOfMyTeam() const;
  float GetCurrentStrengthOfOpponentTeam() const;
  float GetRunrate(float strength) const;
  float GetRunrate_forTestMatch(float strength) const;
  // 0.5 for a team outside the table.
  static float BadLuckProbabilityOfTeam(const std::string& teamName);
  static float WorstPerformanceEffectFactorOnRunrate(const std::string& teamName);
  // Whole part of value x 10, rounded to a whole number up only above .5 (2.6 gives 3, 2.5 gives 2).
  static int RoundOffToInt(float value);

  // The simulated-ball outcome model: draws into CurrentBallDataStats.
  // Autoplay's ball: striker, a fielder, then an extra (rarely) or a legal ball.
  void PredictCurrentBallScore();
  // An extra: a no-ball keeping a drawn outcome, or a wide with 0 or 1 runs run.
  void FindBallType();
  // A legal ball's outcome from the target run rate; returns `record`.
  PerBallData& CalculateWhatHappenedOnBall(PerBallData& record);
  // The outcome number 1..100 for a rate to achieve.
  int SetShotType(float rateToAchieve) const;

  // How an outcome number is drawn: each rung in turn takes a fresh draw and decides when the draw
  // is above its threshold, the number then uniform in the rung's range (ends included); when no
  // rung decides, the number is uniform in from..to.
  struct OutcomeLadder {
    struct Rung {
      float above;
      int from, to;
      bool operator==(const Rung&) const = default;
    };
    std::array<Rung, 3> rungs{};
    int count = 0;
    int from = 1, to = 100;
    bool operator==(const OutcomeLadder&) const = default;
  };
  // Where the innings stands when a ball's outcome number is drawn.
  struct OutcomeFacts {
    bool fiveDay = false;
    int overs = 0, overBalls = 0, totalOvers = 20;
    float currentRunRate = 0, TRR = 10;
  };
  // The opening balls, the chase behind the rate, the closing spurt or the easing off ahead of it.
  static OutcomeLadder OutcomeLadderFor(const OutcomeFacts& facts);
  // The rate bands of SetShotType.
  static OutcomeLadder ShotTypeLadder(float rateToAchieve);
  // An outcome number with the byes roll (byes when b <= c, leg byes when c < b <= c + d) against
  // the upper ends of the outcome ranges.
  struct OutcomeRoll {
    int number = 0;
    int b = 0, c = 0, d = 0;
    // A wicket would fall on the last ball of an autoplayed over.
    bool autoplayOversLastBall = false;
    int wicket = 10, dot = 20, single = 50, twos = 70, threes = 80, four = 90, six = 100;
  };
  enum class BallYield { Wicket, RunsInsteadOfWicket, Dot, Byes, LegByes, Runs, Four, Six, Nothing };
  struct OutcomeYield {
    BallYield yield = BallYield::Nothing;
    int runs = 0;
    bool operator==(const OutcomeYield&) const = default;
  };
  // What the roll yields; a wicket's kind and the runs instead of it are drawn by the caller.
  static OutcomeYield YieldOf(const OutcomeRoll& roll);
  // A dismissal (and its fielder) into `record`; returns it.
  PerBallData& FindWicketType(PerBallData& record);

  // Autoplay of a limited-overs innings.
  // The over count at which a block of the autoplay screen's `NumOfOversPerAutoplay` overs
  // (5 without a screen) ends.
  int FindoversForAutoPlayLoop() const;
  // The batting side has overs left in this innings (and the match is not over).
  bool AutoplayOversRemain() const;
  // The start every autoplay block shares: false (and autoplay off) without a batting side or
  // overs to play; else the
  // live ball is stopped, the time scale held at 0 and an open over summary closed.
  bool BeginAutoplayBlock();
  // The end every block shares: the loading screen off, autoplay off and the display told.
  void EndAutoplayBlock();
  // Simulates a block of overs, or the rest of the innings, and hands back at an over boundary.
  void AutoPlaySystem(bool fullinnings);

  // The ball in progress.
  void ScoredFour();
  void ScoredSix();
  // `fielder` may be empty.
  void Out(WicketType type, const std::shared_ptr<PF_Player>& dismissed,
           const std::shared_ptr<PF_Player>& fielder);
  // A no-ball stays a no-ball.
  void SetWideBall(bool flag);
  void SetNoBall(bool flag);
  void SwitchBatsmen();
  // The end of a ball: counts it, hands it to UpdateBallStats, announces the overs and strip,
  // checks the result and opens the over-end panels.
  void BallIncrement();
  void UpdatOverBallData();
  void RemoveTheBatsmanGotout(const std::shared_ptr<PF_Player>& player);
  bool GetBatsmanWicketFallEnd() const;
  void BringNextBatsmanIn();
  void BringNextBowlerIn();
  void FillBallData(BallType ballKind, int runs, int legByes, int byes, bool six, bool four,
                    const std::shared_ptr<PF_Player>& batsman, WicketType wicket,
                    const std::shared_ptr<PF_Player>& dismissed, const std::shared_ptr<PF_Player>& fielder);
  // True (and the bowler is recorded) on a bowler's first ball of the innings' overs.
  bool BowlersFirstBallInMatch(const std::shared_ptr<PF_Player>& player);
  bool BatsmanFirstBallInMatch(const std::shared_ptr<PF_Player>& player);
  // z of the boundary balls among the last `range` balls of the over, newest first.
  std::vector<float> GetZPosForBoundaryInBallRange(int range) const;

  // Overs, innings and result.
  // Closes the over; true when the innings or the match ended with it.
  bool NextOver();
  void InningIncrement();
  void StartNewInnings(bool userBats);
  bool SecondInningAboutToStart() const;

  // Per-ball career statistics; announces the ball counted.
  void UpdateBallStats();
  void RecordManage(const std::shared_ptr<PF_Player>& batsman, const std::shared_ptr<PF_Player>& bowler);
  // One more match won (or lost) by the user, overall and with the user's side; nothing on a draw.
  void WinningTeamRecordManage();
  void AddThirtyFiftyCentury(bool hasHit30, bool hasHit50, bool hasHitCenteury,
                             const std::shared_ptr<PF_Player>& batsman);

  // ---- Match-end backend refresh (MatchControllerMatchEnd.cpp) ----
  // Asks the running backend client for the user's statistics and the team-wise results; nothing
  // when no client runs (or, inside it, no account is signed in).
  void MatchCompleteData();
  // The fetched documents, the current mode's section filled from the career store and posted
  // back whole; a document without that section is left alone. The reply text is not read.
  void QBWPFBackend_OnGetUserStatsComplete(const std::string& reply);
  void QBWPFBackend_onGetTeamWiseResultComplete(const std::string& reply);

 protected:
  void OnCreate() override;
  // While enabled (the whole run: it is kept across scenes) it hears the two fetches' replies.
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override { DisplayMaxStrengthOfAllTeams(); }

 private:
  platform::ui::ListenerId userStatsListener_ = 0;
  platform::ui::ListenerId teamWiseListener_ = 0;
  // The per-match state the new-match reset renews besides the listed steps.
  void ForgetLastMatch();
  // The strength of the side batting in this innings (the user's unless the user bowls).
  float BattingStrength() const;
  bool ChaseDone() const;
  void EndResumption();
  void DecideLimitedOversResult();
  void OverEndStep();
  void FourthInningsChaseWon();
  // The result, "bat", "bowl" or "draw", into WinnerIs and to the listeners.
  void DeclareWinner(const char* winner);
  // The innings is over: its total to the listeners (the scoreboard's innings-complete figures).
  void EndTheInnings() const;
  void InningIncrementTestMatch();
  // The innings change's swap of roles (sheets, gate, shots).
  void SwapRolesForNextInnings(bool userBats);
  // The over change autoplay makes in a five-day match, moving sessions and days without gates.
  void AutoplayTestMatchOverChange();
  void RefillSheets();
  void StrikeChange(const PerBallData& ball);
  void RunOutBall(PerBallData& ball);
  void DismissalBall(PerBallData& ball);
  void ScoringBall(PerBallData& ball);
  void Milestones(const std::shared_ptr<PF_Player>& player);
  void CountBoundaryRuns(int runs);
  // The boundary's runs and the shot's distance, with the score and strip, to the listeners.
  void ShowBoundaryScore(int runs, int distance);
  // The overs bowled and the strip, to the listeners.
  void PublishOvers() const;
  void BestBowlingFigures(PF_Player& bowler);
  void HighestTeamTotal();
  void AutoplayNextBowler();
  void AutoplayNextBatsman();
  void AutoplayOver();
  // Brings the scoreboard up to the balls played. Under autoplay the scoreboard is hidden and
  // brought up only before something reads or changes it (a dismissal, a new batsman or bowler,
  // the over's end, the result, the block's end), which leaves it with the texts a refresh after
  // every ball would.
  void RefreshBoard();
  // Writes the scorecards, the over summary and the pause line an autoplay block's refreshes left behind.
  void RefreshOverPanel();

  std::vector<std::shared_ptr<PerBallData>> boardBalls_;  // balls the scoreboard has not shown
  bool overPanelStale_ = false;
};
