#pragma once
// A picture: sprite path, colour and a fill amount in 0..1 (meaningful for a Filled image, as
// progress bars use it). Describe: `fill=0.5` for a Filled image or a fill below 1, then
// `sprite="path"` when a sprite is set.
#include <string>

#include "platform/Color.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

class Image : public Widget {
 public:
  enum class Type { Simple, Filled };

  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  Type type() const { return type_; }
  void SetType(Type type) { type_ = type; }
  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1; NaN is ignored.
  void SetFillAmount(float amount);

 protected:
  std::string DescribeState() const override;

 private:
  std::string sprite_;
  Color color_ = Color::White();
  Type type_ = Type::Simple;
  float fillAmount_ = 1.0f;
};

}  // namespace platform::ui
