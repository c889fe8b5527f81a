/*
 * Holds the corner setters, which turn corners back into the stored position and size, and the
 * helpers that build one-line dump text.
 */
#include "platform/ui/Widget.h"

#include <cmath>

#include "platform/Log.h"
#include "platform/ui/Canvas.h"

namespace platform::ui {

void Widget::SetOffsetMin(glm::vec2 corner) {
  // Read before size_ changes, as it is derived from it. With position 0, size 100 and pivot 0.5
  // the upper corner is 50; moving the lower one to 0 gives size 50 and position 25, and the upper
  // corner stays at 50.
  const glm::vec2 upper = offsetMax();
  size_ = upper - corner;
  anchoredPosition_ = corner + size_ * pivot_;
  hasRect_ = true;
}

void Widget::SetOffsetMax(glm::vec2 corner) {
  const glm::vec2 lower = offsetMin();
  size_ = corner - lower;
  anchoredPosition_ = lower + size_ * pivot_;
  hasRect_ = true;
}

Canvas* Widget::canvas() const { return object().GetComponentInParent<Canvas>(); }

std::string Widget::Describe() const {
  std::string state = DescribeState();
  if (enabled()) return state;
  return state.empty() ? "disabled" : state + " disabled";
}

std::string Widget::Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // Without the cast, a signed char would make UTF-8 bytes negative and they would be
        // escaped too.
        if (static_cast<unsigned char>(c) < 0x20) out += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
        else out += c;
    }
  }
  return out + '"';
}

// -0 prints as 0.
std::string Widget::Number(float value) { return fmt::format("{}", value == 0.0f ? 0.0f : value); }

bool Widget::RejectsNaN(float value, std::string_view what) const {
  if (!std::isnan(value)) return false;
  Log::Warning("\"{}\": {} is not a number; ignored", object().Path(), what);
  return true;
}

}  // namespace platform::ui
