// Five-day matches: the days and sessions, the follow-on, the computer's declaration, the result
// at a tenth wicket, and whole matches played by autoplay through the game's own scene.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <regex>
#include <string>
#include <vector>

#include "data/CurrentMatchTeam.h"
#include "data/MatchData.h"
#include "data/ScoreFormat.h"
#include "hud/AutoplayManager.h"
#include "hud/GUIManager.h"
#include "hud/GUIMenuBlockers.h"
#include "match/FiveDayGame.h"
#include "match/LiveInnings.h"
#include "match/MatchController.h"
#include "match/PerBallData.h"
#include "match/TestMatchPerday.h"
#include "platform/SceneObject.h"
#include "platform/ui/Click.h"
#include "platform/ui/Text.h"
#include "presentation/CutSceneAnimationKeys.h"
#include "presentation/CutSceneManager.h"

namespace {

using testing_support::FiveDayGame;
using Gate = GUIMenuBlockers::BlockerMenus;
using Inning = MatchController::InningNumber;
using Session = MatchController::SessionNumber;
using Outcome = MatchController::AllOutOutcome;
using Scene = CutSceneManager::CutSceneStyle;

// Overs in a day for most of these tests. Thirty split into three sessions of ten, so the breaks
// fall once the day's count reaches 10, 20 and 30.
constexpr int kDay = 30;

// The instance is looked up on each call and not kept, because tests build a new game for each
// case and some build several in one test.
GUIMenuBlockers& Gates() { return *GUIMenuBlockers::Instance(); }
MatchData& Board() { return *MatchData::Instance(); }
// A missing label reads as an empty string, so a wrong path shows up as a failed comparison and
// not as a crash.
std::string Text(const platform::ui::Text* text) { return text ? text->text() : std::string(); }
// The short name in capitals, as the panels and result lines checked below show it.
std::string Short(const MatchController::TeamRef& team) { return ScoreFormat::Upper(team->TeamShortName); }
// A text of the batting scorecard by child positions.
std::string CardText(std::initializer_list<std::size_t> path) {
  // Each index picks a child of the node before it. A position past the last child turns the node
  // null, and it stays null for the rest of the path, so the result is an empty string.
  platform::SceneObject* node = Board().BattingTeamScoreCardGO;
  for (std::size_t i : path) node = node && i < node->childCount() ? node->GetChild(i) : nullptr;
  return node ? Text(node->GetComponent<platform::ui::Text>()) : std::string();
}

// A five-day match of 30-over days with the user's side batting the first innings live.
class FiveDay : public ::testing::Test {
 protected:
  // The first innings is started with its first ball dropped, so no delivery runs while a test
  // writes days, overs and scores by hand. The single frame lets the scene settle before the test
  // body.
  void SetUp() override {
    match_ = &game_.NewMatch(kDay, 5);
    game_.StartFirstInningsHeld(true);
    game_.runtime.Step();
  }
  MatchController& m() { return *match_; }
  TestMatchPerday& Day() { return *m().currentDay; }
  // The match moved to `day` ("Day 1" .. "Day 5") and `session` with `overs` of it bowled and the
  // over after them complete.
  void AtOverEnd(int day, Session session, int overs) {
    while (Day().Name != "Day " + std::to_string(day)) m().UpdateTheDay();
    // The session is held twice, by the match and by its current day. Both are set here so that
    // they agree, as the break test expects them to afterwards.
    m().currentSession = session;
    Day().sessionNumber = session;
    // The count leaves out the over that has just ended. With 9 here and six balls bowled below,
    // closing the summary makes it the day's tenth over and so the session's last.
    Day().OversCompleted = overs;
    m().overBalls = 6;
  }
  // Opens the over summary and hides it again; hiding it is what moves the match on to a break, a
  // result or the next bowler. The assertion leaves only this helper when it fails, so the calling
  // test still runs on.
  void CloseOverSummary() {
    Gates().EnableBlockerOverEnd(false, true, 0);
    ASSERT_EQ(Gates().currentBlocker, Gate::bm_OverComplete_MatchStats);
    Gates().HideBlockerMenu();
  }
  // Runs the game until the result panel is the current gate, for at most the given seconds of
  // game time.
  bool ResultWithin(double seconds) {
    return game_.runtime.RunUntil([] { return Gates().currentBlocker == Gate::bm_MatchComplete_MatchStats; },
                                  seconds);
  }
  // Innings figures as the tenth wicket of `inning` finds them.
  void SetInnings(Inning inning, bool followOn, int r1, int r2, int r3, int r4) {
    // The user's side bats first and the computer's second. A follow-on swaps the last two
    // innings: the computer's side then bats third and the user's fourth.
    m().FirstInningsTeam = m().myTeam;
    m().SecondInningsTeam = m().enemyTeam;
    m().ThirdInningsTeam = followOn ? m().enemyTeam : m().myTeam;
    m().FourthInningsTeam = followOn ? m().myTeam : m().enemyTeam;
    // The first two innings go into the saved first-innings figures and the last two into the live
    // ones, because by the third innings a side's live total is its second innings.
    m().myTeam->RunsScored_I1 = r1;
    m().enemyTeam->RunsScored_I1 = r2;
    m().ThirdInningsTeam->RunsScored = r3;
    m().FourthInningsTeam->RunsScored = r4;
    m().isFollowOn = followOn;
    m().CurrentInning = inning;
    const bool fourth = inning == Inning::FourthInning;
    const auto batting = fourth ? m().FourthInningsTeam : m().ThirdInningsTeam;
    // The user's role has to follow from who bats in the innings being ended, or the match would
    // take the wrong side as all out.
    m().myInningType =
        batting == m().myTeam ? MatchController::InningType::Batting : MatchController::InningType::Bowling;
    // Ten wickets on the batting side is what makes the end of the celebration treat the innings
    // as over.
    batting->WicketsLost = 10;
  }

  // The fixture holds the game for the length of one test; the match pointer is filled in SetUp
  // and is null before it.
  FiveDayGame game_;
  MatchController* match_ = nullptr;
};

// The thresholds agree with 200 runs for a 90-over day scaled by the day's length and rounded to
// the nearest run: 200 x 30 / 90 = 66.7 gives 67, and 200 x 60 / 90 = 133.3 gives 133.
TEST_F(FiveDay, AThirtyOverDayHasTenOverSessionsAndAFollowOnOfSixtySevenRuns) {
  EXPECT_EQ(Day().Name, "Day 1");
  EXPECT_EQ(Day().PerdayOvers, 30);
  EXPECT_EQ(Day().FirstSessionOvers, 10);
  EXPECT_EQ(Day().SecondSessionOvers, 10);
  EXPECT_EQ(Day().ThirdSessionOvers, 10);
  EXPECT_EQ(m().FollowOnRuns, 67);
  EXPECT_EQ(MatchController::FollowOnThreshold(60), 133);
  EXPECT_EQ(MatchController::FollowOnThreshold(90), 200);
  // Days 3, 4 and 5 are still to come in full, 3 x 30 overs.
  EXPECT_EQ(m().GetTotalOversRemainingInMatch("Day 3"), 90);
}

// Closing the over summary at the session's and the day's ends, played live.
struct OverEndCase {
  const char* name;
  int day;
  Session session;
  int overs;  // completed before the over that just ended
  // The scene expected straight after the summary closes; cs_None where the match goes directly to
  // a gate.
  Scene scene;
  Gate gate;
  // This and the two fields after it are read only when a break follows; the ordinary over's case
  // leaves the test before they are compared.
  const char* heading;
  Session sessionAfterBreak;
  const char* dayAfterBreak;
};

// Takes the prepared match from FiveDay and adds the table's row, so SetUp runs afresh for every
// row.
class FiveDayOverEnd : public FiveDay, public ::testing::WithParamInterface<OverEndCase> {};

TEST_P(FiveDayOverEnd, TheSummaryLeadsToTheBreakAndTheBreakToTheNextSessionOrDay) {
  const OverEndCase& c = GetParam();
  AtOverEnd(c.day, c.session, c.overs);
  CloseOverSummary();
  EXPECT_EQ(CutSceneManager::Instance()->currentCutScene, c.scene);
  // The lunch and tea scenes' ends open the session panel.
  if (c.scene != Scene::cs_None) Gates().EnableBlockerMenu(Gate::bm_TestMatchSessionEnd_Stats, true, 0);
  ASSERT_EQ(Gates().currentBlocker, c.gate);
  // An over inside a session has no break: the bowler choice is already open and the checks on the
  // session panel don't apply.
  if (c.gate == Gate::bm_OverComplete_BowlerSelect) return;
  EXPECT_TRUE(game_.Shown("Canvas/SessionCompletePanel"));
  EXPECT_FALSE(game_.Shown("Canvas/SessionCompletePanel/InningsComplete"));
  EXPECT_EQ(Text(Board().SessionHeading), c.heading);
  // Runs before wickets. Nothing has been bowled in this match, since its first ball was dropped.
  EXPECT_EQ(Text(Board().SessionDetail), Short(m().myTeam) + " 0/0");
  // The flag is false while the panel waits and true once its continue button has been pressed, as
  // checked again below.
  EXPECT_FALSE(Board().isSessionCompleteTickClicked);
  // With the session panel shown, the answer is its continue button, which ends the break.
  game_.Answer();
  EXPECT_EQ(Day().Name, c.dayAfterBreak);
  EXPECT_EQ(m().currentSession, c.sessionAfterBreak);
  EXPECT_EQ(Day().sessionNumber, c.sessionAfterBreak);
  EXPECT_TRUE(Board().isSessionCompleteTickClicked);
  EXPECT_EQ(Gates().currentBlocker, Gate::bm_OverComplete_BowlerSelect) << "the over's bowler comes next";
  // Sessions count from zero in the enum and from one on the panel, so SecondSession, value 1,
  // reads "Session 2".
  EXPECT_EQ(Text(Board().InningBasicDetailText_SCDC),
            std::string("1st Innings \n") + c.dayAfterBreak + " / Session " +
                std::to_string(static_cast<int>(c.sessionAfterBreak) + 1));
}

// The overs count through the whole day, not from each session's start. With the over just ended
// added, 9, 19 and 29 become 10, 20 and 30, the ends of the three sessions, while 6 becomes 7 and
// ends nothing. The names become part of the test names, so each must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Breaks, FiveDayOverEnd,
    ::testing::Values(
        OverEndCase{"Lunch", 1, Session::FirstSession, 9, Scene::cs_LunchBreak, Gate::bm_TestMatchSessionEnd_Stats,
                    "LUNCH BREAK!", Session::SecondSession, "Day 1"},
        OverEndCase{"Tea", 2, Session::SecondSession, 19, Scene::cs_TeaBreak, Gate::bm_TestMatchSessionEnd_Stats,
                    "TEA BREAK!", Session::ThirdSession, "Day 2"},
        OverEndCase{"Stumps", 1, Session::ThirdSession, 29, Scene::cs_None, Gate::bm_TestMatchDayEnd_Stats,
                    "STUMPS DAY 1", Session::FirstSession, "Day 2"},
        OverEndCase{"StumpsOnTheFourthDay", 4, Session::ThirdSession, 29, Scene::cs_None,
                    Gate::bm_TestMatchDayEnd_Stats, "STUMPS DAY 4", Session::FirstSession, "Day 5"},
        OverEndCase{"AnyOtherOver", 1, Session::FirstSession, 6, Scene::cs_None, Gate::bm_OverComplete_BowlerSelect,
                    "", Session::FirstSession, "Day 1"}),
    [](const ::testing::TestParamInfo<OverEndCase>& info) { return std::string(info.param.name); });

// Stumps on the last day has no next day to go to: the 29 overs and the one just ended make 30,
// and the match closes without a winning team.
TEST_F(FiveDay, TheFifthDaysLastOverDrawsTheMatch) {
  AtOverEnd(5, Session::ThirdSession, 29);
  CloseOverSummary();
  EXPECT_EQ(m().WinnerIs, "draw");
  EXPECT_EQ(m().WinningTeam, nullptr);
  ASSERT_TRUE(ResultWithin(5));
  EXPECT_EQ(Day().Name, "Day 5") << "the day never wraps round";
  EXPECT_TRUE(m().isMatchComplete);
  EXPECT_EQ(Text(Board().SummaryText), "This match has been drawn.");
}

// An innings that ends in the fifth day's last over ends the match: declared, or all out in
// mid-over, the over counts in the day and the innings end leads to the draw, not to "Day 1".
TEST(FiveDayLastOver, AnInningsEndingInTheLastOverOfTheFifthDayDrawsTheMatch) {
  // The two ways an innings can stop in mid-over reach the same innings-end gate by different
  // routes, the declare control and the wicket celebration.
  for (const bool declared : {true, false}) {
    SCOPED_TRACE(declared ? "declared" : "all out");
    // A new game for each pass, so the declaration of the first cannot carry over into the second.
    FiveDayGame game;
    MatchController& match = game.NewMatch(kDay, 9);
    game.StartFirstInningsHeld(true);
    game.runtime.Step();
    while (match.currentDay->Name != "Day 5") match.UpdateTheDay();
    match.currentSession = Session::ThirdSession;
    match.currentDay->OversCompleted = 29;
    // Only three balls of the thirtieth over are bowled, so the ordinary end of an over never
    // comes to count it.
    match.overBalls = 3;
    if (declared) {
      GUIManager::Instance()->DeclareBtnClick();
      EXPECT_TRUE(match.myTeam->Inn1Declare);
    } else {
      match.myTeam->WicketsLost = 10;
      CutSceneManager::Instance()->KeysOf(Scene::cs_BowlingCelebrate)->BowlingCelebrateComplete_Continue_AfterBlackScreen();
    }
    ASSERT_EQ(Gates().currentBlocker, Gate::bm_TestMatchInningComplete_MatchStats);
    // The part over moves the count from 29 to 30. Without that the day would look unfinished and
    // another innings could begin.
    EXPECT_EQ(match.currentDay->OversCompleted, 30) << "the innings' last over counts in the day";
    EXPECT_TRUE(game.Shown("Canvas/SessionCompletePanel/InningsComplete"));
    // Runs come before wickets: "0/0 (Dec)" for the declaration and "0/10" for the side bowled
    // out.
    EXPECT_EQ(Text(Board().SessionHeading),
              Short(match.myTeam) + ": 0/" + (declared ? "0 (Dec)" : "10"));
    // Presses continue on the innings-end panel; the draw is decided by this press.
    game.Answer();
    EXPECT_EQ(match.WinnerIs, "draw");
    EXPECT_EQ(match.currentDay->Name, "Day 5");
    EXPECT_EQ(match.CurrentInning, Inning::FirstInning) << "no next innings starts";
    EXPECT_TRUE(game.runtime.RunUntil([] { return Gates().currentBlocker == Gate::bm_MatchComplete_MatchStats; }, 5));
  }
}

// The innings-end gate after the second innings: the follow-on control for the user's leading
// side, the computer's choice when its side leads, nothing for a lead short of the threshold.
struct FollowOnCase {
  const char* name;
  int overs;
  // Runs of the side that batted first and of the side that batted second; the lead is the first
  // less the second.
  int first, second;
  bool userBowled;  // the second innings, so the user's side batted first
  // True as well when the lead belongs to the computer. The choice then exists, but the user is
  // shown no button for it.
  bool offered;
};

// Builds its own game in the test, because the day's length, and the threshold with it, changes
// from row to row.
class FiveDayFollowOn : public ::testing::TestWithParam<FollowOnCase> {};

TEST_P(FiveDayFollowOn, IsOfferedOnlyForALeadOfAtLeastTheDaysThreshold) {
  const FollowOnCase& c = GetParam();
  FiveDayGame game;
  MatchController& m = game.NewMatch(c.overs, 3);
  // The game is started with the sides already in the roles they hold in the second innings. A
  // user who bowls then is made to bowl from the start, and the innings number is moved on below.
  game.StartFirstInningsHeld(!c.userBowled);
  m.CurrentInning = Inning::SecondInning;
  m.myInningType = c.userBowled ? MatchController::InningType::Bowling : MatchController::InningType::Batting;
  // In the second innings the side in the field is the one that batted first, so the innings order
  // is read off the current roles.
  m.FirstInningsTeam = m.BowlingTeam();
  m.SecondInningsTeam = m.BattingTeam();
  m.FirstInningsTeam->RunsScored = c.first;
  m.SecondInningsTeam->RunsScored = c.second;
  EXPECT_EQ(m.FollowOnAvailable(), c.offered);
  // Ends the second innings, which opens the gate and, when the computer leads by enough, makes
  // its choice at once.
  m.TestMatchInningComplete();
  ASSERT_EQ(Gates().currentBlocker, Gate::bm_TestMatchInningComplete_MatchStats);
  // The button needs both conditions: a sufficient lead and the user's side being the one that
  // holds it.
  EXPECT_EQ(game.Shown("Canvas/SessionCompletePanel/InningsComplete/FollowOnButton"), c.offered && c.userBowled);
  if (!c.offered) {
    EXPECT_FALSE(m.isFollowOn);
    EXPECT_FALSE(game.Shown("Canvas/SessionCompletePanel/InningsComplete/AiFollowOn"));
  }
  // Either choice is accepted here. What must hold is that the notice, the match's flag and the
  // flag on the side following on all tell the same story.
  if (c.offered && !c.userBowled) {
    // The computer enforces it one time in two; when it does, it says so.
    EXPECT_EQ(game.Shown("Canvas/SessionCompletePanel/InningsComplete/AiFollowOn"), m.isFollowOn);
    if (m.isFollowOn) {
      EXPECT_EQ(Text(Board().AI_EnforceFollowonText), m.enemyTeam->TeamName + " ENFORCE THE FOLLOW-ON");
    }
    EXPECT_EQ(m.SecondInningsTeam->FollowOn, m.isFollowOn);
  }
  if (c.offered && c.userBowled) {
    // Pressing the button starts the third innings directly, with no separate press of continue.
    ASSERT_TRUE(platform::ui::Click("Canvas/SessionCompletePanel/InningsComplete/FollowOnButton"));
    EXPECT_TRUE(m.isFollowOn);
    EXPECT_TRUE(m.enemyTeam->FollowOn);
    EXPECT_EQ(m.CurrentInning, Inning::ThirdInning);
    EXPECT_EQ(m.ThirdInningsTeam, m.enemyTeam) << "the side that batted second bats again";
    EXPECT_EQ(m.myInningType, MatchController::InningType::Bowling);
    // The second innings' runs have moved to the saved figure, so that the live one can count the
    // same side's next innings.
    EXPECT_EQ(m.enemyTeam->RunsScored_I1, c.second);
    EXPECT_EQ(m.enemyTeam->InningNum, 2);
  }
}

// The rows sit on either side of each threshold. A 30-over day needs 67: 187 - 120 = 67 is offered
// and 186 - 120 = 66 is not. A 60-over day needs 133, met by 333 - 200, and a 90-over day needs
// 200, met by 400 - 200 and missed by 399 - 200.
INSTANTIATE_TEST_SUITE_P(
    Leads, FiveDayFollowOn,
    ::testing::Values(FollowOnCase{"ShortDayLevel", 30, 120, 120, true, false},
                      FollowOnCase{"ShortDayNoRunsEither", 30, 0, 0, true, false},
                      FollowOnCase{"ShortDayLeadShortOfTheThreshold", 30, 186, 120, true, false},
                      FollowOnCase{"ShortDayLeadOfTheThreshold", 30, 187, 120, true, true},
                      FollowOnCase{"ShortDayComputerLeads", 30, 300, 100, false, true},
                      FollowOnCase{"SixtyOverDayLeadOfTheThreshold", 60, 333, 200, true, true},
                      FollowOnCase{"FullDayLeadShortOfTheThreshold", 90, 399, 200, true, false},
                      FollowOnCase{"FullDayLeadOfTheThreshold", 90, 400, 200, true, true},
                      FollowOnCase{"FullDayComputerLeadsByTheThreshold", 90, 400, 200, false, true}),
    [](const ::testing::TestParamInfo<FollowOnCase>& info) { return std::string(info.param.name); });

TEST(FiveDayDeclaration, LeadAndTargetFormulas) {
  EXPECT_EQ(GUIMenuBlockers::GetLeadValueOfRuns(90, 4, 60), 144);
  EXPECT_EQ(GUIMenuBlockers::GetLeadValueOfRuns(30, 3.5f, 100), 70);
  FiveDayGame game;
  MatchController& m = game.NewMatch(kDay, 1);
  // The same 100 overs at 7 an over are scaled by the day's length: the whole 700 for 30 overs a
  // day, nine tenths for 60 and eight tenths for 90.
  for (const auto& [overs, runs] : std::vector<std::pair<int, int>>{{30, 700}, {60, 630}, {90, 560}}) {
    m.totalOvers = overs;
    EXPECT_EQ(GUIMenuBlockers::GetTargetValueForFourthInnings(100, 7, 100), runs) << overs;
  }
  EXPECT_EQ(GUIMenuBlockers::DayNumber("Day 4"), 4);
  // A name that is not one of the five days, the empty one included, counts as day 1.
  EXPECT_EQ(GUIMenuBlockers::DayNumber("Day 9"), 1);
  EXPECT_EQ(GUIMenuBlockers::DayNumber(""), 1);
}

// The computer's batting side declares by the day, the session and the lead.
struct DeclareCase {
  const char* name;
  int overs;
  Inning inning;
  // Whether the side now batting is the computer's; when it is the user's, no check may declare
  // for him.
  bool computerBats;
  int day;
  Session session;
  // Overs of the current day already bowled, which the rules read together with the session.
  int oversCompleted;
  int first, second, third;  // first and second: this innings' runs in the second innings, else first innings'
  bool followOn;
  bool declares;
};

class FiveDayDeclare : public ::testing::TestWithParam<DeclareCase> {};

TEST_P(FiveDayDeclare, FollowsTheDaysRule) {
  const DeclareCase& c = GetParam();
  FiveDayGame game;
  // No innings is started in this test. The match is loaded, its state is written field by field,
  // and the rule alone is asked for its answer.
  MatchController& m = game.NewMatch(c.overs, 11);
  while (m.currentDay->Name != "Day " + std::to_string(c.day)) m.UpdateTheDay();
  m.currentSession = c.session;
  m.currentDay->OversCompleted = c.oversCompleted;
  m.CurrentInning = c.inning;
  // The field holds the user's role, so the computer batting means that the user is bowling.
  m.myInningType = c.computerBats ? MatchController::InningType::Bowling : MatchController::InningType::Batting;
  // The run rate behind the second-innings rows: over a 90-over day it gives a full lead of 90 x 4
  // x 2 / 3 = 240, and 144 at sixty percent.
  m.TRR = 4;
  m.isFollowOn = c.followOn;
  m.FirstInningsTeam = m.myTeam;
  m.SecondInningsTeam = m.enemyTeam;
  m.ThirdInningsTeam = c.followOn ? m.enemyTeam : m.myTeam;
  // Each side's runs go into both the live and the saved first-innings figures, so a rule finds
  // the same score in either. In the third innings the live figure of the side batting is then
  // replaced by its new total, while the saved one keeps the first innings.
  m.myTeam->RunsScored = c.first;
  m.enemyTeam->RunsScored = c.second;
  m.myTeam->RunsScored_I1 = c.first;
  m.enemyTeam->RunsScored_I1 = c.second;
  if (c.inning == Inning::ThirdInning) m.ThirdInningsTeam->RunsScored = c.third;
  // The first innings' check draws a random allowance; every draw must agree.
  for (int draw = 0; draw < 12; ++draw) EXPECT_EQ(Gates().CheckDeclareScenario(), c.declares) << draw;
}

// The declare control is the batting user's: shown from his innings' first ball, never while he
// bowls, and a press that reaches it then declares nothing.
TEST(FiveDayDeclareControl, IsOfferedOnlyToTheBattingUser) {
  static constexpr const char* kDeclare = "Canvas/HUD/MatchButtons/DeclareButton";
  for (const bool userBats : {true, false}) {
    SCOPED_TRACE(userBats ? "batting" : "bowling");
    FiveDayGame game;
    MatchController& m = game.NewMatch(kDay, 3);
    game.StartFirstInningsHeld(userBats);
    ASSERT_TRUE(game.Shown("Canvas/HUD"));
    EXPECT_EQ(game.Shown(kDeclare), userBats);
    // Forces the control into view so that the click can land even while the user bowls; otherwise
    // only the hidden state would be tested.
    Board().DeclareBtnGO->SetActive(true);
    ASSERT_TRUE(platform::ui::Click(kDeclare));
    // The flag is read on whichever side bats. For a bowling user that is the computer's side,
    // which his press must not declare.
    EXPECT_EQ(m.BattingTeam()->Inn1Declare, userBats);
    // A declaration opens the innings-end gate at once; a refused press must not open it.
    EXPECT_EQ(Gates().currentBlocker == Gate::bm_TestMatchInningComplete_MatchStats, userBats);
  }
}

// Day 3 of 90-over days with none bowled leaves 270 overs: a fourth-innings target of
// 7 x 0.8 x 270 = 1512 without the follow-on, 8 x 0.8 x 270 = 1728 with it.
INSTANTIATE_TEST_SUITE_P(
    Days, FiveDayDeclare,
    ::testing::Values(
        DeclareCase{"FirstInningsDay2SecondSessionAtSixty", 90, Inning::FirstInning, true, 2, Session::SecondSession,
                    60, 0, 0, 0, false, true},
        DeclareCase{"FirstInningsDay2SecondSessionAtFiftyFour", 90, Inning::FirstInning, true, 2,
                    Session::SecondSession, 54, 0, 0, 0, false, false},
        DeclareCase{"FirstInningsDay2FirstSession", 90, Inning::FirstInning, true, 2, Session::FirstSession, 29, 0, 0,
                    0, false, false},
        DeclareCase{"FirstInningsDay1", 90, Inning::FirstInning, true, 1, Session::ThirdSession, 89, 0, 0, 0, false,
                    false},
        DeclareCase{"TheUserBats", 90, Inning::FirstInning, false, 2, Session::SecondSession, 60, 0, 0, 0, false,
                    false},
        DeclareCase{"SecondInningsDay3LeadOfTheFullRate", 90, Inning::SecondInning, true, 3, Session::FirstSession, 5,
                    200, 440, 0, false, true},
        DeclareCase{"SecondInningsDay3ARunShort", 90, Inning::SecondInning, true, 3, Session::FirstSession, 5, 200,
                    439, 0, false, false},
        DeclareCase{"SecondInningsDay4SixtyPercent", 90, Inning::SecondInning, true, 4, Session::FirstSession, 5, 200,
                    344, 0, false, true},
        DeclareCase{"SecondInningsDay4LevelAtStumps", 90, Inning::SecondInning, true, 4, Session::ThirdSession, 90,
                    200, 200, 0, false, true},
        DeclareCase{"SecondInningsDay2", 90, Inning::SecondInning, true, 2, Session::FirstSession, 5, 0, 900, 0,
                    false, false},
        DeclareCase{"ThirdInningsDay3AtTheTarget", 90, Inning::ThirdInning, true, 3, Session::FirstSession, 0, 300,
                    300, 1512, false, true},
        DeclareCase{"ThirdInningsDay3ARunShort", 90, Inning::ThirdInning, true, 3, Session::FirstSession, 0, 300, 300,
                    1511, false, false},
        DeclareCase{"ThirdInningsDay3FollowingOn", 90, Inning::ThirdInning, true, 3, Session::FirstSession, 0, 300,
                    300, 1727, true, false},
        DeclareCase{"ThirdInningsDay5ThirdSession", 30, Inning::ThirdInning, true, 5, Session::ThirdSession, 0, 100,
                    100, 390, false, true},
        DeclareCase{"ThirdInningsDay5FirstSession", 30, Inning::ThirdInning, true, 5, Session::FirstSession, 0, 100,
                    100, 330, false, true},
        DeclareCase{"FourthInnings", 90, Inning::FourthInning, true, 5, Session::ThirdSession, 0, 100, 100, 900,
                    false, false}),
    [](const ::testing::TestParamInfo<DeclareCase>& info) { return std::string(info.param.name); });

// The innings result at a tenth wicket, from the four innings' runs.
struct AllOutCase {
  const char* name;
  Inning inning;
  bool followOn;
  // Runs of the four innings in playing order. Which side made the third and the fourth depends on
  // the follow-on flag; innings not yet played are zero.
  int r1, r2, r3, r4;
  Outcome outcome;
  // Begins with a space because the winning side's short name is put in front of it; empty when
  // nobody has won.
  const char* margin;
};

class FiveDayAllOut : public ::testing::TestWithParam<AllOutCase> {};

TEST_P(FiveDayAllOut, DecidesTheInningsEndOrTheResult) {
  const AllOutCase& c = GetParam();
  // A static function of the figures alone, so no scene or match is loaded for these rows.
  const MatchController::AllOutResult result =
      MatchController::TestMatchAllOutResult(c.inning, c.followOn, c.r1, c.r2, c.r3, c.r4);
  EXPECT_EQ(result.outcome, c.outcome);
  EXPECT_EQ(result.margin, c.margin);
}

// Third innings: 250 + 40 = 290 against 300 loses by an innings and 10, while level at 250 + 50 =
// 300 plays on. Following on, 150 + 200 = 350 against 400 loses by an innings and 50. Fourth
// innings: 300 + 100 = 400 against 250 + 200 = 450 loses by 50 runs, and 300 + 150 = 450 ties.
// Following on, the chasing side is the one that batted first: 400 + 49 = 449 against 450 loses by
// 1.
INSTANTIATE_TEST_SUITE_P(
    Innings, FiveDayAllOut,
    ::testing::Values(
        AllOutCase{"First", Inning::FirstInning, false, 0, 0, 0, 0, Outcome::InningsOver, ""},
        AllOutCase{"Second", Inning::SecondInning, false, 500, 10, 0, 0, Outcome::InningsOver, ""},
        AllOutCase{"ThirdAnInningsWin", Inning::ThirdInning, false, 250, 300, 40, 0, Outcome::BowlingSideWins,
                   " won by an innings and 10 runs"},
        AllOutCase{"ThirdAnInningsWinByOne", Inning::ThirdInning, false, 250, 300, 49, 0, Outcome::BowlingSideWins,
                   " won by an innings and 1 run"},
        AllOutCase{"ThirdLevel", Inning::ThirdInning, false, 250, 300, 50, 0, Outcome::InningsOver, ""},
        AllOutCase{"ThirdAhead", Inning::ThirdInning, false, 250, 300, 51, 0, Outcome::InningsOver, ""},
        AllOutCase{"ThirdFollowingOnAnInningsWin", Inning::ThirdInning, true, 400, 150, 200, 0,
                   Outcome::BowlingSideWins, " won by an innings and 50 runs"},
        AllOutCase{"ThirdFollowingOnByOne", Inning::ThirdInning, true, 400, 150, 249, 0, Outcome::BowlingSideWins,
                   " won by an innings and 1 run"},
        AllOutCase{"ThirdFollowingOnLevel", Inning::ThirdInning, true, 400, 150, 250, 0, Outcome::InningsOver, ""},
        AllOutCase{"FourthByRuns", Inning::FourthInning, false, 250, 300, 200, 100, Outcome::BowlingSideWins,
                   " won by 50 runs"},
        AllOutCase{"FourthByOne", Inning::FourthInning, false, 250, 300, 200, 149, Outcome::BowlingSideWins,
                   " won by 1 run"},
        AllOutCase{"FourthFollowingOnByOne", Inning::FourthInning, true, 400, 150, 300, 49, Outcome::BowlingSideWins,
                   " won by 1 run"},
        AllOutCase{"FourthLevelTies", Inning::FourthInning, false, 250, 300, 200, 150, Outcome::Tie, ""},
        AllOutCase{"FourthFollowingOnLevelTies", Inning::FourthInning, true, 400, 150, 300, 50, Outcome::Tie, ""}),
    [](const ::testing::TestParamInfo<AllOutCase>& info) { return std::string(info.param.name); });

// The wicket celebration's end at a tenth wicket goes on to the result, the next innings or a tie.
TEST_F(FiveDay, TheTenthWicketsCelebrationEndsInTheResultTheNextInningsOrATie) {
  // Calls the end of the celebration directly, so the decision at ten wickets is tested without
  // bowling anyone out.
  CutSceneAnimationKeys& keys = *CutSceneManager::Instance()->KeysOf(Scene::cs_BowlingCelebrate);
  SetInnings(Inning::ThirdInning, false, 250, 300, 40, 0);
  keys.BowlingCelebrateComplete_Continue_AfterBlackScreen();
  // The winner is recorded by role, not by name: "bowl" is the side that was in the field, here
  // the computer's.
  EXPECT_EQ(m().WinnerIs, "bowl");
  EXPECT_EQ(m().WinningTeam, m().enemyTeam);
  EXPECT_EQ(Board().TestMatchCompleteSummary, Short(m().enemyTeam) + " won by an innings and 10 runs");
  EXPECT_EQ(CutSceneManager::Instance()->currentCutScene, Scene::cs_MatchWonBowling);
  // The winning scene is still the current one, so the panel comes only after the game has run on
  // for a while.
  ASSERT_TRUE(ResultWithin(10));
  EXPECT_EQ(Text(Board().SummaryText), Short(m().enemyTeam) + " won by an innings and 10 runs");
  // The heading is written from the user's view; his side was the one bowled out.
  EXPECT_EQ(Text(Board().VicOrLoss), "YOU LOST!");
}

TEST_F(FiveDay, LevelAggregatesAtTheThirdInningsEndLeaveTheFourthInningsOneRunToGet) {
  // 250 + 50 equals the 300 of the other side, so the fourth innings starts with nothing between
  // them and a single run wins.
  SetInnings(Inning::ThirdInning, false, 250, 300, 50, 0);
  CutSceneManager::Instance()->KeysOf(Scene::cs_BowlingCelebrate)->BowlingCelebrateComplete_Continue_AfterBlackScreen();
  // The text "null" is the mark of a match not yet decided, and the tests below wait for it to
  // change.
  EXPECT_EQ(m().WinnerIs, "null");
  ASSERT_EQ(Gates().currentBlocker, Gate::bm_TestMatchInningComplete_MatchStats);
  game_.Answer();
  EXPECT_EQ(m().CurrentInning, Inning::FourthInning);
  EXPECT_EQ(m().BattingTeam(), m().enemyTeam);
  // Set after the new innings has begun, so that it is the chasing side's live total: 300 + 1
  // against 300.
  m().enemyTeam->RunsScored = 1;
  EXPECT_TRUE(m().isTestMatch_FourthinningRunchased());
}

TEST_F(FiveDay, LevelAggregatesAtTheFourthInningsEndTieTheMatch) {
  // Both sides total 450: 250 + 200 and 300 + 150.
  SetInnings(Inning::FourthInning, false, 250, 300, 200, 150);
  CutSceneManager::Instance()->KeysOf(Scene::cs_BowlingCelebrate)->BowlingCelebrateComplete_Continue_AfterBlackScreen();
  // A tie leaves the same marks as a draw: "draw" as the winner, no winning team, and the drawn
  // line on the result panel.
  EXPECT_EQ(m().WinnerIs, "draw");
  EXPECT_EQ(m().WinningTeam, nullptr);
  ASSERT_TRUE(ResultWithin(5)) << "the match does not stall";
  EXPECT_EQ(Text(Board().SummaryText), "This match has been drawn.");
}

// Overs played live, the computer bowling for the user: each counts in the day, the session's last
// goes to lunch, and play goes on after the break.
TEST(FiveDayLive, TheSessionsLastOverPlayedLiveGoesToLunchAndPlayGoesOnAfterIt) {
  testing_support::LiveInnings innings(1);
  ASSERT_TRUE(innings.Start("India", "New Zealand", kDay, MatchMode::TestMatch)) << innings.error;
  MatchController& m = innings.Match();
  // Two overs short of the session's end, so that twelve balls played live bring the count to 10.
  m.currentDay->OversCompleted = 8;
  ASSERT_TRUE(innings.Play(12, 120)) << innings.error;
  const auto lunch = [] { return CutSceneManager::Instance()->currentCutScene == Scene::cs_LunchBreak; };
  // Steps frame by frame up to a limit, so that a match which never reaches lunch fails the
  // assertion below and does not hang.
  for (int frame = 0; frame < 60 * 60 && !lunch(); ++frame) innings.Step();
  ASSERT_TRUE(lunch()) << innings.Describe();
  EXPECT_EQ(m.currentDay->OversCompleted, 10);
  EXPECT_EQ(m.currentSession, Session::FirstSession) << "the session moves on when lunch is over";
  EXPECT_EQ(Text(Board().SessionHeading), "LUNCH BREAK!");
  // The lunch scene's end opens the session panel.
  const auto panel = [] { return GUIMenuBlockers::Instance()->currentBlocker == Gate::bm_TestMatchSessionEnd_Stats; };
  for (int frame = 0; frame < 60 * 20 && !panel(); ++frame) innings.Step();
  ASSERT_TRUE(panel()) << innings.Describe();
  ASSERT_TRUE(platform::ui::Click("Canvas/SessionCompletePanel/ContinueButton"));
  EXPECT_EQ(m.currentSession, Session::SecondSession);
  // The number is the innings' running total and not an addition: after the first 12 balls, 18
  // asks for one more over, and the batting side has faced 18 in the end.
  ASSERT_TRUE(innings.Play(18, 120)) << innings.error;
  EXPECT_EQ(m.BattingTeam()->BallsFaced, 18);
}

// ---- Whole matches by autoplay ----

// Each session bought whole: where the match stands after each purchase.
struct Stand {
  std::string day;
  Session session;
  // The day's own count at that moment; the over whose summary is still open is not in it yet.
  int overs;
  Inning inning;
};

TEST(FiveDayAutoplay, AMatchOfDotsRunsItsFiveDaysSessionBySessionToADraw) {
  FiveDayGame game;
  MatchController& m = game.NewMatch(kDay, 21);
  // Replaces the random draw of each ball by the fixed value set next, which here gives a dot
  // every time. No runs and no wickets means that only the days can end the match.
  m.useTestRandomValue = true;
  m.testRandomValue = 15;
  game.StartFirstInnings(true);
  std::vector<Stand> stands;
  // The callback runs after each session bought and records the match before the next gate is
  // answered.
  ASSERT_TRUE(game.PlayToResult(120, [&] {
    stands.push_back({m.currentDay->Name, m.currentSession, m.currentDay->OversCompleted, m.CurrentInning});
  }));
  // Five days of three sessions, one purchase each.
  ASSERT_EQ(stands.size(), 15u);
  // Purchase k maps to day k / 3 + 1 and session k % 3. For k = 4 that is Day 2, the second
  // session, with 10 x 2 - 1 = 19 overs counted and the twentieth waiting in its open summary.
  for (std::size_t k = 0; k < stands.size(); ++k) {
    SCOPED_TRACE(k);
    // Each session's last over leaves its summary open: lunch, tea or stumps follow its close.
    EXPECT_EQ(stands[k].day, "Day " + std::to_string(k / 3 + 1));
    EXPECT_EQ(stands[k].session, static_cast<Session>(k % 3));
    EXPECT_EQ(stands[k].overs, 10 * static_cast<int>(k % 3 + 1) - 1);
    EXPECT_EQ(stands[k].inning, Inning::FirstInning);
  }
  EXPECT_EQ(AutoplayManager::Instance()->FullInningPrice, 200.0f) << "two blocks of five a session";
  EXPECT_EQ(m.WinnerIs, "draw");
  EXPECT_EQ(m.currentDay->Name, "Day 5");
  // The last over has been counted by now, unlike in the stands above, because closing its summary
  // is what drew the match.
  EXPECT_EQ(m.currentDay->OversCompleted, 30);
  // 900 balls, none lost at the breaks between sessions and days.
  EXPECT_EQ(m.myTeam->BallsFaced, 5 * 30 * 6);
  EXPECT_EQ(Text(Board().SummaryText), "This match has been drawn.");
  EXPECT_EQ(Text(Board().VicOrLoss), "DRAWN!");
}

// Answers the gates until the display's autoplay button is offered, then buys sessions with every
// ball's draw fixed to `outcome` until `done`.
class ScriptedMatch {
 public:
  // The fixed draws are switched on before the innings starts. The value itself is set by each
  // call of Bat, so one match can pass from sixes to wickets.
  explicit ScriptedMatch(std::uint64_t seed, bool userBats = true) : m_(game_.NewMatch(kDay, seed)) {
    m_.useTestRandomValue = true;
    game_.StartFirstInnings(userBats);
  }
  // The condition is tested before every answer, so a panel that meets it is left open for the
  // test to press. The 400 tries of 0.05 seconds bound the wait at about 20 seconds of game time.
  // A failed assertion leaves this function only.
  void Bat(int outcome, const std::function<bool()>& done) {
    m_.testRandomValue = outcome;
    for (int tries = 0; tries < 400 && !done(); ++tries) {
      game_.Answer();
      game_.runtime.RunFor(0.05);
    }
    ASSERT_TRUE(done());
  }
  bool AtInningsEnd() const { return Gates().currentBlocker == Gate::bm_TestMatchInningComplete_MatchStats; }
  MatchController& m() { return m_; }
  FiveDayGame& game() { return game_; }

 private:
  // Must stay above the reference: members are initialised in the order they are declared, and the
  // match comes from a call on the game.
  FiveDayGame game_;
  MatchController& m_;
};

// Values for the fixed draw: the first makes every ball a six, the second makes every ball a
// wicket.
constexpr int kSix = 100, kWicket = 5;

TEST(FiveDayAutoplay, AFollowOnEndsInAnInningsVictory) {
  ScriptedMatch s(31);
  MatchController& m = s.m();
  // Pakistan hits a session of sixes and then loses its wickets; India loses all ten at once.
  s.Bat(kSix, [&] { return m.currentDay->OversCompleted == 9 && m.overBalls == 6; });
  s.Bat(kWicket, [&] { return s.AtInningsEnd(); });
  const int first = m.myTeam->RunsScored;
  // Ten overs of sixes are worth 60 x 6 = 360, which puts the follow-on lead of 67 well out of
  // doubt.
  EXPECT_GT(first, 300);
  EXPECT_EQ(Text(Board().SessionHeading), Short(m.myTeam) + ": " + std::to_string(first) + "/10");
  platform::ui::Click("Canvas/SessionCompletePanel/ContinueButton");
  EXPECT_EQ(m.CurrentInning, Inning::SecondInning);
  // The computer's side bats now, and the same wicket draw brings its innings down as well.
  s.Bat(kWicket, [&] { return s.AtInningsEnd(); });
  const int second = m.enemyTeam->RunsScored;
  ASSERT_TRUE(s.game().Shown("Canvas/SessionCompletePanel/InningsComplete/FollowOnButton"));
  ASSERT_TRUE(platform::ui::Click("Canvas/SessionCompletePanel/InningsComplete/FollowOnButton"));
  EXPECT_EQ(m.ThirdInningsTeam, m.enemyTeam);
  // Starting the third innings saves both sides' first innings, also that of the side which is not
  // about to bat.
  EXPECT_EQ(m.myTeam->RunsScored_I1, first);
  EXPECT_EQ(m.myTeam->PlayersBattingOrder_I1.size(), 11u);
  // The live order is emptied once its eleven names are in the snapshot; otherwise the two innings
  // would run together on the card.
  EXPECT_TRUE(m.myTeam->PlayersBattingOrder.empty()) << "the second innings starts afresh";
  // Pakistan's first innings is read from its snapshot once the third innings is under way.
  Board().ShowBattingCard_TestMatchCompleteMyTeam(true);
  // The same card is read twice through child positions, first filled from the snapshot and then
  // from the live figures, which are still 0/0.
  EXPECT_EQ(CardText({0, 0, 2}), "[1st INNINGS]");
  EXPECT_EQ(CardText({0, 2, 1, 2, 0}), std::to_string(first) + "/10");
  Board().ShowBattingCard_TestMatchCompleteMyTeam(false);
  EXPECT_EQ(CardText({0, 0, 2}), "[2nd INNINGS]");
  EXPECT_EQ(CardText({0, 2, 1, 2, 0}), "0/0");
  // Puts the card away before play is taken up again.
  Board().ShowBattingCard(false);
  // With the follow-on the third innings can settle the match, so the wait is for a winner and not
  // for another innings end.
  s.Bat(kWicket, [&] { return m.WinnerIs != "null"; });
  const int third = m.enemyTeam->RunsScored;
  EXPECT_EQ(m.WinnerIs, "bowl");
  EXPECT_EQ(m.WinningTeam, m.myTeam);
  // The margin is what the single innings has over both of the other side's together, with "run"
  // in the singular for exactly one.
  const std::string summary = Short(m.myTeam) + " won by an innings and " + std::to_string(first - second - third) +
                              (first - second - third == 1 ? " run" : " runs");
  EXPECT_EQ(Board().TestMatchCompleteSummary, summary);
  ASSERT_TRUE(s.game().runtime.RunUntil([&] { return s.game().ResultShown(); }, 10));
  EXPECT_EQ(Text(Board().SummaryText), summary);
  EXPECT_EQ(Text(Board().VicOrLoss), "VICTORY!");
  EXPECT_NE(m.myTeam->_TopThreeBatsmen_I1[0], nullptr) << "the first innings' best are ranked";
}

TEST(FiveDayAutoplay, ADeclinedFollowOnLeadsToAFourthInningsChase) {
  ScriptedMatch s(32);
  MatchController& m = s.m();
  s.Bat(kSix, [&] { return m.currentDay->OversCompleted == 9 && m.overBalls == 6; });
  s.Bat(kWicket, [&] { return s.AtInningsEnd(); });
  platform::ui::Click("Canvas/SessionCompletePanel/ContinueButton");
  s.Bat(kWicket, [&] { return s.AtInningsEnd(); });
  EXPECT_TRUE(s.game().Shown("Canvas/SessionCompletePanel/InningsComplete/FollowOnButton"));
  // Continue, pressed while the follow-on button is also shown, is how the user declines it.
  platform::ui::Click("Canvas/SessionCompletePanel/ContinueButton");
  EXPECT_FALSE(m.isFollowOn);
  EXPECT_EQ(m.CurrentInning, Inning::ThirdInning);
  EXPECT_EQ(m.ThirdInningsTeam, m.myTeam) << "without the follow-on the side that batted first bats again";
  // India's first innings brought within ten runs: Pakistan's second innings sets a chase.
  m.enemyTeam->RunsScored_I1 = m.myTeam->RunsScored_I1 - 10;
  // Waits for either ending, so that a match decided too early fails on the next line and not by
  // running out of tries.
  s.Bat(kWicket, [&] { return s.AtInningsEnd() || m.WinnerIs != "null"; });
  ASSERT_EQ(m.WinnerIs, "null");
  platform::ui::Click("Canvas/SessionCompletePanel/ContinueButton");
  EXPECT_EQ(m.CurrentInning, Inning::FourthInning);
  EXPECT_EQ(m.FourthInningsTeam, m.enemyTeam);
  // The chase is won in mid-over, so the winner has to be noticed after a ball and not only at an
  // over's end.
  s.Bat(kSix, [&] { return m.WinnerIs != "null"; });
  EXPECT_EQ(m.WinnerIs, "bat");
  EXPECT_EQ(m.WinningTeam, m.enemyTeam);
  const int set = m.myTeam->RunsScored_I1 + m.myTeam->RunsScored;
  const int chased = m.enemyTeam->RunsScored_I1 + m.enemyTeam->RunsScored;
  const PerBallData& last = *m.PreviousBallDataStats;
  // Everything the last ball added to the total: runs off the bat, byes, leg byes, and one more if
  // it was not a legal delivery.
  const int lastBall = last.runsScored + last.byScore + last.legByScore + (last.ball == MatchController::BallType::legit ? 0 : 1);
  EXPECT_GT(chased, set);
  // Takes the last ball off again. If Pakistan had added nothing, two sixes would put India 2
  // ahead, and one less six leaves it 4 behind, so the match stopped on the right ball.
  EXPECT_LE(chased - lastBall, set) << "no ball after the one that passed the total";
  // A win in the chase is measured in wickets still standing, out of ten.
  const int inHand = 10 - m.enemyTeam->WicketsLost;
  EXPECT_EQ(Board().TestMatchCompleteSummary,
            Short(m.enemyTeam) + " won by " + std::to_string(inHand) + (inHand == 1 ? " wicket" : " wickets"));
  ASSERT_TRUE(s.game().runtime.RunUntil([&] { return s.game().ResultShown(); }, 10));
  EXPECT_EQ(Text(Board().VicOrLoss), "YOU LOST!");
}

// The fixed draw that gives a dot, so the innings below can end only by declaration or by time.
constexpr int kDot = 15;

// The computer's side batting first declares during the second day's second session, in the
// autoplay that plays it, and the innings-end panel says so.
TEST(FiveDayAutoplay, TheComputerDeclaresItsFirstInningsOnTheSecondDay) {
  // The user bowls first, which leaves the computer's side to bat and to decide on the
  // declaration.
  ScriptedMatch s(33, false);
  MatchController& m = s.m();
  s.Bat(kDot, [&] { return s.AtInningsEnd(); });
  EXPECT_TRUE(m.enemyTeam->Inn1Declare);
  EXPECT_EQ(m.currentDay->Name, "Day 2");
  EXPECT_EQ(m.currentSession, Session::SecondSession);
  // A range and not one number, because the first-innings rule includes a random allowance.
  EXPECT_GE(m.currentDay->OversCompleted, 15);
  EXPECT_LE(m.currentDay->OversCompleted, 21);
  // Fewer than ten down shows that the innings was declared and not bowled out.
  EXPECT_LT(m.enemyTeam->WicketsLost, 10);
  EXPECT_TRUE(Board().isInningsDeclared);
  EXPECT_EQ(Text(Board().SessionHeading), Short(m.enemyTeam) + ": " + std::to_string(m.enemyTeam->RunsScored) + "/" +
                                              std::to_string(m.enemyTeam->WicketsLost) + " (Dec)");
  platform::ui::Click("Canvas/SessionCompletePanel/ContinueButton");
  // The flag belongs to the panel that announces the declaration and must be cleared on leaving
  // it, or the next innings' end would be announced as declared too.
  EXPECT_FALSE(Board().isInningsDeclared);
  EXPECT_EQ(m.CurrentInning, Inning::SecondInning);
  EXPECT_EQ(m.BattingTeam(), m.myTeam);
}

// Seeded matches left to the outcome model: each reaches a result the totals bear out.
TEST(FiveDayAutoplay, SeededMatchesReachAResultThatAddsUp) {
  for (std::uint64_t seed : {1u, 2u, 7u}) {
    SCOPED_TRACE(seed);
    FiveDayGame game;
    MatchController& m = game.NewMatch(kDay, seed);
    // Odd seeds have the user bat first and even ones have him bowl, so 1 and 7 cover one side and
    // 2 the other.
    game.StartFirstInnings(seed % 2 == 1);
    int lastDay = 1;
    bool wrapped = false;
    // Compares the day after each session with the one before. A lower number means that the
    // calendar has started again; a name that is not a known day reads as 1 and would be caught in
    // the same way.
    ASSERT_TRUE(game.PlayToResult(600, [&] {
      const int day = GUIMenuBlockers::DayNumber(m.currentDay->Name);
      wrapped = wrapped || day < lastDay;
      lastDay = day;
    }));
    EXPECT_FALSE(wrapped);
    const std::string summary = Text(Board().SummaryText);
    // Covers a tie too, since both are recorded as "draw".
    if (m.WinnerIs == "draw") {
      EXPECT_EQ(summary, "This match has been drawn.");
    } else {
      ASSERT_NE(m.WinningTeam, nullptr);
      // The whole line has to fit: the winner's short name, then an innings and runs, runs alone,
      // or wickets, in the singular or plural.
      EXPECT_TRUE(std::regex_match(summary, std::regex(Short(m.WinningTeam) +
                                                       " won by (an innings and [0-9]+  ?runs?|[0-9]+ runs?|[0-9]+ "
                                                       "wickets?)")))
          << summary;
    }
    EXPECT_TRUE(m.isMatchComplete);
  }
}

}  // namespace
