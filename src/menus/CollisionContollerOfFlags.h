#pragma once
// One flag entry of the country pick's strip. When it reaches the strip's centre area it is picked:
// framed, enlarged and drawn in front, its flag and name shown large, the country picked in the
// editor and the team's strength bars filled; leaving the centre undoes the frame, the size and
// the order. Only a centre area whose name holds "RectangleFlag" counts.
#include <string_view>

#include "platform/Component.h"

namespace platform {
class SceneObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace platform

class CollisionContollerOfFlags : public platform::Component {
 public:
  static constexpr std::string_view kCentreName = "RectangleFlag";
  static constexpr int kFrontOrder = 10, kBackOrder = 5;
  static constexpr float kPickedScale = 1.5f;

  platform::ui::Image* childFlagImg = nullptr;
  platform::ui::Text* childFlagTxt = nullptr;
  platform::SceneObject* selectedImg = nullptr;
  platform::ui::Image* boldFlagImg = nullptr;
  platform::ui::Text* boldFlagTxt = nullptr;
  // The entry's own drawing order and size, which its strip applies.
  int sortingOrder = kBackOrder;
  float scale = 1.0f;

  void OnTriggerEnter2D(std::string_view other);
  void OnTriggerExit2D(std::string_view other);
};
