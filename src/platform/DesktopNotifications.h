#pragma once
// The desktop's notification service over the session D-Bus: each notification shown is a Notify
// call to org.freedesktop.Notifications ("Cricket", its title and text), sent without waiting; the
// replies are read each frame. The bus is reached at the first notification: at the address given,
// else DBUS_SESSION_BUS_ADDRESS, else $XDG_RUNTIME_DIR/bus (never by starting a bus). Without a
// session bus, without a notification service, or when a call fails, one warning says so and the
// game goes on; later notifications are still tried, silently.
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/NotificationDisplay.h"

struct DBusConnection;
struct DBusPendingCall;

namespace platform {

class DesktopNotifications final : public NotificationDisplay {
 public:
  static constexpr std::string_view kService = "org.freedesktop.Notifications";
  static constexpr std::string_view kPath = "/org/freedesktop/Notifications";
  static constexpr std::string_view kApplication = "Cricket";
  // How long a reply is waited for, and how many calls may wait at once.
  static constexpr std::chrono::seconds kReplyTime{10};
  static constexpr std::size_t kMaxWaiting = 16;

  // An empty address: the session bus's, as the environment says.
  explicit DesktopNotifications(std::string address = {});
  ~DesktopNotifications() override;
  DesktopNotifications(const DesktopNotifications&) = delete;
  DesktopNotifications& operator=(const DesktopNotifications&) = delete;

  void Show(const ScheduledNotification& notification) override;
  void Poll() override;

  // The session bus's address from the environment; nothing when it names none.
  static std::optional<std::string> SessionBusAddress();
  // Whether a problem was told.
  bool warned() const { return warned_; }
  // Replies still awaited.
  std::size_t waiting() const { return waiting_.size(); }

 private:
  struct Waiting {
    DBusPendingCall* call;
    std::chrono::steady_clock::time_point sent;
  };

  bool Connect();
  void Disconnect();
  void Problem(const std::string& what);

  std::string address_;
  DBusConnection* connection_ = nullptr;
  std::vector<Waiting> waiting_;
  bool warned_ = false;
};

}  // namespace platform
