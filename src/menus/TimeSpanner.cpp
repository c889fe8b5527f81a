/*
 * Fixes an end time when the component starts and rewrites the remaining time on three labels each
 * frame.
 */
#include "menus/TimeSpanner.h"

#include "hud/ScreenParts.h"
#include "menus/CountDownParts.h"

std::string TimeSpanner::Label(std::chrono::system_clock::duration left) {
  const CountDownParts parts = CountDownParts::Of(left);
  return CountDownParts::TwoDigits(parts.hours) + ":" + CountDownParts::TwoDigits(parts.minutes) + ":" +
         CountDownParts::TwoDigits(parts.seconds) + " Left";
}

// The end is counted from this start and not stored elsewhere here, so a new start begins a full
// span again.
void TimeSpanner::OnStart() { dateAndTime = std::chrono::system_clock::now() + kSpan; }

void TimeSpanner::OnFrame() {
  currentDateAndTime = std::chrono::system_clock::now();
  const std::string label = Label(dateAndTime - currentDateAndTime);
  for (platform::ui::Text* text : {timerTxt1, timerTxt3, timerTxt4}) ScreenParts::Write(text, label);
}
