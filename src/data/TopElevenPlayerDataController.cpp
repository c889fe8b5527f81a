/*
 * Has the active entries under parentObj look themselves up again by their displayed names, so
 * those texts must be set before SetChildren runs.
 */
#include "data/TopElevenPlayerDataController.h"

#include "data/TopElevenPlayerDataSetter.h"

void TopElevenPlayerDataController::SetChildren() {
  if (!parentObj) return;
  for (TopElevenPlayerDataSetter* entry : parentObj->GetComponentsInChildren<TopElevenPlayerDataSetter>())
    if (entry->IsActiveAndEnabled() && entry->playerName) entry->SetPlayerElement(entry->playerName->text());
}
