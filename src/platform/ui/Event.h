#pragma once
// Listeners called in the order they were added. Invoke calls a copy of the list, so a listener may
// add or remove listeners, or destroy the widget's object, while it runs; such changes take effect
// from the next Invoke.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform::ui {

using ListenerId = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  // The id removes this listener alone; an empty function is ignored and gets 0.
  ListenerId AddListener(Listener listener) {
    if (!listener) return 0;
    listeners_.push_back({++lastId_, std::move(listener)});
    return lastId_;
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    const std::vector<Entry> calling = listeners_;
    for (const Entry& entry : calling) entry.listener(args...);
  }

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  ListenerId lastId_ = 0;
};

}  // namespace platform::ui
