#pragma once
// What one counted ball adds to the figures, decided from plain facts: the striker's, the
// dismissed batsman's, the bowler's (career and match), the user's career and the batting side's.
// A count left empty is not touched at all, so a stored counter is never created by a zero.
#include <optional>

#include "match/MatchController.h"

class BallFigures {
 public:
  using BallType = MatchController::BallType;
  using WicketType = MatchController::WicketType;
  using InningType = MatchController::InningType;
  using Count = std::optional<int>;

  struct Facts {
    BallType ball = BallType::legit;
    int runs = 0;
    int legByes = 0;
    int byes = 0;
    bool four = false;
    bool six = false;
    bool freeHit = false;
    WicketType wicket = WicketType::None;
    // What the user's side does: its career counts follow it; with None nothing of the user's.
    InningType user = InningType::None;
    bool autoplay = false;
  };

  struct Tally {
    // The striker: career, then this match.
    Count careerBallsFaced, careerRuns, careerFours, careerSixes;
    Count ballsFaced, runs, fours, sixes;
    // The dismissed batsman: career dismissals, balls faced this match.
    Count careerDismissals, dismissedBallsFaced;
    // The bowler: career, then this match.
    Count careerDelivered, careerRunsGiven, careerExtras, careerWickets;
    Count delivered, runsGiven, wides, noBalls, wickets, dots, foursConceded, sixesConceded;
    // The user's career.
    Count userBallsPlayed, userRuns, userExtrasScored, userSixes, userFours, userWicketsLost;
    Count userBallsDelivered, userRunsGiven, userExtrasGiven, userWickets, userCatches, userRunOuts;
    // The batting side, while the user plays.
    Count teamRuns, teamBalls, teamExtras, teamWickets;
    std::optional<bool> nextBallFreeHit;
    // A dismissal that stands: the batsman's record and the scoreboard's; a catch is credited, or
    // a run-out to its fielder.
    bool dismissal = false;
    bool catchCredited = false;
    bool runOutCredited = false;

    bool operator==(const Tally&) const = default;
  };

  // A ball without a dismissal: runs, extras, boundaries.
  static Tally Scoring(const Facts& ball);
  // A ball with a dismissal other than a run-out: the stumping off a wide, a dismissal that
  // stands, or one a no-ball or free hit undoes.
  static Tally Dismissal(const Facts& ball);
  // A run-out: it stands off any ball; the runs run count for the striker and his side, and the
  // bowler concedes them without the wicket.
  static Tally RunOut(const Facts& ball);
};
