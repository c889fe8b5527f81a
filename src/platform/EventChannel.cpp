/*
 * Delivers events by walking one shared list and comparing each listener's type. Subscriptions
 * hold that list weakly, so Reset after the channel's end does nothing. Dropping only marks a
 * listener while a dispatch runs; the outermost dispatch sweeps the marked ones, because erasing
 * earlier would shift the indexes a loop is using.
 */
#include "platform/EventChannel.h"

#include <algorithm>

namespace platform {

void EventChannel::Listeners::Drop(std::uint64_t id) {
  for (const auto& listener : all)
    if (listener->id == id) listener->live = false;
  dropped = true;
  if (dispatching == 0) Sweep();
}

void EventChannel::Listeners::Sweep() {
  std::erase_if(all, [](const auto& listener) { return !listener->live; });
  dropped = false;
}

EventChannel::Subscription& EventChannel::Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    Reset();
    listeners_ = std::move(other.listeners_);
    // Zeroing the source's id keeps its destructor from unsubscribing the listener just taken
    // over.
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void EventChannel::Subscription::Reset() {
  if (id_ == 0) return;
  if (auto listeners = listeners_.lock()) listeners->Drop(id_);
  listeners_.reset();
  id_ = 0;
}

std::size_t EventChannel::ListenerCount() const {
  // Dropped listeners stay listed until the sweep, so the list's size could be too high.
  return static_cast<std::size_t>(
      std::count_if(listeners_->all.begin(), listeners_->all.end(), [](const auto& l) { return l->live; }));
}

void EventChannel::Dispatch(std::type_index type, const void* event) {
  // Held here, so a listener that drops the last subscription or the channel does not pull the
  // list out from under this loop; listeners added meanwhile sit past `count`.
  const std::shared_ptr<Listeners> listeners = listeners_;
  const std::size_t count = listeners->all.size();
  struct Depth {
    Listeners& of;
    explicit Depth(Listeners& l) : of(l) { ++of.dispatching; }
    ~Depth() {
      if (--of.dispatching == 0 && of.dropped) of.Sweep();
    }
  } depth(*listeners);
  for (std::size_t i = 0; i < count; ++i) {
    // This copy keeps the listener alive even if its callback makes the vector reallocate.
    const std::shared_ptr<Listener> listener = listeners->all[i];
    if (listener->live && listener->type == type) listener->call(event);
  }
}

}  // namespace platform
