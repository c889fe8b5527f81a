// Local dates and times: reading the clock's text, counting calendar days, and a set clock that
// runs on with the runtime.
#include "platform/LocalClock.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/Runtime.h"

using platform::LocalClock;
using platform::LocalTime;

namespace {

// A text that does not parse records a failure naming it, and the caller gets a default LocalTime,
// so a mistyped date in a test's table never leads to reading an empty optional.
LocalTime At(const char* text) {
  const auto parsed = LocalTime::Parse(text);
  EXPECT_TRUE(parsed) << text;
  return parsed.value_or(LocalTime{});
}

TEST(LocalTime, ReadsOnlyRealMomentsOfTheCalendarInItsOwnFormat) {
  struct Case {
    const char* text;
    const char* read;  // nullptr: refused
  };
  // 2028 is a leap year, so its 29 February reads, while the same day in 2027 is refused. "+027"
  // is here because a lenient number reader would take the sign and return 27.
  const Case cases[] = {
      {"2027-01-05 10:00", "2027-01-05 10:00:00"},
      {"2027-01-05 23:59:59", "2027-01-05 23:59:59"},
      {"2028-02-29 00:00", "2028-02-29 00:00:00"},
      {"2000-02-04 12:30", "2000-02-04 12:30:00"},
      {"2027-02-29 10:00", nullptr},
      {"2027-13-01 10:00", nullptr},
      {"2027-00-10 10:00", nullptr},
      {"2027-04-31 10:00", nullptr},
      {"2027-01-05 24:00", nullptr},
      {"2027-01-05 10:60", nullptr},
      {"2027-1-5 10:00", nullptr},
      {"2027-01-05T10:00", nullptr},
      {"2027-01-05 10:00 ", nullptr},
      {"2027-01-05", nullptr},
      {"+027-01-05 10:00", nullptr},
      {"0999-01-05 10:00", nullptr},
      {"2027-01-05 1a:00", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    const auto parsed = LocalTime::Parse(c.text);
    if (c.read) {
      ASSERT_TRUE(parsed) << c.text;
      EXPECT_EQ(parsed->ToText(), c.read);
      // ToText writes the seconds even where the input had none, so "2027-01-05 10:00" goes round
      // through the longer form.
      EXPECT_EQ(LocalTime::Parse(parsed->ToText()), parsed) << "its text reads back";
    } else {
      EXPECT_FALSE(parsed) << c.text;
    }
  }
}

TEST(LocalTime, DaysAreCountedBetweenDatesWhateverTheTimeOfDay) {
  struct Case {
    const char *from, *to;
    std::int64_t days;
  };
  // The dates count, not the hours: two minutes across midnight make 1, and almost a whole day
  // inside one date makes 0. The ten years from 2017 make 3650 days plus the leap days of 2020 and
  // 2024, so 3652.
  const Case cases[] = {
      {"2027-01-05 23:59", "2027-01-06 00:01", 1},
      {"2027-01-05 00:01", "2027-01-05 23:59", 0},
      {"2027-01-31 12:00", "2027-02-01 08:00", 1},
      {"2028-02-28 12:00", "2028-03-01 12:00", 2},
      {"2027-02-28 12:00", "2027-03-01 12:00", 1},
      {"2026-12-31 23:00", "2027-01-01 01:00", 1},
      {"2017-01-01 00:00", "2027-01-01 00:00", 3652},
      {"2027-01-06 09:00", "2027-01-05 22:00", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(LocalTime::DaysBetween(At(c.from), At(c.to)), c.days) << c.from << " to " << c.to;
}

TEST(LocalTime, HoursAndMinutesCarryOverMidnightMonthsAndYears) {
  // 24 * 7 + 6 hours is seven days and six hours: 5 January 14:00 becomes 12 January 20:00, and
  // the 59 minutes follow.
  EXPECT_EQ(At("2027-01-05 14:00").AddHours(24 * 7 + 6).AddMinutes(59).ToText(), "2027-01-12 20:59:00");
  EXPECT_EQ(At("2027-12-31 23:30").AddMinutes(45).ToText(), "2028-01-01 00:15:00");
  EXPECT_EQ(At("2028-02-28 23:00").AddHours(2).ToText(), "2028-02-29 01:00:00");
  EXPECT_EQ(At("2027-03-01 00:30").AddHours(-1).ToText(), "2027-02-28 23:30:00");
  EXPECT_EQ(At("2027-01-05 17:45").Date().ToText(), "2027-01-05 00:00:00");
}

TEST(LocalClock, ASetClockRunsOnWithTheRuntimesRealTimeAndTheSystemsOtherwise) {
  platform::Runtime runtime;
  LocalClock& clock = LocalClock::Get();
  EXPECT_FALSE(clock.isSet());
  const LocalTime before = LocalClock::SystemNow();
  const LocalTime read = clock.Now();
  // The clock's reading is held between two of the system's, so a second that ticks over during
  // the test does no harm.
  EXPECT_LE(before, read);
  EXPECT_LE(read, LocalClock::SystemNow());

  clock.Set(At("2027-01-05 23:59"));
  EXPECT_EQ(clock.Now().ToText(), "2027-01-05 23:59:00");
  runtime.RunFor(90);
  // 90 seconds after 23:59:00 is 00:00:30. Comparing the first 16 characters leaves the seconds
  // out, so small differences in running time do not matter.
  EXPECT_EQ(clock.Now().ToText().substr(0, 16), "2027-01-06 00:00");
  EXPECT_EQ(clock.Today().ToText(), "2027-01-06 00:00:00");
  runtime.SetTimeScale(0);
  runtime.RunFor(60);
  EXPECT_EQ(clock.Now().ToText().substr(0, 16), "2027-01-06 00:01") << "a stopped game clock leaves the day's clock running";
  // LocalClock::Get() hands out a shared clock, and this test expects it unset at its start, so it
  // must not stay set at the end.
  clock.FollowSystem();
  EXPECT_LE(before, clock.Now());
}

}  // namespace
