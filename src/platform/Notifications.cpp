/*
 * Keeps a plan of timed notifications in memory and mirrors it, with the channels, to a JSON file.
 * The constructor loads that file; CancelAll, RegisterChannel and Schedule change memory and set
 * dirty_, and the next Pump or the destructor hands the result to be written, so several changes
 * in one frame cost one write. Pump also moves due entries from plan_ to delivered_ and passes
 * them to the listeners and the display.
 */
#include "platform/Notifications.h"

#include <algorithm>
#include <filesystem>

#include "platform/DataFolder.h"
#include "platform/Json.h"
#include "platform/LocalClock.h"
#include "platform/Log.h"
#include "platform/NotificationDisplay.h"
#include "platform/PersistentFiles.h"
#include "platform/Runtime.h"

namespace platform {
namespace {

// The file's records: a notification's time as its text.
struct ChannelRecord {
  std::string id, name, description;
  int importance = 0;
  // Self is deduced, so the same list of fields can take a const or a mutable record.
  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("id", self.id);
    f("name", self.name);
    f("description", self.description);
    f("importance", self.importance);
  }
};

// PlanText fills this by position, so two strings swapped here would still compile and land under
// the wrong keys.
struct NotificationRecord {
  int id = 0;
  std::string title, text, smallIcon, largeIcon, channel, fireTime;
  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("id", self.id);
    f("title", self.title);
    f("text", self.text);
    f("smallIcon", self.smallIcon);
    f("largeIcon", self.largeIcon);
    f("channel", self.channel);
    f("fireTime", self.fireTime);
  }
};

struct PlanRecord {
  std::vector<ChannelRecord> channels;
  std::vector<NotificationRecord> notifications;
  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("channels", self.channels);
    f("notifications", self.notifications);
  }
};

bool TextsFit(const ScheduledNotification& n) {
  // The size counts bytes, not characters: 512 bytes hold 256 two-byte UTF-8 characters.
  for (const std::string* text : {&n.title, &n.text, &n.smallIcon, &n.largeIcon, &n.channel})
    if (text->size() > Notifications::kMaxTextBytes) return false;
  return true;
}

}  // namespace

Notifications::Notifications(Runtime& runtime) : runtime_(runtime) { Load(); }

Notifications::~Notifications() {
  if (dirty_) Save();
}

Notifications& Notifications::Get() { return Runtime::Current().GetSystem<Notifications>(); }

void Notifications::CancelAll() {
  // Channels, delivered_ and lastId_ stay, so ids keep rising after a cancel.
  if (!plan_.empty()) dirty_ = true;
  plan_.clear();
}

void Notifications::RegisterChannel(NotificationChannel channel) {
  const auto same = std::find_if(channels_.begin(), channels_.end(),
                                 [&channel](const NotificationChannel& c) { return c.id == channel.id; });
  if (same != channels_.end()) *same = std::move(channel);
  else channels_.push_back(std::move(channel));
  dirty_ = true;
}

int Notifications::Schedule(ScheduledNotification notification) {
  if (!TextsFit(notification)) {
    Log::Warning("notifications: a text of \"{:.40}\" is longer than {} bytes; not scheduled", notification.title,
                 kMaxTextBytes);
    return 0;
  }
  // With 63 planned one more fits; with 64 it is refused and no id is used up.
  if (plan_.size() >= kMaxPlanned) {
    Log::Warning("notifications: {} are planned already; \"{:.40}\" is not scheduled", kMaxPlanned, notification.title);
    return 0;
  }
  // An id set by the caller is overwritten. Counting up before use keeps 0 free to mean a refusal.
  notification.id = ++lastId_;
  plan_.push_back(std::move(notification));
  dirty_ = true;
  return lastId_;
}

void Notifications::Pump() {
  if (display_) display_->Poll();
  if (!plan_.empty()) {
    const LocalTime now = runtime_.GetSystem<LocalClock>().Now();
    // Due entries leave plan_ before a listener runs, and the loop below walks this local list, so
    // a listener may call Schedule or CancelAll without disturbing it.
    std::vector<ScheduledNotification> due;
    std::erase_if(plan_, [&](const ScheduledNotification& n) {
      // An entry whose time equals now is due; Load draws the line at the same place.
      if (n.fireTime > now) return false;
      due.push_back(n);
      return true;
    });
    // Entries with the same time keep the order they had in the plan.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
    for (const ScheduledNotification& n : due) {
      delivered_.push_back(n);
      // The 65th delivery pushes out the oldest, so the list stays at kMaxPlanned.
      if (delivered_.size() > kMaxPlanned) delivered_.erase(delivered_.begin());
      dirty_ = true;
      onReceived.Invoke(n);
      if (display_) display_->Show(n);
    }
  }
  // Comes after the listeners, so what they schedule goes into the same write, and runs with an
  // empty plan too, so a CancelAll reaches the file.
  if (dirty_) Save();
}

std::string Notifications::PlanText(const Stored& stored) {
  PlanRecord record;
  for (const NotificationChannel& c : stored.channels) record.channels.push_back({c.id, c.name, c.description, c.importance});
  for (const ScheduledNotification& n : stored.plan)
    record.notifications.push_back({n.id, n.title, n.text, n.smallIcon, n.largeIcon, n.channel, n.fireTime.ToText()});
  return Json::ToText(record, 1);
}

bool Notifications::ReadPlan(std::string_view text, Stored& stored, std::string& reason) {
  PlanRecord record;
  const Json::Result read = Json::FromText(text, record, Json::Rules{.everyMember = true, .maxText = kMaxTextBytes});
  if (!read.ok) {
    reason = read.error;
    return false;
  }
  if (record.notifications.size() > kMaxPlanned || record.channels.size() > kMaxPlanned) {
    reason = "more than " + std::to_string(kMaxPlanned) + " entries";
    return false;
  }
  // Built apart and moved over at the end, so a bad time halfway through leaves stored untouched.
  Stored made;
  for (const ChannelRecord& c : record.channels) made.channels.push_back({c.id, c.name, c.description, c.importance});
  for (const NotificationRecord& n : record.notifications) {
    const auto at = LocalTime::Parse(n.fireTime);
    if (!at) {
      reason = "the time \"" + n.fireTime + "\" of notification " + std::to_string(n.id) + " is not a local time";
      return false;
    }
    made.plan.push_back({n.id, n.title, n.text, n.smallIcon, n.largeIcon, n.channel, *at});
  }
  stored = std::move(made);
  return true;
}

void Notifications::Load() {
  std::error_code error;
  const auto path = DataFolder::File(kPlanFile);
  // No file is the normal first start: no warning, and nothing to write.
  if (!path || !std::filesystem::exists(*path, error)) return;
  const auto size = std::filesystem::file_size(*path, error);
  // The size is checked before the read, so an oversized file is not pulled into memory. Exactly
  // 262144 bytes still passes.
  const auto text = !error && size <= kMaxFileBytes ? PersistentFiles::ReadAllText(kPlanFile) : std::nullopt;
  Stored stored;
  std::string reason = error || size > kMaxFileBytes ? "larger than " + std::to_string(kMaxFileBytes) + " bytes"
                                                     : "it cannot be read";
  if (!text || !ReadPlan(*text, stored, reason)) {
    Log::Warning("notifications: the plan {} is damaged ({}); it starts empty and is replaced", kPlanFile, reason);
    // Makes the first Pump overwrite the damaged file.
    dirty_ = true;
    return;
  }
  const LocalTime now = runtime_.GetSystem<LocalClock>().Now();
  channels_ = std::move(stored.channels);
  for (ScheduledNotification& n : stored.plan) {
    // Entries about to be dropped count as well: with ids 3 and 9 in the file and 9 expired, the
    // next one scheduled gets 10.
    lastId_ = std::max(lastId_, n.id);
    if (n.fireTime > now) plan_.push_back(std::move(n));
    else dirty_ = true;
  }
}

void Notifications::Save() {
  dirty_ = false;
  // The text is made here, on the calling thread, so later changes to plan_ do not touch the write
  // under way.
  PersistentFiles::WriteAllTextInBackground(kPlanFile, PlanText({channels_, plan_}));
}

}  // namespace platform
