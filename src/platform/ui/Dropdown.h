#pragma once
// A choice of one option text by index. The index is clamped to the options (0 when there are
// none); a change calls the onValueChanged listeners, also when code sets it. Changing the options
// re-clamps the index without notifying. Describe: `option=1 "T20"` (`option=0 ""` when empty).
#include <string>
#include <vector>

#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

namespace platform::ui {

class Dropdown : public Selectable {
 public:
  Event<int> onValueChanged;

  const std::vector<std::string>& options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  void AddOptions(const std::vector<std::string>& options);
  // Also resets the index to 0.
  void ClearOptions();

  int value() const { return value_; }
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  // The chosen option's text; empty when there are no options.
  std::string captionText() const;

 protected:
  std::string DescribeValue() const override;

 private:
  int Clamp(int index) const;

  std::vector<std::string> options_;
  int value_ = 0;
};

}  // namespace platform::ui
