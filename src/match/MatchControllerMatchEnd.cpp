#include "backend/QBWPFBackend.h"
#include "match/MatchController.h"

void MatchController::MatchCompleteData() {
  QBWPFBackend* backend = QBWPFBackend::Get();
  if (!backend) return;
  backend->GetUserStats();
  backend->GetTeamWiseResult();
}
