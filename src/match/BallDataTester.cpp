/*
 * Runs the match's statistics update on demand, once a ball record exists.
 */
#include "match/BallDataTester.h"

#include "match/MatchController.h"

void BallDataTester::TestBall() {
  MatchController* match = MatchController::Get();
  if (match && match->CurrentBallDataStats) match->UpdateBallStats();
}
