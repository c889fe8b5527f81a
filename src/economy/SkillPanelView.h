#pragma once
// One skill card's tile in the locker room: its level as stars and, while the card is attached,
// the holder's name and his batting, bowling and fielding strengths at his card level.
#include <string>
#include <vector>

#include "platform/Component.h"

class LockerRoomController;
namespace platform {
class SceneObject;
namespace ui {
class Slider;
class Text;
}  // namespace ui
}  // namespace platform

class SkillPanelView : public platform::Component {
 public:
  LockerRoomController* lockerRoom = nullptr;
  platform::SceneObject* starsParent = nullptr;
  // Images; star k stands for level k + 1.
  std::vector<platform::SceneObject*> stars;
  std::string starSprite;
  platform::SceneObject* equipedPanel = nullptr;
  platform::ui::Slider* fielding = nullptr;
  platform::ui::Slider* batting = nullptr;
  platform::ui::Slider* bowling = nullptr;
  platform::ui::Text* playerNameTxt = nullptr;
  platform::ui::Text* percentageTxt = nullptr;

  // Draws card S of the locker room.
  void SetView(int S);
};
