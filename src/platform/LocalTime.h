#pragma once
// A local wall-clock moment: a calendar date and a time of day, with no time zone. Arithmetic
// counts in the wall clock's own seconds and whole calendar days, so a date difference is the
// number of midnights between two moments, whatever their times of day.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class LocalTime {
 public:
  // 1 January 1970, 00:00:00.
  LocalTime() = default;

  // Nothing for a date the calendar does not have (30 February, month 13) or a time of day out of
  // range; years 1000 to 9999.
  static std::optional<LocalTime> From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  // "YYYY-MM-DD HH:MM" or "YYYY-MM-DD HH:MM:SS", digits exactly so; nothing for anything else.
  static std::optional<LocalTime> Parse(std::string_view text);
  // The moment `seconds` after 1 January 1970, 00:00:00 of the wall clock.
  static LocalTime FromSeconds(std::int64_t seconds);

  int year() const { return year_; }
  int month() const { return month_; }
  int day() const { return day_; }
  int hour() const { return hour_; }
  int minute() const { return minute_; }
  int second() const { return second_; }

  std::int64_t Seconds() const;
  // Days since 1 January 1970 of the date.
  std::int64_t DayNumber() const;
  // The same date at 00:00:00.
  LocalTime Date() const;
  LocalTime AddSeconds(std::int64_t seconds) const { return FromSeconds(Seconds() + seconds); }
  LocalTime AddHours(std::int64_t hours) const { return AddSeconds(hours * 3600); }
  LocalTime AddMinutes(std::int64_t minutes) const { return AddSeconds(minutes * 60); }
  // Whole calendar days from `from`'s date to `to`'s: negative when `to` is the earlier.
  static std::int64_t DaysBetween(const LocalTime& from, const LocalTime& to);

  // "YYYY-MM-DD HH:MM:SS", which Parse reads back.
  std::string ToText() const;
  // "YYYY-MM-DD".
  std::string DateText() const;

  friend auto operator<=>(const LocalTime& a, const LocalTime& b) { return a.Seconds() <=> b.Seconds(); }
  friend bool operator==(const LocalTime& a, const LocalTime& b) { return a.Seconds() == b.Seconds(); }

 private:
  int year_ = 1970, month_ = 1, day_ = 1, hour_ = 0, minute_ = 0, second_ = 0;
};

}  // namespace platform
