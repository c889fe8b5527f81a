// The notification plan: kept in the data folder for the owner only and found by a later start,
// replaced whole, delivered as it falls due, and safe against a damaged or hostile plan file.
#include "platform/Notifications.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/DataFolder.h"
#include "platform/FileBytes.h"
#include "platform/LocalClock.h"
#include "platform/Log.h"
#include "platform/NotificationDisplay.h"
#include "platform/PersistentFiles.h"
#include "platform/Runtime.h"
#include "platform/TempFolder.h"

using namespace platform;

namespace {

// Text that does not parse turns into a default LocalTime instead of failing, so a mistyped time
// in a test shows up later as a wrong fire time.
LocalTime At(const char* text) { return LocalTime::Parse(text).value_or(LocalTime{}); }

// The identifier is left at its default here, because Schedule hands out the number and returns
// it.
ScheduledNotification Reminder(const char* text, const char* at) {
  return {.title = "QBW Cricket", .text = text, .smallIcon = "small_icon", .largeIcon = "large_icon",
          .channel = "channel_id", .fireTime = At(at)};
}

// Keeps what the display was asked to show.
class ShownList final : public NotificationDisplay {
 public:
  // Keeps the texts in call order, so comparing the vector checks the order of delivery as well as
  // its content.
  void Show(const ScheduledNotification& notification) override { shown.push_back(notification.text); }
  std::vector<std::string> shown;
};

// Every test gets a fresh temporary folder, so a plan file left by one test cannot be loaded by
// another.
class NotificationPlan : public ::testing::Test {
 protected:
  // The data folder is set in the constructor, before a test body builds its Runtime, so the plan
  // is looked for in the temporary folder from the start.
  NotificationPlan() { DataFolder::SetPath(temp_.Path()); }
  std::filesystem::path PlanFile() const { return temp_.Path() / std::string(Notifications::kPlanFile); }
  testing_support::TempFolder temp_;
};

// The inner block stands for the first run of the game: its Runtime is destroyed at the closing
// brace, so what the second one knows can come only from the file.
TEST_F(NotificationPlan, ALaterStartFindsThePlanItsOwnerAloneCanReadAndReplacesItWhole) {
  {
    Runtime runtime;
    LocalClock::Get().Set(At("2027-01-05 10:00"));
    Notifications& notifications = Notifications::Get();
    notifications.RegisterChannel({"channel_id", "Default Channel", "Generic notifications", 4});
    EXPECT_EQ(notifications.Schedule(Reminder("Play", "2027-01-06 15:10")), 1);
    EXPECT_EQ(notifications.Schedule(Reminder("Claim", "2027-01-06 12:00")), 2);
    runtime.Step();
    // The file is examined below, so the test must first run a frame and then see the write
    // finished; without this the stat call could come before the file exists.
    ASSERT_TRUE(PersistentFiles::FinishWriting(Notifications::kPlanFile));
  }
  struct stat info {};
  ASSERT_EQ(::stat(PlanFile().c_str(), &info), 0);
  // The mask drops the file type bits from the mode; 0600 leaves reading and writing to the owner
  // and nothing to group or others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  Runtime later;
  // Eight hours later on the same day, still ahead of both fire times on the 6th, so neither
  // reminder has fallen due and both must be in the plan.
  LocalClock::Get().Set(At("2027-01-05 18:00"));
  Notifications& notifications = Notifications::Get();
  ASSERT_EQ(notifications.plan().size(), 2u);
  // "Play" comes first although "Claim" is due earlier: the plan keeps the order of scheduling,
  // not of time.
  EXPECT_EQ(notifications.plan()[0], (ScheduledNotification{1, "QBW Cricket", "Play", "small_icon", "large_icon",
                                                            "channel_id", At("2027-01-06 15:10")}));
  EXPECT_EQ(notifications.channels(), (std::vector<NotificationChannel>{{"channel_id", "Default Channel", "Generic notifications", 4}}));
  notifications.CancelAll();
  // Identifiers 1 and 2 were given out before the restart and have just been cancelled, yet the
  // next is 3, so numbering outlives both.
  EXPECT_EQ(notifications.Schedule(Reminder("Again", "2027-01-07 12:00")), 3) << "identifiers are not reused";
  later.Step();
  ASSERT_TRUE(PersistentFiles::FinishWriting(Notifications::kPlanFile));
  const std::string text = testing_support::FileBytes(PlanFile());
  // The quotes are part of the search, so it matches a complete JSON string and not a piece of a
  // longer word.
  EXPECT_EQ(text.find("\"Play\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"Again\""), std::string::npos) << text;
}

TEST_F(NotificationPlan, WhatFallsDueWhileTheGameRunsIsDeliveredOnceInTimeOrderAndLeavesThePlan) {
  Runtime runtime;
  LocalClock::Get().Set(At("2027-01-06 11:59:50"));
  Notifications& notifications = Notifications::Get();
  ShownList display;
  notifications.SetDisplay(&display);
  std::vector<int> heard;
  notifications.onReceived.AddListener([&heard](const ScheduledNotification& n) { heard.push_back(n.id); });
  // "Later" is scheduled before "Noon" but falls due five seconds after it, which is what lets the
  // test tell time order from scheduling order.
  notifications.Schedule(Reminder("Later", "2027-01-06 12:00:05"));
  notifications.Schedule(Reminder("Noon", "2027-01-06 12:00"));
  notifications.Schedule(Reminder("Tomorrow", "2027-01-07 12:00"));
  // The clock goes from 11:59:50 to 11:59:55 here, before the first fire time; the next 12 seconds
  // take it to 12:00:07, past both of today's reminders.
  runtime.RunFor(5);
  EXPECT_TRUE(display.shown.empty());
  runtime.RunFor(12);
  EXPECT_EQ(display.shown, (std::vector<std::string>{"Noon", "Later"}));
  // Listeners hear the same order as the display: "Noon" has identifier 2 and "Later" identifier
  // 1.
  EXPECT_EQ(heard, (std::vector<int>{2, 1}));
  ASSERT_EQ(notifications.plan().size(), 1u);
  EXPECT_EQ(notifications.plan()[0].text, "Tomorrow");
  // More frames after the delivery must not deliver again, so the count stays at two.
  runtime.RunFor(5);
  EXPECT_EQ(notifications.delivered().size(), 2u);
  // The display is a local declared after the runtime and so destroyed before it; taking it out
  // first leaves no pointer to a dead object.
  notifications.SetDisplay(nullptr);
}

TEST_F(NotificationPlan, OnesThatFellDueWhileTheGameWasClosedAreNotShownLate) {
  {
    Runtime runtime;
    LocalClock::Get().Set(At("2027-01-05 10:00"));
    Notifications::Get().Schedule(Reminder("Missed", "2027-01-06 12:00"));
    Notifications::Get().Schedule(Reminder("Coming", "2027-01-09 12:00"));
    runtime.Step();
    PersistentFiles::FinishWriting(Notifications::kPlanFile);
  }
  Runtime later;
  // The new clock time falls between the two reminders, two days after "Missed" and a day before
  // "Coming". It is set before the first frame, so the check for due reminders sees the 8th.
  LocalClock::Get().Set(At("2027-01-08 09:00"));
  ShownList display;
  Notifications::Get().SetDisplay(&display);
  later.RunFor(1);
  EXPECT_TRUE(display.shown.empty());
  // The missed reminder is dropped from the plan as well as not shown, so it cannot turn up on a
  // later frame.
  ASSERT_EQ(Notifications::Get().plan().size(), 1u);
  EXPECT_EQ(Notifications::Get().plan()[0].text, "Coming");
  Notifications::Get().SetDisplay(nullptr);
}

TEST_F(NotificationPlan, ADamagedPlanFileStartsAnEmptyPlanWithAWarning) {
  const std::string big(Notifications::kMaxFileBytes + 1, ' ');
  std::string many = R"({"channels":[],"notifications":[)";
  // The loop runs up to and including kMaxPlanned, which makes one entry more than a plan may
  // hold.
  for (std::size_t i = 0; i <= Notifications::kMaxPlanned; ++i)
    many += std::string(i ? "," : "") + R"({"id":1,"title":"t","text":"x","smallIcon":"","largeIcon":"","channel":"c","fireTime":"2099-01-01 12:00:00"})";
  many += "]}";
  // In order: text that is not JSON, missing fields, an identifier of the wrong type, a time that
  // does not parse, an unknown key, one entry too many and one byte too many.
  const std::vector<std::string> damaged = {
      "not json",
      R"({"channels":[],"notifications":[{"id":1,"title":"t"}]})",
      R"({"channels":[],"notifications":[{"id":"1","title":"t","text":"x","smallIcon":"","largeIcon":"","channel":"c","fireTime":"2099-01-01 12:00:00"}]})",
      R"({"channels":[],"notifications":[{"id":1,"title":"t","text":"x","smallIcon":"","largeIcon":"","channel":"c","fireTime":"tomorrow"}]})",
      R"({"channels":[],"notifications":[],"extra":1})",
      many,
      big,
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text.substr(0, 80));
    testing_support::WriteBytes(PlanFile(), text);
    // The capture has to exist before the Runtime, since the plan is read and the warning logged
    // while the runtime starts.
    LogCapture capture;
    Runtime runtime;
    EXPECT_TRUE(Notifications::Get().plan().empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "notifications: the plan notifications.json is damaged"));
    // A damaged file must not block later use: scheduling works at once and numbering starts from
    // 1.
    EXPECT_EQ(Notifications::Get().Schedule(Reminder("Fresh", "2099-01-02 12:00")), 1);
  }
}

TEST_F(NotificationPlan, ThePlanIsBoundedAndItsTextsToo) {
  Runtime runtime;
  Notifications& notifications = Notifications::Get();
  LogCapture capture;
  ScheduledNotification huge = Reminder("x", "2099-01-01 12:00");
  huge.text.assign(Notifications::kMaxTextBytes + 1, 'a');
  // Zero is the answer for a refused notification; accepted ones get positive identifiers. This
  // text is one byte over the limit.
  EXPECT_EQ(notifications.Schedule(huge), 0);
  // All kMaxPlanned places can still be filled, which shows that the refused notification above
  // took none of them.
  for (std::size_t i = 0; i < Notifications::kMaxPlanned; ++i) EXPECT_GT(notifications.Schedule(Reminder("r", "2099-01-01 12:00")), 0);
  EXPECT_EQ(notifications.Schedule(Reminder("one too many", "2099-01-01 12:00")), 0);
  EXPECT_EQ(notifications.plan().size(), Notifications::kMaxPlanned);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "not scheduled"));
}

}  // namespace
