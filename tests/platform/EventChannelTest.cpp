/*
 * Pins down how EventChannel delivers events and how long a subscription lasts. Subscribe returns
 * a handle that owns the subscription, and Publish calls the listeners of the event's type before
 * it returns. The later tests change the listener list or publish again from inside a listener,
 * which is where the order of calls matters most. Most listeners write to a local log or counter
 * that is compared at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/EventChannel.h"

using platform::EventChannel;

namespace {

struct Hit {
  int runs = 0;
};
struct Bounce {};

TEST(EventChannel, CallsListenersOfTheTypeInSubscriptionOrder) {
  EventChannel channel;
  std::vector<std::string> heard;
  auto first = channel.Subscribe<Hit>([&](const Hit& hit) { heard.push_back("first " + std::to_string(hit.runs)); });
  auto bounce = channel.Subscribe<Bounce>([&](const Bounce&) { heard.push_back("bounce"); });
  auto second = channel.Subscribe<Hit>([&](const Hit& hit) { heard.push_back("second " + std::to_string(hit.runs)); });

  channel.Publish(Hit{4});
  channel.Publish(Bounce{});

  EXPECT_EQ(heard, (std::vector<std::string>{"first 4", "second 4", "bounce"}));
}

TEST(EventChannel, ASubscriptionEndsWithItsHandle) {
  EventChannel channel;
  int heard = 0;
  {
    auto scoped = channel.Subscribe<Hit>([&](const Hit&) { ++heard; });
    channel.Publish(Hit{});
    EXPECT_EQ(channel.ListenerCount(), 1u);
  }
  channel.Publish(Hit{});
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(channel.ListenerCount(), 0u);

  auto reset = channel.Subscribe<Hit>([&](const Hit&) { ++heard; });
  reset.Reset();
  EXPECT_FALSE(reset.Active());
  channel.Publish(Hit{});
  EXPECT_EQ(heard, 1);
}

TEST(EventChannel, AMovedHandleKeepsTheOneSubscription) {
  EventChannel channel;
  int heard = 0;
  EventChannel::Subscription kept;
  {
    auto made = channel.Subscribe<Hit>([&](const Hit&) { ++heard; });
    // The subscription now belongs to kept. The emptied handle is destroyed at the end of this
    // block and must not take the subscription with it.
    kept = std::move(made);
    EXPECT_FALSE(made.Active());
  }
  channel.Publish(Hit{});
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(channel.ListenerCount(), 1u);
}

TEST(EventChannel, AHandleOutlivingItsChannelIsHarmless) {
  EventChannel::Subscription orphan;
  {
    EventChannel channel;
    orphan = channel.Subscribe<Hit>([](const Hit&) {});
    EXPECT_TRUE(orphan.Active());
  }
  EXPECT_FALSE(orphan.Active());
  orphan.Reset();
}

TEST(EventChannel, AListenerDroppedDuringADispatchIsNotCalled) {
  EventChannel channel;
  std::vector<std::string> heard;
  // Declared ahead of dropper, whose listener captures it by reference, but filled after it, so
  // that dropper comes first in the order and can drop a listener still waiting its turn.
  EventChannel::Subscription later;
  auto dropper = channel.Subscribe<Hit>([&](const Hit&) {
    heard.push_back("dropper");
    later.Reset();
  });
  later = channel.Subscribe<Hit>([&](const Hit&) { heard.push_back("later"); });

  channel.Publish(Hit{});
  channel.Publish(Hit{});

  EXPECT_EQ(heard, (std::vector<std::string>{"dropper", "dropper"}));
  EXPECT_EQ(channel.ListenerCount(), 1u);
}

TEST(EventChannel, AListenerMayDropItselfWhileCalled) {
  EventChannel channel;
  int heard = 0;
  // The optional lets the listener destroy its own handle outright, so the subscription ends
  // through the destructor while its callback is still running.
  std::optional<EventChannel::Subscription> self;
  self = channel.Subscribe<Hit>([&](const Hit&) {
    ++heard;
    self.reset();
  });
  auto after = channel.Subscribe<Hit>([&](const Hit&) { heard += 10; });

  channel.Publish(Hit{});
  channel.Publish(Hit{});

  // The first event adds 1 and 10, since the listener after the dropped one must not be skipped;
  // the second adds 10 more, making 21.
  EXPECT_EQ(heard, 21);
}

TEST(EventChannel, AListenerSubscribedDuringADispatchHearsFromTheNextEvent) {
  EventChannel channel;
  std::vector<int> heard;
  // Keeps the new handles alive; a handle dropped at the end of the statement would end its
  // subscription before the next event.
  std::vector<EventChannel::Subscription> added;
  auto adder = channel.Subscribe<Hit>([&](const Hit& hit) {
    heard.push_back(hit.runs);
    added.push_back(channel.Subscribe<Hit>([&](const Hit& again) { heard.push_back(100 + again.runs); }));
  });

  channel.Publish(Hit{1});
  channel.Publish(Hit{2});

  // Event 1 logs 1 and adds a listener that does not hear it. Event 2 logs 2, then that listener
  // logs 102, while the one just added stays silent.
  EXPECT_EQ(heard, (std::vector<int>{1, 2, 102}));
}

TEST(EventChannel, ANestedPublishIsDispatchedInFullBeforeTheOuterGoesOn) {
  EventChannel channel;
  std::vector<std::string> heard;
  auto onHit = channel.Subscribe<Hit>([&](const Hit&) {
    heard.push_back("hit");
    channel.Publish(Bounce{});
    heard.push_back("hit done");
  });
  auto onBounce = channel.Subscribe<Bounce>([&](const Bounce&) { heard.push_back("bounce"); });
  auto lastHit = channel.Subscribe<Hit>([&](const Hit&) { heard.push_back("last hit"); });

  channel.Publish(Hit{});

  EXPECT_EQ(heard, (std::vector<std::string>{"hit", "bounce", "hit done", "last hit"}));
}

}  // namespace
