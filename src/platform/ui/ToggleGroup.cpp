/*
 * Keeps a list of toggles it does not own, in the order they were added, which also decides the
 * one activeToggle reports.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace platform::ui {

ToggleGroup::~ToggleGroup() {
  for (Toggle* toggle : toggles_) toggle->group_ = nullptr;
}

Toggle* ToggleGroup::activeToggle() const {
  const auto on = std::find_if(toggles_.begin(), toggles_.end(),
                               [](const Toggle* t) { return t->isOn() && !t->IsDestroyed(); });
  return on == toggles_.end() ? nullptr : *on;
}

void ToggleGroup::Add(Toggle& toggle) { toggles_.push_back(&toggle); }

void ToggleGroup::Remove(Toggle& toggle) { std::erase(toggles_, &toggle); }

void ToggleGroup::TurnOffOthers(const Toggle& chosen, bool notify) {
  // A copy: listeners may move toggles between groups while this runs.
  const std::vector<Toggle*> members = toggles_;
  for (Toggle* toggle : members) {
    const bool stillMember = std::find(toggles_.begin(), toggles_.end(), toggle) != toggles_.end();
    // Checked again for each copied pointer, since an earlier Set may have taken this toggle out;
    // membership is tested by address alone, before the toggle is dereferenced.
    if (toggle != &chosen && stillMember && !toggle->IsDestroyed()) toggle->Set(false, notify);
  }
}

}  // namespace platform::ui
