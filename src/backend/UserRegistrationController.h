#pragma once
// The main menu's account screen: a sign-up panel with a user name and a password, a login
// confirmation and a loading cover. It registers or logs the user in through the backend client,
// keeps the account's user name and token (the encrypted store; the password is never kept), and
// then opens what the user asked for. A registration creates the team's documents and uploads the
// device's statistics; a login files the account's statistics, wallet and teams into the device
// and rebuilds the menu around its team (UserRegistrationControllerStatistics.cpp).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/SingleInstance.h"
#include "platform/ui/Event.h"

namespace platform {
class SceneObject;
namespace ui {
class InputField;
}
}  // namespace platform

class LeaderBoardController;

class UserRegistrationController : public platform::Component,
                                   public platform::SingleInstance<UserRegistrationController> {
 public:
  static UserRegistrationController* GetInstance() { return Get(); }

  static constexpr std::size_t kMinPasswordLength = 6;
  static constexpr const char* kValidationMessage =
      "User name cannot be empty string and password should be greater than 6 characters";
  static constexpr const char* kFailureMessage = "Some error occured, Please try later.";
  static constexpr double kProfileDelaySeconds = 0.5;

  platform::SceneObject* loadingScreen = nullptr;
  platform::SceneObject* signUpScreen = nullptr;
  platform::SceneObject* confirmantionPanel = nullptr;
  platform::ui::InputField* nameInputField = nullptr;
  platform::ui::InputField* pswdInputField = nullptr;
  // The backend leaderboard, opened for the "leaderboard" target once signed in.
  LeaderBoardController* leaderboard = nullptr;
  // Where a successful account step leads: "leaderboard", "playerstats" or "menu".
  std::string checkForLeaderboardOtherwisePlayerStats;

  // Whether the two fields may be sent: a user name of one character or more and a password of
  // kMinPasswordLength or more (bytes as typed, nothing trimmed).
  static bool Valid(std::string_view userName, std::string_view password);

  // Signed out, the sign-up panel; signed in, the target's screen.
  void OpenSignUpScreen(const std::string& target);
  void CloseSignUpScreen();
  void ContinueToRigester();
  void OpenConfirmationPanel();
  void CloseConfirmationPanel();
  void ContinueToLogin();
  void InvokeGetProfileOnSignup();

  // The backend client's replies (while the screen is enabled).
  void QBWPFBackend_onPostRegisterComplete(const std::string& reply);
  void QBWPFBackend_onPostLoginComplete(const std::string& reply);
  void QBWPFBackend_onAccountFailed(const std::string& error);
  void QBWPFBackend_onGetTeamMatchComplete(const std::string& reply);
  void QBWPFBackend_onGetTeamMatchFailed(const std::string& error);
  // The upload after a registration and the filing after a login (Statistics.cpp).
  void QBWPFBackend_onGetProfileComplete_Register(const std::string& reply);
  void QBWPFBackend_onGetProfileComplete(const std::string& reply);
  void QBWPFBackend_onGetProfileFailed_Register(const std::string& error);
  void QBWPFBackend_onGetProfileFailed(const std::string& error);

 protected:
  void OnCreate() override { ClaimLatestInstance(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  // What a registration or login reply says: its user name stored with the token on success.
  bool AccountStored(const std::string& reply, const char* heading);
  void ShowLoading(bool shown);
  // After a profile step: the sign-up panel closed for "menu", else the target opened.
  void FinishTarget();
  // The login's step that makes the server's first team the user's, with its best eleven.
  void RebuildMenuAround(const std::string& team);
  // The profile of a registration, kProfileDelaySeconds on and once the other modes' team
  // documents are answered, so it holds all three however slow the network.
  platform::Routine ProfileAfterTeamMatches();
  // One of the chain's later team documents answered (or failed): the T20 one follows TestMatch's.
  void AnotherTeamMatchAnswered();

  std::vector<std::pair<platform::ui::Event<const std::string&>*, platform::ui::ListenerId>> listeners_;
  // From a registration's success until its profile is asked for: a team-match reply is then the
  // chain's, not one of the menu's own requests.
  bool registering_ = false;
  // The other modes' team-match requests of a registration not answered yet.
  int teamMatchesOut_ = 0;
};
