/*
 * Turns each finished ball into figures and moves the ball records on. UpdateBallStats stamps the
 * current record and sends it to the run-out, dismissal or scoring path, where BallFigures works
 * out a tally and the helpers here add it to the players, the user's career and the batting side.
 * The strike is settled next, the ball is queued for the scoreboard and announced, and the record
 * shifts into the history. Order matters throughout: the counts read the striker before any swap,
 * and the queue lets autoplay postpone scoreboard work until RefreshBoard and RefreshOverPanel
 * catch up.
 */
#include "match/MatchController.h"

#include <string_view>

#include "data/BatsmanData.h"
#include "data/BowlerData.h"
#include "data/FeilderData.h"
#include "data/MatchData.h"
#include "data/Player_Stats.h"
#include "hud/GUIManager.h"
#include "match/BallFigures.h"
#include "match/Controller.h"
#include "match/MatchControllerInternal.h"
#include "match/PerBallData.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/Random.h"
#include "play/BatsmanRunnerControl.h"

using namespace match_controller_internal;

namespace {

void AddFielding(const PF_Player* player, std::string_view key, int delta) {
  if (player) AddCareer(key, player->playerName, delta);
}

// The dismissal record on the dismissed batsman's figures.
void RecordDismissal(const PerBallData& ball, const PF_Player* bowler) {
  if (!ball.WicketOf) return;
  CM_BattingStats& stats = *ball.WicketOf->_currentMatchBattingStats;
  stats.hasDismissed = true;
  stats.isOnCrease = false;
  stats.WicketType = ball.wicket;
  // RunOutBall passes the bowler as well, so a run-out fills BowledBy too, whoever gets the
  // credit.
  if (bowler) stats.BowledBy = bowler->DisplayThisName;
}

void ScoreboardDismissal(const PerBallData& ball) {
  MatchData* board = MatchData::Instance();
  if (!board) return;
  board->PlayerGotOut(ball.WicketOf, ball.wicket);
  board->BattingScoreCard_WicketUpdates(ball.WicketOf, ball.wicket);
  board->WicketBatsmandStatsCard(ball.WicketOf);
}

BallFigures::Facts FiguresFactsOf(const MatchController& match, const PerBallData& ball) {
  // The values fill Facts by position, so this order has to follow the order in which Facts
  // declares them.
  return {ball.ball, ball.runsScored, ball.legByScore, ball.byScore, ball.isFour, ball.isSix,
          ball.isFreeHit, ball.wicket, match.myInningType, match.Autoplay};
}

using Count = BallFigures::Count;

// Only a count the tally touched reaches the career store: a zero still writes its key.
void Career(const PF_Player* player, std::string_view key, const Count& delta) {
  if (delta) AddBatting(player, key, *delta);
}
void Bump(int& field, const Count& delta) {
  if (delta) field += *delta;
}
// Callers pass the same Player_Stats name twice; the parameter types pick the overload, the reader
// for get and the writer for set.
void User(int (*get)(), void (*set)(int), const Count& delta) {
  if (delta) AddUser(get, set, *delta);
}

void BatsmenFigures(const BallFigures::Tally& t, const PF_Player* striker, const PF_Player* dismissed) {
  Career(striker, BatsmanData::key_ballsFaced, t.careerBallsFaced);
  Career(striker, BatsmanData::key_runsScored, t.careerRuns);
  Career(striker, BatsmanData::key_totalFoursHit, t.careerFours);
  Career(striker, BatsmanData::key_totalSixesHit, t.careerSixes);
  if (CM_BattingStats* figures = striker ? striker->_currentMatchBattingStats.get() : nullptr) {
    Bump(figures->BallsFaced, t.ballsFaced);
    Bump(figures->runScored, t.runs);
    Bump(figures->foursHit, t.fours);
    Bump(figures->sixesHit, t.sixes);
  }
  Career(dismissed, BatsmanData::key_noOfTimesDismissed, t.careerDismissals);
  // The dismissed man can be the non-striker, hence a count of his own. If he is the striker, this
  // adds to the same field as ballsFaced above, so a tally holding both would count the ball
  // twice.
  if (dismissed) Bump(dismissed->_currentMatchBattingStats->BallsFaced, t.dismissedBallsFaced);
}

void BowlerFigures(const BallFigures::Tally& t, const PF_Player* bowler) {
  Career(bowler, BowlerData::key_ballsDelivered, t.careerDelivered);
  Career(bowler, BowlerData::key_runsGiven, t.careerRunsGiven);
  Career(bowler, BowlerData::key_extrasGiven, t.careerExtras);
  Career(bowler, BowlerData::key_wickets, t.careerWickets);
  CM_BowlingStats* figures = bowler ? bowler->_currentMatchBowlingStats.get() : nullptr;
  if (!figures) return;
  Bump(figures->Ballsdelivered, t.delivered);
  Bump(figures->runsGiven, t.runsGiven);
  Bump(figures->wideBallsBowled, t.wides);
  Bump(figures->noBallsBowled, t.noBalls);
  Bump(figures->wicketsScored, t.wickets);
  Bump(figures->numOfDotBalls, t.dots);
  Bump(figures->FoursHit, t.foursConceded);
  Bump(figures->SixesHit, t.sixesConceded);
}

void UserFigures(const BallFigures::Tally& t) {
  User(Player_Stats::BallsPlayed, Player_Stats::BallsPlayed, t.userBallsPlayed);
  User(Player_Stats::RunsScored, Player_Stats::RunsScored, t.userRuns);
  User(Player_Stats::ExtrasScored, Player_Stats::ExtrasScored, t.userExtrasScored);
  User(Player_Stats::TotalSixexHit, Player_Stats::TotalSixexHit, t.userSixes);
  User(Player_Stats::TotalFoursHit, Player_Stats::TotalFoursHit, t.userFours);
  User(Player_Stats::WicketsLost, Player_Stats::WicketsLost, t.userWicketsLost);
  User(Player_Stats::BallsDelivered, Player_Stats::BallsDelivered, t.userBallsDelivered);
  User(Player_Stats::RunsGiven, Player_Stats::RunsGiven, t.userRunsGiven);
  User(Player_Stats::ExtrasGiven, Player_Stats::ExtrasGiven, t.userExtrasGiven);
  User(Player_Stats::Wickets, Player_Stats::Wickets, t.userWickets);
  User(Player_Stats::Catches, Player_Stats::Catches, t.userCatches);
  User(Player_Stats::RunoutsExecuted, Player_Stats::RunoutsExecuted, t.userRunOuts);
}

// The tally into the players' figures, the user's career and the batting side.
void ApplyCounts(MatchController& match, const BallFigures::Tally& t, const PerBallData& ball) {
  BatsmenFigures(t, match.striker.get(), ball.WicketOf.get());
  BowlerFigures(t, match.bowler.get());
  UserFigures(t);
  // A side is touched only by a tally that counts for it.
  if (const auto batting = match.BattingTeam()) {
    Bump(batting->RunsScored, t.teamRuns);
    // AutoplayOver ends its over when this total reaches a multiple of 6, and AutoplayOversRemain
    // divides it by 6, so it must grow by one for a legal ball only: 17 means two overs and five
    // balls.
    Bump(batting->BallsFaced, t.teamBalls);
    Bump(batting->Extras, t.teamExtras);
    Bump(batting->WicketsLost, t.teamWickets);
  }
  // An absent value leaves the flag as it stands, so a free hit stays owed until a tally says
  // otherwise. UpdateBallStats has already read the flag for this ball.
  if (t.nextBallFreeHit) match.NextBallFreeHit = *t.nextBallFreeHit;
}

// The named fielder's name on the dismissed batsman's record.
void NameFielder(const PerBallData& ball) {
  if (ball.WicketOf && ball.FielderInvolved)
    ball.WicketOf->_currentMatchBattingStats->FielderInvolved = ball.FielderInvolved->DisplayThisName;
}

// The counts, then a standing dismissal's records.
void ApplyFigures(MatchController& match, const BallFigures::Tally& t, PerBallData& ball) {
  ApplyCounts(match, t, ball);
  if (!t.dismissal) return;
  RecordDismissal(ball, match.bowler.get());
  if (t.catchCredited) {
    AddFielding(ball.FielderInvolved.get(), FeilderData::key_catches, 1);
    NameFielder(ball);
  }
  ScoreboardDismissal(ball);
}

}  // namespace

void MatchController::RefreshBoard() {
  if (boardBalls_.empty()) return;
  const std::vector<std::shared_ptr<PerBallData>> balls = std::move(boardBalls_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly. The queue is spent
  // even when there is no scoreboard to show it.
  boardBalls_.clear();
  MatchData* board = MatchData::Instance();
  if (!board) return;
  const GUIManager* display = GUIManager::Instance();
  for (const auto& ball : balls) {
    board->AssignBallDetails(board->OverDetailsGO, ball);
    board->AssignBallDetails(display ? display->OverBallsDetailGO : nullptr, ball);
  }
  // The over summary, the pause line and the scorecards show the latest figures and are read by
  // nothing while the block plays, so an autoplay block writes them once, at its end.
  if (Autoplay) {
    overPanelStale_ = true;
    board->MarkScorecardsStale();
    return;
  }
  board->UpdatePerBallScores();
  board->BattingScorecardUpdateEveryBall();
  board->BowlingScorecardUpdateEveryBall();
}

void MatchController::RefreshOverPanel() {
  MatchData* board = MatchData::Instance();
  if (!board) return;
  // Asked of the scoreboard before the flag is tested, because overPanelStale_ speaks only for the
  // over summary and pause line.
  board->RefreshStaleScorecards();
  if (!overPanelStale_) return;
  overPanelStale_ = false;
  board->UpdatePerBallScores();
}

// ---- Per-ball career statistics ----

void MatchController::UpdateBallStats() {
  PerBallData& ball = *CurrentBallDataStats;
  ball.batsman = striker;
  // Must precede the tally, which receives isFreeHit among its facts. A wide or no-ball is not
  // stamped.
  if (NextBallFreeHit && ball.ball == BallType::legit) ball.isFreeHit = true;
  // Under autoplay earlier balls may still be queued, and the dismissal is about to change the
  // scoreboard, so they are shown first. In live play the queue is already empty here.
  if (ball.wicket != WicketType::None) RefreshBoard();

  if (ball.wicket == WicketType::RunOut)
    RunOutBall(ball);
  else if (ball.wicket != WicketType::None)
    DismissalBall(ball);
  else
    ScoringBall(ball);

  RecordManage(striker, bowler);
  // Comes after the counts and RecordManage, which use the striker who faced the ball; swapping
  // sooner would credit his partner.
  StrikeChange(ball);
  boardBalls_.push_back(CurrentBallDataStats);
  if (!Autoplay) RefreshBoard();
  PerBallFullOverData.push_back(CurrentBallDataStats);
  // Before the record moves on: the umpire's signals read the ball's dismissal.
  MatchEvents::Publish(match_events::BallCounted{ball.ball, ball.runsScored, ball.legByScore, ball.byScore,
                                                 ball.isFour, ball.isSix, ball.wicket, !Autoplay,
                                                 BattingScore(*this)});
  // Shifts from the oldest end. With A, B, C held and D current, the result is B, C, D; the
  // reverse order would copy D into all three.
  ThirdPreviousBallDataStats = SecondPreviousBallDataStats;
  SecondPreviousBallDataStats = PreviousBallDataStats;
  PreviousBallDataStats = CurrentBallDataStats;
  ResetPerBallStats();
}

void MatchController::RunOutBall(PerBallData& ball) {
  const BallFigures::Tally t = BallFigures::RunOut(FiguresFactsOf(*this, ball));
  ApplyCounts(*this, t, ball);
  RecordDismissal(ball, bowler.get());
  // Runs before the draw below, so the batsman's record names only a fielder known from play; a
  // drawn one is kept on the ball record.
  NameFielder(ball);
  MatchData* board = MatchData::Instance();
  if (board) board->PlayerGotOut(ball.WicketOf, ball.wicket);
  // A run-out nobody was seen to make goes to a fielder of the side, drawn; in a two-phone match
  // from the ball's carried delivery, so that both phones credit the same man.
  if (!ball.FielderInvolved) {
    const auto bowling = BowlingTeam();
    const Controller* delivery = Controller::Instance();
    // Seeding has to come directly before the draw, or the two phones could pick different men.
    if (delivery && PF_NetworkController::MultiplayerMatch()) delivery->MP_SeedDraws();
    // Eleven players give indices 0 to 10. With no side or an empty eleven the fielder stays unset
    // and AddFielding credits no one.
    if (bowling && !bowling->Playing11.empty())
      ball.FielderInvolved = bowling->Playing11[static_cast<std::size_t>(
          platform::Random::Range(0, static_cast<int>(bowling->Playing11.size())))];
  }
  if (t.runOutCredited) AddFielding(ball.FielderInvolved.get(), FeilderData::key_runOutsExecuted, 1);
  if (board) {
    board->BattingScoreCard_WicketUpdates(ball.WicketOf, ball.wicket);
    board->WicketBatsmandStatsCard(ball.WicketOf);
  }
}

void MatchController::DismissalBall(PerBallData& ball) {
  ApplyFigures(*this, BallFigures::Dismissal(FiguresFactsOf(*this, ball)), ball);
}

void MatchController::ScoringBall(PerBallData& ball) {
  ApplyFigures(*this, BallFigures::Scoring(FiguresFactsOf(*this, ball)), ball);
}

void MatchController::StrikeChange(const PerBallData& ball) {
  const int S = ball.runsScored + ball.legByScore + ball.byScore;
  // Relies on overBalls already including this ball.
  const bool overComplete = overBalls == 6;
  const bool odd = S % 2 != 0;
  // Odd runs swap the batsmen and so does the over's end, and the two together cancel out. One run
  // in mid-over swaps, one run off the sixth ball does not, and a sixth ball without runs does.
  const bool usual = odd != overComplete;
  bool change = usual;
  if (ball.wicket == WicketType::RunOut) {
    const BatsmanRunnerControl* runner = StrikerRunner();
    const bool tried = runner && runner->triedToTakeRun;
    const bool cancelled = runner && runner->CancelledRunout;
    // An attempted run that ends in a run-out adds a crossing the runs do not show, so the usual
    // answer is reversed: out going for a second in mid-over, with one run scored, means no swap.
    // A cancelled run-out keeps the usual answer, and without an attempt nobody swaps, even at the
    // over's end.
    change = tried && (cancelled ? usual : !usual);
  }
  if (change) SwitchBatsmen();
}
