#pragma once
// What happens to a ball and a match, announced once by the match core on the runtime's match
// events channel; the interface, presentation, sound, replays and the saved match listen. Each
// event carries what a listener, or a call to the other phone, needs: plain values only.
#include <optional>
#include <string>
#include <vector>

#include "match/MatchController.h"
#include "match/OutDecision.h"
#include "platform/EventChannel.h"
#include "platform/RuntimeSystem.h"

namespace platform {
class Runtime;
}

namespace match_events {

using BallType = MatchController::BallType;
using WicketType = MatchController::WicketType;

// The batting side's total as the scoreboard shows it; an event's total is empty while no side
// bats.
struct TeamScore {
  int runs = 0;
  int wickets = 0;
  bool operator==(const TeamScore&) const = default;
};

// The bowler is in his last strides before the crease.
struct BowlerAtCrease {};
// The bowler let the ball go: a legal ball, or a no-ball called as it left the hand.
struct DeliveryReleased {
  BallType ball = BallType::legit;
};
// The batsman's stroke and its timing grade, 0 to 1 with 0.5 perfect, as the timing slider
// shows it.
struct StrokePlayed {
  float timing = 0.5f;
};
// The batsman's stroke is one that misses the ball.
struct StrokeMissed {};
// The bat met the ball and sent it into the field.
struct BallStruck {};
// The ball touched the ground: on the pitch before the bat, or in the field after the stroke.
struct BallBounced {
  bool afterStroke = false;
};
// A four or a six, with the striker's shot distance in metres and the total and over strip as
// they stand.
struct BallOverRope {
  int runs = 0;
  int distance = 0;
  std::optional<TeamScore> score;
  std::vector<std::string> overStrip;
};
// A fielder held the ball before it bounced (the dismissal follows as BatsmanOut).
struct BallCaught {
  std::string fielder;
};
// A fielder gathered the ball off the ground.
struct BallCollected {
  std::string fielder;
};
// A fielder threw the ball in.
struct BallThrown {
  std::string fielder;
};
// The stumps at the striker's end were broken.
struct WicketBroken {};
// The striker's runner made his ground; `runs` is his count of runs on this ball so far.
struct RunCompleted {
  int runs = 0;
};
// The ball came back with both batsmen in their ground: the striker's runs on it stand.
// `strikersFirst` when they are the first he scores in the match.
struct RunsStood {
  int runs = 0;
  bool strikersFirst = false;
};
// The umpire's call on a batsman given out, in the words the commentary says it; a no-ball or a
// free hit undoes all but a run-out, and is said so.
struct OutCalled {
  OutDecision::Words words = OutDecision::Words::None;
};
// The striker reached a milestone on this ball (30, 50 or 100), shown between balls.
struct MilestoneReached {
  int runs = 0;
};
// The umpire gave a batsman out: the total and over strip as they stand.
struct BatsmanOut {
  WicketType wicket = WicketType::None;
  std::string batsman;
  std::optional<TeamScore> score;
  std::vector<std::string> overStrip;
};
// The ball is in the books: its runs, extras and dismissal, and the total after it. `live` is
// false for a ball autoplay plays unseen.
struct BallCounted {
  BallType ball = BallType::legit;
  int runs = 0;
  int legByes = 0;
  int byes = 0;
  bool four = false;
  bool six = false;
  WicketType wicket = WicketType::None;
  bool live = true;
  std::optional<TeamScore> score;
};
// The overs bowled and the current over's strip, after a ball or an over.
struct OversMoved {
  int overs = 0;
  int balls = 0;
  std::vector<std::string> overStrip;
};
// The ball is dead: the bowler walks back to his mark before it is counted.
struct BallDead {};
// The field is cleared after a ball: the match stands between balls and may be saved.
struct BallCleared {};
// The over's sixth legal ball is counted; `overs` is the count of overs now bowled.
struct OverEnded {
  int overs = 0;
};
// An innings (or its set-up) begins, with the batting side's total it starts from.
struct InningsStarted {
  TeamScore score;
};
// A saved match was taken up: the batting side's total it stands at (0/0 when it starts afresh).
struct MatchResumed {
  TeamScore score;
};
// The innings is over, with its final total.
struct InningsEnded {
  TeamScore score;
};
// The match has its result: "bat", "bowl" or "draw", the side that won as the match names it.
struct MatchEnded {
  std::string winner;
};
// Autoplay finished its block of balls: the total it reached.
struct AutoplayBlockPlayed {
  TeamScore score;
};
// A gate (a menu that stops play) opened or closed; `gate` is its number in the gates' list.
struct GateChanged {
  int gate = 0;
  bool open = false;
};

}  // namespace match_events

// The runtime's match events channel. Publishing with no runtime does nothing; a subscription
// made with no runtime is empty.
class MatchEvents : public platform::RuntimeSystem {
 public:
  using Subscription = platform::EventChannel::Subscription;

  explicit MatchEvents(platform::Runtime&) {}

  // The current runtime's channel, or nullptr with none.
  static MatchEvents* Instance();

  template <class Event>
  static void Publish(const Event& event) {
    if (MatchEvents* events = Instance()) events->channel.Publish(event);
  }
  template <class Event, class F>
  [[nodiscard]] static Subscription Subscribe(F listener) {
    MatchEvents* events = Instance();
    return events ? events->channel.Subscribe<Event>(std::move(listener)) : Subscription();
  }

  platform::EventChannel channel;
};
