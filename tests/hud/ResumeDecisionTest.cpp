// Where a saved match goes on, from where it stood: the limited-overs and the five-day decision,
// row by row, and the fallback for a state no row knows.
#include <gtest/gtest.h>

#include <string>

#include "hud/GUIMenuBlockers.h"

namespace {

using Gate = GUIMenuBlockers::BlockerMenus;
using Facts = GUIMenuBlockers::ResumeFacts;
using Choice = GUIMenuBlockers::ResumeChoice;
using Panel = GUIMenuBlockers::ResumePanel;

// How a case sets the facts: the batting side's balls, runs and wickets, then the flags.
struct Situation {
  // The cases fill this struct by position, so the order of the members matters: {14, 20, 2,
  // false, true} means 14 balls, 20 runs, 2 wickets, not the last innings, and a wicket just down.
  int balls, runs, wickets;
  // The wicket flag is separate from the wicket count: a side can be 3 down with no wicket waiting
  // to be dealt with. The bat and bowl flags say that the next batsman or bowler has already been
  // chosen.
  bool lastInnings = false, wicket = false, bat = false, bowl = false;
  // The user bowls unless a case says otherwise, so a batting case must set both flags, true then
  // false. Setting both to false gives the state where neither side is the user's.
  bool userBats = false, userBowls = true;
};

// These are the three outcomes of a plan. Fresh and Ball each match one flag of the plan, while
// Opens expects both flags to be false and the match to wait at a gate.
enum Next { Fresh, Ball, Opens };

struct ResumeCase {
  const char* name;
  Facts facts;
  // The number of the rule that must have decided. Zero means that no rule matched, and such a
  // plan may still open a gate or play the next ball. The two decisions number their rules
  // separately: row 2 is used-up overs in limited overs but a plain mid-over state in a five-day
  // match.
  int row;
  Next next;
  Gate gate;
  // This is checked apart from the gate because the same gate can carry different choices: the
  // over summary comes with None when no wicket fell and with BatsmanAfter when one did.
  Choice choice;
  Panel panel;
};

// GoogleTest finds this overload through the type's namespace and prints the case name in a
// failure instead of the raw bytes.
void PrintTo(const ResumeCase& c, std::ostream* os) { *os << c.name; }

// Turns the short form into the facts the decision takes. The length is fixed at 20 overs, so 120
// balls use up an innings. The five-day facts are not touched and keep their defaults.
Facts Limited(Situation s) {
  Facts f;
  f.totalOvers = 20;
  f.balls = s.balls;
  f.runs = s.runs;
  f.wickets = s.wickets;
  f.lastInnings = s.lastInnings;
  f.wicket = s.wicket;
  f.bat = s.bat;
  f.bowl = s.bowl;
  f.userBats = s.userBats;
  f.userBowls = s.userBowls;
  return f;
}

// The cases name these flags, as in {.sessionTick = true, .boundary = true}, and the rest stay
// false. Named initialisers must follow the order of declaration, so moving a member can stop the
// cases from compiling.
struct FiveDayFlags {
  bool firstInning = false, declared = false, forSave = false, tick = false, sessionTick = false;
  bool boundary = false, dayFive = false;
};

// Builds on the limited-overs facts and then replaces the 20 overs with 90, so the overwrite must
// come after the call. With 90 overs the limit is reached at 540 balls.
Facts FiveDay(Situation s, FiveDayFlags d) {
  Facts f = Limited(s);
  f.fiveDay = true;
  f.totalOvers = 90;
  f.firstInning = d.firstInning;
  f.declared = d.declared;
  f.inningsCompleteForSave = d.forSave;
  f.inningsCompleteTick = d.tick;
  f.sessionTick = d.sessionTick;
  // The session boundary is given as a fact, not worked out here from the balls: 204 balls appear
  // both with it and without it.
  f.sessionBoundary = d.boundary;
  f.dayFive = d.dayFive;
  return f;
}

class ResumeDecision : public ::testing::TestWithParam<ResumeCase> {};

// The decision is asked without a scene or a GUIMenuBlockers object, from the facts alone. The row
// is checked along with the result, so a right answer reached by the wrong rule still fails.
TEST_P(ResumeDecision, GoesOnAtTheRightGateOrBall) {
  const ResumeCase& c = GetParam();
  const auto plan = GUIMenuBlockers::DecideResume(c.facts);
  EXPECT_EQ(plan.row, c.row);
  EXPECT_EQ(plan.freshStart, c.next == Fresh);
  EXPECT_EQ(plan.nextBall, c.next == Ball);
  EXPECT_EQ(plan.gate, c.gate);
  EXPECT_EQ(plan.choice, c.choice);
  EXPECT_EQ(plan.panel, c.panel);
  // Only a fresh start and the second innings' repeated break go without the rebuilt basics.
  EXPECT_EQ(plan.basics, c.next != Fresh && !plan.replayInningsChange);
}

// With bm_None no gate opens, so it goes with the cases that play on, whether from a fresh start
// or with the next ball.
constexpr Gate kNone = Gate::bm_None;
constexpr Gate kSummary = Gate::bm_OverComplete_MatchStats;
constexpr Gate kOverBowler = Gate::bm_OverComplete_BowlerSelect;
constexpr Gate kNewBatsman = Gate::bm_WicketDown_BatsmanSelect;
constexpr Choice kNo = Choice::None;
constexpr Panel kNoPanel = Panel::None;

// Balls are counted in sixes: 14 is two overs and two balls, so mid-over, while 12 and 18 end an
// over. Some cases differ in one fact only: 120 balls give row 2 in the first innings and row 5 in
// the last, and with no ball bowled two runs of extras turn the fresh start into the next ball.
// After a wicket at an over's end both choices must be made before play goes on, with row 8 for a
// batting user and row 9 for a bowling one.
INSTANTIATE_TEST_SUITE_P(
    LimitedOvers, ResumeDecision,
    ::testing::Values(
        ResumeCase{"BeforeTheFirstBall", Limited({0, 0, 0}), 1, Fresh, kNone, kNo, kNoPanel},
        ResumeCase{"FirstInningsOversUsedUp", Limited({120, 150, 4}), 2, Opens, Gate::bm_InningComplete_MatchStats,
                   kNo, Panel::InningsBreak},
        ResumeCase{"FirstInningsAllOut", Limited({77, 90, 10, false, true}), 3, Opens,
                   Gate::bm_InningComplete_MatchStats, kNo, Panel::InningsBreak},
        ResumeCase{"MidOverNoWicket", Limited({14, 20, 1}), 4, Ball, kNone, kNo, kNoPanel},
        ResumeCase{"ChaseOversUsedUp", Limited({120, 150, 4, true}), 5, Opens, kSummary, kNo, kNoPanel},
        ResumeCase{"OverEndBowlerChosen", Limited({12, 20, 1, false, false, false, true}), 6, Ball, kNone, kNo,
                   kNoPanel},
        ResumeCase{"OverEndNothingChosen", Limited({12, 20, 1}), 6, Opens, kSummary, kNo, kNoPanel},
        ResumeCase{"MidOverWicketBatsmanChosen", Limited({14, 20, 2, false, true, true}), 7, Ball, kNone, kNo,
                   kNoPanel},
        ResumeCase{"MidOverWicketBatsmanToChoose", Limited({14, 20, 2, false, true}), 7, Opens, kNewBatsman,
                   Choice::BatsmanBefore, kNoPanel},
        ResumeCase{"OverEndWicketUserBatsNothingChosen", Limited({18, 20, 2, false, true, false, false, true, false}),
                   8, Opens, kSummary, Choice::BatsmanAfter, kNoPanel},
        ResumeCase{"OverEndWicketUserBatsBatsmanChosen", Limited({18, 20, 2, false, true, true, false, true, false}),
                   8, Opens, kOverBowler, Choice::BowlerAfter, kNoPanel},
        ResumeCase{"OverEndWicketUserBatsBothChosen", Limited({18, 20, 2, false, true, true, true, true, false}), 8,
                   Ball, kNone, kNo, kNoPanel},
        ResumeCase{"OverEndWicketUserBowlsNothingChosen", Limited({18, 20, 2, false, true}), 9, Opens, kSummary,
                   Choice::BatsmanAfter, kNoPanel},
        ResumeCase{"OverEndWicketUserBowlsBowlerChosen", Limited({18, 20, 2, false, true, false, true}), 9, Opens,
                   kNewBatsman, Choice::BatsmanBefore, kNoPanel},
        ResumeCase{"OverEndWicketUserBowlsBothChosen", Limited({18, 20, 2, false, true, true, true}), 9, Ball, kNone,
                   kNo, kNoPanel},
        ResumeCase{"OverEndWicketNeitherSideTheUsers",
                   Limited({18, 20, 2, false, true, false, false, false, false}), 0, Opens, kSummary, kNo, kNoPanel},
        ResumeCase{"SecondInningsBeforeItsFirstBall", Limited({0, 0, 0, true}), 11, Opens,
                   Gate::bm_InningComplete_MatchStats, kNo, Panel::InningsBreak},
        ResumeCase{"ExtrasBeforeTheFirstLegalBall", Limited({0, 2, 0}), 0, Ball, kNone, kNo, kNoPanel}),
    [](const auto& info) { return std::string(info.param.name); });

// Here 200 balls are 33 overs and two balls, so mid-over, while 204 and 210 end the 34th and 35th
// overs. At a session's end the tick decides: without it the summary opens even when the bowler is
// chosen, and with it the same state plays the next ball. With no ball bowled, the flags tell the
// states apart: firstInning gives row 1, forSave row 10 and tick row 11, and four runs with none
// of them match no row and go on with the next ball.
INSTANTIATE_TEST_SUITE_P(
    FiveDay, ResumeDecision,
    ::testing::Values(
        ResumeCase{"BeforeTheFirstBall", FiveDay({0, 0, 0}, {.firstInning = true}), 1, Fresh, kNone, kNo, kNoPanel},
        ResumeCase{"MidOverNoWicket", FiveDay({200, 120, 3}, {}), 2, Ball, kNone, kNo, kNoPanel},
        ResumeCase{"MidOverWicketBatsmanToChoose", FiveDay({200, 120, 3, false, true}, {}), 3, Opens, kNewBatsman,
                   Choice::BatsmanBefore, kNoPanel},
        ResumeCase{"MidOverWicketBatsmanChosen", FiveDay({200, 120, 3, false, true, true}, {}), 3, Ball, kNone, kNo,
                   kNoPanel},
        ResumeCase{"LastOverOfTheMatch", FiveDay({540, 300, 6}, {.dayFive = true}), 4, Opens, kSummary, kNo,
                   kNoPanel},
        ResumeCase{"AfterADeclaration", FiveDay({204, 320, 6}, {.declared = true}), 5, Opens,
                   Gate::bm_TestMatchInningComplete_MatchStats, kNo, Panel::FiveDayInningsEnd},
        ResumeCase{"SessionEndConfirmedBowlerChosen",
                   FiveDay({204, 100, 2, false, false, false, true}, {.sessionTick = true, .boundary = true}), 6, Ball,
                   kNone, kNo, kNoPanel},
        ResumeCase{"SessionEndConfirmedBowlerToChoose",
                   FiveDay({204, 100, 2}, {.sessionTick = true, .boundary = true}), 6, Opens, kOverBowler,
                   Choice::BowlerAfter, kNoPanel},
        ResumeCase{"SessionEndNotConfirmed", FiveDay({204, 100, 2, false, false, false, true}, {.boundary = true}), 6,
                   Opens, kSummary, kNo, kNoPanel},
        ResumeCase{"OverEndInSessionBowlerChosen", FiveDay({210, 100, 2, false, false, false, true}, {}), 6, Ball,
                   kNone, kNo, kNoPanel},
        ResumeCase{"OverEndInSessionNothingChosen", FiveDay({210, 100, 2}, {}), 6, Opens, kSummary, kNo, kNoPanel},
        ResumeCase{"SessionEndWicketNotConfirmed", FiveDay({204, 100, 3, false, true}, {.boundary = true}), 7, Opens,
                   Gate::bm_TestMatchSessionEnd_Stats, kNo, kNoPanel},
        ResumeCase{"SessionEndWicketUserBatsNothingChosen",
                   FiveDay({204, 100, 3, false, true, false, false, true, false},
                           {.sessionTick = true, .boundary = true}),
                   8, Opens, kNewBatsman, Choice::BatsmanAfter, kNoPanel},
        ResumeCase{"SessionEndWicketUserBatsBatsmanChosen",
                   FiveDay({204, 100, 3, false, true, true, false, true, false},
                           {.sessionTick = true, .boundary = true}),
                   8, Opens, kOverBowler, Choice::BowlerAfter, kNoPanel},
        ResumeCase{"SessionEndWicketUserBowlsNothingChosen",
                   FiveDay({204, 100, 3, false, true}, {.sessionTick = true, .boundary = true}), 8, Opens, kOverBowler,
                   Choice::BatsmanAfter, kNoPanel},
        ResumeCase{"SessionEndWicketUserBowlsBowlerChosen",
                   FiveDay({204, 100, 3, false, true, false, true}, {.sessionTick = true, .boundary = true}), 8, Opens,
                   kNewBatsman, Choice::BatsmanBefore, kNoPanel},
        ResumeCase{"SessionEndWicketBothChosen",
                   FiveDay({204, 100, 3, false, true, true, true}, {.sessionTick = true, .boundary = true}), 8, Ball,
                   kNone, kNo, kNoPanel},
        ResumeCase{"OverEndWicketUserBatsNothingChosen",
                   FiveDay({210, 100, 3, false, true, false, false, true, false}, {}), 9, Opens, kSummary,
                   Choice::BatsmanAfter, kNoPanel},
        ResumeCase{"OverEndWicketUserBowlsBowlerChosen", FiveDay({210, 100, 3, false, true, false, true}, {}), 9,
                   Opens, kNewBatsman, Choice::BatsmanBefore, kNoPanel},
        ResumeCase{"InningsEndNotConfirmed", FiveDay({0, 0, 0}, {.forSave = true}), 10, Opens,
                   Gate::bm_TestMatchInningComplete_MatchStats, kNo, Panel::FiveDayInningsEnd},
        ResumeCase{"NewInningsUserBatsNothingChosen",
                   FiveDay({0, 0, 0, false, false, false, false, true, false}, {.tick = true}), 11, Opens,
                   Gate::bm_Inning_OpenerSelect, Choice::OpenerAfter, kNoPanel},
        ResumeCase{"NewInningsUserBatsOpenersChosen",
                   FiveDay({0, 0, 0, false, false, true, false, true, false}, {.tick = true}), 11, Opens,
                   Gate::bm_Inning_BowlerSelect, Choice::BowlerAfter, kNoPanel},
        ResumeCase{"NewInningsUserBowlsNothingChosen", FiveDay({0, 0, 0}, {.tick = true}), 11, Opens,
                   Gate::bm_Inning_BowlerSelect, Choice::BowlerAfter, kNoPanel},
        ResumeCase{"NewInningsUserBowlsBowlerChosen", FiveDay({0, 0, 0, false, false, false, true}, {.tick = true}),
                   11, Opens, Gate::bm_Inning_OpenerSelect, Choice::OpenerBefore, kNoPanel},
        ResumeCase{"NewInningsBothChosen", FiveDay({0, 0, 0, false, false, true, true}, {.tick = true}), 11, Ball,
                   kNone, kNo, kNoPanel},
        ResumeCase{"NoRowKnowsIt", FiveDay({0, 4, 0}, {}), 0, Ball, kNone, kNo, kNoPanel}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
