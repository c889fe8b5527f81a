#pragma once
// The home screen's team strength button: a little after it shows, the user's eleven's combined
// strength as a percentage and a bar, beside the team's flag.
#include "platform/Component.h"
#include "platform/Routine.h"

namespace platform::ui {
class Image;
class Slider;
class Text;
}  // namespace platform::ui

class UpgradeButtonSetup : public platform::Component {
 public:
  static constexpr double kDelaySeconds = 0.4;

  platform::ui::Slider* percetageSlider = nullptr;
  platform::ui::Text* percentageTxt = nullptr;
  platform::ui::Image* flag = nullptr;

  // Writes the three from the eleven now.
  void SetValues();

 protected:
  void OnEnable() override { StartRoutine(SetValuesSoon()); }

 private:
  platform::Routine SetValuesSoon();
};
