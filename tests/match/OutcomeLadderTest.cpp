// The outcome model's two decisions, row by row: which ladder of draws a ball's outcome number
// comes from, where the innings stands, and what an outcome number yields.
#include <gtest/gtest.h>

#include "match/MatchController.h"

namespace {

using Ladder = MatchController::OutcomeLadder;
using Facts = MatchController::OutcomeFacts;
using Roll = MatchController::OutcomeRoll;
using Yield = MatchController::OutcomeYield;
using Kind = MatchController::BallYield;

// Rungs are tried in order, each with its own draw, and a draw above the threshold picks that
// rung's range; with none picked the last range applies. Here 1 to 80 comes up 10 % of the time,
// 11 to 20 in 0.9 x 0.8 = 72 %, and 41 to 100 in the remaining 18 %.
const Ladder kFiveDayStart{{{{0.9f, 1, 80}, {0.2f, 11, 20}}}, 2, 41, 100};
// No rungs, so the number comes straight from 1 to 90; sixes start at 91 and cannot come up.
const Ladder kOpeningBalls{{}, 0, 1, 90};
// With p = 0.8 a wicket number (1 to 10) has a 20 % share, 21 to 80 has 0.8 x 0.4 = 32 % and 81 to
// 100 has 48 %. The dots' numbers, 11 to 20, are in no range.
Ladder Spurt(float p) { return {{{{p, 1, 10}, {0.6f, 21, 80}}}, 2, 81, 100}; }
// Takes the ladder from the tested class itself, so the rule rows check just which rate is worked
// out; the bands' own figures are checked in EachBandIncludesItsLowerBound.
Ladder Band(float rate) { return MatchController::ShotTypeLadder(rate); }

// The parameters put the match length first for the rows' sake, while `Facts` takes it fourth.
// `overs` and `overBalls` count what is already bowled: 19 of 20 is the last over, and 3 balls
// means the fourth is next.
Facts Limited(int totalOvers, int overs, int overBalls, float current, float trr) {
  return {false, overs, overBalls, totalOvers, current, trr};
}

struct LadderCase {
  const char* name;
  Facts facts;
  Ladder ladder;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as the
// struct. The names hold spaces and cannot serve as test names; they show up in the failure
// message instead.
void PrintTo(const LadderCase& c, std::ostream* os) { *os << c.name; }

class OutcomeLadderFor : public ::testing::TestWithParam<LadderCase> {};

// The expected rates can be worked by hand from the last two facts: 7 against 8 is a gap of 1, and
// 7 + 2 x 1 + 2 = 11; ahead with 10 against 8 it is 10 - 2 x 2 - 2 = 4.
TEST_P(OutcomeLadderFor, DrawsFromTheInningsRule) {
  EXPECT_EQ(MatchController::OutcomeLadderFor(GetParam().facts), GetParam().ladder);
}

// Rates are picked so that a rule's slip (a missing 2, the wrong factor) lands in another band.
INSTANTIATE_TEST_SUITE_P(
    Rules, OutcomeLadderFor,
    ::testing::Values(
        LadderCase{"five-day day's first over, whatever the rate", {true, 0, 4, 90, 2, 3}, kFiveDayStart},
        LadderCase{"five-day later over by the rate", {true, 1, 0, 90, 7, 8}, Band(11)},
        LadderCase{"first over's third ball", Limited(20, 0, 2, 0, 10), kOpeningBalls},
        LadderCase{"first over's fourth ball by the rate", Limited(20, 0, 3, 0, 10), Band(22)},
        LadderCase{"two-over match has no opening draw", Limited(2, 0, 0, 0, 6), Band(14)},
        LadderCase{"behind below 12: two over the double gap", Limited(20, 5, 0, 7, 8), Band(11)},
        LadderCase{"behind from 12: the gap times 1.25", Limited(20, 5, 0, 8, 12), Band(17)},
        LadderCase{"at the rate counts as ahead", Limited(20, 5, 0, 8, 8), Band(6)},
        LadderCase{"ahead below 12: two under the double gap", Limited(20, 5, 0, 10, 8), Band(4)},
        LadderCase{"ahead from 12: the gap twice", Limited(20, 5, 0, 13, 12), Band(10)},
        LadderCase{"two overs: last over from its fourth ball", Limited(2, 1, 3, 9, 8), Spurt(0.8f)},
        LadderCase{"two overs: last over's third ball eases off", Limited(2, 1, 2, 9, 8), Band(5)},
        LadderCase{"five overs' last over", Limited(5, 4, 5, 9, 8), Spurt(0.8f)},
        LadderCase{"ten overs' last over", Limited(10, 9, 0, 9, 8), Spurt(0.9f)},
        LadderCase{"twenty overs' last over", Limited(20, 19, 0, 9, 8), Spurt(0.9f)},
        LadderCase{"twenty overs' last but one eases off", Limited(20, 18, 0, 9, 8), Band(5)},
        LadderCase{"thirty overs: over 27", Limited(30, 27, 0, 9, 8), Spurt(0.9f)},
        LadderCase{"thirty overs: the last over eases off", Limited(30, 29, 0, 9, 8), Band(5)},
        LadderCase{"fifty overs: five from the end", Limited(50, 45, 0, 9, 8), Spurt(0.9f)},
        LadderCase{"fifty overs: the last over eases off", Limited(50, 49, 0, 9, 8), Band(5)},
        LadderCase{"sixty overs: five from the end", Limited(60, 55, 0, 9, 8), Spurt(0.9f)},
        LadderCase{"ninety overs: five from the end", Limited(90, 85, 0, 9, 8), Spurt(0.9f)},
        LadderCase{"a spurt needs the side at the rate", Limited(20, 19, 0, 7, 8), Band(11)}));

TEST(ShotTypeLadder, EachBandIncludesItsLowerBound) {
  struct Case {
    float rate;
    float secondAbove;
    int count, from;
  };
  // Most rows sit on a bound or 0.1 below one. Rates 30 and 29.9 share count and range, so only
  // the second threshold, 0.8 against 0.7, tells those two bands apart; -40 shows that the lowest
  // band has no floor.
  for (const Case c : {Case{30, 0.8f, 2, 91}, Case{29.9f, 0.7f, 2, 91}, Case{24, 0.7f, 2, 91}, Case{18, 0.5f, 2, 91},
                       Case{17.9f, 0.45f, 2, 91}, Case{12, 0.6f, 3, 81}, Case{11.9f, 0.65f, 3, 81},
                       Case{8, 0.4f, 3, 81}, Case{6, 0.35f, 3, 81}, Case{4, 0.35f, 3, 81}, Case{2, 0.2f, 3, 71},
                       Case{1.9f, 0.15f, 3, 51}, Case{-40, 0.15f, 3, 51}}) {
    SCOPED_TRACE(c.rate);
    const Ladder ladder = Band(c.rate);
    EXPECT_EQ(ladder.rungs[1].above, c.secondAbove);
    EXPECT_EQ(ladder.count, c.count);
    EXPECT_EQ(ladder.from, c.from);
    EXPECT_EQ(ladder.to, 100);
  }
}

struct YieldCase {
  const char* name;
  Roll roll;
  Yield yield;
};

void PrintTo(const YieldCase& c, std::ostream* os) { *os << c.name; }

// `b` decides who gets the runs: up to `c` they are byes, up to `c + d` leg byes, beyond that they
// come off the bat. With c = 3 and d = 5, a `b` of 3 gives byes, 4 to 8 leg byes and 9 the bat.
// The default 99 lies past 0 + 5, so plain rows never meet byes.
Roll Number(int n, int b = 99, int c = 0, int d = 5) {
  Roll roll;
  roll.number = n;
  roll.b = b;
  roll.c = c;
  roll.d = d;
  return roll;
}

// The flag touches just the wicket range: 10 turns into runs instead of a wicket, while 11 is a
// dot as before.
Roll AutoplayLastBall(int n) {
  Roll roll = Number(n);
  roll.autoplayOversLastBall = true;
  return roll;
}

// Ranges other than the tuning's own: the roll reads them, not fixed numbers.
Roll Narrow(int n) {
  // Both fields are upper bounds. With the usual 10 and 20, the numbers 2 and 3 would both be
  // wickets; with 1 and 2 they are a dot and a single.
  Roll roll = Number(n);
  roll.wicket = 1;
  roll.dot = 2;
  return roll;
}

class OutcomeYieldOf : public ::testing::TestWithParam<YieldCase> {};

TEST_P(OutcomeYieldOf, YieldsTheNumbersRange) {
  EXPECT_EQ(MatchController::YieldOf(GetParam().roll), GetParam().yield);
}

// The rows take both sides of most bounds (10 and 11, 20 and 21, 80 and 81, 90 and 91, 100 and
// 101), so a `<` in place of a `<=` shows up at once.
INSTANTIATE_TEST_SUITE_P(
    Ranges, OutcomeYieldOf,
    ::testing::Values(YieldCase{"1 is a wicket", Number(1), {Kind::Wicket, 0}},
                      YieldCase{"10 is a wicket", Number(10), {Kind::Wicket, 0}},
                      YieldCase{"autoplay's last ball: runs instead", AutoplayLastBall(10), {Kind::RunsInsteadOfWicket, 0}},
                      YieldCase{"autoplay's last ball leaves a dot", AutoplayLastBall(11), {Kind::Dot, 0}},
                      YieldCase{"11 is a dot", Number(11), {Kind::Dot, 0}},
                      YieldCase{"20 is a dot", Number(20), {Kind::Dot, 0}},
                      YieldCase{"21 is a single", Number(21), {Kind::Runs, 1}},
                      YieldCase{"50 is a single", Number(50), {Kind::Runs, 1}},
                      YieldCase{"51 is two", Number(51), {Kind::Runs, 2}},
                      YieldCase{"71 is three", Number(71), {Kind::Runs, 3}},
                      YieldCase{"80 is three", Number(80), {Kind::Runs, 3}},
                      YieldCase{"b at c: byes", Number(30, 3, 3, 5), {Kind::Byes, 1}},
                      YieldCase{"b above c: leg byes", Number(60, 4, 3, 5), {Kind::LegByes, 2}},
                      YieldCase{"b at c + d: leg byes", Number(75, 8, 3, 5), {Kind::LegByes, 3}},
                      YieldCase{"b past c + d: off the bat", Number(75, 9, 3, 5), {Kind::Runs, 3}},
                      YieldCase{"a dot takes no byes", Number(15, 0, 3, 5), {Kind::Dot, 0}},
                      YieldCase{"81 is four", Number(81), {Kind::Four, 4}},
                      YieldCase{"90 is four", Number(90), {Kind::Four, 4}},
                      YieldCase{"four takes no byes", Number(85, 0, 3, 5), {Kind::Four, 4}},
                      YieldCase{"91 is six", Number(91), {Kind::Six, 6}},
                      YieldCase{"100 is six", Number(100), {Kind::Six, 6}},
                      YieldCase{"past the ranges nothing", Number(101), {Kind::Nothing, 0}},
                      YieldCase{"narrow ranges: 2 is a dot", Narrow(2), {Kind::Dot, 0}},
                      YieldCase{"narrow ranges: 3 is a single", Narrow(3), {Kind::Runs, 1}}));

}  // namespace
