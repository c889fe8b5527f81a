/*
 * Runs the sign-up and login panels and carries an account from the typed fields to its profile. A
 * button method checks or sends the fields, and the backend's static events bring the answer back
 * to the handlers, which store the token and open the screen the user first asked for. A login
 * then asks for the profile at once. A registration first requests team matches for the modes in
 * turn, tracked by registering_ and teamMatchesOut_, and a routine asks for the profile when that
 * count is back at zero.
 */
#include "backend/UserRegistrationController.h"

#include <optional>

#include "backend/LeaderBoardController.h"
#include "backend/QBWPFBackend.h"
#include "data/PF_BackendData.h"
#include "hud/ScreenParts.h"
#include "menus/GameMenuManager.h"
#include "menus/MenuModesController.h"
#include "menus/PopUpsManager.h"
#include "platform/Log.h"
#include "platform/ui/InputField.h"

namespace {

using Backend = QBWPFBackend;

// No token the server gives comes near it; a longer one is not kept.
constexpr std::size_t kMaxTokenBytes = 4096;

// With no pop-up manager the message is dropped and the caller goes on.
void Pop(const std::string& heading, const std::string& message) {
  if (PopUpsManager* popUps = PopUpsManager::Instance()) popUps->OpenErrorPop(heading, message);
}

std::string FieldText(const platform::ui::InputField* field) { return field ? field->text() : std::string(); }

// A missing roster counts as signed out.
bool SignedIn() {
  PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  return roster && !roster->Token().empty();
}

// The menu's login and logout controls follow whether an account is stored.
void ShowAccountControls() {
  GameMenuManager* menu = GameMenuManager::instance();
  if (!menu) return;
  const bool signedIn = SignedIn();
  ScreenParts::Show(menu->loginBtn, !signedIn);
  ScreenParts::Show(menu->logOutBtn, signedIn);
}

// A registration or login reply: its token on "statusCode" 200, else the message to show.
struct AccountReply {
  std::optional<std::string> token;
  std::string message;
};

AccountReply ReadAccountReply(const std::string& text) {
  std::string error;
  const auto reply = platform::Json::Parse(text, error);
  if (!reply || !reply->is_object()) return {std::nullopt, UserRegistrationController::kFailureMessage};
  auto status = reply->find("statusCode");
  // The status must be a JSON integer: 200 passes, the text "200" does not.
  const bool ok = status != reply->end() && status->is_number_integer() && *status == 200;
  if (!ok) {
    // The server's own words are shown when it sends them: status 409 with the message "Name
    // taken" shows "Name taken", and without a text message the fixed one is used.
    auto message = reply->find("message");
    if (message != reply->end() && message->is_string()) return {std::nullopt, message->get<std::string>()};
    return {std::nullopt, UserRegistrationController::kFailureMessage};
  }
  auto data = reply->find("data");
  if (data == reply->end() || !data->is_object()) return {std::nullopt, UserRegistrationController::kFailureMessage};
  auto token = data->find("token");
  // An empty token is refused because SignedIn takes an empty one for no account.
  if (token == data->end() || !token->is_string() || token->get_ref<const std::string&>().empty() ||
      token->get_ref<const std::string&>().size() > kMaxTokenBytes)
    return {std::nullopt, UserRegistrationController::kFailureMessage};
  return {token->get<std::string>(), {}};
}

}  // namespace

// The password's length is counted in bytes, so a character outside ASCII counts more than once in
// UTF-8.
bool UserRegistrationController::Valid(std::string_view userName, std::string_view password) {
  return !userName.empty() && password.size() >= kMinPasswordLength;
}

void UserRegistrationController::OnEnable() {
  auto listen = [this](Backend::BackendEvent& event, void (UserRegistrationController::*handler)(const std::string&)) {
    // Each id is kept beside its event so that OnDisable can remove it. The inner lambda copies
    // handler because it outlives this call, and it holds this, which the static events would go
    // on using if the listener were not removed.
    listeners_.emplace_back(&event, event.AddListener([this, handler](const std::string& text) { (this->*handler)(text); }));
  };
  using C = UserRegistrationController;
  listen(Backend::onPostRegisterComplete, &C::QBWPFBackend_onPostRegisterComplete);
  listen(Backend::onPostRegisterFailed, &C::QBWPFBackend_onAccountFailed);
  listen(Backend::onPostLoginComplete, &C::QBWPFBackend_onPostLoginComplete);
  listen(Backend::onPostLoginFailed, &C::QBWPFBackend_onAccountFailed);
  listen(Backend::onGetProfileComplete, &C::QBWPFBackend_onGetProfileComplete);
  listen(Backend::onGetProfileFailed, &C::QBWPFBackend_onGetProfileFailed);
  listen(Backend::onGetProfileComplete_Register, &C::QBWPFBackend_onGetProfileComplete_Register);
  listen(Backend::onGetProfileFailed_Register, &C::QBWPFBackend_onGetProfileFailed_Register);
  listen(Backend::onGetTeamMatchComplete, &C::QBWPFBackend_onGetTeamMatchComplete);
  listen(Backend::onGetTeamMatchFailed, &C::QBWPFBackend_onGetTeamMatchFailed);
}

void UserRegistrationController::OnDisable() {
  for (auto& [event, id] : listeners_) event->RemoveListener(id);
  // Emptied so that the next enabling starts a new list and no id is removed twice.
  listeners_.clear();
}

// ---- The panels ----

void UserRegistrationController::OpenSignUpScreen(const std::string& target) {
  // Remembered before the account check, since the login and registration handlers read it later
  // to resume. They pass this same member back in, and assigning it to itself changes nothing.
  checkForLeaderboardOtherwisePlayerStats = target;
  if (!SignedIn()) {
    ScreenParts::Show(signUpScreen, true);
    return;
  }
  // For a signed-in user a target other than these two, such as "menu", opens nothing.
  if (target == "leaderboard") {
    if (leaderboard) leaderboard->OpenLeaderBoard();
  } else if (target == "playerstats") {
    if (GameMenuManager* menu = GameMenuManager::instance()) menu->ShowPlayerStats();
  }
}

void UserRegistrationController::CloseSignUpScreen() { ScreenParts::Show(signUpScreen, false); }

void UserRegistrationController::ContinueToRigester() {
  const std::string name = FieldText(nameInputField);
  const std::string password = FieldText(pswdInputField);
  if (!Valid(name, password)) {
    Pop("SORRY!", kValidationMessage);
    return;
  }
  // Without a backend the method leaves before the loading screen is shown, as no answer would
  // come to hide it.
  Backend* backend = Backend::GetInstance();
  if (!backend) return;
  backend->RegisterUser(name, password);
  ShowLoading(true);
}

void UserRegistrationController::OpenConfirmationPanel() {
  if (!Valid(FieldText(nameInputField), FieldText(pswdInputField))) {
    Pop("SORRY!", kValidationMessage);
    return;
  }
  ScreenParts::Show(confirmantionPanel, true);
}

void UserRegistrationController::CloseConfirmationPanel() { ScreenParts::Show(confirmantionPanel, false); }

void UserRegistrationController::ContinueToLogin() {
  Backend* backend = Backend::GetInstance();
  if (!backend) return;
  // The fields are not checked again here: OpenConfirmationPanel shows the panel closed below only
  // when they pass Valid.
  backend->PostLogin(FieldText(nameInputField), FieldText(pswdInputField));
  ShowLoading(true);
  CloseConfirmationPanel();
}

void UserRegistrationController::ShowLoading(bool shown) { ScreenParts::Show(loadingScreen, shown); }

void UserRegistrationController::FinishTarget() {
  if (checkForLeaderboardOtherwisePlayerStats == "menu")
    CloseSignUpScreen();
  else
    OpenSignUpScreen(checkForLeaderboardOtherwisePlayerStats);
}

// ---- Registration and login ----

bool UserRegistrationController::AccountStored(const std::string& text, const char* heading) {
  // A reply without a usable token shows its message and leaves the sign-up screen open for
  // another try. Otherwise the name is taken from the input field, not from the reply, so it is
  // what the field holds when the answer arrives.
  const AccountReply reply = ReadAccountReply(text);
  if (!reply.token) {
    Pop("SORRY!", reply.message);
    return false;
  }
  const std::string name = FieldText(nameInputField);
  if (PF_BackendData* roster = PF_BackendData::GetSharedInstance()) {
    roster->UserName(name);
    roster->Token(*reply.token);
  }
  CloseSignUpScreen();
  Pop(heading, "Welcome, " + name);
  return true;
}

void UserRegistrationController::QBWPFBackend_onPostRegisterComplete(const std::string& reply) {
  const bool stored = AccountStored(reply, "Register Successfully!");
  // Comes after AccountStored, because the buttons follow the token it has just saved.
  ShowAccountControls();
  ShowLoading(false);
  if (!stored) return;
  if (checkForLeaderboardOtherwisePlayerStats != "menu") OpenSignUpScreen(checkForLeaderboardOtherwisePlayerStats);
  // Raised before the request so that its answer is taken as the first of the chain and not as a
  // later one.
  registering_ = true;
  if (Backend* backend = Backend::GetInstance()) backend->GetTeamMatch(MenuModesController::matchMode);
}

void UserRegistrationController::QBWPFBackend_onPostLoginComplete(const std::string& reply) {
  const bool stored = AccountStored(reply, "Login Successfully!");
  ShowAccountControls();
  ShowLoading(false);
  if (!stored) return;
  OpenSignUpScreen(checkForLeaderboardOtherwisePlayerStats);
  // Asking with true selects the login profile, whose purchases table the backend files.
  if (Backend* backend = Backend::GetInstance()) backend->GetProfile(true);
}

// Serves registration and login alike. The error text is not shown; the user gets the fixed
// message.
void UserRegistrationController::QBWPFBackend_onAccountFailed(const std::string&) {
  ShowLoading(false);
  Pop("SORRY!", kFailureMessage);
}

// The registration's first team document made, the other two modes' follow, one after the other:
// the document kept is the last reply's, and only the last of two in turn holds every mode's
// section (two sent together could answer in either order and leave one mode out of the upload).
// The menu's own team-match requests are not the chain's.
void UserRegistrationController::QBWPFBackend_onGetTeamMatchComplete(const std::string&) {
  if (!registering_) {
    AnotherTeamMatchAnswered();
    return;
  }
  // Lowered at once so that the following answers go to AnotherTeamMatchAnswered.
  registering_ = false;
  if (Backend* backend = Backend::GetInstance()) {
    // Counts the answers still awaited: 2 now, 1 after the TestMatch answer, which sends T20, and
    // 0 after that one. It is set before the routine below starts, which would otherwise find 0
    // and not wait for them.
    teamMatchesOut_ = 2;
    backend->GetTeamMatch(MatchMode::TestMatch);
  }
  StartRoutine(ProfileAfterTeamMatches());
}

void UserRegistrationController::AnotherTeamMatchAnswered() {
  // At zero no chain is running, so the answer belongs to some other request and must not take the
  // count below zero.
  if (teamMatchesOut_ == 0) return;
  --teamMatchesOut_;
  if (teamMatchesOut_ == 1)
    if (Backend* backend = Backend::GetInstance()) backend->GetTeamMatch(MatchMode::T20);
}

void UserRegistrationController::QBWPFBackend_onGetTeamMatchFailed(const std::string&) {
  if (!registering_) {
    // A failed follow-up counts as an answer too; otherwise the count would never reach zero and
    // the profile would never be requested.
    AnotherTeamMatchAnswered();
    return;
  }
  registering_ = false;
  platform::Log::Error("TeamNotCreatedOnSignup");
  // The count is still 0 when the first request fails, so the two other modes are not asked for
  // and the profile follows after the delay alone.
  StartRoutine(ProfileAfterTeamMatches());
}

platform::Routine UserRegistrationController::ProfileAfterTeamMatches() {
  // The delay is a minimum: the profile waits for whichever ends later, these seconds or the last
  // team-match answer.
  co_await platform::Wait::Seconds(kProfileDelaySeconds);
  co_await platform::Wait::Until([this] { return teamMatchesOut_ == 0; });
  InvokeGetProfileOnSignup();
}

void UserRegistrationController::InvokeGetProfileOnSignup() {
  // Asking with false brings the answer through the _Register events, apart from the login's.
  if (Backend* backend = Backend::GetInstance()) backend->GetProfile(false);
}

void UserRegistrationController::QBWPFBackend_onGetProfileFailed_Register(const std::string&) {
  ShowLoading(false);
  Pop("SORRY!", kFailureMessage);
}

void UserRegistrationController::QBWPFBackend_onGetProfileFailed(const std::string& error) {
  // Only logged: the login itself has succeeded by now, and its handler has already hidden the
  // loading screen and welcomed the user.
  platform::Log::Warning("account: the profile after the login cannot be had: {}", error);
}
