/*
 * Keeps a switch and its group in step; both setters pass through Set.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/ToggleGroup.h"

namespace platform::ui {

// Leaves the group, so Remove runs while this toggle still exists.
Toggle::~Toggle() { SetGroup(nullptr); }

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  // Stored before any listener runs, so setting the same value again from one stops at the check
  // above.
  isOn_ = on;
  if (on && group_) group_->TurnOffOthers(*this, notify);
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group == group_) return;
  if (group_) group_->Remove(*this);
  group_ = group;
  if (!group_) return;
  group_->Add(*this);
  if (isOn_) group_->TurnOffOthers(*this, true);
}

}  // namespace platform::ui
