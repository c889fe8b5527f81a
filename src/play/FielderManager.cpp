#include "play/FielderManager.h"

#include "platform/SceneObject.h"
#include "play/FielderAI.h"

void FielderManager::DeActivateOtherFielders(FielderAI*) {}

void FielderManager::WalkToStopFielder() {}

void FielderManager::EnableAllFielders() {
  for (FielderAI* fielder : fielders)
    if (fielder) fielder->object().SetActive(true);
}

void FielderManager::DisableAllFielders(bool) {
  for (FielderAI* fielder : fielders)
    if (fielder) fielder->object().SetActive(false);
}
