// The locker room's item dialog of the hub: a kit or special shot with its price or as bought,
// arrows to its neighbours and a buy button that hands over to the locker room's buy.
#include <string>

#include "economy/LockerRoomController.h"
#include "hud/ScreenParts.h"
#include "menus/PopUpsManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/Text.h"

void PopUpsManager::OpenEmptyPopUpManager(const std::string& item, int itemIndex, int isKitsOrShots, bool bought,
                                          bool buyWithTrophy, int price) {
  index = itemIndex;
  kitsOrShots = isKitsOrShots == 1;
  ScreenParts::Write(itemNameForShotAndKit, item);
  Open(emptyPanel);
  ScreenParts::Show(animationBtn, !kitsOrShots);
  ScreenParts::Show(priceAndBtnParent, !bought);
  ScreenParts::Show(purchased, bought);
  if (!bought) {
    ScreenParts::Write(buyWithTrophy ? priceInTrophyTxt : priceInBallsTxt, std::to_string(price));
    ScreenParts::Show(priceInTrophyObject, buyWithTrophy);
    ScreenParts::Show(priceInBallsObject, !buyWithTrophy);
  }
  ArrowSignAppearer(itemIndex);
}

int PopUpsManager::LastItem() const {
  const LockerRoomController* locker = LockerRoomController::GetInstance();
  if (!locker) return 0;
  return static_cast<int>((kitsOrShots ? locker->kits : locker->shots).size()) - 1;
}

void PopUpsManager::ArrowSignAppearer(int itemIndex) {
  ScreenParts::Show(left, itemIndex != 0);
  ScreenParts::Show(right, itemIndex < LastItem());
}

// Closed first: the buy opens the consent or the not-enough dialog in its place.
void PopUpsManager::BuyClicked() {
  const int item = index;
  const bool kit = kitsOrShots;
  ClosePopUpManager();
  LockerRoomController* locker = LockerRoomController::GetInstance();
  if (!locker) return;
  if (kit) locker->BuyKit(item);
  else locker->Buyshot(item);
}

void PopUpsManager::AnimationCurrentShot() {
  if (LockerRoomController* locker = LockerRoomController::GetInstance()) locker->ShowShotAnimation(index);
}

void PopUpsManager::ShowLeftItem() { ShowItem(index > 0 ? index - 1 : 0); }
void PopUpsManager::ShowRightItem() { ShowItem(index < LastItem() ? index + 1 : index); }

void PopUpsManager::ShowItem(int item) {
  LockerRoomController* locker = LockerRoomController::GetInstance();
  if (!locker) return;
  if (kitsOrShots) locker->PreviewKit(item);
  else locker->PreviewShot(item);
}
