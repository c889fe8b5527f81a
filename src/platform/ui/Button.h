#pragma once
// A button: a tap (ui::Click) calls the onClick listeners. It may name the sprite it shows while
// pressed. Describe: `button`.
#include <string>

#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

namespace platform::ui {

class Button : public Selectable {
 public:
  Event<> onClick;

  const std::string& pressedSprite() const { return pressedSprite_; }
  void SetPressedSprite(std::string sprite) { pressedSprite_ = std::move(sprite); }

 protected:
  std::string DescribeValue() const override { return "button"; }

 private:
  std::string pressedSprite_;
};

}  // namespace platform::ui
