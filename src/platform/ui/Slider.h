#pragma once
// A value between minValue and maxValue (0 and 1 by default). A change of the clamped value calls
// the onValueChanged listeners, also when code sets it. With maxValue below minValue the value
// stays between the two all the same. NaN is ignored. Describe: `value=0.5`.
#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

namespace platform::ui {

class Slider : public Selectable {
 public:
  Event<float> onValueChanged;

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  // The value is clamped into the new range (notifying when it moves).
  void SetMinValue(float min);
  void SetMaxValue(float max);
  float value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

 protected:
  std::string DescribeValue() const override { return "value=" + Number(value_); }

 private:
  float Clamp(float value) const;

  float minValue_ = 0.0f, maxValue_ = 1.0f, value_ = 0.0f;
};

}  // namespace platform::ui
