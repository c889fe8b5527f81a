/*
 * Carries career statistics to the platform's leaderboards through one replaceable provider.
 * ShowLeaderboard opens the provider's screen or starts Login, whose answer sets the shared
 * loggedIn flag and, on success, schedules ReportAll and opens the screen. Each report reads its
 * figure from the career store at the moment it is sent.
 */
#include "backend/GSVManager.h"

#include <algorithm>
#include <string>

#include "backend/BackendGameServices.h"
#include "backend/QBWPFBackend.h"
#include "data/Player_Stats.h"
#include "platform/DeploymentSettings.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

// The two deployment lists run in parallel: a name found third in kLeaderboards, at position 2,
// takes leaderboardIds[2].
std::string GSVSIds::Id(std::string_view leaderboard) {
  const auto& names = platform::DeploymentSettings::kLeaderboards;
  const auto found = std::find(names.begin(), names.end(), leaderboard);
  if (found == names.end()) return {};
  return platform::DeploymentSettings::Get().leaderboardIds[static_cast<std::size_t>(found - names.begin())];
}

GSVManager* GSVManager::GetInstance() {
  if (GSVManager* live = Get()) return live;
  return InstantiateKept(TEMPLATE_NAME, "game-services manager");
}

void GSVManager::OnCreate() {
  if (!ClaimKeptInstance()) return;
  if (!services_) services_ = std::make_unique<BackendGameServices>(QBWPFBackend::BASE_URL());
  Activate();
}

void GSVManager::OnDestroy() {
  *alive_ = false;
}

// Invoke finds ReportAll by this text, so the name here and the one in Login must stay the same.
void GSVManager::RegisterMethods(platform::MethodTable& table) const {
  table.Add("ReportAll", &GSVManager::ReportAll);
}

void GSVManager::UseServices(std::unique_ptr<platform::GameServices> services) {
  services_ = std::move(services);
  Activate();
}

// A failure here is only told: the manager stays usable, and its calls then fail in the platform.
void GSVManager::Activate() {
  if (auto failure = services_->Activate())
    platform::Log::Warning("game services could not be set up: {}", *failure);
}

void GSVManager::Login() {
  if (services_->IsAuthenticated()) return;
  // The answer may come after the manager is gone. The lambda holds its own share of alive_, so
  // the flag outlives the manager and can be read before any member is touched.
  services_->Authenticate([this, alive = alive_](bool succeeded) {
    if (!*alive) return;
    loggedIn = succeeded;
    if (!succeeded) {
      platform::Log::Message("Login: Not Logged In");
      return;
    }
    platform::Log::Message("Login: Logged In");
    Invoke("ReportAll", kReportDelaySeconds);
    services_->ShowLeaderboardUI();
  });
}

void GSVManager::ShowLeaderboard() {
  if (loggedIn) {
    services_->ShowLeaderboardUI();
    return;
  }
  platform::Log::Message("Not Logged In");
  Login();
}

void GSVManager::ReportAll() {
  ReportMatchesWonSinglePlayer();
  ReportMatchesWonMultiPlayer();
  ReportTotalRunsScored();
  ReportTotalMax100();
  ReportTotalMax50();
  ReportTotalMax30();
  ReportTotalWickets();
  ReportTotalSixesHit();
  ReportTotalFoursHit();
}

void GSVManager::ReportOne(const Report& report) {
  const int score = Player_Stats::GetKeyValue<int>(report.statistic);
  // Only the name is captured, a view of a constant literal, so the answer needs neither the
  // manager nor the report.
  services_->ReportScore(score, GSVSIds::Id(report.leaderboard), [name = report.leaderboard](bool succeeded) {
    if (succeeded)
      platform::Log::Message("{}", name);
    else
      platform::Log::Warning("unable to {}", name);
  });
}
