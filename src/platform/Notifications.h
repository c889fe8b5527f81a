#pragma once
// Local notifications: channels and a plan of notifications at local times (LocalClock). The plan
// lives in the data folder (kPlanFile, readable by its owner only), so a later start finds it and
// replaces it; a damaged or oversized file is set aside as empty with a warning. Each frame the
// ones that have fallen due leave the plan: they are recorded as delivered, told to the
// listeners and shown on the display when one is set (the desktop's service, in a window).
// Entries of a former run that fell due while the game was not running are dropped when read:
// notifications appear only while the game runs.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/LocalTime.h"
#include "platform/RuntimeSystem.h"
#include "platform/ui/Event.h"

namespace platform {

class NotificationDisplay;
class Runtime;

struct NotificationChannel {
  std::string id, name, description;
  int importance = 0;
  friend bool operator==(const NotificationChannel&, const NotificationChannel&) = default;
};

struct ScheduledNotification {
  int id = 0;
  std::string title, text, smallIcon, largeIcon, channel;
  LocalTime fireTime;
  friend bool operator==(const ScheduledNotification&, const ScheduledNotification&) = default;
};

class Notifications : public RuntimeSystem {
 public:
  static constexpr std::string_view kPlanFile = "notifications.json";
  // Far more than any plan the game makes; a file or a caller past it is refused.
  static constexpr std::size_t kMaxPlanned = 64;
  static constexpr std::size_t kMaxTextBytes = 512;
  static constexpr std::size_t kMaxFileBytes = 256 * 1024;

  // Reads the plan a former run left in the data folder.
  explicit Notifications(Runtime& runtime);
  // A change not yet written is written.
  ~Notifications() override;
  // The live runtime's.
  static Notifications& Get();

  void CancelAll();
  // A channel of the same id is replaced.
  void RegisterChannel(NotificationChannel channel);
  // Its id (from 1), or 0 when refused: texts past kMaxTextBytes, or a plan already full.
  int Schedule(ScheduledNotification notification);

  const std::vector<ScheduledNotification>& plan() const { return plan_; }
  const std::vector<NotificationChannel>& channels() const { return channels_; }
  // The last kMaxPlanned that fell due while the game ran, in order.
  const std::vector<ScheduledNotification>& delivered() const { return delivered_; }

  // Told of each delivered notification.
  ui::Event<const ScheduledNotification&> onReceived;
  // Not owned; nullptr for none.
  void SetDisplay(NotificationDisplay* display) { display_ = display; }

  void Pump() override;

  // The plan file's text, and the plan and channels it holds (false with a reason when damaged).
  struct Stored {
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> plan;
  };
  static std::string PlanText(const Stored& stored);
  static bool ReadPlan(std::string_view text, Stored& stored, std::string& reason);

 private:
  void Load();
  void Save();

  Runtime& runtime_;
  std::vector<NotificationChannel> channels_;
  std::vector<ScheduledNotification> plan_;
  std::vector<ScheduledNotification> delivered_;
  NotificationDisplay* display_ = nullptr;
  int lastId_ = 0;
  bool dirty_ = false;
};

}  // namespace platform
