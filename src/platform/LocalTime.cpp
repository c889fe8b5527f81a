/*
 * Converts between calendar fields, text and a count of wall-clock seconds from 1970. Parse checks
 * only the layout and leaves the ranges to From. Arithmetic turns a moment into seconds and comes
 * back through FromSeconds, which applies no year limits of its own.
 */
#include "platform/LocalTime.h"

#include <chrono>

#include <spdlog/fmt/fmt.h>

namespace platform {
namespace {

constexpr std::int64_t kSecondsADay = 24 * 60 * 60;

// `count` digits at `at`, exactly; nothing when any is not a digit.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
  // The caller makes sure the range lies inside the text. Signs and spaces are refused like any
  // other non-digit; "07" gives 0, then 0 * 10 + 7 = 7.
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::optional<LocalTime> LocalTime::From(int year, int month, int day, int hour, int minute, int second) {
  if (year < 1000 || year > 9999) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // ok() knows month lengths and leap years: 29 February passes in 2024 but not in 2023.
  if (month < 1 || day < 1 || !date.ok()) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  LocalTime made;
  made.year_ = year;
  made.month_ = month;
  made.day_ = day;
  made.hour_ = hour;
  made.minute_ = minute;
  made.second_ = second;
  return made;
}

std::optional<LocalTime> LocalTime::Parse(std::string_view text) {
  // 16 characters is the form without seconds, 19 the one with them. This must come first, because
  // the fixed positions read below rely on it.
  if (text.size() != 16 && text.size() != 19) return std::nullopt;
  if (text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':') return std::nullopt;
  if (text.size() == 19 && text[16] != ':') return std::nullopt;
  const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2);
  const auto second = text.size() == 19 ? Digits(text, 17, 2) : std::optional<int>(0);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  return From(*year, *month, *day, *hour, *minute, *second);
}

LocalTime LocalTime::FromSeconds(std::int64_t seconds) {
  std::int64_t days = seconds / kSecondsADay, rest = seconds % kSecondsADay;
  // Division rounds toward zero, so moments before 1970 leave a negative rest. For -1, days 0 and
  // rest -1 become day -1 and 86399, which is 31 December 1969, 23:59:59.
  if (rest < 0) {
    rest += kSecondsADay;
    --days;
  }
  const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(days))};
  LocalTime made;
  made.year_ = static_cast<int>(date.year());
  made.month_ = static_cast<int>(static_cast<unsigned>(date.month()));
  made.day_ = static_cast<int>(static_cast<unsigned>(date.day()));
  made.hour_ = static_cast<int>(rest / 3600);
  // A rest of 3725 gives hour 1, minute 62 % 60 = 2 and second 5.
  made.minute_ = static_cast<int>(rest / 60 % 60);
  made.second_ = static_cast<int>(rest % 60);
  return made;
}

std::int64_t LocalTime::DayNumber() const {
  const std::chrono::year_month_day date{std::chrono::year(year_), std::chrono::month(static_cast<unsigned>(month_)),
                                         std::chrono::day(static_cast<unsigned>(day_))};
  return std::chrono::sys_days(date).time_since_epoch().count();
}

std::int64_t LocalTime::Seconds() const {
  // 2 January 1970, 01:00:00 is 1 * 86400 + 3600 = 90000; FromSeconds undoes this.
  return DayNumber() * kSecondsADay + hour_ * 3600 + minute_ * 60 + second_;
}

LocalTime LocalTime::Date() const { return FromSeconds(DayNumber() * kSecondsADay); }

std::int64_t LocalTime::DaysBetween(const LocalTime& from, const LocalTime& to) {
  // Times of day play no part: from 23:59 to 00:01 the next day is 1.
  return to.DayNumber() - from.DayNumber();
}

std::string LocalTime::ToText() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year_, month_, day_, hour_, minute_, second_);
}

std::string LocalTime::DateText() const { return fmt::format("{:04}-{:02}-{:02}", year_, month_, day_); }

}  // namespace platform
