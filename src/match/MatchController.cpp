#include "match/MatchController.h"

std::shared_ptr<CurrentMatchTeam> MatchController::BattingTeam() const {
  return myInningType == InningType::Batting ? myTeam : enemyTeam;
}

std::shared_ptr<CurrentMatchTeam> MatchController::BowlingTeam() const {
  return myInningType == InningType::Bowling ? myTeam : enemyTeam;
}
