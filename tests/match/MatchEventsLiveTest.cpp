// The match events of overs played live on the game's own scene, nobody at the controls: each
// ball is announced once, in the order its moments come, whatever the seed makes of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "match/LiveInnings.h"
#include "match/MatchEvents.h"

namespace {

using testing_support::LiveInnings;
using namespace match_events;

struct Heard {
  std::string kind;
  int value = 0;
};

// Every match event as its kind, with the one number a check needs.
class LiveRecorder {
 public:
  LiveRecorder() {
    Hear<DeliveryReleased>("released");
    Hear<StrokePlayed>("stroke");
    Hear<BallStruck>("struck");
    Hear<BallBounced>("bounced", [](const BallBounced& e) { return e.afterStroke ? 1 : 0; });
    Hear<BallOverRope>("rope", [](const BallOverRope& e) { return e.runs; });
    Hear<BallCaught>("caught");
    Hear<BallCollected>("collected");
    Hear<BallThrown>("thrown");
    Hear<WicketBroken>("stumps");
    Hear<RunCompleted>("run", [](const RunCompleted& e) { return e.runs; });
    Hear<BatsmanOut>("out");
    Hear<BallCounted>("counted", [](const BallCounted& e) { return e.score ? e.score->runs : -1; });
    Hear<BallCleared>("cleared");
    Hear<OverEnded>("over", [](const OverEnded& e) { return e.overs; });
    Hear<GateChanged>("gate", [](const GateChanged& e) { return e.open ? e.gate : -1 - e.gate; });
  }
  std::vector<Heard> heard;

  // The events from each release up to the next, the first segment being what came before.
  std::vector<std::vector<Heard>> Balls() const {
    std::vector<std::vector<Heard>> balls(1);
    for (const Heard& h : heard) {
      if (h.kind == "released") balls.emplace_back();
      balls.back().push_back(h);
    }
    return balls;
  }

 private:
  template <class Event, class F>
  void Hear(std::string kind, F value) {
    subscriptions_.push_back(MatchEvents::Subscribe<Event>(
        [this, kind, value](const Event& e) { heard.push_back({kind, value(e)}); }));
  }
  template <class Event>
  void Hear(std::string kind) {
    Hear<Event>(std::move(kind), [](const Event&) { return 0; });
  }
  std::vector<MatchEvents::Subscription> subscriptions_;
};

int Count(const std::vector<Heard>& ball, const std::string& kind) {
  return static_cast<int>(std::count_if(ball.begin(), ball.end(), [&](const Heard& h) { return h.kind == kind; }));
}
std::ptrdiff_t At(const std::vector<Heard>& ball, const std::string& kind) {
  return std::find_if(ball.begin(), ball.end(), [&](const Heard& h) { return h.kind == kind; }) - ball.begin();
}

TEST(MatchEventsLive, EachBallIsReleasedCountedAndClearedOnceInOrder) {
  LiveInnings innings(1);
  ASSERT_TRUE(innings.Start("India", "New Zealand")) << innings.error;
  LiveRecorder recorder;
  ASSERT_TRUE(innings.Play(12, 120)) << innings.error;

  const auto balls = recorder.Balls();
  ASSERT_GE(balls.size(), 13u);
  // The last release may still be in play when the twelfth legal ball is counted.
  int overs = 0;
  for (std::size_t i = 1; i + 1 < balls.size(); ++i) {
    const std::vector<Heard>& ball = balls[i];
    SCOPED_TRACE("ball " + std::to_string(i));
    EXPECT_EQ(Count(ball, "counted"), 1);
    EXPECT_EQ(Count(ball, "cleared"), 1);
    EXPECT_LT(At(ball, "counted"), At(ball, "cleared"));
    EXPECT_LE(Count(ball, "struck"), 1);
    EXPECT_EQ(Count(ball, "stroke"), Count(ball, "struck"));
    if (Count(ball, "struck")) {
      EXPECT_EQ(At(ball, "stroke") + 1, At(ball, "struck"));
    }
    EXPECT_LE(Count(ball, "rope") + Count(ball, "out"), 1) << "a four or six, or a wicket";
    if (Count(ball, "rope")) {
      EXPECT_LT(At(ball, "struck"), At(ball, "rope"));
    }
    if (Count(ball, "caught")) {
      EXPECT_LT(At(ball, "caught"), At(ball, "out"));
    }
    if (Count(ball, "out")) {
      EXPECT_LT(At(ball, "out"), At(ball, "counted"));
    }
    overs += Count(ball, "over");
  }
  EXPECT_EQ(overs, 1) << "the first over's end, after its sixth legal ball";

  int lastTotal = -1;
  for (const Heard& h : recorder.heard)
    if (h.kind == "counted") lastTotal = h.value;
  EXPECT_EQ(lastTotal, innings.Batting().RunsScored) << "the last ball counted carries the total";
}

}  // namespace
