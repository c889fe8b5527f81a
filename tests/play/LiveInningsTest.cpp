// Overs played live end to end on the real scene, nobody at the controls: the computer bowls and
// bats, the field plays each ball out, and the gates between overs and after a wicket are answered
// with their buttons. The innings' figures must add up to the balls that were played.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/CM_BattingStats.h"
#include "data/CM_BowlingStats.h"
#include "match/LiveInnings.h"

namespace {
using testing_support::LiveInnings;

struct Tally {
  int legal = 0, byes = 0, wickets = 0, runOuts = 0;
};

Tally Count(const std::vector<PerBallData>& balls) {
  Tally t;
  for (const PerBallData& ball : balls) {
    t.legal += ball.ball == MatchController::BallType::legit ? 1 : 0;
    t.byes += ball.byScore + ball.legByScore;
    if (!ball.WicketStands()) continue;
    ++t.wickets;
    t.runOuts += ball.wicket == MatchController::WicketType::RunOut ? 1 : 0;
  }
  return t;
}

// The batting side's figures against the balls played: balls, runs, wickets, and the bowlers'.
void ExpectTheFiguresAddUp(const LiveInnings& innings, const std::vector<PerBallData>& balls) {
  const CurrentMatchTeam& batting = innings.Batting();
  const Tally t = Count(balls);
  EXPECT_EQ(t.legal, batting.BallsFaced);
  EXPECT_EQ(t.wickets, batting.WicketsLost);

  int batsmenRuns = 0, dismissed = 0;
  for (const auto& player : batting.Playing11) {
    const CM_BattingStats& figures = *player->_currentMatchBattingStats;
    batsmenRuns += figures.runScored;
    dismissed += figures.hasDismissed ? 1 : 0;
  }
  EXPECT_EQ(batsmenRuns + batting.Extras, batting.RunsScored);
  EXPECT_EQ(dismissed, batting.WicketsLost) << "each wicket the man then in";

  int delivered = 0, conceded = 0, taken = 0, bowlers = 0;
  for (const auto& player : innings.Match().BowlingTeam()->Playing11) {
    const CM_BowlingStats& figures = *player->_currentMatchBowlingStats;
    delivered += figures.Ballsdelivered;
    conceded += figures.runsGiven;
    taken += figures.wicketsScored;
    bowlers += figures.Ballsdelivered > 0 ? 1 : 0;
  }
  EXPECT_EQ(delivered, batting.BallsFaced);
  EXPECT_EQ(conceded, batting.RunsScored - t.byes);
  EXPECT_EQ(taken, batting.WicketsLost - t.runOuts);
  EXPECT_GE(bowlers, 2) << "each over end brings another bowler";
}

TEST(LiveInnings, OversPlayedThroughOverEndsAndWicketsAddUp) {
  LiveInnings innings(1);
  ASSERT_TRUE(innings.Start("India", "New Zealand")) << innings.error;
  std::vector<PerBallData> balls;
  constexpr int kOvers = 6;
  ASSERT_TRUE(innings.Play(kOvers * 6, 120, [&](const PerBallData& ball) { balls.push_back(ball); }))
      << innings.error;
  EXPECT_EQ(innings.Batting().BallsFaced, kOvers * 6);
  ASSERT_GE(Count(balls).wickets, 2) << "this seed's overs take wickets";
  ExpectTheFiguresAddUp(innings, balls);
}

// This seed's innings ends all out, a catch among its wickets.
TEST(LiveInnings, AWholeInningsEndsAtTheInningsBreakAndAddsUp) {
  LiveInnings innings(144);
  ASSERT_TRUE(innings.Start("Australia", "New Zealand")) << innings.error;
  std::vector<PerBallData> balls;
  ASSERT_TRUE(innings.Play(120, 120, [&](const PerBallData& ball) { balls.push_back(ball); }))
      << innings.error;
  EXPECT_TRUE(innings.InningsOver());
  const CurrentMatchTeam& batting = innings.Batting();
  EXPECT_TRUE(batting.WicketsLost == 10 || batting.BallsFaced == 120)
      << batting.WicketsLost << " down after " << batting.BallsFaced << " balls";
  EXPECT_TRUE(std::any_of(balls.begin(), balls.end(), [](const PerBallData& ball) {
    return ball.wicket == MatchController::WicketType::CatchOut;
  }));
  ExpectTheFiguresAddUp(innings, balls);
}

}  // namespace
