// The menu's entry into a challenge from a received link.
#include "backend/ProcessDeepLinkMngr.h"
#include "hud/ScreenParts.h"
#include "menus/GameMenuManager.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

void GameMenuManager::PlayGameWithFriendLink() {
  if (const ProcessDeepLinkMngr* links = ProcessDeepLinkMngr::Instance()) {
    platform::Log::Message("link waiting {} room {} mode {}", links->autoLink, links->matchID,
                           links->matchMode);
    // The challenge screen opens only when a link is waiting.
    if (links->autoLink) {
      ScreenParts::Show(deepLinkAutoConnectPanel, true);
      ChallangeMultiplayerMatch();
    }
  }
  PF_NetworkController* network = PF_NetworkController::Instance();
  // Done with or without a link, and skipped if a connection is already up.
  if (network && !network->IsConnected()) network->Connect();
}

void GameMenuManager::ChallangeMultiplayerMatch() {
  // Checked before anything changes: without the panel the home screen stays visible and the state
  // is kept.
  if (!ChallengeMatch_MultiplayerPanel) return;
  CurrentMenuState = MenuState::OnQuickMatchScreen;
  ScreenParts::Show(homeScreen, false);
  ChallengeMatch_MultiplayerPanel->SetActive(true);
}
