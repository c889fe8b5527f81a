#pragma once
// One item sold in the locker room: its name and price, the widgets of its tile, and whether it
// was bought and whether it is worn. The widgets are set by the scene that shows them and may be
// absent.
#include <string>

namespace platform {
class SceneObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace platform

struct ShopItem {
  std::string name;
  platform::ui::Text* title = nullptr;
  int priceInBalls = 0;
  int priceInTrophy = 0;
  // The price is in trophies, else in gold balls.
  bool purchaseWithTrophy = false;
  platform::ui::Text* priceInTrophyTxt = nullptr;
  platform::SceneObject* priceInTrophyObj = nullptr;
  platform::ui::Button* buyBtn = nullptr;
  platform::ui::Text* priceInBallsTxt = nullptr;
  platform::SceneObject* priceInBallsObj = nullptr;
  platform::ui::Image* itemImage = nullptr;
  platform::SceneObject* equipBtn = nullptr;
  platform::SceneObject* unequipBtn = nullptr;
  int index = 0;
  bool bought = false;
  bool equiped = false;
};
