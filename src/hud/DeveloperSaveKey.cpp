/*
 * Polls the key every frame and saves at once, not at frame end.
 */
#include "hud/DeveloperSaveKey.h"

#include "hud/GUIManager.h"
#include "platform/input/Input.h"

void DeveloperSaveKey::OnFrame() {
  if (!platform::Input::GetKeyUp("S")) return;
  if (GUIManager* display = GUIManager::Instance()) display->CallToSaveTheGame();
}
