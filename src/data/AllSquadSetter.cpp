/*
 * Hands btnObj to the main menu on enable, doing nothing without a menu.
 */
#include "data/AllSquadSetter.h"

#include "menus/GameMenuManager.h"

void AllSquadSetter::OnEnable() {
  if (GameMenuManager* menu = GameMenuManager::instance()) menu->ShowSquadAllPlayers(btnObj);
}
