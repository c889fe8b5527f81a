#pragma once
// Plans the game's local notifications each time it starts: everything planned before is
// cancelled, the default channel registered, then a week of play reminders (one a day between
// 14:00 and 20:59, at a drawn hour and minute, with a drawn text) and a week of daily-bonus
// reminders (12:00), counted from today's date. So a start leaves fourteen, whenever it happens.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/LocalTime.h"
#include "platform/SingleInstance.h"
#include "platform/ui/Event.h"

namespace platform {
struct ScheduledNotification;
}

class LocalNotificationController : public platform::Component,
                                    public platform::SingleInstance<LocalNotificationController> {
 public:
  static LocalNotificationController* localNotificationController() { return Get(); }
  static LocalNotificationController* GetInstance() { return Get(); }

  static constexpr std::string_view kTitle = "QBW Cricket";
  static constexpr std::string_view kSmallIcon = "small_icon", kLargeIcon = "large_icon";
  static constexpr std::string_view kChannelId = "channel_id", kChannelName = "Default Channel",
                                    kChannelDescription = "Generic notifications";
  static constexpr int kChannelImportance = 4;
  static constexpr std::string_view kDailyBonusText = "Claim Your Daily Reward!";
  // The days planned ahead, and the reminders' hours of the day.
  static constexpr int kDaysAhead = 7;
  static constexpr int kPlayHour = 14, kPlayHourSpread = 7, kDailyBonusHour = 12;

  std::vector<std::string> notificationTexts = {
      "Your Oppoenent is waiting to play match with you",
      "Can you beat your challenge in QBW Cricket?",
      "Show Your Our Rivals who you are",
      "Experience the world's best cricket stadium",
      "Enjoy The Blitz Tournament for Free",
      "Get Your Favourite Kits",
      "Play Your favourite Special Shots",
      "Compete And Top The Charts",
      "Play Around the World",
  };

  // One play reminder at the local time, its text drawn from notificationTexts.
  void SendRandomNotification_Game(const platform::LocalTime& fireTime);
  void SendDailyBonusNotification(const platform::LocalTime& fireTime);
  // A notification of its own title and text, `hours` from now.
  void SendNotification(const std::string& title, const std::string& description, int hours);
  // Logs a notification that fell due while the game runs.
  void receivedNotificationHandler(const platform::ScheduledNotification& data);

 protected:
  void OnCreate() override { ClaimInstance(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  void Send(std::string title, std::string text, const platform::LocalTime& fireTime);

  platform::ui::ListenerId received_ = 0;
};
