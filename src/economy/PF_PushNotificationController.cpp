/*
 * Deletes the plain preferences on start if the switch is set, logging a warning first.
 */
#include "economy/PF_PushNotificationController.h"

#include "platform/Log.h"
#include "platform/PlainPrefs.h"

void PF_PushNotificationController::OnStart() {
  if (!resetPlayerPrefs) return;
  platform::Log::Warning("preferences: every stored preference is deleted (the development switch is on)");
  platform::PlainPrefs::DeleteAll();
}
