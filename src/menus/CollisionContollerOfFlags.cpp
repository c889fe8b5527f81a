/*
 * Reacts to the strip's centre area reaching or leaving one flag. Entering copies this entry's
 * flag and name to the large widgets, then tells the menu, locker room, strength bars and sound in
 * turn, each skipped when absent. FlagStrip calls both methods directly and reads sortingOrder and
 * scale afterwards.
 */
#include "menus/CollisionContollerOfFlags.h"

#include "economy/LockerRoomController.h"
#include "hud/ScreenParts.h"
#include "menus/GameMenuManager.h"
#include "menus/MainMenuAudioController.h"
#include "menus/TeamStrengthIndicator.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void CollisionContollerOfFlags::OnTriggerEnter2D(std::string_view other) {
  if (other.find(kCentreName) == std::string_view::npos || !childFlagTxt) return;
  ScreenParts::Show(selectedImg, true);
  if (boldFlagImg && childFlagImg) boldFlagImg->SetSprite(childFlagImg->sprite());
  ScreenParts::Write(boldFlagTxt, childFlagTxt->text());
  sortingOrder = kFrontOrder;
  scale = kPickedScale;
  // Held as a copy, so the calls below get the same name whatever SelectCountry does to the label.
  const std::string team = childFlagTxt->text();
  if (GameMenuManager* menu = GameMenuManager::instance()) menu->SelectCountry(*childFlagTxt);
  if (LockerRoomController* locker = LockerRoomController::GetInstance()) locker->Selected3dBatsman(team);
  if (TeamStrengthIndicator* bars = TeamStrengthIndicator::GetInstance()) bars->ShowTeam(team);
  if (MainMenuAudioController* audio = MainMenuAudioController::instance()) audio->ScollerSound();
}

void CollisionContollerOfFlags::OnTriggerExit2D(std::string_view other) {
  if (other.find(kCentreName) == std::string_view::npos) return;
  ScreenParts::Show(selectedImg, false);
  sortingOrder = kBackOrder;
  scale = 1.0f;
  if (GameMenuManager* menu = GameMenuManager::instance(); menu && menu->def_TeamButtonPanel)
    ScreenParts::Show(menu->def_TeamButtonPanel->GetChild(2), false);
}
