#include "hud/GUIManager.h"

void GUIManager::SetScore(int, int) {}

void GUIManager::SetOvers(int, int) {}

void GUIManager::SetOversStats(const std::vector<std::string>&) {}

std::string GUIManager::UpdateTargetScore() {
  return {};
}

void GUIManager::DisableRunnerUI() {}

void GUIManager::SetBattingTeamInScoreCard(const std::shared_ptr<CurrentMatchTeam>&) {}

void GUIManager::UpdateScorecardFlags(const std::shared_ptr<CurrentMatchTeam>&,
                                      const std::shared_ptr<CurrentMatchTeam>&) {}

void GUIManager::UpdateInningBasicDetailEverywhere() {}
