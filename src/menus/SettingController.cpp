#include "menus/SettingController.h"

#include "platform/SecurePrefs.h"

bool SettingController::GetCrowdOnOffStatus() {
  return platform::SecurePrefs::GetInt("Crowd", 1) != 1;
}
