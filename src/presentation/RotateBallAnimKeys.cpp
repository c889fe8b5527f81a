/*
 * Passes the loading clip's event on to the heads-up display, and does nothing when no display
 * exists.
 */
#include "presentation/RotateBallAnimKeys.h"

#include "hud/GUIManager.h"
#include "platform/MethodTable.h"

void RotateBallAnimKeys::CallTheFunc() {
  if (GUIManager* display = GUIManager::Instance()) display->WaitAndStartAutoplay();
}

void RotateBallAnimKeys::RegisterMethods(platform::MethodTable& table) const {
  table.Add("CallTheFunc", &RotateBallAnimKeys::CallTheFunc);
}
