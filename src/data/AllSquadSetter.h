#pragma once
// The squad button's hook: when enabled, asks the main menu to show the whole squad for it.
#include "platform/Component.h"
#include "platform/ui/Button.h"

class AllSquadSetter : public platform::Component {
 public:
  platform::ui::Button* btnObj = nullptr;

 protected:
  void OnEnable() override;
};
