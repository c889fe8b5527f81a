#pragma once
// A label: its text, colour and font size (pixels at 720 lines; a layout's look wins over both).
// Describe: `text="..."` (always, also when empty).
#include <string>

#include "platform/Color.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

class Text : public Widget {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  int fontSize() const { return fontSize_; }
  // At least 1.
  void SetFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }

 protected:
  std::string DescribeState() const override { return "text=" + Quoted(text_); }

 private:
  std::string text_;
  Color color_ = Color::Black();
  int fontSize_ = 14;
};

}  // namespace platform::ui
