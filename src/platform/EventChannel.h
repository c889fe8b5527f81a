#pragma once
// A typed, synchronous event channel: listeners subscribe by event type and are called in
// subscription order. A listener lives as long as its Subscription; one subscribed during a
// dispatch hears from the next event on, one dropped during a dispatch is not called again.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace platform {

class EventChannel {
  struct Listener {
    std::uint64_t id = 0;
    std::type_index type;
    std::function<void(const void*)> call;
    bool live = true;
  };
  struct Listeners {
    std::vector<std::shared_ptr<Listener>> all;
    int dispatching = 0;
    bool dropped = false;
    std::uint64_t nextId = 1;
    void Drop(std::uint64_t id);
    void Sweep();
  };

 public:
  // Unsubscribes on destruction or Reset; safe after the channel is gone.
  class Subscription {
   public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset();
    bool Active() const { return id_ != 0 && !listeners_.expired(); }

   private:
    friend class EventChannel;
    Subscription(std::weak_ptr<Listeners> listeners, std::uint64_t id) : listeners_(std::move(listeners)), id_(id) {}
    std::weak_ptr<Listeners> listeners_;
    std::uint64_t id_ = 0;
  };

  EventChannel() : listeners_(std::make_shared<Listeners>()) {}
  EventChannel(const EventChannel&) = delete;
  EventChannel& operator=(const EventChannel&) = delete;

  template <class Event, class F>
  [[nodiscard]] Subscription Subscribe(F listener) {
    auto entry = std::make_shared<Listener>(Listener{
        listeners_->nextId++, std::type_index(typeid(Event)),
        [f = std::move(listener)](const void* event) { f(*static_cast<const Event*>(event)); }, true});
    const std::uint64_t id = entry->id;
    listeners_->all.push_back(std::move(entry));
    return Subscription(listeners_, id);
  }

  // Calls every live listener of Event subscribed before this call, in subscription order.
  template <class Event>
  void Publish(const Event& event) {
    Dispatch(std::type_index(typeid(Event)), &event);
  }

  std::size_t ListenerCount() const;

 private:
  void Dispatch(std::type_index type, const void* event);

  std::shared_ptr<Listeners> listeners_;
};

}  // namespace platform
