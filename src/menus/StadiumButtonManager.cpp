/*
 * Sets the lock from the ownership record whenever the button is enabled, and hands a press to the
 * pager, if there is one.
 */
#include "menus/StadiumButtonManager.h"

#include "hud/ScreenParts.h"
#include "menus/SetUpParts.h"
#include "menus/StadiumSelectionManager.h"

void StadiumButtonManager::OnEnable() { ScreenParts::Show(lockedImageObj, !SetUpParts::StadiumBought(stadiumIndex)); }

void StadiumButtonManager::OnClick() {
  if (StadiumSelectionManager* pager = StadiumSelectionManager::instance()) pager->SelectStadium(stadiumIndex);
}
