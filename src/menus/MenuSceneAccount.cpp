// The account screen: the sign-up panel with its two fields, the login confirmation and the
// loading cover, over the home screen; the home screen's login control opens it.
#include <functional>
#include <string>

#include "backend/UserRegistrationController.h"
#include "hud/ScreenParts.h"
#include "menus/GameMenuManager.h"
#include "menus/MenuScene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace {

using Object = platform::SceneObject;
using Account = UserRegistrationController;

// The server takes user names of up to 64 bytes.
constexpr int kNameCharacters = 32;
// This caps the length only; the minimum of six is just text on the label below and is not
// enforced by the field's limit.
constexpr int kPasswordCharacters = 64;

// Makes a button with its listener attached and passes it through Clicking, as the other menu
// buttons are. The action is moved into the listener, so it must not be used here afterwards.
void Action(Object& parent, const char* name, const char* caption, std::function<void()> action) {
  platform::ui::Button& button = ScreenParts::Press(parent, name, caption);
  button.onClick.AddListener(std::move(action));
  GameMenuManager::Clicking(button);
}

platform::ui::InputField& Field(Object& parent, const char* name, int characters) {
  auto& field = parent.CreateChild(name).AddComponent<platform::ui::InputField>();
  field.SetCharacterLimit(characters);
  return field;
}

// Builds the one panel where a name and password are typed. The fields are stored in the account
// component, and both signing up and logging in start from here.
void BuildSignUp(Object& root, Account& account) {
  Object& panel = ScreenParts::Node(root, "SignUpPanel", false);
  account.signUpScreen = &panel;
  ScreenParts::Label(panel, "Heading", "ACCOUNT");
  ScreenParts::Label(panel, "Message", "Keep your statistics, wallet and teams with an account.");
  ScreenParts::Label(panel, "NameLabel", "USER NAME");
  account.nameInputField = &Field(panel, "NameField", kNameCharacters);
  ScreenParts::Label(panel, "PasswordLabel", "PASSWORD (6 OR MORE CHARACTERS)");
  account.pswdInputField = &Field(panel, "PasswordField", kPasswordCharacters);
  // Only the password field is masked; the name stays readable.
  account.pswdInputField->SetMasked(true);
  Action(panel, "SignUpButton", "SIGN UP", [&account] { account.ContinueToRigester(); });
  // This does not log in yet. It opens the confirmation first, because a login replaces the data
  // on this device.
  Action(panel, "LoginButton", "LOG IN", [&account] { account.OpenConfirmationPanel(); });
  Action(panel, "CloseButton", "CLOSE", [&account] { account.CloseSignUpScreen(); });
}

// Adds no input of its own: it only asks for consent, and its YesButton is the one control here
// that calls ContinueToLogin.
void BuildConfirmation(Object& root, Account& account) {
  Object& panel = ScreenParts::Node(root, "ConfirmationPanel", false);
  account.confirmantionPanel = &panel;
  ScreenParts::Label(panel, "Heading", "LOG IN");
  ScreenParts::Label(panel, "Message", "Your account's statistics, wallet and teams");
  ScreenParts::Label(panel, "Message2", "take the place of this device's.");
  Action(panel, "YesButton", "LOG IN", [&account] { account.ContinueToLogin(); });
  Action(panel, "NoButton", "CANCEL", [&account] { account.CloseConfirmationPanel(); });
}

}  // namespace

void MenuScene::BuildAccount(Object& canvas, GameMenuManager& menu) {
  Object& root = ScreenParts::Node(canvas, "AccountScreen");
  // The component sits on the root and not on a panel, so hiding the sign-up, confirmation or
  // loading panel leaves the component's own object active. The listeners hold a reference to it
  // and need it to live as long as their buttons.
  Account& account = root.AddComponent<Account>();
  BuildSignUp(root, account);
  BuildConfirmation(root, account);
  Object& loading = ScreenParts::Node(root, "LoadingPanel", false);
  account.loadingScreen = &loading;
  ScreenParts::Label(loading, "Message", "PLEASE WAIT...");
  // Needs the pointer that BuildHome stored, so the home screen has to be built before this.
  ScreenParts::OnClick(menu.loginBtn, [&account] { account.OpenSignUpScreen("menu"); });
}
