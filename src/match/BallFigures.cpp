/*
 * Turns the facts of one ball into a Tally of amounts to add, without reading or changing any
 * stored figures. There are three entry points: Scoring for a ball without a dismissal, RunOut,
 * and Dismissal, which sends the ball to a stumping off a wide, a standing wicket or an undone
 * one. The same runs are entered separately for the striker, the bowler, the user and the batting
 * side, so a changed rule may need edits in several places. User counts follow ball.user, and with
 * None they stay empty.
 */
#include "match/BallFigures.h"

namespace {

using Count = BallFigures::Count;
using Facts = BallFigures::Facts;
using Tally = BallFigures::Tally;
using BallType = BallFigures::BallType;
using InningType = BallFigures::InningType;
using WicketType = BallFigures::WicketType;

void Add(Count& count, int delta) {
  // Adding 0 still turns an empty count into 0, which Tally's comparison treats as different from
  // empty.
  count = count.value_or(0) + delta;
}

// A scoring ball's user counts and the batting side's; `total` is every run the ball is worth.
void ScoringUserAndSide(const Facts& ball, int total, Tally& t) {
  // With a user of None neither branch runs, so the batting side's counts stay empty too.
  const int byes = ball.legByes + ball.byes;
  if (ball.user == InningType::Batting) {
    Add(t.userBallsPlayed, 1);
    Add(t.userRuns, total);
    if (ball.ball == BallType::noBall) {
      Add(t.userExtrasScored, 1);
      Add(t.teamExtras, byes + 1);
    } else if (ball.ball == BallType::WideBall) {
      Add(t.userExtrasScored, ball.runs + 1);
      Add(t.teamExtras, ball.runs + 1);
    } else {
      // Only a legal delivery counts towards the side's balls here; wides and no-balls do not.
      Add(t.teamBalls, 1);
      Add(t.teamExtras, byes);
    }
    if (ball.six)
      Add(t.userSixes, 1);
    else if (ball.four)
      Add(t.userFours, 1);
    Add(t.teamRuns, total);
  } else if (ball.user == InningType::Bowling) {
    Add(t.userBallsDelivered, 1);
    Add(t.userRunsGiven, total);
    if (ball.ball == BallType::noBall) {
      Add(t.userExtrasGiven, 1);
      Add(t.teamExtras, byes + 1);
    } else if (ball.ball == BallType::WideBall) {
      Add(t.userExtrasGiven, ball.runs + 1);
      Add(t.teamExtras, ball.runs + 1);
    } else {
      Add(t.teamBalls, 1);
      Add(t.teamExtras, byes);
      Add(t.userExtrasGiven, byes);
    }
    Add(t.teamRuns, total);
  }
}

// The stumping off a wide: the wicket and the wide's one run, nothing else.
Tally StumpedOffAWide(const Facts& ball) {
  Tally t;
  Add(t.careerDismissals, 1);
  Add(t.careerWickets, 1);
  if (ball.user == InningType::Batting) {
    Add(t.teamRuns, 1);
    Add(t.userWicketsLost, 1);
    // An empty teamWickets means the side's wickets are left alone; it is filled only for
    // autoplay.
    if (ball.autoplay) Add(t.teamWickets, 1);
  } else if (ball.user == InningType::Bowling) {
    Add(t.teamRuns, 1);
    if (ball.autoplay) Add(t.teamWickets, 1);
    Add(t.userWickets, 1);
  }
  Add(t.wickets, 1);
  t.dismissal = true;
  return t;
}

// Any runs in the facts are ignored: the ball is entered as a dot, and no run count is filled.
Tally StandingDismissal(const Facts& ball) {
  Tally t;
  Add(t.careerDismissals, 1);
  Add(t.careerWickets, 1);
  if (ball.user == InningType::Batting) {
    Add(t.userWicketsLost, 1);
    Add(t.userBallsPlayed, 1);
    Add(t.teamBalls, 1);
    if (ball.autoplay) Add(t.teamWickets, 1);
  } else if (ball.user == InningType::Bowling) {
    Add(t.teamBalls, 1);
    if (ball.autoplay) Add(t.teamWickets, 1);
    Add(t.userWickets, 1);
  }
  Add(t.delivered, 1);
  Add(t.wickets, 1);
  Add(t.dots, 1);
  Add(t.dismissedBallsFaced, 1);
  t.dismissal = true;
  // The catch is credited whoever bats, but the user's own catches grow only while the user's side
  // bowls.
  if (ball.wicket == WicketType::CatchOut) {
    if (ball.user == InningType::Bowling) Add(t.userCatches, 1);
    t.catchCredited = true;
  }
  return t;
}

// A dismissal a no-ball or free hit undoes: the ball counts as the delivery it was.
Tally UndoneDismissal(const Facts& ball) {
  Tally t;
  const int byes = ball.legByes + ball.byes;
  const bool userBats = ball.user == InningType::Batting;
  const bool userBowls = ball.user == InningType::Bowling;
  Add(t.careerBallsFaced, 1);
  Add(t.ballsFaced, 1);
  Add(t.runs, ball.runs);
  const bool noBall = ball.ball == BallType::noBall;
  // On a no-ball with 2 runs and 1 bye, total is 2 + 1 + 1 = 4 for the side, the bowler concedes 3
  // and the team extras are 2.
  const int total = ball.runs + byes + (noBall ? 1 : 0);
  if (noBall) {
    Add(t.careerExtras, 1);
    Add(t.careerRunsGiven, ball.runs + 1);
    Add(t.noBalls, 1);
    Add(t.runsGiven, ball.runs + 1);
  } else {
    Add(t.careerDelivered, 1);
    Add(t.careerRunsGiven, ball.runs);
    Add(t.delivered, 1);
    Add(t.runsGiven, ball.runs);
  }
  if (userBats) {
    Add(t.userBallsPlayed, 1);
    Add(t.userRuns, total);
    if (noBall) Add(t.userExtrasScored, 1);
  } else if (userBowls) {
    Add(t.userBallsDelivered, 1);
    Add(t.userRunsGiven, total);
    if (noBall) Add(t.userExtrasGiven, 1);
  }
  if (userBats || userBowls) {
    if (!noBall) Add(t.teamBalls, 1);
    Add(t.teamExtras, byes + (noBall ? 1 : 0));
    Add(t.teamRuns, total);
  }
  // A no-ball makes the next ball a free hit; otherwise the free hit ends here.
  t.nextBallFreeHit = noBall;
  return t;
}

}  // namespace

Tally BallFigures::Scoring(const Facts& ball) {
  Tally t;
  const int R = ball.runs;
  int total = 0;
  switch (ball.ball) {
    // With 2 runs off a wide, 3 go to extras, to the bowler and to the total; the striker gets
    // none.
    case BallType::WideBall:
      Add(t.careerExtras, R + 1);
      Add(t.wides, R + 1);
      Add(t.runsGiven, R + 1);
      total = R + 1;
      break;
    case BallType::noBall:
      Add(t.careerBallsFaced, 1);
      Add(t.careerExtras, 1);
      Add(t.ballsFaced, 1);
      Add(t.noBalls, 1);
      Add(t.runsGiven, R + 1);
      t.nextBallFreeHit = true;
      total = R + ball.legByes + ball.byes + 1;
      break;
    case BallType::legit:
      Add(t.careerBallsFaced, 1);
      Add(t.careerDelivered, 1);
      Add(t.careerRunsGiven, R);
      Add(t.ballsFaced, 1);
      Add(t.delivered, 1);
      Add(t.runsGiven, R);
      // A wide sets nothing here, so a free hit still due is kept for the next ball.
      if (ball.freeHit) t.nextBallFreeHit = false;
      total = R + ball.legByes + ball.byes;
      break;
  }
  if (ball.six) {
    Add(t.careerSixes, 1);
    Add(t.sixes, 1);
    Add(t.sixesConceded, 1);
  } else if (ball.four) {
    Add(t.careerFours, 1);
    Add(t.fours, 1);
    Add(t.foursConceded, 1);
  }
  if (ball.ball != BallType::WideBall) {
    Add(t.careerRuns, R);
    Add(t.runs, R);
  }
  ScoringUserAndSide(ball, total, t);
  return t;
}

Tally BallFigures::Dismissal(const Facts& ball) {
  // Tested first, since the rule below would treat this as a standing wicket and count a delivery,
  // or let a free hit undo it.
  if (ball.ball == BallType::WideBall && ball.wicket == WicketType::StumpOut) return StumpedOffAWide(ball);
  const bool stands = ball.wicket != WicketType::None && (ball.ball != BallType::noBall && !ball.freeHit);
  return stands ? StandingDismissal(ball) : UndoneDismissal(ball);
}

// Unlike in Dismissal, freeHit is not consulted. A legal ball with 1 run gives the striker 1 ball
// and 1 run, the bowler 1 delivery and 1 run conceded, and the dismissed batsman a dismissal.
Tally BallFigures::RunOut(const Facts& ball) {
  Tally t;
  const int R = ball.runs;
  const bool userBats = ball.user == InningType::Batting;
  const bool userBowls = ball.user == InningType::Bowling;
  Add(t.careerDismissals, 1);
  Add(t.careerBallsFaced, 1);
  Add(t.ballsFaced, 1);
  Add(t.runs, R);
  Add(t.runsGiven, R);
  if (R == 0) Add(t.dots, 1);
  int total = R + ball.legByes + ball.byes;
  if (ball.ball == BallType::noBall) {
    Add(t.careerExtras, 1);
    Add(t.careerRunsGiven, total + 1);
    Add(t.noBalls, 1);
    Add(t.runsGiven, 1);
    if (userBats) Add(t.userExtrasScored, 1);
    if (userBowls) Add(t.userExtrasGiven, 1);
    if (userBats || userBowls) Add(t.teamExtras, 1);
    t.nextBallFreeHit = true;
    // Raised only after careerRunsGiven has added its own 1; earlier, the penalty would count
    // twice there.
    total += 1;
  } else if (ball.ball == BallType::legit) {
    Add(t.careerDelivered, 1);
    Add(t.careerRunsGiven, R);
    Add(t.delivered, 1);
    t.nextBallFreeHit = false;
    // Whoever bats, the user's side or not.
    Add(t.teamBalls, 1);
  }
  if (userBats) Add(t.userWicketsLost, 1);
  if (userBowls) {
    Add(t.userWickets, 1);
    Add(t.userRunOuts, 1);
  }
  if (userBats || userBowls) {
    if (ball.autoplay) Add(t.teamWickets, 1);
    Add(t.teamRuns, total);
  }
  t.dismissal = true;
  t.runOutCredited = true;
  return t;
}
