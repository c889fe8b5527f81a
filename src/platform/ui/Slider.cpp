/*
 * Keeps the value inside its range by sending every change of value or limit through Clamp.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

namespace platform::ui {

void Slider::SetMinValue(float min) {
  if (RejectsNaN(min, "slider minimum")) return;
  minValue_ = min;
  // May notify at each step: from 0..1 at 0.5, minimum 5 moves the value to 1, then maximum 10
  // moves it to 5.
  SetValue(value_);
}

void Slider::SetMaxValue(float max) {
  if (RejectsNaN(max, "slider maximum")) return;
  maxValue_ = max;
  SetValue(value_);
}

void Slider::SetValue(float value) {
  if (RejectsNaN(value, "slider value")) return;
  const float clamped = Clamp(value);
  if (clamped == value_) return;
  value_ = clamped;
  onValueChanged.Invoke(clamped);
}

void Slider::SetValueWithoutNotify(float value) {
  if (RejectsNaN(value, "slider value")) return;
  value_ = Clamp(value);
}

float Slider::Clamp(float value) const {
  // std::clamp is undefined when its lower bound exceeds the upper, hence the ordering.
  return std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
}

}  // namespace platform::ui
