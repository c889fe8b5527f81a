/*
 * Bounds the fill and describes the image; a Simple image mentions its fill only when it is below
 * 1.
 */
#include "platform/ui/Image.h"

#include <algorithm>

namespace platform::ui {

void Image::SetFillAmount(float amount) {
  // Tested first because std::clamp would return NaN unchanged.
  if (RejectsNaN(amount, "fill amount")) return;
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

std::string Image::DescribeState() const {
  std::string out;
  if (type_ == Type::Filled || fillAmount_ < 1.0f) out = "fill=" + Number(fillAmount_);
  if (sprite_.empty()) return out;
  if (!out.empty()) out += ' ';
  return out + "sprite=" + Quoted(sprite_);
}

}  // namespace platform::ui
