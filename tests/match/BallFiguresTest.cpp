// What one counted ball adds to the figures, by the kind of ball, its runs and dismissal and the
// user's part in it. A count the ball does not touch stays empty: the career store gets no key.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "match/BallFigures.h"

namespace {

using Facts = BallFigures::Facts;
using Tally = BallFigures::Tally;
using BallType = BallFigures::BallType;
using WicketType = BallFigures::WicketType;
using InningType = BallFigures::InningType;

// The expected function receives an empty Tally and writes only the counts the ball touches. The
// whole Tally is compared, so a stray count fails the test as surely as a wrong one.
struct Case {
  std::string name;
  Facts ball;
  std::function<void(Tally&)> expected;
};

// There is one fixture for each of the three BallFigures functions under test. They share Case,
// but a suite is instantiated by fixture, so each needs its own class to get its own list of
// balls.
class ScoringBall : public testing::TestWithParam<Case> {};

TEST_P(ScoringBall, AddsWhatTheBallIsWorth) {
  Tally expected;
  GetParam().expected(expected);
  EXPECT_EQ(BallFigures::Scoring(GetParam().ball), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Balls, ScoringBall,
    testing::Values(
        Case{"TwoRunsToTheUsersBatsman", {.runs = 2, .user = InningType::Batting},
             [](Tally& t) {
               // A legal ball counts as faced for the batsman and as delivered for the bowler.
               // With the user batting it goes to userBallsPlayed, and the userBallsDelivered
               // count stays untouched.
               t.careerBallsFaced = t.careerDelivered = t.ballsFaced = t.delivered = 1;
               t.careerRunsGiven = t.runsGiven = t.careerRuns = t.runs = 2;
               t.userBallsPlayed = t.teamBalls = 1;
               t.userRuns = t.teamRuns = 2;
               // The zero is written on purpose: a legal ball records no extras as a value, which
               // is not the same as leaving the count empty.
               t.teamExtras = 0;
             }},
        Case{"AWideRunOneAgainstTheUsersBowler", {.ball = BallType::WideBall, .runs = 1, .user = InningType::Bowling},
             [](Tally& t) {
               // The wide itself and the one run taken make 1 + 1 = 2, and both go down as wides.
               // The ball is neither faced nor delivered and does not use up a team ball, yet the
               // user's own bowling count still rises by one.
               t.careerExtras = t.wides = t.runsGiven = 2;
               t.userBallsDelivered = 1;
               t.userRunsGiven = t.userExtrasGiven = t.teamExtras = t.teamRuns = 2;
             }},
        Case{"ANoBallHitForFour", {.ball = BallType::noBall, .runs = 4, .four = true, .user = InningType::Batting},
             [](Tally& t) {
               // A no-ball is faced by the batsman but not counted as delivered, and teamBalls
               // stays empty because it must be bowled again.
               t.careerBallsFaced = t.careerExtras = t.ballsFaced = t.noBalls = 1;
               // The four plus the penalty run make 5 against the bowler, while the batsman below
               // gets only his 4.
               t.runsGiven = 5;
               t.nextBallFreeHit = true;
               t.careerFours = t.fours = t.foursConceded = 1;
               t.careerRuns = t.runs = 4;
               t.userBallsPlayed = t.userExtrasScored = t.userFours = t.teamExtras = 1;
               // The side gets the same 4 + 1 = 5, of which one is recorded as an extra in the
               // line above.
               t.userRuns = t.teamRuns = 5;
             }},
        Case{"ALegByeOffAFreeHitWithNoUserSide", {.legByes = 1, .freeHit = true},
             [](Tally& t) {
               // With no user side the user and team counts stay empty. The leg bye belongs to
               // neither batsman nor bowler, so their runs are written as 0 although the ball is
               // counted for both.
               t.careerBallsFaced = t.careerDelivered = t.ballsFaced = t.delivered = 1;
               t.careerRunsGiven = t.runsGiven = t.careerRuns = t.runs = 0;
               // A legal ball uses up the free hit, so the flag is put back to false.
               t.nextBallFreeHit = false;
             }},
        Case{"ASixOffTheUsersBowlerWithByesAsExtras",
             {.runs = 6, .byes = 0, .six = true, .user = InningType::Bowling},
             [](Tally& t) {
               t.careerBallsFaced = t.careerDelivered = t.ballsFaced = t.delivered = 1;
               t.careerRunsGiven = t.runsGiven = t.careerRuns = t.runs = 6;
               // The six is counted three ways: for the batsman's career, for his innings and
               // against the bowler. No user count of sixes is expected, since the user is
               // bowling.
               t.careerSixes = t.sixes = t.sixesConceded = 1;
               t.userBallsDelivered = t.teamBalls = 1;
               t.userRunsGiven = t.teamRuns = 6;
               t.teamExtras = t.userExtrasGiven = 0;
             }}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// Dismissal also takes balls on which the wicket cannot stand. Bowled off a no-ball or caught on a
// free hit, the batsman stays in and the ball is counted for its runs instead.
class DismissalBall : public testing::TestWithParam<Case> {};

TEST_P(DismissalBall, AddsTheWicketOrTheBallItWas) {
  Tally expected;
  GetParam().expected(expected);
  EXPECT_EQ(BallFigures::Dismissal(GetParam().ball), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Balls, DismissalBall,
    testing::Values(
        Case{"StumpedOffAWideInAutoplay",
             {.ball = BallType::WideBall, .wicket = WicketType::StumpOut, .user = InningType::Bowling, .autoplay = true},
             [](Tally& t) {
               // A stumping stands off a wide. The wicket goes to the bowler, but no ball is
               // counted as delivered or faced.
               t.careerDismissals = t.careerWickets = t.wickets = 1;
               // The one team run is the wide itself. teamWickets is written here only because
               // autoplay is on; the caught and bowled cases below leave it empty.
               t.teamRuns = t.teamWickets = t.userWickets = 1;
               t.dismissal = true;
             }},
        Case{"CaughtOffTheUsersBowler", {.wicket = WicketType::CatchOut, .user = InningType::Bowling},
             [](Tally& t) {
               t.careerDismissals = t.careerWickets = 1;
               // The user's side is credited with both the wicket and the catch, and a team ball
               // is used up.
               t.teamBalls = t.userWickets = t.userCatches = 1;
               // A wicket ball is also a dot. The ball the batsman faced goes to
               // dismissedBallsFaced, and ballsFaced stays empty.
               t.delivered = t.wickets = t.dots = t.dismissedBallsFaced = 1;
               t.dismissal = t.catchCredited = true;
             }},
        Case{"TheUsersBatsmanBowledLiveCountsHisWicketOnlyInAutoplay",
             {.wicket = WicketType::Bowled, .user = InningType::Batting},
             [](Tally& t) {
               t.careerDismissals = t.careerWickets = 1;
               // With the user batting the wicket goes to userWicketsLost in place of userWickets.
               // teamWickets stays empty because autoplay is off.
               t.userWicketsLost = t.userBallsPlayed = t.teamBalls = 1;
               t.delivered = t.wickets = t.dots = t.dismissedBallsFaced = 1;
               t.dismissal = true;
             }},
        Case{"BowledOffANoBallWithARun",
             {.ball = BallType::noBall, .runs = 1, .wicket = WicketType::Bowled, .user = InningType::Batting},
             [](Tally& t) {
               // No wicket or dismissal field is expected: off a no-ball, being bowled does not
               // count and the run stands.
               t.careerBallsFaced = t.ballsFaced = t.runs = 1;
               t.careerExtras = t.noBalls = 1;
               // The run and the penalty make 1 + 1 = 2 against the bowler; the batsman keeps 1.
               t.careerRunsGiven = t.runsGiven = 2;
               t.userBallsPlayed = t.userExtrasScored = t.teamExtras = 1;
               t.userRuns = t.teamRuns = 2;
               t.nextBallFreeHit = true;
             }},
        Case{"CaughtOnAFreeHit", {.freeHit = true, .wicket = WicketType::CatchOut, .user = InningType::Bowling},
             [](Tally& t) {
               // The catch does not count on a free hit, so this is an ordinary legal ball without
               // runs. The zeros below are written values, not empty counts.
               t.careerBallsFaced = t.ballsFaced = t.careerDelivered = t.delivered = 1;
               t.runs = t.careerRunsGiven = t.runsGiven = 0;
               t.userBallsDelivered = t.teamBalls = 1;
               t.userRunsGiven = t.teamExtras = t.teamRuns = 0;
               // The free hit is spent even though it saved the batsman.
               t.nextBallFreeHit = false;
             }}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

class RunOutBall : public testing::TestWithParam<Case> {};

// The function under test keeps the bowler's wicket counts out of a run out: neither wickets nor
// careerWickets appears in the expected figures of these cases.
TEST_P(RunOutBall, CountsTheRunsRunAndTheWicketWithoutTheBowler) {
  Tally expected;
  GetParam().expected(expected);
  // What the run outs have in common is filled in after the case's own function, so each case
  // lists just its differences. This would overwrite a case that set one of these fields itself.
  // The ball counts as faced here even off a wide.
  expected.careerDismissals = expected.careerBallsFaced = expected.ballsFaced = 1;
  expected.dismissal = expected.runOutCredited = true;
  EXPECT_EQ(BallFigures::RunOut(GetParam().ball), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Balls, RunOutBall,
    testing::Values(
        Case{"OutGoingForTheSecondRunOffTheUsersBatsman",
             {.runs = 1, .wicket = WicketType::RunOut, .user = InningType::Batting},
             [](Tally& t) {
               // The first run was completed before the wicket fell on the second, so it still
               // counts for the batsman, the bowler's figures and the team.
               t.runs = t.runsGiven = t.careerRunsGiven = 1;
               t.careerDelivered = t.delivered = t.teamBalls = 1;
               t.nextBallFreeHit = false;
               t.userWicketsLost = 1;
               t.teamRuns = 1;
             }},
        Case{"AFirstRunNeverMadeIsADotToTheUsersBowler",
             {.wicket = WicketType::RunOut, .user = InningType::Bowling},
             [](Tally& t) {
               t.runs = t.runsGiven = t.careerRunsGiven = 0;
               // No completed run makes the ball a dot, which the cases with runs do not record.
               t.dots = 1;
               t.careerDelivered = t.delivered = t.teamBalls = 1;
               t.nextBallFreeHit = false;
               t.userWickets = t.userRunOuts = 1;
               t.teamRuns = 0;
             }},
        Case{"OffANoBallWithLegByesTheExtraRunCountsToo",
             {.ball = BallType::noBall, .runs = 2, .legByes = 1, .wicket = WicketType::RunOut, .user = InningType::Batting},
             [](Tally& t) {
               t.runs = 2;
               // Runs from the bat and the leg bye make 2 + 1 = 3 here, while the batsman keeps
               // his 2.
               t.runsGiven = 3;
               t.careerExtras = t.noBalls = 1;
               // The career figure adds the no-ball penalty as well: 2 + 1 + 1 = 4, the same total
               // the team gets below.
               t.careerRunsGiven = 4;
               t.userExtrasScored = t.teamExtras = 1;
               t.nextBallFreeHit = true;
               t.userWicketsLost = 1;
               t.teamRuns = 4;
             }},
        Case{"OffAWideNoBallIsBowledAndAutoplayTakesTheWicket",
             {.ball = BallType::WideBall, .runs = 1, .byes = 1, .wicket = WicketType::RunOut,
              .user = InningType::Bowling, .autoplay = true},
             [](Tally& t) {
               // Off a wide no ball is counted as delivered and no team ball is used up. The free
               // hit flag is left alone too.
               t.runs = t.runsGiven = 1;
               t.userWickets = t.userRunOuts = 1;
               // Autoplay is what makes the team's wicket count here; the run outs without it
               // leave teamWickets empty.
               t.teamWickets = 1;
               t.teamRuns = 2;
             }},
        Case{"WithNoUserSideTheBattingSideStillFacesTheBall", {.runs = 3, .wicket = WicketType::RunOut},
             [](Tally& t) {
               t.runs = t.runsGiven = t.careerRunsGiven = 3;
               // The team ball is counted even with no user side, unlike the free hit case in the
               // Scoring suite, where teamBalls stays empty. teamRuns is still not written.
               t.careerDelivered = t.delivered = t.teamBalls = 1;
               t.nextBallFreeHit = false;
             }}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
