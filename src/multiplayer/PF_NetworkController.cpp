#include "multiplayer/PF_NetworkController.h"

#include "match/MatchController.h"

bool PF_NetworkController::IsMultiplayerAndBatting() const {
  const MatchController* match = MatchController::Get();
  return isMultiplayerMatch && match && match->myInningType == MatchController::InningType::Batting;
}

bool PF_NetworkController::IsMultiplayerAndBowling() const {
  const MatchController* match = MatchController::Get();
  return isMultiplayerMatch && match && match->myInningType == MatchController::InningType::Bowling;
}
