/*
 * Plays the back key, the quit prompt and the information screen through an opened menu. Keys and
 * button presses go in as a player would give them, and the results are read from the platform
 * systems that record a quit request, an opened address or a shared text. Nothing has to leave the
 * test process for a check to be made.
 */
#include <gtest/gtest.h>

#include <string>

#include "menus/InformationManager.h"
#include "menus/MenuFixture.h"
#include "menus/QuitGameController.h"
#include "platform/ApplicationQuit.h"
#include "platform/DeploymentSettings.h"
#include "platform/DeviceInfo.h"
#include "platform/ShareSheet.h"
#include "platform/UrlOpener.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"

namespace {

class MenuPrompts : public testing_support::MenuFixture {
 protected:
  static constexpr const char* kQuit = "Canvas/QuitParent/QuitPanel";
  void SetUp() override {
    MenuFixture::SetUp();
    OpenMenu();
  }
  // One frame with the key down and one with it up make a complete press. Without the release, a
  // second Back would not be a new press, and the tests that open and then close the prompt rely
  // on two.
  void Back() {
    platform::Input& input = runtime.GetSystem<platform::Input>();
    input.PressKey("Escape");
    runtime.Step();
    input.ReleaseKey("Escape");
    runtime.Step();
  }
};

TEST_F(MenuPrompts, TheBackKeyOpensTheQuitPromptAndClosesIt) {
  Back();
  EXPECT_TRUE(Shown(kQuit));
  Back();
  EXPECT_FALSE(Shown(kQuit));
  EXPECT_FALSE(Shown("Canvas/QuitParent"));
}

TEST_F(MenuPrompts, WhileAnotherDialogIsOpenTheBackKeyLeavesThePromptAlone) {
  // The screen is switched on directly, not through its manager: its being active is enough to
  // keep the prompt closed.
  Find("Canvas/InformationScreen")->SetActive(true);
  Back();
  EXPECT_FALSE(Shown(kQuit));
}

TEST_F(MenuPrompts, NoClosesThePromptAndYesQuits) {
  Back();
  Press(std::string(kQuit) + "/NoButton");
  EXPECT_FALSE(Shown(kQuit));
  // Checked before Yes is pressed, so the request seen at the end can only come from that button.
  EXPECT_FALSE(platform::ApplicationQuit::Requested());
  Back();
  Press(std::string(kQuit) + "/YesButton");
  EXPECT_TRUE(platform::ApplicationQuit::Requested());
}

TEST_F(MenuPrompts, TheInformationScreenShowsTheVersionAndOpensItsPages) {
  InformationManager& information = *Find("Canvas/InformationScreen")->GetComponent<InformationManager>();
  information.OpenInformationScreen();
  EXPECT_TRUE(Shown("Canvas/InformationScreen"));
  EXPECT_EQ(information.version->text(), "VERSION: " + std::string(platform::DeviceInfo::applicationVersion()));
  Press("Canvas/InformationScreen/PrivacyButton");
  // Each opened command is a list of words; the last word of the latest command is the address.
  EXPECT_EQ(runtime.GetSystem<platform::UrlOpener>().opened().back().back(),
            platform::DeploymentSettings::Get().privacyPolicyPage);
  Press("Canvas/InformationScreen/ShareButton");
  EXPECT_EQ(runtime.GetSystem<platform::ShareSheet>().shared().back(), platform::DeploymentSettings::Get().shareText);
  Press("Canvas/InformationScreen/RateButton");
  EXPECT_TRUE(Shown("Canvas/RatePanel"));
  information.CloseInformationScreen();
  EXPECT_FALSE(Shown("Canvas/InformationScreen"));
}

}  // namespace
