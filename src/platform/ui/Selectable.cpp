/*
 * Adds the interactable state to the value text supplied by derived widgets.
 */
#include "platform/ui/Selectable.h"

namespace platform::ui {

std::string Selectable::DescribeState() const {
  return interactable_ ? DescribeValue() : DescribeValue() + " (not interactable)";
}

}  // namespace platform::ui
