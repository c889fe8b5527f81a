#include "match/MatchController.h"

#include <string_view>

#include "data/BatsmanData.h"
#include "data/BowlerData.h"
#include "data/FeilderData.h"
#include "data/MatchData.h"
#include "data/Player_Stats.h"
#include "hud/GUIManager.h"
#include "match/MatchControllerInternal.h"
#include "match/PerBallData.h"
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
  if (bowler) stats.BowledBy = bowler->DisplayThisName;
}

void ScoreboardDismissal(const PerBallData& ball) {
  MatchData* board = MatchData::Instance();
  if (!board) return;
  board->PlayerGotOut(ball.WicketOf, ball.wicket);
  board->BattingScoreCard_WicketUpdates(ball.WicketOf, ball.wicket);
  board->WicketBatsmandStatsCard(ball.WicketOf);
}

}  // namespace

void MatchController::RefreshBoard() {
  if (boardBalls_.empty()) return;
  const std::vector<std::shared_ptr<PerBallData>> balls = std::move(boardBalls_);
  boardBalls_.clear();
  MatchData* board = MatchData::Instance();
  if (!board) return;
  const GUIManager* display = GUIManager::Instance();
  for (const auto& ball : balls) {
    board->AssignBallDetails(board->OverDetailsGO, ball);
    board->AssignBallDetails(display ? display->OverBallsDetailGO : nullptr, ball);
  }
  // The over summary and the pause line show the latest figures and are read by nothing, so
  // an autoplay block writes them once, at its end.
  if (Autoplay)
    overPanelStale_ = true;
  else
    board->UpdatePerBallScores();
  board->BattingScorecardUpdateEveryBall();
  board->BowlingScorecardUpdateEveryBall();
}

void MatchController::RefreshOverPanel() {
  if (!overPanelStale_) return;
  overPanelStale_ = false;
  if (MatchData* board = MatchData::Instance()) board->UpdatePerBallScores();
}

// ---- Per-ball career statistics ----

void MatchController::UpdateBallStats() {
  PerBallData& ball = *CurrentBallDataStats;
  ball.batsman = striker;
  if (NextBallFreeHit && ball.ball == BallType::legit) ball.isFreeHit = true;
  if (ball.wicket != WicketType::None) RefreshBoard();

  if (ball.wicket == WicketType::RunOut)
    RunOutBall(ball);
  else if (ball.wicket != WicketType::None)
    DismissalBall(ball);
  else
    ScoringBall(ball);

  RecordManage(striker, bowler);
  StrikeChange(ball);
  boardBalls_.push_back(CurrentBallDataStats);
  if (!Autoplay) RefreshBoard();
  PerBallFullOverData.push_back(CurrentBallDataStats);
  // Before the record moves on: the umpire's signals read the ball's dismissal.
  MatchEvents::Publish(match_events::BallCounted{ball.ball, ball.runsScored, ball.legByScore, ball.byScore,
                                                 ball.isFour, ball.isSix, ball.wicket, !Autoplay,
                                                 BattingScore(*this)});
  ThirdPreviousBallDataStats = SecondPreviousBallDataStats;
  SecondPreviousBallDataStats = PreviousBallDataStats;
  PreviousBallDataStats = CurrentBallDataStats;
  ResetPerBallStats();
}

void MatchController::RunOutBall(PerBallData& ball) {
  const int R = ball.runsScored, L = ball.legByScore, Y = ball.byScore;
  const bool userBats = myInningType == InningType::Batting;
  const bool userBowls = myInningType == InningType::Bowling;
  AddBatting(ball.WicketOf.get(), BatsmanData::key_noOfTimesDismissed, 1);
  AddBatting(striker.get(), BatsmanData::key_ballsFaced, 1);
  if (striker) {
    striker->_currentMatchBattingStats->BallsFaced += 1;
    striker->_currentMatchBattingStats->runScored += R;
  }
  CM_BowlingStats* figures = bowler ? bowler->_currentMatchBowlingStats.get() : nullptr;
  if (figures) figures->runsGiven += R;
  RecordDismissal(ball, bowler.get());
  if (ball.WicketOf && ball.FielderInvolved)
    ball.WicketOf->_currentMatchBattingStats->FielderInvolved = ball.FielderInvolved->DisplayThisName;
  if (R == 0 && figures) figures->numOfDotBalls += 1;

  int T = R + L + Y;
  if (ball.ball == BallType::noBall) {
    AddBowling(bowler.get(), BowlerData::key_extrasGiven, 1);
    AddBowling(bowler.get(), BowlerData::key_runsGiven, R + Y + L + 1);
    if (figures) {
      figures->noBallsBowled += 1;
      figures->runsGiven += 1;
    }
    if (userBats) {
      AddUser(Player_Stats::ExtrasScored, Player_Stats::ExtrasScored, 1);
      if (myTeam) myTeam->Extras += 1;
    } else if (userBowls) {
      AddUser(Player_Stats::ExtrasGiven, Player_Stats::ExtrasGiven, 1);
      if (enemyTeam) enemyTeam->Extras += 1;
    }
    NextBallFreeHit = true;
    T += 1;
  } else if (ball.ball == BallType::legit) {
    AddBowling(bowler.get(), BowlerData::key_ballsDelivered, 1);
    AddBowling(bowler.get(), BowlerData::key_runsGiven, R);
    if (figures) figures->Ballsdelivered += 1;
    NextBallFreeHit = false;
    if (const auto batting = BattingTeam()) batting->BallsFaced += 1;
  }

  if (userBats) {
    AddUser(Player_Stats::WicketsLost, Player_Stats::WicketsLost, 1);
    if (myTeam) {
      if (Autoplay) myTeam->WicketsLost += 1;
      myTeam->RunsScored += T;
    }
  } else if (userBowls) {
    AddUser(Player_Stats::Wickets, Player_Stats::Wickets, 1);
    AddUser(Player_Stats::RunoutsExecuted, Player_Stats::RunoutsExecuted, 1);
    if (enemyTeam) {
      if (Autoplay) enemyTeam->WicketsLost += 1;
      enemyTeam->RunsScored += T;
    }
  }
  MatchData* board = MatchData::Instance();
  if (board) board->PlayerGotOut(ball.WicketOf, ball.wicket);
  if (!ball.FielderInvolved) {
    const auto bowling = BowlingTeam();
    if (bowling && !bowling->Playing11.empty())
      ball.FielderInvolved = bowling->Playing11[static_cast<std::size_t>(
          platform::Random::Range(0, static_cast<int>(bowling->Playing11.size())))];
  }
  AddFielding(ball.FielderInvolved.get(), FeilderData::key_runOutsExecuted, 1);
  if (board) {
    board->BattingScoreCard_WicketUpdates(ball.WicketOf, ball.wicket);
    board->WicketBatsmandStatsCard(ball.WicketOf);
  }
}

void MatchController::DismissalBall(PerBallData& ball) {
  const int R = ball.runsScored, L = ball.legByScore, Y = ball.byScore;
  const bool userBats = myInningType == InningType::Batting;
  const bool userBowls = myInningType == InningType::Bowling;
  CM_BowlingStats* figures = bowler ? bowler->_currentMatchBowlingStats.get() : nullptr;

  if (ball.ball == BallType::WideBall && ball.wicket == WicketType::StumpOut) {
    AddBatting(ball.WicketOf.get(), BatsmanData::key_noOfTimesDismissed, 1);
    AddBowling(bowler.get(), BowlerData::key_wickets, 1);
    if (userBats) {
      if (myTeam) myTeam->RunsScored += 1;
      AddUser(Player_Stats::WicketsLost, Player_Stats::WicketsLost, 1);
      if (Autoplay && myTeam) myTeam->WicketsLost += 1;
    } else if (userBowls) {
      if (enemyTeam) enemyTeam->RunsScored += 1;
      if (Autoplay && enemyTeam) enemyTeam->WicketsLost += 1;
      AddUser(Player_Stats::Wickets, Player_Stats::Wickets, 1);
    }
    if (figures) figures->wicketsScored += 1;
    RecordDismissal(ball, bowler.get());
    ScoreboardDismissal(ball);
    return;
  }

  if (ball.WicketStands()) {
    AddBatting(ball.WicketOf.get(), BatsmanData::key_noOfTimesDismissed, 1);
    AddBowling(bowler.get(), BowlerData::key_wickets, 1);
    if (userBats) {
      AddUser(Player_Stats::WicketsLost, Player_Stats::WicketsLost, 1);
      AddUser(Player_Stats::BallsPlayed, Player_Stats::BallsPlayed, 1);
      if (myTeam) {
        myTeam->BallsFaced += 1;
        if (Autoplay) myTeam->WicketsLost += 1;
      }
    } else if (userBowls) {
      if (enemyTeam) {
        enemyTeam->BallsFaced += 1;
        if (Autoplay) enemyTeam->WicketsLost += 1;
      }
      AddUser(Player_Stats::Wickets, Player_Stats::Wickets, 1);
    }
    if (figures) {
      figures->Ballsdelivered += 1;
      figures->wicketsScored += 1;
      figures->numOfDotBalls += 1;
    }
    if (ball.WicketOf) ball.WicketOf->_currentMatchBattingStats->BallsFaced += 1;
    RecordDismissal(ball, bowler.get());
    if (ball.wicket == WicketType::CatchOut) {
      if (userBowls) AddUser(Player_Stats::Catches, Player_Stats::Catches, 1);
      AddFielding(ball.FielderInvolved.get(), FeilderData::key_catches, 1);
      if (ball.WicketOf && ball.FielderInvolved)
        ball.WicketOf->_currentMatchBattingStats->FielderInvolved = ball.FielderInvolved->DisplayThisName;
    }
    ScoreboardDismissal(ball);
    return;
  }

  // The dismissal does not stand: a no-ball or a free hit.
  AddBatting(striker.get(), BatsmanData::key_ballsFaced, 1);
  if (striker) {
    striker->_currentMatchBattingStats->BallsFaced += 1;
    striker->_currentMatchBattingStats->runScored += R;
  }
  const auto batting = BattingTeam();
  const bool userPlays = userBats || userBowls;
  if (ball.ball == BallType::noBall) {
    AddBowling(bowler.get(), BowlerData::key_extrasGiven, 1);
    AddBowling(bowler.get(), BowlerData::key_runsGiven, R + 1);
    if (figures) {
      figures->noBallsBowled += 1;
      figures->runsGiven += R + 1;
    }
    const int T = R + L + Y + 1;
    if (userBats) {
      AddUser(Player_Stats::BallsPlayed, Player_Stats::BallsPlayed, 1);
      AddUser(Player_Stats::RunsScored, Player_Stats::RunsScored, T);
      AddUser(Player_Stats::ExtrasScored, Player_Stats::ExtrasScored, 1);
    } else if (userBowls) {
      AddUser(Player_Stats::BallsDelivered, Player_Stats::BallsDelivered, 1);
      AddUser(Player_Stats::RunsGiven, Player_Stats::RunsGiven, T);
      AddUser(Player_Stats::ExtrasGiven, Player_Stats::ExtrasGiven, 1);
    }
    if (userPlays && batting) {
      batting->Extras += Y + L + 1;
      batting->RunsScored += T;
    }
    NextBallFreeHit = true;
    return;
  }
  AddBowling(bowler.get(), BowlerData::key_ballsDelivered, 1);
  AddBowling(bowler.get(), BowlerData::key_runsGiven, R);
  if (figures) {
    figures->Ballsdelivered += 1;
    figures->runsGiven += R;
  }
  const int T = R + L + Y;
  if (userBats) {
    AddUser(Player_Stats::BallsPlayed, Player_Stats::BallsPlayed, 1);
    AddUser(Player_Stats::RunsScored, Player_Stats::RunsScored, T);
  } else if (userBowls) {
    AddUser(Player_Stats::BallsDelivered, Player_Stats::BallsDelivered, 1);
    AddUser(Player_Stats::RunsGiven, Player_Stats::RunsGiven, T);
  }
  if (userPlays && batting) {
    batting->BallsFaced += 1;
    batting->Extras += Y + L;
    batting->RunsScored += T;
  }
  NextBallFreeHit = false;
}

void MatchController::ScoringBall(PerBallData& ball) {
  const int R = ball.runsScored, L = ball.legByScore, Y = ball.byScore;
  CM_BattingStats* batting = striker ? striker->_currentMatchBattingStats.get() : nullptr;
  CM_BowlingStats* figures = bowler ? bowler->_currentMatchBowlingStats.get() : nullptr;
  int T = 0;
  switch (ball.ball) {
    case BallType::WideBall:
      AddBowling(bowler.get(), BowlerData::key_extrasGiven, R + 1);
      if (figures) {
        figures->wideBallsBowled += R + 1;
        figures->runsGiven += R + 1;
      }
      T = R + 1;
      break;
    case BallType::noBall:
      AddBatting(striker.get(), BatsmanData::key_ballsFaced, 1);
      AddBowling(bowler.get(), BowlerData::key_extrasGiven, 1);
      if (batting) batting->BallsFaced += 1;
      if (figures) {
        figures->noBallsBowled += 1;
        figures->runsGiven += R + 1;
      }
      NextBallFreeHit = true;
      T = R + L + Y + 1;
      break;
    case BallType::legit:
      AddBatting(striker.get(), BatsmanData::key_ballsFaced, 1);
      AddBowling(bowler.get(), BowlerData::key_ballsDelivered, 1);
      AddBowling(bowler.get(), BowlerData::key_runsGiven, R);
      if (batting) batting->BallsFaced += 1;
      if (figures) {
        figures->Ballsdelivered += 1;
        figures->runsGiven += R;
      }
      if (ball.isFreeHit) NextBallFreeHit = false;
      T = R + L + Y;
      break;
  }
  if (ball.isSix) {
    AddBatting(striker.get(), BatsmanData::key_totalSixesHit, 1);
    if (batting) batting->sixesHit += 1;
    if (figures) figures->SixesHit += 1;
  } else if (ball.isFour) {
    AddBatting(striker.get(), BatsmanData::key_totalFoursHit, 1);
    if (batting) batting->foursHit += 1;
    if (figures) figures->FoursHit += 1;
  }
  if (ball.ball != BallType::WideBall) {
    AddBatting(striker.get(), BatsmanData::key_runsScored, R);
    if (batting) batting->runScored += R;
  }

  if (myInningType == InningType::Batting) {
    AddUser(Player_Stats::BallsPlayed, Player_Stats::BallsPlayed, 1);
    AddUser(Player_Stats::RunsScored, Player_Stats::RunsScored, T);
    if (ball.ball == BallType::noBall) {
      AddUser(Player_Stats::ExtrasScored, Player_Stats::ExtrasScored, 1);
      if (myTeam) myTeam->Extras += Y + L + 1;
    } else if (ball.ball == BallType::WideBall) {
      AddUser(Player_Stats::ExtrasScored, Player_Stats::ExtrasScored, R + 1);
      if (myTeam) myTeam->Extras += R + 1;
    } else if (myTeam) {
      myTeam->BallsFaced += 1;
      myTeam->Extras += Y + L;
    }
    if (ball.isSix)
      AddUser(Player_Stats::TotalSixexHit, Player_Stats::TotalSixexHit, 1);
    else if (ball.isFour)
      AddUser(Player_Stats::TotalFoursHit, Player_Stats::TotalFoursHit, 1);
    if (myTeam) myTeam->RunsScored += T;
  } else if (myInningType == InningType::Bowling) {
    AddUser(Player_Stats::BallsDelivered, Player_Stats::BallsDelivered, 1);
    AddUser(Player_Stats::RunsGiven, Player_Stats::RunsGiven, T);
    if (ball.ball == BallType::noBall) {
      AddUser(Player_Stats::ExtrasGiven, Player_Stats::ExtrasGiven, 1);
      if (enemyTeam) enemyTeam->Extras += L + Y + 1;
    } else if (ball.ball == BallType::WideBall) {
      AddUser(Player_Stats::ExtrasGiven, Player_Stats::ExtrasGiven, R + 1);
      if (enemyTeam) enemyTeam->Extras += R + 1;
    } else {
      if (enemyTeam) {
        enemyTeam->BallsFaced += 1;
        enemyTeam->Extras += L + Y;
      }
      AddUser(Player_Stats::ExtrasGiven, Player_Stats::ExtrasGiven, L + Y);
    }
    if (enemyTeam) enemyTeam->RunsScored += T;
  }
}

void MatchController::StrikeChange(const PerBallData& ball) {
  const int S = ball.runsScored + ball.legByScore + ball.byScore;
  const bool overComplete = overBalls == 6;
  const bool odd = S % 2 != 0;
  const bool usual = odd != overComplete;
  bool change = usual;
  if (ball.wicket == WicketType::RunOut) {
    const BatsmanRunnerControl* runner = StrikerRunner();
    const bool tried = runner && runner->triedToTakeRun;
    const bool cancelled = runner && runner->CancelledRunout;
    change = tried && (cancelled ? usual : !usual);
  }
  if (change) SwitchBatsmen();
}
