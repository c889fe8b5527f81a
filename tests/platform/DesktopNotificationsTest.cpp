// The desktop form of notifications: each one a Notify call to the session bus's notification
// service, and one warning where there is no bus or no service.
#include "platform/DesktopNotifications.h"

#include <dbus/dbus.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "app/RunCricket.h"
#include "platform/Log.h"
#include "platform/Notifications.h"
#include "platform/ScopedEnv.h"
#include "platform/TempFolder.h"

using namespace platform;

namespace {

// A session bus of the test's own, in a temporary folder, ended with the test.
class PrivateBus {
 public:
  // Starts the daemon and waits up to two seconds for its socket to appear, since a client that
  // connects earlier would find nothing. A daemon that does not come up is not reported here;
  // running() tells, and tests must ask it first.
  PrivateBus() {
    address_ = "unix:path=" + (folder_.Path() / "bus").string();
    // With --nofork the daemon stays the process that was spawned, so the destructor can end it by
    // pid_.
    pid_ = testing_support::Spawn({"/usr/bin/dbus-daemon", "--session", "--address=" + address_, "--nofork", "--nopidfile"},
                                  folder_.Path() / "daemon.log");
    for (int i = 0; i < 200 && !std::filesystem::exists(folder_.Path() / "bus"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ~PrivateBus() {
    // The check matters: kill() with -1 would signal every process the user may signal, and with 0
    // the test's own process group.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  // A copy would end the same daemon a second time.
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  bool running() const { return pid_ > 0 && std::filesystem::exists(folder_.Path() / "bus"); }
  const std::string& address() const { return address_; }

 private:
  testing_support::TempFolder folder_;
  std::string address_;
  pid_t pid_ = -1;
};

// A desktop notification service on the bus: it answers Notify and keeps what it was told.
class NotificationService {
 public:
  struct Told {
    std::string application, summary, body;
  };

  // Opens a private connection, as a shared one may not be closed by its user. The name is
  // requested without queueing, so a second service on the same bus fails at once instead of
  // waiting for its turn. The thread starts after all of this has worked; otherwise ready() stays
  // false.
  explicit NotificationService(const std::string& address) {
    connection_ = dbus_connection_open_private(address.c_str(), nullptr);
    if (!connection_ || !dbus_bus_register(connection_, nullptr) ||
        dbus_bus_request_name(connection_, "org.freedesktop.Notifications", DBUS_NAME_FLAG_DO_NOT_QUEUE, nullptr) !=
            DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER)
      return;
    ready_ = true;
    thread_ = std::thread([this] { Serve(); });
  }
  ~NotificationService() {
    stop_ = true;
    // The thread uses the connection, so it has to end before the connection is closed.
    if (thread_.joinable()) thread_.join();
    if (connection_) {
      dbus_connection_close(connection_);
      dbus_connection_unref(connection_);
    }
  }
  NotificationService(const NotificationService&) = delete;
  NotificationService& operator=(const NotificationService&) = delete;

  bool ready() const { return ready_; }
  // Returns a copy made under the lock, because Serve adds entries from its own thread while the
  // test looks.
  std::vector<Told> told() const {
    std::lock_guard lock(mutex_);
    return told_;
  }

 private:
  void Serve() {
    // Ids start at 1, since the notification protocol does not allow 0 as an id.
    dbus_uint32_t next = 1;
    while (!stop_) {
      // Waits at most 20 ms for traffic, so the loop soon notices stop_ even on a quiet bus.
      dbus_connection_read_write(connection_, 20);
      while (DBusMessage* message = dbus_connection_pop_message(connection_)) {
        if (dbus_message_is_method_call(message, "org.freedesktop.Notifications", "Notify")) {
          // If the arguments do not match the expected types, the strings stay empty rather than
          // undefined.
          const char *application = "", *summary = "", *body = "", *icon = "";
          dbus_uint32_t replaces = 0;
          // Reads the first five arguments; the actions, hints and timeout that follow them in a
          // Notify call are left unread. The strings belong to the message, so they are copied
          // into told_ before it is released.
          dbus_message_get_args(message, nullptr, DBUS_TYPE_STRING, &application, DBUS_TYPE_UINT32, &replaces,
                                DBUS_TYPE_STRING, &icon, DBUS_TYPE_STRING, &summary, DBUS_TYPE_STRING, &body,
                                DBUS_TYPE_INVALID);
          {
            std::lock_guard lock(mutex_);
            told_.push_back({application, summary, body});
          }
          // Without a reply the caller would go on counting the notification as waiting. The text
          // is recorded before this point, so an answered call can already be seen in told().
          DBusMessage* reply = dbus_message_new_method_return(message);
          dbus_message_append_args(reply, DBUS_TYPE_UINT32, &next, DBUS_TYPE_INVALID);
          ++next;
          dbus_connection_send(connection_, reply, nullptr);
          dbus_connection_flush(connection_);
          dbus_message_unref(reply);
        }
        // A popped message belongs to the caller, so each one is released here, whether or not it
        // was a Notify call.
        dbus_message_unref(message);
      }
    }
  }

  DBusConnection* connection_ = nullptr;
  std::thread thread_;
  std::atomic<bool> stop_ = false;
  bool ready_ = false;
  mutable std::mutex mutex_;
  std::vector<Told> told_;
};

// Only the text varies between tests; the title is the summary that the service is expected to
// receive.
ScheduledNotification Reminder(std::string text) {
  return {1, "QBW Cricket", std::move(text), "small_icon", "large_icon", "channel_id", LocalTime{}};
}

// Polls until every call is answered or two seconds pass.
void Settle(DesktopNotifications& desktop) {
  for (int i = 0; i < 200 && desktop.waiting() > 0; ++i) {
    desktop.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

std::size_t Warnings(const LogCapture& capture) {
  std::size_t count = 0;
  // Counts just the lines that begin with "notifications:", so warnings from other parts do not
  // disturb the count.
  for (const auto& line : capture.Lines()) count += line.level == LogLevel::Warning && line.text.find("notifications:") == 0;
  return count;
}

TEST(DesktopNotifications, EachOneReachesTheDesktopsServiceAsANotifyCall) {
  PrivateBus bus;
  ASSERT_TRUE(bus.running());
  NotificationService service(bus.address());
  ASSERT_TRUE(service.ready());
  LogCapture capture;
  DesktopNotifications desktop(bus.address());
  desktop.Show(Reminder("Claim Your Daily Reward!"));
  desktop.Show(Reminder("caf\xc3\xa9 and a bad byte \xff"));
  Settle(desktop);
  EXPECT_EQ(desktop.waiting(), 0u);
  for (int i = 0; i < 100 && service.told().size() < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const auto told = service.told();
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0].application, "Cricket");
  EXPECT_EQ(told[0].summary, "QBW Cricket");
  EXPECT_EQ(told[0].body, "Claim Your Daily Reward!");
  EXPECT_EQ(told[1].body, "caf?? and a bad byte ?") << "text that is not UTF-8 is sent cleaned";
  EXPECT_FALSE(desktop.warned());
  EXPECT_EQ(Warnings(capture), 0u);
}

TEST(DesktopNotifications, ABusWithoutANotificationServiceIsOneWarning) {
  PrivateBus bus;
  ASSERT_TRUE(bus.running());
  LogCapture capture;
  DesktopNotifications desktop(bus.address());
  // Each notification is settled before the next is shown, so three separate failures reach the
  // point where a warning could be written.
  for (int i = 0; i < 3; ++i) {
    desktop.Show(Reminder("nobody listens"));
    Settle(desktop);
  }
  EXPECT_TRUE(desktop.warned());
  EXPECT_EQ(Warnings(capture), 1u);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "refused")) << "the service's absence is named";
}

TEST(DesktopNotifications, NoSessionBusIsOneWarningAndNothingWaits) {
  testing_support::TempFolder empty;
  testing_support::ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
  // Clearing the address variable alone is not enough, because the runtime directory is another
  // place to look for a bus. An empty folder keeps the machine's own session bus out of the test.
  testing_support::ScopedEnv runtimeDir("XDG_RUNTIME_DIR", empty.Path().string());
  EXPECT_EQ(DesktopNotifications::SessionBusAddress(), std::nullopt);
  // The second address is well formed but names a socket that does not exist, so connecting fails.
  for (const std::string& given : {std::string(), "unix:path=" + (empty.Path() / "bus").string()}) {
    SCOPED_TRACE(given);
    LogCapture capture;
    DesktopNotifications desktop(given);
    desktop.Show(Reminder("one"));
    desktop.Show(Reminder("two"));
    desktop.Poll();
    // A notification that cannot be sent is dropped at once and is not kept for a later try.
    EXPECT_EQ(desktop.waiting(), 0u);
    EXPECT_EQ(Warnings(capture), 1u);
  }
}

}  // namespace
