#pragma once
// Where the notifications that fall due while the game runs are shown: the desktop's notification
// service in a window (DesktopNotifications). Headless there is none and they are only recorded.
#include <cstdint>
#include <string>

namespace platform {

struct ScheduledNotification;

class NotificationDisplay {
 public:
  virtual ~NotificationDisplay() = default;
  virtual void Show(const ScheduledNotification& notification) = 0;
  // Once a frame: takes the service's replies without waiting for them.
  virtual void Poll() {}
};

}  // namespace platform
