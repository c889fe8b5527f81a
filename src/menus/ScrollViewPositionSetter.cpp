/*
 * Matches each entry's flag text against the menu's team name and centres the strip on the result;
 * without a menu it centres the remembered entry again.
 */
#include "menus/ScrollViewPositionSetter.h"

#include "menus/CollisionContollerOfFlags.h"
#include "menus/FlagStrip.h"
#include "menus/GameMenuManager.h"
#include "platform/ui/Text.h"

void ScrollViewPositionSetter::OnEnable() {
  const GameMenuManager* menu = GameMenuManager::instance();
  if (menu)
    for (std::size_t i = 0; i < elements.size(); ++i)
      if (elements[i]->childFlagTxt && elements[i]->childFlagTxt->text() == menu->SelectedTeamName) {
        _element = i;
        break;
      }
  if (contentPanel) contentPanel->CentreOn(_element, true);
}
