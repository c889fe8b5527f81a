#pragma once
// A widget the player can operate, unless it is made not interactable. Its Describe ends in
// " (not interactable)" then.
#include <string>

#include "platform/ui/Widget.h"

namespace platform::ui {

class Selectable : public Widget {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

 protected:
  std::string DescribeState() const final;
  // The value part of the state.
  virtual std::string DescribeValue() const = 0;

 private:
  bool interactable_ = true;
};

}  // namespace platform::ui
