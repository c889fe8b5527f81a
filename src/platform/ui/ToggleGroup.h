#pragma once
// Keeps at most one of its toggles on: one turning on turns the others off. Every toggle may be
// off. Toggles and group unlink themselves when either is freed, so neither keeps a stale pointer.
#include <vector>

#include "platform/Component.h"

namespace platform::ui {

class Toggle;

class ToggleGroup : public Component {
 public:
  ~ToggleGroup() override;

  const std::vector<Toggle*>& toggles() const { return toggles_; }
  // The first toggle that is on, or nullptr.
  Toggle* activeToggle() const;

 private:
  friend class Toggle;

  void Add(Toggle& toggle);
  void Remove(Toggle& toggle);
  void TurnOffOthers(const Toggle& chosen, bool notify);

  std::vector<Toggle*> toggles_;
};

}  // namespace platform::ui
