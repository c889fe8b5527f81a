#pragma once
// A countdown label to a fixed moment, "08/06/2021 00:00:01" in local time (month first): every
// frame it shows the days, hours, minutes and seconds left, each of at least two digits; once the
// moment has passed the parts are negative.
#include <chrono>
#include <string>

#include "platform/Component.h"

namespace platform::ui {
class Text;
}

class CountDownShower : public platform::Component {
 public:
  std::chrono::system_clock::time_point dateAndTime;
  std::chrono::system_clock::time_point currentDateAndTime;
  platform::ui::Text* timerTxt = nullptr;

  // "DD:HH:MM:SS" of the span, each part signed like the span.
  static std::string Label(std::chrono::system_clock::duration left);
  // The target moment in the local time zone.
  static std::chrono::system_clock::time_point Target();

 protected:
  void OnEnable() override { dateAndTime = Target(); }
  void OnFrame() override;
};
