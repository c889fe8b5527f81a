#pragma once
// A countdown label of eight days from when it starts: every frame its three texts show the
// hours, minutes and seconds left ("23:59:59 Left"); the whole days are not shown.
#include <chrono>
#include <string>

#include "platform/Component.h"

namespace platform::ui {
class Text;
}

class TimeSpanner : public platform::Component {
 public:
  static constexpr std::chrono::hours kSpan{8 * 24};

  std::chrono::system_clock::time_point dateAndTime;
  std::chrono::system_clock::time_point currentDateAndTime;
  platform::ui::Text* timerTxt1 = nullptr;
  platform::ui::Text* timerTxt3 = nullptr;
  platform::ui::Text* timerTxt4 = nullptr;

  // The span's hours (0 to 23), minutes and seconds, each of at least two digits, and " Left".
  static std::string Label(std::chrono::system_clock::duration left);

 protected:
  void OnStart() override;
  void OnFrame() override;
};
