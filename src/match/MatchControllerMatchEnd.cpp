/*
 * Brings the career documents on the server up to date after a match by fetching them, filling in
 * the local figures and posting them back. MatchCompleteData starts both requests, and the reply
 * handlers registered in OnEnable do the rest, so the controller must be enabled when the replies
 * arrive.
 */
#include "backend/CareerDocuments.h"
#include "backend/QBWPFBackend.h"
#include "match/MatchController.h"
#include "menus/MenuModesController.h"

void MatchController::MatchCompleteData() {
  QBWPFBackend* backend = QBWPFBackend::Get();
  if (!backend) return;
  backend->GetUserStats();
  backend->GetTeamWiseResult();
}

void MatchController::OnEnable() {
  userStatsListener_ = QBWPFBackend::OnGetUserStatsComplete.AddListener(
      [this](const std::string& reply) { QBWPFBackend_OnGetUserStatsComplete(reply); });
  teamWiseListener_ = QBWPFBackend::onGetTeamWiseResultComplete.AddListener(
      [this](const std::string& reply) { QBWPFBackend_onGetTeamWiseResultComplete(reply); });
}

void MatchController::OnDisable() {
  // The listeners capture this, so they must be removed before the controller goes away, or a late
  // reply would call into a dead object.
  QBWPFBackend::OnGetUserStatsComplete.RemoveListener(userStatsListener_);
  QBWPFBackend::onGetTeamWiseResultComplete.RemoveListener(teamWiseListener_);
}

void MatchController::QBWPFBackend_OnGetUserStatsComplete(const std::string&) {
  QBWPFBackend* backend = QBWPFBackend::Get();
  if (!backend) return;
  // The mode is read when the reply arrives, not when the request was sent.
  CareerDocuments::Json* section = CareerDocuments::Section(backend->userStats, MenuModesController::matchMode);
  if (!section) return;
  CareerDocuments::FillUserSection(*section);
  CareerDocuments::FillWallet(*section);
  // A login reads the wallet from the root: the balances fetched with the document may be older
  // than the match's rewards, and posting them back would undo those.
  CareerDocuments::FillWallet(backend->userStats);
  backend->PostPlayerStatsUpdate();
}

void MatchController::QBWPFBackend_onGetTeamWiseResultComplete(const std::string&) {
  QBWPFBackend* backend = QBWPFBackend::Get();
  if (!backend || !backend->teamMatchStats.is_object()) return;
  // The fetched document names the team whose figures are filled in; without a string there,
  // nothing is posted.
  auto name = backend->teamMatchStats.find("team_name");
  if (name == backend->teamMatchStats.end() || !name->is_string()) return;
  const std::string team = name->get<std::string>();
  CareerDocuments::Json* section = CareerDocuments::Section(backend->teamMatchStats, MenuModesController::matchMode);
  if (!section) return;
  CareerDocuments::FillTeamSection(*section, team);
  backend->PostTeamMatchStatsUpdate();
}
