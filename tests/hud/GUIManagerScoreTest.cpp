// The display's score, overs, over strip and target line for a table of match states, the player
// lines copied each frame, the team flags and names, and the five-day innings line, in the real
// "Gameplay" scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CM_BattingStats.h"
#include "data/CM_BowlingStats.h"
#include "data/MatchData.h"
#include "hud/AutoplayManager.h"
#include "hud/GUIManager.h"
#include "match/DeliveryScene.h"
#include "match/MatchEvents.h"
#include "match/TestMatchPerday.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using testing_support::DeliveryScene;
using Inning = MatchController::InningNumber;

// A missing widget reads as "<missing>", so a check on it fails with a plain text difference
// instead of a null dereference, and it can't be mistaken for a widget whose text is empty.
std::string TextOf(const platform::ui::Text* text) {
  return text ? text->text() : "<missing>";
}

// Gives each test its own scene with a new match whose innings has just begun and the user's side
// batting. Most tests then write figures straight into the match objects and call the display by
// hand, so a wrong text points at the display and not at the play that led up to it.
class ScoreDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    match_ = &scene_.NewMatch();
    match_->StartNewInnings(true);
    display_ = GUIManager::Instance();
    ASSERT_NE(display_, nullptr);
  }
  // The mode is static and outlives the scene, so without this reset the next test would start in
  // whichever mode the last one chose.
  void TearDown() override { MenuModesController::matchMode = MatchMode::None; }

  // The four innings sides of a five-day match: the user's side bats first and third, or first
  // and fourth after a follow-on.
  void FiveDaySides(Inning inning, bool followOn) {
    // Sets only the mode, the innings and who bats in it; the runs are the caller's to fill in.
    // The four innings pointers share two teams, so a figure written to myTeam is seen through
    // both innings that side bats.
    MenuModesController::matchMode = MatchMode::TestMatch;
    match_->CurrentInning = inning;
    match_->isFollowOn = followOn;
    match_->FirstInningsTeam = match_->myTeam;
    match_->SecondInningsTeam = match_->enemyTeam;
    match_->ThirdInningsTeam = followOn ? match_->enemyTeam : match_->myTeam;
    match_->FourthInningsTeam = followOn ? match_->myTeam : match_->enemyTeam;
  }

  // Declared before the two pointers, which only borrow from the running scene and own nothing.
  DeliveryScene scene_;
  MatchController* match_ = nullptr;
  GUIManager* display_ = nullptr;
};

TEST_F(ScoreDisplay, TheWidgetsAreLaidOutInThePlayHud) {
  // The component base type lets texts and images share one table.
  const std::vector<std::pair<const platform::Component*, const char*>> widgets = {
      {display_->scoreText, "Canvas/HUD/ScorePanel/Score"},
      {display_->oversText, "Canvas/HUD/ScorePanel/Overs"},
      {display_->targetScore, "Canvas/HUD/ScorePanel/TargetScore"},
      {display_->battingTeamFlag, "Canvas/HUD/ScorePanel/BattingTeamFlag"},
      {display_->battingTeamName, "Canvas/HUD/ScorePanel/BattingTeamName"},
      {display_->bowlingTeamName, "Canvas/HUD/ScorePanel/BowlingTeamName"},
      {display_->InningBasicDetailText_GP, "Canvas/HUD/ScorePanel/InningBasicDetail/Text"},
      {display_->striker, "Canvas/HUD/Players/Batting/Striker"},
      {display_->nonStriker, "Canvas/HUD/Players/Batting/NonStriker"},
      {display_->BattingFlag, "Canvas/HUD/Players/Batting/BattingFlag"},
      {display_->bowler, "Canvas/HUD/Players/Bowling/Bowler"},
      {display_->BowlerCMData, "Canvas/HUD/Players/Bowling/BowlerFigures"},
      {display_->BowlingFlag, "Canvas/HUD/Players/Bowling/BowlingFlag"},
  };
  // The null check has to stop the test, because the next line dereferences the widget. The path
  // then proves that the field is bound to the right object and not merely to some text.
  for (const auto& [widget, path] : widgets) {
    ASSERT_NE(widget, nullptr) << path;
    EXPECT_EQ(widget->object().Path(), path);
  }
  EXPECT_EQ(display_->OversBallsDataGO, scene_.runtime.Find("Canvas/HUD/OversBallsData"));
  // Stops the test on a wrong count before the sixth entry is read; the balls are numbered from
  // zero, so the last one is Ball5.
  ASSERT_EQ(display_->overStatsTexts.size(), 6u);
  EXPECT_EQ(display_->overStatsTexts[5]->object().Path(), "Canvas/HUD/OversBallsData/Ball5");
  // The parent is what gets switched on and off, so its own flag is checked here and not the
  // text's.
  EXPECT_FALSE(display_->InningBasicDetailText_GP->object().parent()->activeSelf())
      << "the innings line is a five-day match's";
}

// The scene loaded again over a match controller set up for a new match of each kind.
TEST(ScoreDisplayStart, ANewMatchShowsNoScoreNoOversAndTheRunRate) {
  struct Case {
    MatchMode mode;
    int overs;
    const char* oversText;
    bool inningsLine;
  };
  for (const Case& c :
       {Case{MatchMode::ODI, 50, "0.0 (50)", false}, Case{MatchMode::T20, 20, "0.0 (20)", false},
        Case{MatchMode::TestMatch, 90, "0.0 Overs", true}}) {
    // Built inside the loop so that one mode's scene is gone before the next mode's begins. The
    // overs and the rate have to be set before the load below, because the display fills its
    // opening texts from them.
    DeliveryScene scene(c.mode);
    MatchController& match = *MatchController::Instance();
    match.totalOvers = c.overs;
    match._currentRunRate = 0;
    scene.runtime.LoadScene(GameplayScene::kSceneName);
    scene.runtime.Step();
    scene.runtime.Step();
    // Fetched after the load, so that the texts read are those of the display in the newly loaded
    // scene.
    const GUIManager& display = *GUIManager::Instance();
    EXPECT_EQ(TextOf(display.scoreText), "0/0") << c.oversText;
    EXPECT_EQ(TextOf(display.oversText), c.oversText);
    EXPECT_EQ(TextOf(display.targetScore), "Run Rate: 0") << c.oversText;
    for (const platform::ui::Text* ball : display.overStatsTexts) EXPECT_EQ(TextOf(ball), "") << c.oversText;
    EXPECT_EQ(display.InningBasicDetailText_GP->object().parent()->activeSelf(), c.inningsLine)
        << c.oversText;
    const MatchData& board = *MatchData::Instance();
    EXPECT_EQ(board.InningBasicDetailText_SCDC->object().parent()->activeSelf(), c.inningsLine) << c.oversText;
    // The pause screen has to be open before its innings line is judged: activeInHierarchy is
    // false for anything under a closed screen, so a limited-overs case would pass for the wrong
    // reason. The assertion on the next line guards against that.
    GUIManager::Instance()->TogglePause();
    ASSERT_TRUE(board.PauseScreenGO->activeInHierarchy());
    EXPECT_EQ(board.pauseScreen_InningBasicDetailText->object().activeInHierarchy(), c.inningsLine)
        << "the paused match names innings, day and session only in a five-day match: " << c.oversText;
  }
}

TEST_F(ScoreDisplay, ScoreOversAndStripTexts) {
  display_->SetScore(123, 4);
  EXPECT_EQ(TextOf(display_->scoreText), "123/4");

  struct Case {
    MatchMode mode;
    const char* expected;
  };
  // The same 20 overs stand for all three modes, which shows that only the limited-overs texts
  // append the length of the innings; the five-day text ignores it.
  match_->totalOvers = 20;
  for (const Case& c : {Case{MatchMode::T20, "12.3 (20)"}, Case{MatchMode::ODI, "12.3 (20)"},
                        Case{MatchMode::TestMatch, "12.3 Overs"}}) {
    MenuModesController::matchMode = c.mode;
    display_->SetOvers(12, 3);
    EXPECT_EQ(TextOf(display_->oversText), c.expected);
  }
  // Different numbers are passed on purpose: had the call written anything, the text would no
  // longer be the 12.3 left by the last case of the loop.
  MenuModesController::matchMode = MatchMode::None;
  display_->SetOvers(1, 1);
  EXPECT_EQ(TextOf(display_->oversText), "12.3 Overs") << "no mode: untouched";

  const auto strip = [&] {
    std::vector<std::string> texts;
    for (const platform::ui::Text* t : display_->overStatsTexts) texts.push_back(TextOf(t));
    return texts;
  };
  // Fills all six places first, so that the shorter list after it has old entries to clear.
  // Without this call the last three texts could be blank simply because nothing had ever been
  // written there.
  display_->SetOversStats({"1", "4", "W", "6", "2", "0"});
  display_->SetOversStats({"4", "W", "1"});
  EXPECT_EQ(strip(), (std::vector<std::string>{"4", "W", "1", "", "", ""})) << "three filled, three blanked";
  // Eight entries meet six widgets: the first six are shown in order and the last two are dropped,
  // so a longer list must not run past the end of the widget list.
  display_->SetOversStats({"1", "2", "3", "4", "6", "W", "1", "4"});
  EXPECT_EQ(strip(), (std::vector<std::string>{"1", "2", "3", "4", "6", "W"}))
      << "the extra entries are not shown";
}

TEST_F(ScoreDisplay, LimitedOversTargetLine) {
  struct Case {
    int overs;
    bool chase;
    float rate;
    int ballsFaced;
    int runs;
    const char* expected;
  };
  // The chase line changes once half the balls are gone. Twenty overs are 120 balls, so 59 faced
  // still shows the target and 60 shows the need; five overs change at 15 and fifty at 150. The
  // need is one more than the other side's runs, less the runs made: 151 - 80 = 71 from 120 - 60 =
  // 60 balls. Rates keep at most two decimals and drop trailing zeros.
  const Case cases[] = {
      {20, false, 7.125f, 30, 43, "Run Rate: 7.12"},
      {20, false, 5.5f, 30, 28, "Run Rate: 5.5"},
      {20, false, 6.0f, 30, 30, "Run Rate: 6"},
      {20, true, 0, 0, 0, "Target: 151"},
      {20, true, 0, 59, 80, "Target: 151"},
      {20, true, 0, 60, 80, "Need 71 runs from 60 balls"},
      {20, true, 0, 119, 148, "Need 3 runs from 1 balls"},
      {5, true, 0, 14, 20, "Target: 151"},
      {5, true, 0, 15, 20, "Need 131 runs from 15 balls"},
      {50, true, 0, 149, 60, "Target: 151"},
      {50, true, 0, 150, 60, "Need 91 runs from 150 balls"},
  };
  // This field holds the runs to be passed, not the runs that win; the display adds the one, which
  // is why 150 reads as 151.
  match_->_targetScore = 150;
  for (MatchMode mode : {MatchMode::T20, MatchMode::ODI}) {
    MenuModesController::matchMode = mode;
    for (const Case& c : cases) {
      match_->totalOvers = c.overs;
      match_->lastInnings = c.chase;
      match_->_currentRunRate = c.rate;
      match_->BattingTeam()->BallsFaced = c.ballsFaced;
      match_->BattingTeam()->RunsScored = c.runs;
      // In limited overs the line goes to the widget alone and the returned string stays empty;
      // the five-day modes below return text as well.
      EXPECT_EQ(display_->UpdateTargetScore(), "") << c.expected;
      EXPECT_EQ(TextOf(display_->targetScore), c.expected);
    }
  }
  // Leaving the chase would normally bring back the run rate, so the old need line staying in
  // place shows that nothing was written.
  MenuModesController::matchMode = MatchMode::None;
  match_->lastInnings = false;
  EXPECT_EQ(display_->UpdateTargetScore(), "");
  EXPECT_EQ(TextOf(display_->targetScore), "Need 91 runs from 150 balls") << "no mode: untouched";
}

TEST_F(ScoreDisplay, FiveDayLeadAndTrail) {
  // RunsScored holds a side's latest innings and RunsScored_I1 its first one once a second has
  // begun. That is why the second-innings rows leave both first totals at 0 and put the opening
  // side's 300 in mineNow.
  struct Case {
    Inning inning;
    bool followOn;
    int mineFirst, theirsFirst, mineNow, theirsNow;
    const char* expected;
  };
  // Runs: the user's side's first innings, the other side's, then each side's innings in progress.
  const Case cases[] = {
      {Inning::SecondInning, false, 0, 0, 300, 250, "Trail by 50 runs"},
      {Inning::SecondInning, false, 0, 0, 300, 300, "Lead by 0 runs"},
      {Inning::SecondInning, false, 0, 0, 300, 320, "Lead by 20 runs"},
      {Inning::ThirdInning, false, 300, 250, 40, 0, "Lead by 90 runs"},
      {Inning::ThirdInning, false, 200, 350, 100, 0, "Trail by 50 runs"},
      {Inning::ThirdInning, false, 200, 350, 150, 0, "Lead by 0 runs"},
      // After the follow-on the other side bats third: its lead is measured.
      {Inning::ThirdInning, true, 400, 150, 0, 100, "Trail by 150 runs"},
      {Inning::ThirdInning, true, 400, 150, 0, 300, "Lead by 50 runs"},
  };
  for (const Case& c : cases) {
    FiveDaySides(c.inning, c.followOn);
    match_->myTeam->RunsScored_I1 = c.mineFirst;
    match_->enemyTeam->RunsScored_I1 = c.theirsFirst;
    match_->myTeam->RunsScored = c.mineNow;
    match_->enemyTeam->RunsScored = c.theirsNow;
    // From the second innings on the same words are both returned and shown, so the two checks use
    // one expected text.
    EXPECT_EQ(display_->UpdateTargetScore(), c.expected);
    EXPECT_EQ(TextOf(display_->targetScore), c.expected);
  }

  FiveDaySides(Inning::FirstInning, false);
  // 3.125 can be held exactly in a float, so it is a true midpoint between 3.12 and 3.13 and the
  // result depends on the rounding rule alone.
  match_->_currentRunRate = 3.125f;
  EXPECT_EQ(display_->UpdateTargetScore(), "");
  EXPECT_EQ(TextOf(display_->targetScore), "Run Rate: 3.12") << "the midpoint to the even neighbour";
}

TEST_F(ScoreDisplay, FiveDayFourthInningsNamesRunsOrWicketsAtRandomAndReturnsTheRuns) {
  FiveDaySides(Inning::FourthInning, false);
  match_->myTeam->RunsScored_I1 = 320;
  match_->enemyTeam->RunsScored_I1 = 280;
  match_->myTeam->RunsScored = 200;  // the third innings: a lead of 240
  match_->enemyTeam->RunsScored = 100;
  match_->enemyTeam->WicketsLost = 3;
  // Short names are given in lower case to show that the line puts them in capitals.
  match_->myTeam->TeamShortName = "pak";
  match_->enemyTeam->TeamShortName = "ind";
  // The fixed seed makes the draws repeat from run to run, so the count checked below can't pass
  // one time and fail the next.
  platform::Random::Seed(5);
  int runs = 0, wickets = 0;
  constexpr int kCalls = 1000;
  for (int i = 0; i < kCalls; ++i) {
    // The lead is 320 + 200 - 280 = 240, so the chasing side needs 241 and, with 100 made, 141
    // more. The returned text is the runs line whichever line the widget drew; the wickets line
    // names the bowling side and counts 10 - 3 = 7.
    EXPECT_EQ(display_->UpdateTargetScore(), "Need 141 runs to win");
    const std::string line = TextOf(display_->targetScore);
    if (line == "IND need 141 runs to win")
      ++runs;
    else if (line == "PAK need 7 wickets to win")
      ++wickets;
    else
      ADD_FAILURE() << line;
  }
  // The band is 50 either side of 600, wide enough for a random draw yet narrow enough to tell six
  // in ten from an even split.
  EXPECT_NEAR(runs, kCalls * 6 / 10, kCalls / 20) << "six chances in ten";
  EXPECT_EQ(runs + wickets, kCalls);

  FiveDaySides(Inning::FourthInning, true);
  match_->enemyTeam->RunsScored = 250;  // batting third after following on: 280 + 250 - 320
  match_->myTeam->RunsScored = 100;
  // The lead is now 210, so 211 wins and 111 remain after the 100 made. Only the returned text is
  // compared, since the widget may show either line.
  EXPECT_EQ(display_->UpdateTargetScore(), "Need 111 runs to win");
}

TEST_F(ScoreDisplay, FiveDayInningsSummary) {
  // The summary uses the full names, unlike the live line with its short ones.
  match_->myTeam->TeamName = "Pakistan";
  match_->enemyTeam->TeamName = "India";
  struct Case {
    Inning inning;
    bool followOn;
    bool userBats;
    int mineFirst, theirsFirst, mineNow, theirsNow;
    const char* expected;
  };
  // The summary looks ahead to the next innings. After the third, the side about to chase needs
  // the lead plus one: 300 + 40 - 250 = 90 gives India 91, and after a follow-on 150 + 300 - 400 =
  // 50 gives Pakistan 51. The second innings is told from the user's side, and level scores read
  // as a trail of 0 here, where the live line says a lead of 0. The fourth innings gives an empty
  // text.
  const Case cases[] = {
      {Inning::FirstInning, false, true, 0, 0, 312, 0, "Pakistan lead by 312 runs"},
      {Inning::SecondInning, false, false, 0, 0, 312, 250, "Pakistan lead by 62 runs"},
      {Inning::SecondInning, false, false, 0, 0, 250, 312, "Pakistan trail by 62 runs"},
      {Inning::SecondInning, false, false, 0, 0, 250, 250, "Pakistan trail by 0 runs"},
      {Inning::ThirdInning, false, true, 300, 250, 40, 0, "India need 91 runs to win"},
      {Inning::ThirdInning, true, false, 400, 150, 0, 300, "Pakistan need 51 runs to win"},
      {Inning::FourthInning, false, false, 300, 250, 40, 60, ""},
  };
  for (const Case& c : cases) {
    FiveDaySides(c.inning, c.followOn);
    // Set to agree with the row's innings, because the batting and bowling sides follow from this
    // field as well as from the innings pointers.
    match_->myInningType =
        c.userBats ? MatchController::InningType::Batting : MatchController::InningType::Bowling;
    match_->myTeam->RunsScored_I1 = c.mineFirst;
    match_->enemyTeam->RunsScored_I1 = c.theirsFirst;
    match_->myTeam->RunsScored = c.mineNow;
    match_->enemyTeam->RunsScored = c.theirsNow;
    EXPECT_EQ(display_->TestMatchInningsCompleteSummary(), c.expected);
  }
}

TEST_F(ScoreDisplay, TheMatchFlowWritesScoreOversStripAndTargetAfterEachBall) {
  match_->totalOvers = 20;
  for (int runs : {1, 4, 2}) {
    // The runs go into the current ball's record before the ball is counted, as BallIncrement adds
    // them to the totals. The display isn't called here at all, so the texts below come from the
    // match flow itself.
    match_->CurrentBallDataStats->runsScored = runs;
    match_->BallIncrement();
  }
  EXPECT_EQ(TextOf(display_->scoreText), "7/0");
  EXPECT_EQ(TextOf(display_->oversText), "0.3 (20)");
  EXPECT_EQ(TextOf(display_->overStatsTexts[1]), "4");
  // Seven runs off three balls make 7 * 6 / 3 = 14 an over.
  EXPECT_EQ(TextOf(display_->targetScore), "Run Rate: 14");
}

TEST_F(ScoreDisplay, PlayerLinesFollowTheFiguresEachFrameWhileNoGateIsOpen) {
  GUIMenuBlockers& gates = *GUIMenuBlockers::Instance();
  BattingShotSelection& pair = *scene_.controller().battingShotSelection;
  // Gives the second batsman in the scene the match's own non-striker, so that his name can still
  // be read from the scene after the match's pointer is cleared further down.
  pair.strinkerNonStriker[1]->batsmanCharacteristics->batsmanPlayerData = match_->nonStriker;
  gates.gameplayMenuParent->SetActive(true);
  gates.currentBlocker = GUIMenuBlockers::BlockerMenus::bm_None;
  // Writes through both batsmen of the match, so it must not be called once nonStriker has been
  // set to null.
  const auto figures = [&](int runs, int balls, int otherRuns, int otherBalls) {
    match_->striker->_currentMatchBattingStats->runScored = runs;
    match_->striker->_currentMatchBattingStats->BallsFaced = balls;
    match_->nonStriker->_currentMatchBattingStats->runScored = otherRuns;
    match_->nonStriker->_currentMatchBattingStats->BallsFaced = otherBalls;
  };
  CM_BowlingStats& bowling = *match_->bowler->_currentMatchBowlingStats;
  bowling.wicketsScored = 2;
  bowling.runsGiven = 31;
  // Balls are turned into overs and balls, not a decimal fraction: 40 is six overs and four balls,
  // 6.4, and one more ball makes 6.5.
  bowling.Ballsdelivered = 40;
  figures(45, 38, 7, 12);
  scene_.runtime.Step();
  EXPECT_EQ(TextOf(display_->striker), match_->striker->DisplayThisName + "  45(38)");
  EXPECT_EQ(TextOf(display_->nonStriker), match_->nonStriker->DisplayThisName + "  7(12)");
  EXPECT_EQ(TextOf(display_->bowler), match_->bowler->DisplayThisName);
  EXPECT_EQ(TextOf(display_->BowlerCMData), "2-31 (6.4)");

  figures(46, 39, 7, 12);
  bowling.Ballsdelivered = 41;
  scene_.runtime.Step();
  EXPECT_EQ(TextOf(display_->striker), match_->striker->DisplayThisName + "  46(39)") << "the next frame";
  EXPECT_EQ(TextOf(display_->BowlerCMData), "2-31 (6.5)");

  // A gate keeps the lines it found, and so does a hidden HUD.
  gates.currentBlocker = GUIMenuBlockers::BlockerMenus::bm_OverComplete_MatchStats;
  // New figures are written while the gate is up, so a line that still followed them would read
  // 50(40) and give itself away.
  figures(50, 40, 7, 12);
  scene_.runtime.Step();
  EXPECT_EQ(TextOf(display_->striker), match_->striker->DisplayThisName + "  46(39)");
  gates.currentBlocker = GUIMenuBlockers::BlockerMenus::bm_None;
  // The gate is clear again here and only the HUD is hidden, which shows that either condition on
  // its own holds the lines.
  gates.gameplayMenuParent->SetActive(false);
  scene_.runtime.Step();
  EXPECT_EQ(TextOf(display_->striker), match_->striker->DisplayThisName + "  46(39)");

  // A runner without a batsman in the match controller keeps his line.
  gates.gameplayMenuParent->SetActive(true);
  match_->nonStriker = nullptr;
  scene_.runtime.Step();
  EXPECT_EQ(TextOf(display_->striker), match_->striker->DisplayThisName + "  50(40)");
  EXPECT_EQ(
      TextOf(display_->nonStriker),
      pair.strinkerNonStriker[1]->batsmanCharacteristics->batsmanPlayerData->DisplayThisName + "  7(12)");

  // Lines left alone while nothing changes still come back when written over, and follow a new name.
  display_->striker->SetText("");
  display_->BowlerCMData->SetText("");
  scene_.runtime.Step();
  EXPECT_EQ(TextOf(display_->striker), match_->striker->DisplayThisName + "  50(40)");
  EXPECT_EQ(TextOf(display_->BowlerCMData), "2-31 (6.5)");
  auto& striker = *pair.strinkerNonStriker[0]->batsmanCharacteristics->batsmanPlayerData;
  // Only the name changes and the runs and balls stay, so the name has to be watched too.
  striker.DisplayThisName = "A. Newcomer";
  scene_.runtime.Step();
  EXPECT_EQ(TextOf(display_->striker), "A. Newcomer  50(40)");
}

TEST_F(ScoreDisplay, FlagsAndNamesOfBothSides) {
  display_->UpdateScorecardFlags(match_->BattingTeam(), match_->BowlingTeam());
  EXPECT_EQ(display_->BattingFlag->sprite(), "RectangularFlags/Pakistan");
  EXPECT_EQ(display_->BowlingFlag->sprite(), "RectangularFlags/India");
  EXPECT_EQ(TextOf(display_->battingTeamName), "PAK");
  EXPECT_EQ(TextOf(display_->bowlingTeamName), "IND");
  EXPECT_EQ(display_->battingTeamFlag->sprite(), "RectangularFlags/Pakistan")
      << "set when the innings started";

  // A name from outside the roster (a peer, a stored match) reaches no resource path.
  match_->enemyTeam->TeamName = "../../Secrets";
  match_->enemyTeam->TeamShortName = "XXX";
  // Has to exist before the two calls, so that the warning they log falls within the capture.
  platform::LogCapture log;
  display_->UpdateScorecardFlags(match_->BattingTeam(), match_->BowlingTeam());
  display_->SetBattingTeamInScoreCard(match_->enemyTeam);
  // Both widgets held a flag or could have held one, and an unknown side must clear it; an old
  // flag left there would show the wrong country.
  EXPECT_EQ(display_->BowlingFlag->sprite(), "");
  EXPECT_EQ(display_->battingTeamFlag->sprite(), "");
  EXPECT_EQ(TextOf(display_->bowlingTeamName), "XXX");
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "../../Secrets"));

  // The over-complete panel paints its flags through the same check.
  MatchData& board = *MatchData::Instance();
  match_->myInningType = MatchController::InningType::Bowling;
  board.UpdatePerBallScores();
  platform::SceneObject* panel = scene_.runtime.Find("Canvas/OverCompletePanel");
  ASSERT_NE(panel, nullptr);
  // Walks down from the panel by child index and turns to null at the first index that doesn't
  // exist. Since an empty sprite is an expected answer below, a wrong path has to give a different
  // one, "<missing>".
  const auto flag = [&](std::initializer_list<int> path) {
    platform::SceneObject* at = panel;
    for (int i : path) at = at && static_cast<std::size_t>(i) < at->childCount() ? at->GetChild(i) : nullptr;
    const auto* image = at ? at->GetComponent<platform::ui::Image>() : nullptr;
    return image ? image->sprite() : "<missing>";
  };
  EXPECT_EQ(flag({0, 0, 1, 1}), "") << "the batting side, unknown";
  EXPECT_EQ(flag({0, 0, 2, 1}), "RectangularFlags/Pakistan");
  EXPECT_EQ(flag({0, 1, 0, 0}), "");
}

TEST_F(ScoreDisplay, FiveDayInningsLineGoesToTheDisplayAndThePauseScreen) {
  MenuModesController::matchMode = MatchMode::TestMatch;
  match_->CurrentInning = Inning::ThirdInning;
  match_->currentSession = MatchController::SessionNumber::SecondSession;
  // The line takes its second row from the day's name, so the match needs a day before the update;
  // the innings and the session supply the other parts.
  match_->currentDay = std::make_shared<TestMatchPerday>();
  match_->currentDay->Name = "Day 4";
  display_->UpdateInningBasicDetailEverywhere();
  EXPECT_EQ(TextOf(display_->InningBasicDetailText_GP), "3rd Innings \nDay 4 / Session 2");
  EXPECT_EQ(TextOf(MatchData::Instance()->pauseScreen_InningBasicDetailText),
            "3rd Innings \nDay 4 / Session 2");
}

TEST_F(ScoreDisplay, ARestoredMatchRebuildsScoreOversAndBothStrips) {
  match_->totalOvers = 20;
  match_->BattingTeam()->RunsScored = 88;
  match_->BattingTeam()->WicketsLost = 3;
  match_->BattingTeam()->BallsFaced = 56;
  match_->overs = 9;
  match_->overBalls = 2;
  match_->lastInnings = false;
  // 88 runs off 56 balls would come to about 9.43, so the 9.45 expected below shows that the
  // stored rate is displayed and not worked out again.
  match_->_currentRunRate = 9.45f;
  for (int runs : {4, 0}) {
    auto ball = std::make_shared<PerBallData>();
    ball->runsScored = runs;
    match_->PerBallFullOverData.push_back(ball);
  }
  match_->overStats = {"4", "0"};
  // Both panels start in the opposite state to the one expected, so the checks prove that the call
  // switched them.
  display_->OversBallsDataGO->SetActive(false);
  display_->BallSpeedGO->SetActive(true);
  MatchData& board = *MatchData::Instance();
  // Counted beforehand because the containers may already hold children; only the two added for
  // the two balls matter.
  const std::size_t summaryChips = board.OverDetailsGO->childCount();
  const std::size_t hudChips = display_->OverBallsDetailGO->childCount();
  // The score comes as the gates announce the match taken up; the rest is rebuilt here.
  MatchEvents::Publish(match_events::MatchResumed{{88, 3}});
  display_->SettingSavedDataOfGameplay();
  EXPECT_EQ(TextOf(display_->scoreText), "88/3");
  EXPECT_EQ(TextOf(display_->oversText), "9.2 (20)");
  EXPECT_EQ(TextOf(display_->targetScore), "Run Rate: 9.45");
  EXPECT_TRUE(display_->OversBallsDataGO->activeSelf());
  EXPECT_FALSE(display_->BallSpeedGO->activeSelf()) << "the strip's panel in place of the ball speed";
  EXPECT_EQ(TextOf(display_->overStatsTexts[0]), "4");
  EXPECT_EQ(TextOf(display_->overStatsTexts[1]), "0");
  EXPECT_EQ(TextOf(display_->overStatsTexts[2]), "");
  EXPECT_EQ(board.OverDetailsGO->childCount(), summaryChips + 2);
  EXPECT_EQ(display_->OverBallsDetailGO->childCount(), hudChips + 2);

  // Saved on an over's summary: its six balls are counted in the overs already.
  match_->BattingTeam()->BallsFaced = 60;
  match_->overBalls = 6;
  display_->SettingSavedDataOfGameplay();
  EXPECT_EQ(TextOf(display_->oversText), "10.0 (20)");
}

TEST_F(ScoreDisplay, TheFiveDayInningsLineShowsOnTheDisplayTheSessionPanelThePauseAndAutoplayScreens) {
  MenuModesController::matchMode = MatchMode::TestMatch;
  match_->currentDay = std::make_shared<TestMatchPerday>();
  match_->currentDay->Name = "Day 2";
  MatchData& board = *MatchData::Instance();
  const std::vector<platform::ui::Text*> texts = {display_->InningBasicDetailText_GP, board.InningBasicDetailText_SCDC,
                                                  board.pauseScreen_InningBasicDetailText,
                                                  AutoplayManager::Instance()->InningBasicDetailText_AP};
  // The mode is already five-day here, yet the frames are still hidden: choosing the mode isn't
  // enough to show them, and the two calls below have to do it.
  for (platform::ui::Text* text : texts) {
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->object().parent()->activeSelf()) << text->object().Path() << ": a limited-overs match has none";
  }
  display_->UpdateInningBasicDetailEverywhere();
  display_->InningsBasicDetailActivate();
  for (platform::ui::Text* text : texts) {
    EXPECT_EQ(TextOf(text), "1st Innings \nDay 2 / Session 1") << text->object().Path();
    EXPECT_TRUE(text->object().parent()->activeSelf()) << text->object().Path();
    // The frames are switched through the text's parent. If that parent were the pause screen
    // itself, showing the line would open the pause screen in the middle of play.
    EXPECT_NE(text->object().parent(), board.PauseScreenGO) << "its own frame, not the whole screen";
  }
}

}  // namespace
