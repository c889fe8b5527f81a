/*
 * Writes the span between now and dateAndTime, which is worked out on enabling and not per frame.
 */
#include "menus/CountDownShower.h"

#include <ctime>

#include "hud/ScreenParts.h"
#include "menus/CountDownParts.h"

std::string CountDownShower::Label(std::chrono::system_clock::duration left) {
  const CountDownParts parts = CountDownParts::Of(left);
  // A span of 90061 s gives 01:01:01:01, and 5 s past the moment gives 00:00:00:-05.
  return CountDownParts::TwoDigits(parts.days) + ":" + CountDownParts::TwoDigits(parts.hours) + ":" +
         CountDownParts::TwoDigits(parts.minutes) + ":" + CountDownParts::TwoDigits(parts.seconds);
}

std::chrono::system_clock::time_point CountDownShower::Target() {
  std::tm moment{};
  moment.tm_year = 2021 - 1900;
  moment.tm_mon = 7;  // August: the month comes first
  moment.tm_mday = 6;
  moment.tm_sec = 1;
  // Lets mktime decide whether daylight saving applies on that date.
  moment.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&moment));
}

void CountDownShower::OnFrame() {
  currentDateAndTime = std::chrono::system_clock::now();
  ScreenParts::Write(timerTxt, Label(dateAndTime - currentDateAndTime));
}
