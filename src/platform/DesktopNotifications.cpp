/*
 * Sends each notification as an asynchronous call on a private D-Bus connection and settles the
 * replies later. Show connects when needed, sends the message and adds its pending call to
 * waiting_; Poll pumps the connection and removes the calls that were answered or have waited too
 * long. Both share connection_ and waiting_, which Disconnect clears together, since a pending
 * call belongs to the connection it was sent on. Poll has to run regularly: without it no reply is
 * taken in, and Show stops sending once kMaxWaiting calls are listed.
 */
#include "platform/DesktopNotifications.h"

#include <dbus/dbus.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "platform/Log.h"
#include "platform/Notifications.h"

namespace platform {
namespace {

// Frees a D-Bus error's texts at the end of its scope.
struct BusError {
  DBusError error;
  BusError() { dbus_error_init(&error); }
  ~BusError() { dbus_error_free(&error); }
  BusError(const BusError&) = delete;
  BusError& operator=(const BusError&) = delete;
  bool set() const { return dbus_error_is_set(&error); }
  std::string text() const { return std::string(error.name ? error.name : "") + ": " + (error.message ? error.message : ""); }
};

// D-Bus strings must be UTF-8; a text that is not is sent with its bad bytes as '?'.
std::string ValidText(const std::string& text) {
  // The validation stops at the first NUL, so a NUL inside the text needs its own check.
  if (dbus_validate_utf8(text.c_str(), nullptr) && text.find('\0') == std::string::npos) return text;
  std::string clean;
  for (unsigned char c : text) clean += c < 0x80 && c != 0 ? static_cast<char>(c) : '?';
  return clean;
}

// The order and types of the appends form the Notify signature, so the empty actions and hints
// arrays must still be opened and closed. The chain stops at the first append that fails, and Show
// then discards the message.
bool AppendNotify(DBusMessage* message, const ScheduledNotification& notification) {
  const std::string application(DesktopNotifications::kApplication), title = ValidText(notification.title),
      body = ValidText(notification.text);
  const char* name = application.c_str();
  const char* icon = "";
  const char* summary = title.c_str();
  const char* text = body.c_str();
  // By the notification protocol, 0 replaces no earlier notification and -1 leaves the display
  // time to the service.
  const dbus_uint32_t replaces = 0;
  const dbus_int32_t timeout = -1;
  DBusMessageIter args, actions, hints;
  dbus_message_iter_init_append(message, &args);
  return dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &name) &&
         dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces) &&
         dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &icon) &&
         dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &summary) &&
         dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &text) &&
         dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions) &&
         dbus_message_iter_close_container(&args, &actions) &&
         dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints) &&
         dbus_message_iter_close_container(&args, &hints) &&
         dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &timeout);
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::string address) : address_(std::move(address)) {}

DesktopNotifications::~DesktopNotifications() { Disconnect(); }

std::optional<std::string> DesktopNotifications::SessionBusAddress() {
  if (const char* given = std::getenv("DBUS_SESSION_BUS_ADDRESS"); given && *given) return std::string(given);
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code error;
  // The error_code overload makes a missing path count as no socket instead of throwing.
  if (runtime && *runtime && std::filesystem::is_socket(std::filesystem::path(runtime) / "bus", error))
    return "unix:path=" + (std::filesystem::path(runtime) / "bus").string();
  return std::nullopt;
}

void DesktopNotifications::Problem(const std::string& what) {
  if (warned_) return;
  warned_ = true;
  Log::Warning("notifications: {}; they are not shown on the desktop, the game goes on", what);
}

bool DesktopNotifications::Connect() {
  if (connection_) {
    if (dbus_connection_get_is_connected(connection_)) return true;
    // The lost connection's pending calls go with it, then a new connection is opened below.
    Disconnect();
  }
  if (address_.empty()) {
    const auto session = SessionBusAddress();
    if (!session) {
      Problem("no session bus (DBUS_SESSION_BUS_ADDRESS is not set)");
      return false;
    }
    // Kept for later reconnects; while none is found nothing is stored, so the next Show looks
    // again.
    address_ = *session;
  }
  BusError error;
  // A private connection is this object's own to close; libdbus forbids closing a shared one.
  connection_ = dbus_connection_open_private(address_.c_str(), &error.error);
  if (connection_) {
    dbus_connection_set_exit_on_disconnect(connection_, FALSE);
    // The bus accepts no other message before this registration, which waits for the bus's answer.
    if (!dbus_bus_register(connection_, &error.error)) Disconnect();
  }
  if (!connection_) Problem("the session bus cannot be reached (" + error.text() + ")");
  return connection_ != nullptr;
}

void DesktopNotifications::Disconnect() {
  // Cancelled first, so no reply is delivered to a call whose reference is given up here.
  for (const Waiting& waiting : waiting_) {
    dbus_pending_call_cancel(waiting.call);
    dbus_pending_call_unref(waiting.call);
  }
  waiting_.clear();
  if (!connection_) return;
  // A private connection must be closed before its last reference goes.
  dbus_connection_close(connection_);
  dbus_connection_unref(connection_);
  connection_ = nullptr;
}

void DesktopNotifications::Show(const ScheduledNotification& notification) {
  if (!Connect()) return;
  // With 16 calls unanswered, the next notification is dropped until Poll removes an entry.
  if (waiting_.size() >= kMaxWaiting) {
    Problem("the notification service does not answer");
    return;
  }
  DBusMessage* message = dbus_message_new_method_call(std::string(kService).c_str(), std::string(kPath).c_str(),
                                                      std::string(kService).c_str(), "Notify");
  DBusPendingCall* call = nullptr;
  const auto timeout = static_cast<int>(std::chrono::milliseconds(kReplyTime).count());
  // libdbus can report success yet leave `call` null when the connection is already lost, hence
  // the last test.
  const bool sent = message && AppendNotify(message, notification) &&
                    dbus_connection_send_with_reply(connection_, message, &call, timeout) && call;
  if (message) dbus_message_unref(message);
  if (!sent) {
    if (call) dbus_pending_call_unref(call);
    Problem("a notification cannot be sent on the session bus");
    return;
  }
  dbus_connection_flush(connection_);
  waiting_.push_back({call, std::chrono::steady_clock::now()});
}

void DesktopNotifications::Poll() {
  if (!connection_) return;
  // A timeout of 0 takes what has arrived without holding up the frame; the dispatch loop then
  // completes the pending calls those messages answer.
  dbus_connection_read_write(connection_, 0);
  while (dbus_connection_dispatch(connection_) == DBUS_DISPATCH_DATA_REMAINS) {
  }
  const auto now = std::chrono::steady_clock::now();
  std::erase_if(waiting_, [&](const Waiting& waiting) {
    if (!dbus_pending_call_get_completed(waiting.call)) {
      // A call sent at 0 s stays listed at 9.9 s and is given up at 10 s.
      if (now - waiting.sent < kReplyTime) return false;
      dbus_pending_call_cancel(waiting.call);
      Problem("the notification service does not answer");
    } else if (DBusMessage* reply = dbus_pending_call_steal_reply(waiting.call)) {
      if (dbus_message_get_type(reply) == DBUS_MESSAGE_TYPE_ERROR) {
        BusError error;
        dbus_set_error_from_message(&error.error, reply);
        Problem("the desktop's notification service refused one (" + error.text() + ")");
      }
      dbus_message_unref(reply);
    }
    dbus_pending_call_unref(waiting.call);
    return true;
  });
  // Tested last, so replies that arrived before the connection closed are still handled.
  if (!dbus_connection_get_is_connected(connection_)) {
    Problem("the session bus closed the connection");
    Disconnect();
  }
}

}  // namespace platform
