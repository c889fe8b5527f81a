/*
 * Passes the animation events of the keeper's model on to the single WicketKeeperControl, and does
 * nothing there when no keeper exists.
 */
#include "play/WicketKeeperAnimKeys.h"

#include "hud/GUIManager.h"
#include "play/WicketKeeperControl.h"
#include "presentation/ActionReplayManager.h"

void WicketKeeperAnimKeys::RegisterMethods(platform::MethodTable& table) const {
  // The strings are the event names, so a renamed method must keep its string.
  table.Add("ThrowReceived", &WicketKeeperAnimKeys::ThrowReceived);
  table.Add("PreStumpsCheck", &WicketKeeperAnimKeys::PreStumpsCheck);
  table.Add("StumpsCheck", &WicketKeeperAnimKeys::StumpsCheck);
  table.Add("PreWicketsHit", &WicketKeeperAnimKeys::PreWicketsHit);
  table.Add("WicketsHit", &WicketKeeperAnimKeys::WicketsHit);
}

void WicketKeeperAnimKeys::ThrowReceived() {
  // The runner buttons go before the replay check, so they are hidden even when a skipped replay
  // keeps the throw from the keeper.
  if (GUIManager* display = GUIManager::Instance()) display->DisableRunnerUI();
  if (ActionReplayManager::Skipped()) return;
  if (WicketKeeperControl* keeper = WicketKeeperControl::Instance()) keeper->ThrowReceived();
}

void WicketKeeperAnimKeys::StumpsCheck() {
  if (WicketKeeperControl* keeper = WicketKeeperControl::Instance()) keeper->StumpsCheckEvent();
}

void WicketKeeperAnimKeys::WicketsHit() {
  if (WicketKeeperControl* keeper = WicketKeeperControl::Instance()) keeper->WicketsHitEvent();
}
