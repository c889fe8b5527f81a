#include "backend/DeepLinkSettings.h"

#include "backend/ProcessDeepLinkMngr.h"
#include "menus/GameMenuManager.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/SceneObject.h"
#include "platform/ui/Text.h"

void DeepLinkSettings::BackToMainMenuFromLoading() {
  if (GameMenuManager* menu = GameMenuManager::GetSharedInstance())
    menu->CurrentMenuState = GameMenuManager::MenuState::OnMainMenuScreen;
  object().SetActive(false);
  if (ProcessDeepLinkMngr* links = ProcessDeepLinkMngr::Instance()) links->autoLink = false;
  PF_NetworkController* network = PF_NetworkController::Instance();
  if (network && !network->IsConnected()) network->Connect();
}

void DeepLinkSettings::OnEnable() {
  const ProcessDeepLinkMngr* links = ProcessDeepLinkMngr::Instance();
  if (roomText && links) roomText->SetText("Room " + links->matchID);
}
