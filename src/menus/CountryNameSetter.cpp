/*
 * Fills both widgets from the menu on enabling only; without a menu they keep what they showed.
 */
#include "menus/CountryNameSetter.h"

#include "data/TeamFlags.h"
#include "hud/ScreenParts.h"
#include "menus/GameMenuManager.h"
#include "platform/ui/Image.h"

void CountryNameSetter::OnEnable() {
  const GameMenuManager* menu = GameMenuManager::instance();
  if (!menu) return;
  if (countryImg) countryImg->SetSprite(TeamFlags::Rectangular(menu->SelectedTeamName));
  ScreenParts::Write(countryName, menu->SelectedTeamName);
}
