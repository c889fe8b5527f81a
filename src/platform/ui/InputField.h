#pragma once
// An editable text. A change calls the onValueChanged listeners, also when code sets it; EndEdit
// ends an edit as the player leaving the field does and calls onEndEdit with the text.
// characterLimit (0 for none) counts UTF-8 characters; longer texts are cut to it, including
// the current text when the limit is lowered. A masked field (a password) shows one "*" per
// character, on screen and in its description. The window gives the field it was pressed on the
// focus, and typing there appends to the text or takes its last character back. Describe:
// `input="..."`.
#include <string>
#include <string_view>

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
  // Typed text at the end (held to the limit) and the last character taken back, as keys do.
  void Append(std::string_view typed) { SetText(text_ + std::string(typed)); }
  void DeleteLast();
  bool focused() const { return focused_; }
  void SetFocused(bool focused) { focused_ = focused; }
  bool masked() const { return masked_; }
  void SetMasked(bool masked) { masked_ = masked; }
  // The text as the field shows it.
  std::string shown() const;

 protected:
  std::string DescribeValue() const override { return "input=" + Quoted(shown()); }

 private:
  std::string Limited(std::string text) const;

  std::string text_;
  int characterLimit_ = 0;
  bool masked_ = false;
  bool focused_ = false;
};

}  // namespace platform::ui
