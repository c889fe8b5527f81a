/*
 * Replaces the planned notifications on each start and logs those reported while the component is
 * enabled. OnStart clears the old plan, registers the channel and then schedules both series from
 * the same date. The three sending methods all end in Send, which adds the icons and the channel
 * id. The listener id in received_ ties OnEnable to OnDisable.
 */
#include "economy/LocalNotificationController.h"

#include "platform/LocalClock.h"
#include "platform/Log.h"
#include "platform/Notifications.h"
#include "platform/CosmeticRandom.h"

using platform::LocalTime;
using platform::Notifications;

void LocalNotificationController::OnEnable() {
  received_ = Notifications::Get().onReceived.AddListener(
      [this](const platform::ScheduledNotification& data) { receivedNotificationHandler(data); });
}

void LocalNotificationController::OnDisable() {
  // The lookup may give null; the removal is then skipped and just the id is cleared.
  if (Notifications* notifications = runtime().FindSystem<Notifications>()) notifications->onReceived.RemoveListener(received_);
  received_ = 0;
}

void LocalNotificationController::OnStart() {
  Notifications& notifications = Notifications::Get();
  // Has to run before the two loops, or it would cancel the reminders they have just planned.
  notifications.CancelAll();
  notifications.RegisterChannel({std::string(kChannelId), std::string(kChannelName), std::string(kChannelDescription),
                                 kChannelImportance});
  const LocalTime date = platform::LocalClock::Get().Today();
  const LocalTime play = date.AddHours(kPlayHour), dailyBonus = date.AddHours(kDailyBonusHour);
  for (int dayAhead = 1; dayAhead <= kDaysAhead; ++dayAhead) {
    // The hours are added to today's 14:00. With 6 and 59 drawn, the first day gives 30 hours and
    // 59 minutes, so 20:59 tomorrow; the upper bound of Range is exclusive.
    const int hours = 24 * dayAhead + platform::CosmeticRandom::Range(0, kPlayHourSpread);
    const int minutes = platform::CosmeticRandom::Range(0, 60);
    SendRandomNotification_Game(play.AddHours(hours).AddMinutes(minutes));
  }
  for (int dayAhead = 1; dayAhead <= kDaysAhead; ++dayAhead) SendDailyBonusNotification(dailyBonus.AddHours(24 * dayAhead));
}

void LocalNotificationController::SendRandomNotification_Game(const LocalTime& fireTime) {
  // An empty list has no index to draw, so no play reminder is planned.
  if (notificationTexts.empty()) return;
  const int pick = platform::CosmeticRandom::Range(0, static_cast<int>(notificationTexts.size()));
  Send(std::string(kTitle), notificationTexts[static_cast<std::size_t>(pick)], fireTime);
}

void LocalNotificationController::SendDailyBonusNotification(const LocalTime& fireTime) {
  Send(std::string(kTitle), std::string(kDailyBonusText), fireTime);
}

void LocalNotificationController::SendNotification(const std::string& title, const std::string& description, int hours) {
  Send(title, description, platform::LocalClock::Get().Now().AddHours(hours));
}

void LocalNotificationController::Send(std::string title, std::string text, const LocalTime& fireTime) {
  Notifications::Get().Schedule({.title = std::move(title),
                                 .text = std::move(text),
                                 .smallIcon = std::string(kSmallIcon),
                                 .largeIcon = std::string(kLargeIcon),
                                 .channel = std::string(kChannelId),
                                 .fireTime = fireTime});
}

void LocalNotificationController::receivedNotificationHandler(const platform::ScheduledNotification& data) {
  platform::Log::Message("Notification received : {}\n .Title: {}\n .Body: {}\n .Channel: {}", data.id, data.title,
                         data.text, data.channel);
}
