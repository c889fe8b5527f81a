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

void GUIManager::StartBallFill(float fill, Controller::BallDirection) {
  ballFill = fill;
  const Controller* controller = Controller::Instance();
  if (controller && controller->enableBallPlaceAI) Invoke("EndBallFillAI", kAutoFillSeconds);
}

void GUIManager::EndBallFillAI() {
  if (Controller* controller = Controller::Instance()) controller->BowlerUICallBack();
}

void GUIManager::ShowBallSpeed(int frames) {
  ++speedShownCount;
  shownSpeedMph = 116.75f - 0.662f * static_cast<float>(frames);
  shownSpeedKmh = shownSpeedMph * 1.60934f;
}

void GUIManager::RegisterMethods(platform::MethodTable& table) const {
  table.Add("EndBallFillAI", &GUIManager::EndBallFillAI);
}
