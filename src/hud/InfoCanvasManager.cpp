#include "hud/InfoCanvasManager.h"

#include "platform/MethodTable.h"
#include "platform/SceneObject.h"

void InfoCanvasManager::AssignAndActiveInfoLogo(UmpireManager::UmpireSignal, float) {}

void InfoCanvasManager::SetitOffNow() {
  skipped = true;
  if (InfoCanvas) InfoCanvas->SetActive(false);
  Invoke("SkipFalse", 2.0);
}

void InfoCanvasManager::RegisterMethods(platform::MethodTable& table) const {
  table.Add("SkipFalse", &InfoCanvasManager::SkipFalse);
}
