// A batsman given out: whether it stands, what is said, which count moves and what the over strip
// and the ball's runs become, by the ball, the replays and autoplay.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "match/OutDecision.h"

namespace {

using Facts = OutDecision::Facts;
using Call = OutDecision::Call;
using Words = OutDecision::Words;
using BallType = OutDecision::BallType;
using WicketType = OutDecision::WicketType;

// One row of the table: the facts of a dismissal and a function that edits a default `Call`, so a
// row names just the fields that differ from the default.
struct Case {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  std::string name;
  Facts out;
  std::function<void(Call&)> expected;
};

class GivenOut : public testing::TestWithParam<Case> {};

TEST_P(GivenOut, IsCalled) {
  // Starts from the default call; the comparison covers the whole `Call`, so a field a row leaves
  // alone is still checked against its default.
  Call expected;
  GetParam().expected(expected);
  EXPECT_EQ(OutDecision::Decide(GetParam().out), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Dismissals, GivenOut,
    testing::Values(
        Case{"CaughtLive", {.wicket = WicketType::CatchOut, .wicketsDown = 3},
             [](Call& c) {
               c.words = Words::Caught;
               c.countWicket = true;
               c.runs = 0;
             }},
        Case{"BowledOffANoBallOnlySaysSo", {.wicket = WicketType::Bowled, .ball = BallType::noBall, .wicketsDown = 3},
             [](Call& c) {
               // The delivery cancels the wicket: no count moves and the runs keep their default,
               // unlike the live catch, which sets them to 0.
               c.stands = false;
               c.words = Words::NoBallWicket;
             }},
        Case{"LbwOnAFreeHitOnlySaysSo", {.wicket = WicketType::LBW, .freeHit = true, .wicketsDown = 3},
             [](Call& c) {
               c.stands = false;
               c.words = Words::FreeHitWicket;
             }},
        Case{"ARunOutOffANoBallStandsWithTheRunnersRuns",
             {.wicket = WicketType::RunOut, .ball = BallType::noBall, .wicketsDown = 3, .runnerRuns = 2},
             [](Call& c) {
               // A run out stands even off a no ball. The runs become the 2 in `runnerRuns`; the
               // next row leaves that fact out, and the call then leaves the runs at their
               // default.
               c.countWicket = true;
               c.runs = 2;
             }},
        Case{"ARunOutWhoseRunsTheOtherSideKnowsLeavesThem", {.wicket = WicketType::RunOut, .wicketsDown = 3},
             [](Call& c) { c.countWicket = true; }},
        Case{"AutoplayCountsNothingHereAndPlaysNoScene", {.wicket = WicketType::StumpOut, .autoplay = true, .wicketsDown = 3},
             [](Call& c) {
               c.words = Words::Out;
               c.scene = false;
             }},
        Case{"WithReplaysTheLivePassQueuesTheReplay", {.wicket = WicketType::Bowled, .replaysOn = true, .wicketsDown = 3},
             [](Call& c) {
               // `countWicket` stays unset here although the wicket stands: with replays on, the
               // count moves in the replay's last pass, the next row, through `countMatchWicket`.
               c.words = Words::Bowled;
               c.replay = true;
               c.runs = 0;
             }},
        Case{"TheReplaysLastPassCountsTheWicketAndAddsNoStripEntry",
             {.wicket = WicketType::Bowled, .replaysOn = true, .inReplay = true, .replayIterationOut = true, .wicketsDown = 3},
             [](Call& c) {
               c.words = Words::Bowled;
               c.replay = c.countMatchWicket = true;
               c.stripEntry = false;
               c.runs = 0;
             }},
        Case{"TheLiveLastWicketMayNotSkipItsReplay", {.wicket = WicketType::LBW, .replaysOn = true, .wicketsDown = 9},
             [](Call& c) {
               // Nine wickets are down, so this one is the tenth; the same live pass with three
               // down leaves `allowSkip` at its default.
               c.allowSkip = false;
               c.words = Words::Out;
               c.replay = true;
               c.runs = 0;
             }},
        Case{"ASkippedReplayEndsTheCall", {.wicket = WicketType::CatchOut, .replaysOn = true, .replaySkipped = true},
             [](Call& c) { c.skipped = true; }},
        Case{"NoSideBattingCountsNoWicket", {.wicket = WicketType::Bowled},
             [](Call& c) {
               // The facts leave `wicketsDown` at its default, where the other live rows give 3 or
               // 9; the wording and the runs are still decided, but no wicket is counted.
               c.words = Words::Bowled;
               c.runs = 0;
             }}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
