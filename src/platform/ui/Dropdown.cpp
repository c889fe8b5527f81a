/*
 * Keeps value_ a valid index into options_, or 0 when there are none, by clamping each index that
 * comes in.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

namespace platform::ui {

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  // Needs the new list in place: index 4 with three new options becomes 2.
  value_ = Clamp(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
}

void Dropdown::SetValue(int index) {
  const int clamped = Clamp(index);
  // Compared after clamping, so asking for 9 when the last of three options is chosen notifies
  // nobody.
  if (clamped == value_) return;
  value_ = clamped;
  onValueChanged.Invoke(clamped);
}

void Dropdown::SetValueWithoutNotify(int index) { value_ = Clamp(index); }

std::string Dropdown::captionText() const {
  return options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)];
}

std::string Dropdown::DescribeValue() const { return "option=" + std::to_string(value_) + " " + Quoted(captionText()); }

int Dropdown::Clamp(int index) const {
  // Without this the upper bound would be -1, below the lower one, which std::clamp does not
  // allow.
  if (options_.empty()) return 0;
  return std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
}

}  // namespace platform::ui
