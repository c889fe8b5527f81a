#pragma once
// An on/off switch. A change of isOn calls the onValueChanged listeners with the new value, also
// when code sets it; setting the value it already has calls nothing. In a group, a toggle turning
// on turns the group's other toggles off first (their listeners run before its own).
// Describe: `toggle=on` or `toggle=off`.
#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

namespace platform::ui {

class ToggleGroup;

class Toggle : public Selectable {
 public:
  Event<bool> onValueChanged;

  ~Toggle() override;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  // Still turns the group's others off, without notifying them either.
  void SetIsOnWithoutNotify(bool on);

  ToggleGroup* group() const { return group_; }
  // nullptr leaves the group. Joining while on turns the group's other toggles off.
  void SetGroup(ToggleGroup* group);

 protected:
  std::string DescribeValue() const override { return isOn_ ? "toggle=on" : "toggle=off"; }

 private:
  friend class ToggleGroup;

  void Set(bool on, bool notify);

  bool isOn_ = false;
  ToggleGroup* group_ = nullptr;
};

}  // namespace platform::ui
