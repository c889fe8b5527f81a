// The notification plan each menu start leaves: fourteen reminders in their windows of the next
// seven days, whatever the time of the start and however often it starts; and the development
// switch that clears the stored preferences.
#include "economy/LocalNotificationController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "economy/PF_PushNotificationController.h"
#include "menus/MenuFixture.h"
#include "platform/LocalClock.h"
#include "platform/Notifications.h"
#include "platform/PlainPrefs.h"
#include "platform/SecurePrefs.h"

namespace {

using platform::LocalTime;
using platform::Notifications;
using platform::ScheduledNotification;

class NotificationPlanner : public testing_support::MenuFixture {
 protected:
  // Nothing is run after the menu opens, so the plan has to be complete when OpenMenu returns.
  void StartAt(const char* when) {
    platform::LocalClock::Get().Set(LocalTime::Parse(when).value());
    OpenMenu();
  }
  static const std::vector<ScheduledNotification>& Plan() { return Notifications::Get().plan(); }
  // The plan's reminders of one kind, with the days after `today` they fall on.
  static std::vector<std::pair<std::int64_t, LocalTime>> OfKind(const LocalTime& today, bool dailyBonus) {
    // The daily bonus text is what tells the two kinds apart. The order of the plan is kept, so
    // front() is the first one planned of its kind.
    std::vector<std::pair<std::int64_t, LocalTime>> found;
    for (const ScheduledNotification& n : Plan())
      if ((n.text == LocalNotificationController::kDailyBonusText) == dailyBonus)
        found.emplace_back(LocalTime::DaysBetween(today, n.fireTime), n.fireTime);
    return found;
  }
};

TEST_F(NotificationPlanner, AStartPlansAWeekOfPlayRemindersInTheAfternoonAndOfDailyBonusRemindersAtNoon) {
  // A morning start, one later than the afternoon window, and one whose week crosses a month's
  // end: from 2027-02-26, days 1 to 7 run from February 27 to March 5.
  for (const char* when : {"2027-01-05 09:15", "2027-01-05 23:00", "2027-02-26 13:00"}) {
    SCOPED_TRACE(when);
    StartAt(when);
    const LocalTime today = LocalTime::Parse(when)->Date();
    ASSERT_EQ(Plan().size(), 14u);
    const auto play = OfKind(today, false), bonus = OfKind(today, true);
    ASSERT_EQ(play.size(), 7u);
    ASSERT_EQ(bonus.size(), 7u);
    // Sets drop duplicates, so seven reminders whose days make up exactly 1 to 7 mean one on each
    // day.
    std::set<std::int64_t> playDays, bonusDays;
    for (const auto& [days, at] : play) {
      playDays.insert(days);
      EXPECT_GE(at.hour(), 14) << at.ToText();
      EXPECT_LE(at.hour(), 20) << at.ToText();
      EXPECT_EQ(at.second(), 0);
    }
    for (const auto& [days, at] : bonus) {
      bonusDays.insert(days);
      // Drops the date and the space, eleven characters, and leaves the time of day.
      EXPECT_EQ(at.ToText().substr(11), "12:00:00");
    }
    EXPECT_EQ(playDays, (std::set<std::int64_t>{1, 2, 3, 4, 5, 6, 7})) << "counted from today's date, not the hour";
    EXPECT_EQ(bonusDays, playDays);
    const auto& texts = LocalNotificationController::GetInstance()->notificationTexts;
    for (const ScheduledNotification& n : Plan()) {
      EXPECT_EQ(n.title, "QBW Cricket");
      EXPECT_EQ(n.smallIcon, "small_icon");
      EXPECT_EQ(n.largeIcon, "large_icon");
      EXPECT_EQ(n.channel, "channel_id");
      if (n.text != LocalNotificationController::kDailyBonusText) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), n.text), texts.end()) << n.text;
      }
    }
    // Checked after each of the three starts, so a later start must not add a second channel.
    ASSERT_EQ(Notifications::Get().channels().size(), 1u);
    EXPECT_EQ(Notifications::Get().channels()[0],
              (platform::NotificationChannel{"channel_id", "Default Channel", "Generic notifications", 4}));
  }
}

TEST_F(NotificationPlanner, StartingAgainTheSameDayReplacesThePlanWithFourteen) {
  StartAt("2027-01-05 09:00");
  StartAt("2027-01-05 17:30");
  EXPECT_EQ(Plan().size(), 14u);
  // Even the later start plans from tomorrow on: its first noon reminder is one day after the 5th.
  EXPECT_EQ(OfKind(LocalTime::Parse("2027-01-05 00:00").value(), true).front().first, 1);
}

// Six starts give 42 play reminders. The bounds are lower than what the draws can reach, such as 4
// of the 7 hours from 14 to 20, so that chance repeats do not fail the test.
TEST_F(NotificationPlanner, TheDrawsVaryTheHoursMinutesAndTexts) {
  std::set<int> hours, minutes;
  std::set<std::string> texts;
  for (int start = 0; start < 6; ++start) {
    StartAt("2027-01-05 09:00");
    for (const ScheduledNotification& n : Plan())
      if (n.text != LocalNotificationController::kDailyBonusText) {
        hours.insert(n.fireTime.hour());
        minutes.insert(n.fireTime.minute());
        texts.insert(n.text);
      }
  }
  EXPECT_GE(hours.size(), 4u);
  EXPECT_GE(minutes.size(), 20u);
  EXPECT_GE(texts.size(), 5u);
}

TEST_F(NotificationPlanner, ANotificationOfItsOwnIsPlannedHoursFromNow) {
  StartAt("2027-01-05 22:30");
  // Added to the fourteen without replacing them, and placed last. Three hours after 22:30 is
  // 01:30, so the date moves on as well.
  LocalNotificationController::GetInstance()->SendNotification("Match", "Your match is ready", 3);
  ASSERT_EQ(Plan().size(), 15u);
  EXPECT_EQ(Plan().back().title, "Match");
  EXPECT_EQ(Plan().back().fireTime.ToText(), "2027-01-06 01:30:00");
}

TEST_F(NotificationPlanner, TheDevelopmentSwitchClearsTheStoredPreferencesOnlyWhenSet) {
  platform::PlainPrefs::SetInt("DailyClaim", 3);
  platform::SecurePrefs::SetInt("currency_ball", 900);
  // False runs first, while both keys are still there; after the true round neither store has
  // these keys left to check.
  for (const bool reset : {false, true}) {
    SCOPED_TRACE(reset);
    runtime.Build([this, reset] {
      // Set while the object is built, so the switch has its value before the step that follows.
      runtime.CreateObject("Switch").AddComponent<PF_PushNotificationController>().resetPlayerPrefs = reset;
    });
    runtime.Step();
    EXPECT_EQ(platform::PlainPrefs::HasKey("DailyClaim"), !reset);
    EXPECT_EQ(platform::SecurePrefs::HasKey("currency_ball"), !reset);
  }
}

}  // namespace
