// Whole limited-overs matches played entirely by autoplay, closing each panel the way the player
// would, and the autoplay operations that decide what a call simulates.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/CM_BattingStats.h"
#include "data/CM_BowlingStats.h"
#include "data/MatchDataInternal.h"
#include "data/Player_Stats.h"
#include "hud/AutoplayManager.h"
#include "hud/GUIManager.h"
#include "match/AutoplayGame.h"
#include "match/Controller.h"
#include "match/MatchStateManager.h"
#include "platform/Random.h"
#include "platform/render/ScreenFade.h"
#include "platform/ui/Text.h"

namespace {

using testing_support::AutoplayGame;
using Gate = GUIMenuBlockers::BlockerMenus;

struct MatchOutcome {
  std::vector<int> scorecard;
  std::vector<int> stored;
  int firstRuns = 0, secondRuns = 0, firstWickets = 0, secondWickets = 0;
  int secondBalls = 0;
  int lastBallRuns = 0;
  float target = -1;
  std::string winner;
  std::string summary;
};

// One side's batting and bowling figures, then its totals.
void AppendTeam(std::vector<int>& out, const CurrentMatchTeam& team) {
  for (const auto& player : team.Playing11) {
    const auto& bat = *player->_currentMatchBattingStats;
    const auto& bowl = *player->_currentMatchBowlingStats;
    out.insert(out.end(), {bat.runScored, bat.BallsFaced, bat.foursHit, bat.sixesHit, bat.hasDismissed ? 1 : 0,
                           bowl.runsGiven, bowl.Ballsdelivered, bowl.wicketsScored});
  }
  out.insert(out.end(), {team.RunsScored, team.WicketsLost, team.BallsFaced, team.Extras});
}

int BatsmenRuns(const CurrentMatchTeam& team) {
  int sum = 0;
  for (const auto& player : team.Playing11) sum += player->_currentMatchBattingStats->runScored;
  return sum;
}

// The total a ball adds to the batting side.
int BallTotal(const PerBallData& ball) {
  const int extra = ball.ball == MatchController::BallType::legit ? 0 : 1;
  return ball.runsScored + ball.byScore + ball.legByScore + extra;
}

class AutoplayMatch {
 public:
  explicit AutoplayMatch(int overs, MatchMode mode = MatchMode::T20) : overs_(overs), mode_(mode) {}

  // Pakistan, the user's side, bats first; each innings is bought whole.
  MatchOutcome Play(std::uint64_t seed, int fixedOutcome = 0) {
    MatchController& m = NewMatch(seed);
    if (fixedOutcome > 0) {
      m.useTestRandomValue = true;
      m.testRandomValue = fixedOutcome;
    }
    game_.StartFirstInnings();
    game_.Autoplay(true);
    game_.CloseOverSummary();
    EXPECT_EQ(Gates().currentBlocker, Gate::bm_InningComplete_MatchStats);
    game_.StartSecondInnings();
    game_.Autoplay(true);
    game_.CloseOverSummary();

    MatchOutcome out;
    AppendTeam(out.scorecard, *m.myTeam);
    AppendTeam(out.scorecard, *m.enemyTeam);
    out.stored = {Player_Stats::RunsScored(),   Player_Stats::BallsPlayed(),    Player_Stats::WicketsLost(),
                  Player_Stats::ExtrasScored(), Player_Stats::ExtrasGiven(),    Player_Stats::Wickets(),
                  Player_Stats::RunsGiven(),    Player_Stats::BallsDelivered(), Player_Stats::TotalFoursHit(),
                  Player_Stats::TotalSixexHit(), Player_Stats::MatchesWon(),    Player_Stats::MatchesLost(),
                  Player_Stats::Catches()};
    out.firstRuns = m.myTeam->RunsScored;
    out.firstWickets = m.myTeam->WicketsLost;
    out.secondRuns = m.enemyTeam->RunsScored;
    out.secondWickets = m.enemyTeam->WicketsLost;
    out.secondBalls = m.enemyTeam->BallsFaced;
    out.target = m._targetScore;
    out.winner = m.WinnerIs;
    out.summary = MatchData::Instance()->MatchSummaryLine();
    if (m.PreviousBallDataStats) out.lastBallRuns = BallTotal(*m.PreviousBallDataStats);
    EXPECT_EQ(BatsmenRuns(*m.myTeam) + m.myTeam->Extras, m.myTeam->RunsScored);
    EXPECT_EQ(BatsmenRuns(*m.enemyTeam) + m.enemyTeam->Extras, m.enemyTeam->RunsScored);
    return out;
  }

  MatchController& NewMatch(std::uint64_t seed) { return game_.NewMatch(mode_, overs_, "Pakistan", "India", seed); }
  AutoplayGame& game() { return game_; }
  AutoplayManager& Screen() { return *AutoplayManager::Instance(); }
  GUIMenuBlockers& Gates() { return *GUIMenuBlockers::Instance(); }

 private:
  AutoplayGame game_;
  int overs_;
  MatchMode mode_;
};

void ExpectInvariants(const MatchOutcome& o, int overs) {
  EXPECT_LE(o.firstWickets, 10);
  EXPECT_LE(o.secondWickets, 10);
  EXPECT_LE(o.secondBalls, overs * 6);
  EXPECT_EQ(o.target, static_cast<float>(o.firstRuns));
  if (o.secondRuns > o.firstRuns) {
    EXPECT_EQ(o.winner, "bat");
    EXPECT_EQ(o.summary, "INDIA WON BY " + std::to_string(10 - o.secondWickets) +
                             (o.secondWickets == 9 ? " WICKET" : " WICKETS"));
    // The chase stopped on the first ball that passed the target.
    EXPECT_LE(o.secondRuns - o.lastBallRuns, o.firstRuns);
  } else if (o.secondRuns < o.firstRuns) {
    EXPECT_EQ(o.winner, "bowl");
    EXPECT_EQ(o.summary, "PAKISTAN WON BY " + std::to_string(o.firstRuns - o.secondRuns) + " RUNS");
    EXPECT_TRUE(o.secondWickets == 10 || o.secondBalls == overs * 6);
  } else {
    EXPECT_EQ(o.winner, "draw");
    EXPECT_EQ(o.summary, "This match has been drawn.");
  }
}

TEST(AutoplayMatch, SeededTwentyOverMatchesKeepTheScorecardInvariants) {
  for (std::uint64_t seed : {1u, 2u, 3u, 17u, 99u}) {
    SCOPED_TRACE(seed);
    AutoplayMatch game(20);
    const MatchOutcome outcome = game.Play(seed);
    ExpectInvariants(outcome, 20);
    EXPECT_GT(outcome.firstRuns, 0);
  }
}

TEST(AutoplayMatch, TheSameSeedReplaysTheSameScorecardAndStoredStatistics) {
  MatchOutcome first, second;
  {
    AutoplayMatch game(20);
    first = game.Play(4242);
  }
  {
    AutoplayMatch game(20);
    second = game.Play(4242);
  }
  EXPECT_EQ(first.scorecard, second.scorecard);
  EXPECT_EQ(first.stored, second.stored);
  EXPECT_GT(first.stored[0], 0);  // the user's side batted: its career runs were stored
  EXPECT_EQ(first.winner, second.winner);
  AutoplayMatch other(20);
  EXPECT_NE(other.Play(4243).scorecard, first.scorecard);
}

// Every legal ball a dot: only the extras score, so level totals turn up within a few seeds.
TEST(AutoplayMatch, EqualScoresGiveADraw) {
  bool sawDraw = false;
  for (std::uint64_t seed = 1; seed < 60 && !sawDraw; ++seed) {
    AutoplayMatch game(2);
    const MatchOutcome outcome = game.Play(seed, 15);
    ExpectInvariants(outcome, 2);
    sawDraw = outcome.firstRuns == outcome.secondRuns;
  }
  EXPECT_TRUE(sawDraw);
}

// The chase bought whole from one ball before its end: level, short or past the target, all out
// or with the overs used up. Each ends on the result panel as in play, a win or a loss through
// its cut-scene, level scores through the tied-result fade, once the player closes the over summary
// autoplay leaves open.
struct ChaseEnd {
  const char* name;
  int runsShort;  // of the target when the chase is bought
  int wicketsDown;
  int ballsFaced;
  int outcome;  // every ball's fixed draw: 5 a wicket, 15 a dot, 100 a six
  const char* winnerIs;
  const char* summary;
};

class AutoplayChaseEnd : public ::testing::TestWithParam<ChaseEnd> {};

TEST_P(AutoplayChaseEnd, ReachesTheResultPanel) {
  const ChaseEnd& c = GetParam();
  AutoplayMatch game(2);
  MatchController& m = game.NewMatch(3);
  game.game().StartFirstInnings();
  game.game().Autoplay(true);
  game.game().CloseOverSummary();
  game.game().StartSecondInnings();
  ASSERT_TRUE(m.lastInnings);
  const int target = static_cast<int>(m._targetScore);
  ASSERT_GT(target, 5);
  CurrentMatchTeam& chasing = *m.enemyTeam;
  chasing.RunsScored = target - c.runsShort;
  chasing.WicketsLost = c.wicketsDown;
  chasing.BallsFaced = c.ballsFaced;
  m.matchWickets(c.wicketsDown);
  m.overs = c.ballsFaced / 6;
  m.overBalls = c.ballsFaced % 6;
  m.useTestRandomValue = true;
  m.testRandomValue = c.outcome;
  game.game().Autoplay(true);
  game.game().CloseOverSummary();

  EXPECT_EQ(m.WinnerIs, c.winnerIs) << chasing.RunsScored << "/" << chasing.WicketsLost;
  const bool opened = game.game().runtime.RunUntil(
      [&] { return game.Gates().currentBlocker == Gate::bm_MatchComplete_MatchStats; }, 10);
  EXPECT_TRUE(opened) << "the match ends nowhere";
  const platform::SceneObject* panel =
      game.Gates().blockerPanels[static_cast<std::size_t>(Gate::bm_MatchComplete_MatchStats)];
  EXPECT_TRUE(panel && panel->activeInHierarchy());
  EXPECT_TRUE(m.isMatchComplete);
  EXPECT_EQ(MatchData::Instance()->MatchSummaryLine(), c.summary);
}

INSTANTIATE_TEST_SUITE_P(
    LimitedOvers, AutoplayChaseEnd,
    ::testing::Values(ChaseEnd{"LevelAllOut", 0, 9, 0, 5, "draw", "This match has been drawn."},
                      ChaseEnd{"LevelWithTheOversUsed", 0, 0, 11, 15, "draw", "This match has been drawn."},
                      ChaseEnd{"TargetPassed", 0, 0, 0, 100, "bat", "INDIA WON BY 10 WICKETS"},
                      ChaseEnd{"ShortAllOut", 5, 9, 0, 5, "bowl", "PAKISTAN WON BY 5 RUNS"},
                      ChaseEnd{"ShortWithTheOversUsed", 5, 0, 11, 15, "bowl", "PAKISTAN WON BY 5 RUNS"}),
    [](const ::testing::TestParamInfo<ChaseEnd>& info) { return std::string(info.param.name); });

TEST(AutoplayMatch, AOneDayMatchRunsToAResult) {
  AutoplayMatch game(50, MatchMode::ODI);
  const MatchOutcome outcome = game.Play(8);
  ExpectInvariants(outcome, 50);
  EXPECT_NE(outcome.winner, "null");
}

// Each over's summary is passed on the way, so the one left open shows the last over alone.
TEST(AutoplayMatch, ABlockStopsAtTheNextMultipleOfFiveOversOnTheLastOversSummary) {
  AutoplayMatch game(20);
  MatchController& m = game.NewMatch(5);
  game.game().StartFirstInnings();
  m.testRandomValue = 15;  // dots: no wicket cuts the block short
  m.useTestRandomValue = true;
  EXPECT_EQ(m.FindoversForAutoPlayLoop(), 5);
  const std::size_t before = m.AllOversData.size();
  Controller::Instance()->InvokeDelayedBowlStart(2);
  game.game().Autoplay(false);
  EXPECT_FALSE(Controller::Instance()->IsInvoking("DelayedBowlStart")) << "the live ball is not bowled after the block";
  EXPECT_EQ(m.myTeam->BallsFaced, 30);
  EXPECT_EQ(m.overs, 4);
  EXPECT_FALSE(m.Autoplay);
  ASSERT_EQ(m.AllOversData.size() - before, 5u);
  for (std::size_t i = before; i < m.AllOversData.size(); ++i) {
    int legal = 0;
    for (const auto& ball : m.AllOversData[i]) legal += ball->ball == MatchController::BallType::legit ? 1 : 0;
    EXPECT_EQ(legal, 6);
  }
  EXPECT_EQ(game.Gates().currentBlocker, Gate::bm_OverComplete_MatchStats);
  const std::size_t lastOver = m.AllOversData.back().size();
  EXPECT_EQ(MatchData::Instance()->OverDetailsGO->childCount() - 1, lastOver) << "ball chips besides the template";
  EXPECT_EQ(GUIManager::Instance()->OverBallsDetailGO->childCount() - 1, lastOver);
  EXPECT_EQ(m.PerBallFullOverData.size(), lastOver);
}

// Every text under an object, depth first.
void CollectTexts(const platform::SceneObject& object, std::vector<std::string>& out) {
  if (const auto* text = object.GetComponent<platform::ui::Text>()) out.push_back(text->text());
  for (std::size_t i = 0; i < object.childCount(); ++i) CollectTexts(*object.GetChild(i), out);
}

std::vector<std::string> OverPanelTexts() {
  const MatchData& board = *MatchData::Instance();
  std::vector<std::string> texts;
  CollectTexts(*board.OverCompleteGO, texts);
  texts.push_back(board.PauseScreen_TeamScoreBatFirst->text());
  return texts;
}

// The block writes the over summary and the pause line once, at its end: what a refresh after its
// last ball writes.
TEST(AutoplayMatch, ABlockLeavesTheOverSummaryWithItsLastBallsFigures) {
  AutoplayMatch game(20);
  MatchController& m = game.NewMatch(77);
  game.game().StartFirstInnings();
  const std::vector<std::string> before = OverPanelTexts();
  game.game().Autoplay(false);
  ASSERT_GT(m.myTeam->BallsFaced, 0);
  const std::vector<std::string> after = OverPanelTexts();
  EXPECT_NE(after, before);
  MatchData::Instance()->UpdatePerBallScores();
  EXPECT_EQ(OverPanelTexts(), after);
}

// Every text of the batting scorecard and the bowling card.
std::vector<std::string> CardTexts() {
  const MatchData& board = *MatchData::Instance();
  std::vector<std::string> texts;
  CollectTexts(*board.BattingTeamScoreCardGO, texts);
  CollectTexts(*board.BowlingTeamCard, texts);
  return texts;
}

// Every batsman's and every bowler's row written again from his figures, then the totals.
void RewriteEveryRow(const MatchController& m) {
  using namespace match_data_internal;
  MatchData& board = *MatchData::Instance();
  for (const auto& p : m.BattingTeam()->Playing11) {
    const CM_BattingStats& s = *p->_currentMatchBattingStats;
    if (auto* row = RowShowing(board.BattingScorecardEntriesGO, p->DisplayThisName);
        row && (s.isOnCrease || s.hasDismissed || s.BallsFaced > 0))
      WriteBattingFigures(row, s);
  }
  for (const auto& p : m.BowlingTeam()->Playing11) {
    const CM_BowlingStats& s = *p->_currentMatchBowlingStats;
    if (auto* row = RowShowing(board.BowlingteamEntriesGO, p->DisplayThisName);
        row && (s.Ballsdelivered > 0 || s.runsGiven > 0))
      WriteBowlingFigures(row, s);
  }
  board.BattingScorecardUpdateEveryBall();
  board.BowlingScorecardUpdateEveryBall();
}

// A block writes the scorecards once, at its end: every row, of the batsmen out in the block and
// of each bowler who bowled in it, shows what refreshes after every ball would leave.
TEST(AutoplayMatch, ABlockLeavesEveryScorecardRowWithItsPlayersFigures) {
  AutoplayMatch game(20);
  MatchController& m = game.NewMatch(77);
  game.game().StartFirstInnings();
  const std::vector<std::string> before = CardTexts();
  game.game().Autoplay(false);
  ASSERT_GE(m.myTeam->BallsFaced, 24) << "a block of several overs, so of several bowlers";
  EXPECT_GT(m.myTeam->WicketsLost, 0);
  const std::vector<std::string> after = CardTexts();
  EXPECT_NE(after, before);
  RewriteEveryRow(m);
  EXPECT_EQ(CardTexts(), after);
}

// An over that ended with a wicket in play leads from its summary to the new batsman, not to the
// bowler's choice; autoplay bought there still gives the next over a new bowler.
TEST(AutoplayMatch, AfterAnOverEndedByAWicketTheNextOverStillGetsANewBowler) {
  AutoplayMatch game(20);
  MatchController& m = game.NewMatch(5);
  game.game().StartFirstInnings();
  m.testRandomValue = 15;
  m.useTestRandomValue = true;
  game.game().Autoplay(false);
  ASSERT_EQ(game.Gates().currentBlocker, Gate::bm_OverComplete_MatchStats);
  game.Gates().overEndFlow = GUIMenuBlockers::OverEndFlow::isBatting__Out;
  const auto lastOversBowler = m.bowler;
  game.Screen().NumOfOversPerAutoplay = 1;
  game.game().Autoplay(false);
  EXPECT_EQ(m.myTeam->BallsFaced, 36);
  ASSERT_TRUE(m.bowler);
  EXPECT_NE(m.bowler->playerName, lastOversBowler->playerName);
  EXPECT_EQ(m.bowler->_currentMatchBowlingStats->Ballsdelivered % 6, 0);
}

// Bought while the innings' first ball is on its way (the walk-out, or the fade into the second
// innings), the block stands: the start neither bowls a live ball after it nor starts the innings
// again, and play goes on from the block's last over summary with the next bowler.
TEST(AutoplayMatch, BoughtBeforeTheFirstBallTheBlockStandsAndPlayGoesOnAfterIt) {
  for (const bool secondInnings : {false, true}) {
    SCOPED_TRACE(secondInnings ? "the fade into the second innings" : "the walk-out");
    AutoplayMatch game(20);
    MatchController& m = game.NewMatch(5);
    m.testRandomValue = 15;  // dots: no wicket cuts the block short
    m.useTestRandomValue = true;
    if (secondInnings) {
      game.game().StartFirstInnings();
      game.game().Autoplay(true);
      game.game().CloseOverSummary();
      game.game().ChooseSecondInnings();
    } else {
      game.game().ChooseFirstInnings();
      ASSERT_EQ(CutSceneManager::Instance()->currentCutScene, CutSceneManager::CutSceneStyle::cs_TeamEnteringScene3);
    }
    Controller& delivery = *Controller::Instance();
    delivery.nextBallCalled = false;
    // What the dialog's block button runs; the HUD is hidden until the first ball, but a dialog
    // left open or a rewarded video's reward still comes through.
    GUIManager::Instance()->AutoplayStart(false);
    const CurrentMatchTeam& batting = *m.BattingTeam();
    EXPECT_EQ(batting.BallsFaced, 30) << "the block began from the last innings' overs";
    EXPECT_EQ(m.WinnerIs, "null");
    EXPECT_FALSE(delivery.nextBallCalled) << "a live ball during the simulated overs";
    EXPECT_EQ(MatchStateManager::Instance()->matchState, MatchStateManager::MatchState::MatchFirstBall)
        << "the field is shown as the first ball shows it";
    ASSERT_EQ(game.Gates().currentBlocker, Gate::bm_OverComplete_MatchStats);

    // The player closes the summary and confirms the next bowler; the walk-out or fade, had it
    // run on, would end meanwhile.
    game.game().CloseOverSummary();
    EXPECT_EQ(m.overs, 5);
    ASSERT_EQ(game.Gates().currentBlocker, Gate::bm_OverComplete_BowlerSelect);
    AutoplayGame::Press("Canvas/BowlerSelectionPanel/SelectionControls/ConfirmButton");
    EXPECT_TRUE(delivery.nextBallCalled) << "play goes on with the next over";
    game.game().runtime.RunFor(CutSceneAnimationKeys::kLongFade + CutSceneAnimationKeys::kFadeDelay + 1);
    EXPECT_EQ(batting.BallsFaced, 30) << "the innings was started again";
    EXPECT_EQ(m.overs, 5);
    EXPECT_FALSE(platform::ScreenFade::Active());
  }
}

TEST(AutoplayMatch, NothingIsSimulatedOnceTheOversAreUsedUp) {
  AutoplayMatch game(2);
  MatchController& m = game.NewMatch(1);
  game.game().StartFirstInnings();
  const std::size_t before = m.AllOversData.size();
  m.myTeam->BallsFaced = 12;
  EXPECT_FALSE(m.AutoplayOversRemain());
  m.Autoplay = true;
  m.AutoPlaySystem(true);
  EXPECT_FALSE(m.Autoplay);
  EXPECT_EQ(m.myTeam->RunsScored, 0);
  EXPECT_EQ(m.AllOversData.size(), before);
}

TEST(AutoplayMatch, BlockLengthFollowsTheOversCompleted) {
  AutoplayMatch game(20);
  MatchController& m = game.NewMatch(1);
  AutoplayManager& screen = game.Screen();
  struct Case {
    int totalOvers, overs, perBlock, expected;
  };
  for (const Case c : {Case{20, 7, 5, 10}, Case{20, 10, 5, 15}, Case{20, 0, 5, 5}, Case{5, 3, 5, 5},
                       Case{2, 1, 2, 2}, Case{50, 12, 10, 20}}) {
    m.totalOvers = c.totalOvers;
    m.overs = c.overs;
    screen.NumOfOversPerAutoplay = c.perBlock;
    EXPECT_EQ(m.FindoversForAutoPlayLoop(), c.expected) << c.totalOvers << " " << c.overs;
  }
}

}  // namespace
