// The account screen's statistics steps: the device's figures uploaded after a registration, the
// account's filed into the device after a login, and the menu rebuilt around the account's team.
#include <array>
#include <limits>

#include "backend/CareerDocuments.h"
#include "backend/QBWPFBackend.h"
#include "backend/UserRegistrationController.h"
#include "data/PF_BackendData.h"
#include "data/PlayerStatsController.h"
#include "economy/CurrencyManager.h"
#include "economy/LockerRoomController.h"
#include "economy/UpgradeButtonSetup.h"
#include "hud/ScreenParts.h"
#include "menus/CountryNameSetter.h"
#include "menus/GameMenuManager.h"
#include "menus/MenuModesController.h"
#include "menus/OwnedTeams.h"
#include "menus/PopUpsManager.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/ui/Text.h"

namespace {

using Json = CareerDocuments::Json;

constexpr std::array kModes{MatchMode::ODI, MatchMode::T20, MatchMode::TestMatch};

// Each mode's section of the document, with the career store keyed by that mode; the mode is left
// at the last one walked.
template <class Step>
void WalkModes(Json& document, Step step) {
  for (MatchMode mode : kModes) {
    MenuModesController::matchMode = mode;
    if (Json* section = CareerDocuments::Section(document, mode)) step(*section);
  }
}

std::string TeamName(const Json& document) {
  if (!document.is_object()) return {};
  auto name = document.find("team_name");
  if (name == document.end() || !name->is_string() || name->get_ref<const std::string&>().size() > CareerDocuments::kMaxTextBytes)
    return {};
  return name->get<std::string>();
}

std::optional<int> Balance(const Json& document, std::string_view key) {
  auto found = document.find(std::string(key));
  if (found == document.end() || !found->is_number_integer()) return std::nullopt;
  const auto value = found->get<std::int64_t>();
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<int>(value);
}

// The balances of the statistics' root, through the wallet's server setters.
void FileWallet(const Json& userStats) {
  CurrencyManager* wallet = CurrencyManager::GetInstance();
  if (!wallet) return;
  if (auto balls = Balance(userStats, Currency::kBalls)) wallet->myWallet.SetBallsFromServer(*balls);
  if (auto trophies = Balance(userStats, Currency::kTrophies)) wallet->myWallet.SetTrophiesFromServer(*trophies);
}

// A team document's sections filed under its own name; the values of the wrong kind counted.
int FileTeam(Json& document) {
  const std::string team = TeamName(document);
  if (team.empty()) return 0;
  int skipped = 0;
  WalkModes(document, [&](Json& section) { skipped += CareerDocuments::FileTeamSection(section, team); });
  return skipped;
}

// The account's teams are the ones owned: every other configured team's mark goes.
void FileOwnership(const Json& teams) {
  for (const std::string& team : OwnedTeams::Configured()) OwnedTeams::ClearOwned(team);
  if (!teams.is_array()) return;
  const PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  for (const Json& document : teams) {
    const std::string team = TeamName(document);
    if (roster && roster->IsKnownTeam(team)) OwnedTeams::MarkOwned(team);
  }
}

}  // namespace

void UserRegistrationController::QBWPFBackend_onGetProfileComplete_Register(const std::string&) {
  QBWPFBackend* backend = QBWPFBackend::GetInstance();
  if (!backend) return;
  backend->PostUpdatePurchase();
  if (backend->userStats.is_object()) {
    WalkModes(backend->userStats, [](Json& section) { CareerDocuments::FillUserSection(section); });
    // The last mode walked carries the wallet, and so does the root, which a login reads it from:
    // without it an account that never changed its wallet would log in to an empty one.
    if (Json* last = CareerDocuments::Section(backend->userStats, kModes.back())) CareerDocuments::FillWallet(*last);
    CareerDocuments::FillWallet(backend->userStats);
    backend->PostPlayerStatsUpdate();
  }
  const std::string team = TeamName(backend->teamMatchStats);
  if (!team.empty()) {
    WalkModes(backend->teamMatchStats, [&team](Json& section) { CareerDocuments::FillTeamSection(section, team); });
    backend->PostTeamMatchStatsUpdate();
  }
  FinishTarget();
}

void UserRegistrationController::QBWPFBackend_onGetProfileComplete(const std::string&) {
  QBWPFBackend* backend = QBWPFBackend::GetInstance();
  if (!backend) return;
  int skipped = 0;
  if (backend->userStats.is_object()) {
    FileWallet(backend->userStats);
    WalkModes(backend->userStats, [&skipped](Json& section) { skipped += CareerDocuments::FileUserSection(section); });
  }
  // Every team document is filed the same way, its one-day root included, so no figure the
  // account holds is left behind.
  if (backend->AllTeamsData.is_array())
    for (Json& document : backend->AllTeamsData) skipped += FileTeam(document);
  else
    skipped += FileTeam(backend->teamMatchStats);
  if (skipped > 0) platform::Log::Warning("account: {} figures of the profile are not whole numbers or names and are left out", skipped);
  FileOwnership(backend->AllTeamsData);
  const Json& teams = backend->AllTeamsData;
  RebuildMenuAround(TeamName(!teams.is_array() ? backend->teamMatchStats : teams.empty() ? Json() : teams.front()));
  FinishTarget();
}

void UserRegistrationController::RebuildMenuAround(const std::string& team) {
  GameMenuManager* menu = GameMenuManager::instance();
  if (!menu) return;
  // The new eleven closes the hub's dialogs; the login's welcome stays until the player closes it.
  PopUpsManager* hub = PopUpsManager::Instance();
  const bool welcome = hub && hub->errorPanel && hub->errorPanel->activeInHierarchy() && hub->headingrMsg && hub->errorMsg;
  const std::string heading = welcome ? hub->headingrMsg->text() : std::string();
  const std::string message = welcome ? hub->errorMsg->text() : std::string();
  for (const GameMenuManager::TeamSelectionUIData& button : menu->AllTeamButtons)
    if (button.Button && button.TeamName && button.TeamName->text() == team) {
      menu->Def_TeamBtnClick(button.Button->object());
      break;
    }
  menu->CountrySelectedTickClicked();
  // The best eleven comes now; the one a team change schedules would close the welcome again.
  menu->CancelInvoke("BestElevenCaller");
  menu->SetBestEleven();
  menu->Def_TeamSelectionDone();
  ScreenParts::Show(menu->def_TeamButtonPanel, false);
  if (menu->homeScreen) {
    if (auto* strength = menu->homeScreen->GetComponentInChildren<UpgradeButtonSetup>(true)) strength->SetValues();
    // The home screen's country shows the team each time it is shown.
    if (auto* country = menu->homeScreen->GetComponentInChildren<CountryNameSetter>(true); country && country->object().activeSelf()) {
      country->object().SetActive(false);
      country->object().SetActive(true);
    }
  }
  if (PlayerStatsController* stats = PlayerStatsController::GetInstance()) stats->PlayerStatsUpdate();
  if (LockerRoomController* locker = LockerRoomController::GetInstance()) locker->SetInitialValues();
  if (welcome) hub->OpenErrorPop(heading, message);
}
