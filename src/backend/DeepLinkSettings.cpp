/*
 * Drives the panel shown while a link's room is being joined: it names the room on enable, and
 * going back hides the panel, drops the link and restores the menu and the connection.
 */
#include "backend/DeepLinkSettings.h"

#include "backend/ProcessDeepLinkMngr.h"
#include "hud/ScreenParts.h"
#include "menus/GameMenuManager.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/SceneObject.h"
#include "platform/ui/Text.h"

void DeepLinkSettings::BackToMainMenuFromLoading() {
  // The challenge screen the link opened goes with it, or it would stand over the home screen.
  if (GameMenuManager* menu = GameMenuManager::GetSharedInstance()) {
    ScreenParts::Show(menu->ChallengeMatch_MultiplayerPanel, false);
    menu->BackToMainMenu();
  }
  object().SetActive(false);
  // Lowered before Connect, so the reconnecting controller does not find the link still waiting;
  // matchID keeps the room code.
  if (ProcessDeepLinkMngr* links = ProcessDeepLinkMngr::Instance()) links->autoLink = false;
  PF_NetworkController* network = PF_NetworkController::Instance();
  if (network && !network->IsConnected()) network->Connect();
}

void DeepLinkSettings::OnEnable() {
  const ProcessDeepLinkMngr* links = ProcessDeepLinkMngr::Instance();
  if (roomText && links) roomText->SetText("Room " + links->matchID);
}
