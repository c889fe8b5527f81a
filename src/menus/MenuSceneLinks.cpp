// The landing panels of a received link: the auto-connect panel shown while the link's room is
// joined, and the redirect to the team choice for a user who has no eleven yet.
#include "backend/AutoLinkRedirectPanel.h"
#include "backend/DeepLinkSettings.h"
#include "hud/ScreenParts.h"
#include "menus/GameMenuManager.h"
#include "menus/MenuScene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"

void MenuScene::BuildLinkPanels(Object& canvas, GameMenuManager& menu) {
  menu.ChallengeMatch_MultiplayerPanel = canvas.Find("ChallengePanel");

  Object& connect = ScreenParts::Node(canvas, "DeepLinkAutoConnectPanel", false);
  auto& settings = connect.AddComponent<DeepLinkSettings>();
  ScreenParts::Label(connect, "Heading", "JOINING YOUR FRIEND");
  settings.roomText = &ScreenParts::Label(connect, "Room");
  ScreenParts::Label(connect, "Message", "Connecting to the challenge...");
  platform::ui::Button& back = ScreenParts::Press(connect, "BackButton", "BACK");
  back.onClick.AddListener([&settings] { settings.BackToMainMenuFromLoading(); });
  GameMenuManager::Clicking(back);
  menu.deepLinkAutoConnectPanel = &connect;

  Object& redirect = ScreenParts::Node(canvas, "AutoLinkRedirectPanel", false);
  ScreenParts::Label(redirect, "Heading", "CHOOSE YOUR TEAM");
  ScreenParts::Label(redirect, "Message", "Pick a team and its eleven; your friend's challenge opens once they are chosen.");
  platform::ui::Button& choose = ScreenParts::Press(redirect, "ChooseButton", "CHOOSE A TEAM");
  choose.onClick.AddListener([&menu, &redirect] {
    redirect.SetActive(false);
    menu.OpenDefaultTeamSelection();
  });
  GameMenuManager::Clicking(choose);
  canvas.CreateChild("AutoLinkRedirect").AddComponent<AutoLinkRedirectPanel>().redirectionPanel = &redirect;
}
