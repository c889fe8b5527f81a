#include "platform/ui/InputField.h"

namespace platform::ui {

void InputField::SetText(std::string text) {
  text = Limited(std::move(text));
  if (text == text_) return;
  text_ = std::move(text);
  onValueChanged.Invoke(text_);
}

std::string InputField::shown() const {
  if (!masked_) return text_;
  std::string stars;
  for (char byte : text_)
    if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) stars += '*';
  return stars;
}

void InputField::DeleteLast() {
  if (text_.empty()) return;
  std::size_t start = text_.size() - 1;
  // Back over continuation bytes to the start of the last character.
  while (start > 0 && (static_cast<unsigned char>(text_[start]) & 0xC0) == 0x80) --start;
  SetText(text_.substr(0, start));
}

void InputField::SetTextWithoutNotify(std::string text) { text_ = Limited(std::move(text)); }

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  SetText(text_);
}

std::string InputField::Limited(std::string text) const {
  if (characterLimit_ == 0) return text;
  int characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A byte that is not a UTF-8 continuation byte starts a character.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (++characters > characterLimit_) {
      text.resize(i);
      break;
    }
  }
  return text;
}

}  // namespace platform::ui
