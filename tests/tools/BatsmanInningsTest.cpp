// The scripted VR batsman's answers to the phone's deliveries: runs or out, the overs with the
// over's balls (0 at its end), the next ball or the match's end; a no-ball's run and free hit.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "vr-peer/BatsmanInnings.h"
#include "vr-peer/ChannelWire.h"

using platform::net::NetValue;

namespace {

std::vector<std::string> Names(const std::vector<Outgoing>& calls) {
  std::vector<std::string> names;
  for (const Outgoing& call : calls) names.push_back(call.name);
  return names;
}

// Every answer keeps to the channel's table.
void ExpectOnTheWire(const std::vector<Outgoing>& calls) {
  for (const Outgoing& call : calls) {
    const vrwire::Call* wire = vrwire::Find(call.name);
    // A failed ASSERT leaves only this helper, before the null entry is read; the calling test
    // goes on.
    ASSERT_NE(wire, nullptr) << call.name;
    std::vector<platform::net::NetType> types;
    for (const NetValue& arg : call.args) types.push_back(platform::net::TypeOf(arg));
    EXPECT_EQ(types, wire->types) << call.name;
  }
}

// Varies the first value over seven steps and the second over five, so the pairs repeat only after
// 35 balls. Ball(8) has 0.1 and 2.75.
Delivery Ball(int n) { return {0.1f * static_cast<float>(n % 7), 2.0f + 0.25f * static_cast<float>(n % 5), 0.6f, 0.1f, 0.0f}; }

}  // namespace

TEST(BatsmanInnings, EachBallIsScoredThenCountedThenFollowedByTheNextBallOrTheEnd) {
  BatsmanInnings innings(7);
  // Two overs make twelve balls, unless ten wickets fall sooner.
  innings.overs = 2;
  int balls = 0, runs = 0, outs = 0;
  while (!innings.ended) {
    const auto calls = innings.Answer(Ball(balls));
    ExpectOnTheWire(calls);
    ASSERT_EQ(calls.size(), 3u);
    ++balls;
    if (calls[0].name == "ReceiveOutData") {
      ++outs;
      // The second argument is the running total of wickets, not a mark for this ball; for runs,
      // below, it is likewise the total so far.
      EXPECT_EQ(std::get<std::int32_t>(calls[0].args[1]), outs);
    } else {
      ASSERT_EQ(calls[0].name, "ReceiveRunsData");
      const int taken = std::get<std::int32_t>(calls[0].args[0]);
      EXPECT_TRUE(std::set<int>({0, 1, 2, 4, 6}).contains(taken)) << taken;
      runs += taken;
      EXPECT_EQ(std::get<std::int32_t>(calls[0].args[1]), runs);
    }
    // The ball just bowled is already counted, so the sixth gives {1, 0} and the seventh {1, 1}.
    const std::vector<NetValue> overs{balls / 6, balls % 6};
    EXPECT_EQ(calls[1], (Outgoing{"ReceiveOversData", overs})) << "ball " << balls;
    if (calls[2].name == "MatchEnd") break;
    EXPECT_EQ(calls[2].name, "NextBall");
  }
  EXPECT_TRUE(innings.ended);
  // Ten wickets may end the innings early, so the ball count is fixed only when fewer have fallen.
  if (outs < 10) {
    EXPECT_EQ(balls, 12) << "two overs bowled";
  }
  EXPECT_TRUE(innings.Answer(Ball(0)).empty()) << "nothing after the end";
}

TEST(BatsmanInnings, TheEndSaysAllOutOrOversFinished) {
  struct Case {
    int overs;
    int outsBefore;
    std::int32_t reason;
  };
  // Six balls can take at most six wickets, so the first case must end by overs. In the second,
  // nine are already out and an overs value of 0 must not end the innings, so the next wicket
  // does.
  for (const Case& c : {Case{1, 0, vrwire::matchOver::kOversFinished}, Case{0, 9, vrwire::matchOver::kAllOut}}) {
    BatsmanInnings innings(3);
    innings.overs = c.overs;
    innings.totalOuts = c.outsBefore;
    std::vector<Outgoing> last;
    // The cap of 600 balls keeps the loop finite if the innings never ends; the assertion after it
    // then reports that.
    for (int n = 0; n < 600 && !innings.ended; ++n) last = innings.Answer(Ball(n));
    ASSERT_TRUE(innings.ended) << c.overs;
    EXPECT_EQ(last.back(), (Outgoing{"MatchEnd", {c.reason}})) << c.overs;
  }
}

TEST(BatsmanInnings, ANoBallGivesARunNoLegalBallAndAFreeHitOnWhichNoOneIsOut) {
  BatsmanInnings innings(11);
  innings.noBallCalled = true;
  const auto calls = innings.Answer(Ball(1));
  ExpectOnTheWire(calls);
  // No legal ball: no overs report, which at an over's start would read as its end.
  EXPECT_EQ(Names(calls), (std::vector<std::string>{"ReceiveRunsData", "FreeHit", "NextBall"}));
  // One run for the no-ball, and a total of one.
  EXPECT_EQ(calls[0].args, (std::vector<NetValue>{1, 1}));
  EXPECT_EQ(innings.ballsPlayedInOver, 0);
  EXPECT_TRUE(innings.freeHit);
  // A free hit turns every dismissal into a dot ball.
  int outsDrawn = 0;
  // The same seed, ball number and delivery are drawn with and without the free hit, so the flag
  // is the only difference.
  for (int n = 0; n < 200; ++n) {
    outsDrawn += BatsmanInnings::Draw(5, n, Ball(n), false).outType >= 0;
    EXPECT_LT(BatsmanInnings::Draw(5, n, Ball(n), true).outType, 0);
  }
  // Without at least one dismissal among the normal draws, the free-hit check above would prove
  // nothing.
  EXPECT_GT(outsDrawn, 0);
  // The next ball uses up the free hit: it must be scored as runs whatever is drawn, and the flag
  // is cleared after it.
  EXPECT_EQ(innings.Answer(Ball(2))[0].name, "ReceiveRunsData");
  EXPECT_FALSE(innings.freeHit);
}

TEST(BatsmanInnings, StrokesFollowTheSeedAndTheDeliverysValues) {
  std::map<int, int> seen;
  int differ = 0;
  for (int n = 0; n < 300; ++n) {
    const Stroke a = BatsmanInnings::Draw(9, n, Ball(n), false);
    // Draw is static and keeps no state between calls, so equal arguments must give an equal
    // stroke.
    const Stroke again = BatsmanInnings::Draw(9, n, Ball(n), false);
    EXPECT_EQ(a.runs, again.runs);
    EXPECT_EQ(a.outType, again.outType);
    Delivery faster = Ball(n);
    faster.speed += 0.1f;
    const Stroke b = BatsmanInnings::Draw(9, n, faster, false);
    differ += a.runs != b.runs || a.outType != b.outType;
    // Dismissals are counted under 100 plus their type, which keeps them apart from the runs 0 to
    // 6 in one map.
    ++seen[a.outType >= 0 ? 100 + a.outType : a.runs];
  }
  // A change of 0.1 in speed alone must alter more than a third of the 300 strokes.
  EXPECT_GT(differ, 100) << "the delivery's values count";
  for (int key : {0, 1, 2, 4, 6, 100, 101, 102}) EXPECT_GT(seen[key], 0) << key;
}

TEST(BatsmanInnings, CancelEndsTheMatchOnce) {
  BatsmanInnings innings(1);
  EXPECT_EQ(innings.Cancel(), (std::vector<Outgoing>{{"MatchEnd", {vrwire::matchOver::kCancelled}}}));
  // The match is already over, so a second cancel sends nothing and the phone gets one MatchEnd.
  EXPECT_TRUE(innings.Cancel().empty());
  EXPECT_TRUE(innings.Answer(Ball(0)).empty());
}
