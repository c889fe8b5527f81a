/*
 * Reads the menu's eleven once the wait is over and writes its strength and flag; without a menu
 * the widgets stay as they are.
 */
#include "economy/UpgradeButtonSetup.h"

#include <string>

#include "data/TeamStrength.h"
#include "hud/ScreenParts.h"
#include "menus/GameMenuManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void UpgradeButtonSetup::SetValues() {
  const GameMenuManager* menu = GameMenuManager::instance();
  if (!menu) return;
  const float strength = TeamStrength::teamCombinedStrength(menu->myTopEleven);
  // The text drops the fraction while the bar keeps it: 72.6 gives "72%" and 0.726.
  ScreenParts::Write(percentageTxt, std::to_string(static_cast<int>(strength)) + "%");
  if (percetageSlider) percetageSlider->SetValue(strength / 100);
  if (flag) flag->SetSprite("RectangularFlags/" + menu->SelectedTeamName);
}

platform::Routine UpgradeButtonSetup::SetValuesSoon() {
  co_await platform::Wait::Seconds(kDelaySeconds);
  SetValues();
}
