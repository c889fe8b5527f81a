/*
 * Shows the redirection panel once at start; a missing manager, menu or panel, or no waiting link,
 * leaves it as it was.
 */
#include "backend/AutoLinkRedirectPanel.h"

#include "backend/ProcessDeepLinkMngr.h"
#include "menus/GameMenuManager.h"
#include "platform/SceneObject.h"

void AutoLinkRedirectPanel::OnStart() {
  const ProcessDeepLinkMngr* links = ProcessDeepLinkMngr::Instance();
  const GameMenuManager* menu = GameMenuManager::GetSharedInstance();
  if (!links || !links->autoLink || !menu || !redirectionPanel) return;
  if (menu->myTopEleven.empty()) redirectionPanel->SetActive(true);
}
