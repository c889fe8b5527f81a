#pragma once
// An editable text. A change calls the onValueChanged listeners, also when code sets it; EndEdit
// ends an edit as the player leaving the field does and calls onEndEdit with the text.
// characterLimit (0 for none) counts UTF-8 characters; longer texts are cut to it, including
// the current text when the limit is lowered. Describe: `input="..."`.
#include <string>

#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

namespace platform::ui {

class InputField : public Selectable {
 public:
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  int characterLimit() const { return characterLimit_; }
  // Negative counts as 0.
  void SetCharacterLimit(int limit);
  void EndEdit() { onEndEdit.Invoke(text_); }

 protected:
  std::string DescribeValue() const override { return "input=" + Quoted(text_); }

 private:
  std::string Limited(std::string text) const;

  std::string text_;
  int characterLimit_ = 0;
};

}  // namespace platform::ui
