// Innings ends and results of a limited-overs match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Player_Stats.h"
#include "match/StartedMatch.h"

namespace {

using testing_support::MatchScene;
using testing_support::StartedMatchWith;
using Scene = CutSceneManager::CutSceneStyle;
using Gate = GUIMenuBlockers::BlockerMenus;
using Wicket = MatchController::WicketType;

// The tenth wicket: with its replay watched (the wicket counts on the replayed pass), skipped
// before the replayed dismissal, or with replays off.
enum class Ending { WinningRuns, OversDone, LastWicket, LastWicketReplaySkipped, LastWicketReplaysOff };
// Seen from the user's side, while the controller's WinnerIs names the batting or bowling side of
// the last innings. "bowl" is therefore Theirs when the user bats last and Mine when the user
// bowls.
enum class Winner { Mine, Theirs, Nobody };

// One way for the chase to end, against a first innings of 150. runsBefore is set at the start of
// the last over and stands through its first five balls, which score nothing.
struct Case {
  const char* name;
  bool userBats;  // in the last innings
  int runsBefore;
  Ending ending;
  const char* winnerIs;
  Winner winner;
  Scene cutScene;
  int won, lost;  // the user's quick-match career counts afterwards
};

// Matches of two overs a side, so each innings here is two rounds of PlayTo(6) and CloseOver.
// Balls are counted directly, without being played out.
class MatchResult : public StartedMatchWith<::testing::TestWithParam<Case>> {
 protected:
  MatchResult() : StartedMatchWith(2) {}

  // Balls of `runs` each until the over has `balls` legal balls.
  void PlayTo(int balls, int runs = 0) {
    // Relies on overBalls staying at 6 until NextOver: if the sixth ball reset it, the loop would
    // not end. A count already reached bowls nothing, so PlayTo(6) after PlayTo(5) bowls one ball.
    // The runs are set again for each ball.
    while (match_->overBalls < balls) {
      match_->CurrentBallDataStats->runsScored = runs;
      match_->BallIncrement();
    }
  }
  // Leaves the state as if the over's panel had been dismissed, with no blocker and time running,
  // before moving on.
  void CloseOver() {
    GUIMenuBlockers::Instance()->currentBlocker = Gate::bm_None;
    scene_.runtime.SetTimeScale(1);
    match_->NextOver();
  }
};

TEST_P(MatchResult, TheLastInningsEndsWithItsResult) {
  const Case& c = GetParam();
  // The first innings: 150 by the side batting first, through the innings change.
  const bool userBatsFirst = !c.userBats;
  match_->StartNewInnings(userBatsFirst);
  // Set directly, and the twelve balls that follow score nothing, so the innings closes on exactly
  // 150.
  match_->BattingTeam()->RunsScored = 150;
  PlayTo(6);
  CloseOver();
  PlayTo(6);
  CloseOver();
  ASSERT_EQ(GUIMenuBlockers::Instance()->currentBlocker, Gate::bm_InningComplete_MatchStats);
  match_->InningIncrement();
  EXPECT_TRUE(match_->lastInnings);
  // The target holds the first side's total, not one more: 150 ties and 151 wins.
  EXPECT_EQ(match_->_targetScore, 150.0f);
  EXPECT_EQ(GUIMenuBlockers::Instance()->currentBlocker,
            c.userBats ? Gate::bm_Inning_OpenerSelect : Gate::bm_Inning_BowlerSelect);
  // Not a plain count of innings: in the last innings it is 2 if the user batted first and 1 if
  // the user bowled first. lastInnings is what marks the last one.
  EXPECT_EQ(match_->CurrentInningNumber, userBatsFirst ? 2 : 1);
  GUIMenuBlockers::Instance()->currentBlocker = Gate::bm_None;
  scene_.runtime.SetTimeScale(1);
  MatchScene::StartInnings(*match_, c.userBats);

  // The chase: into the last over, then the ending.
  PlayTo(6);
  CloseOver();
  // Set after the first over closes. A score of 150 only equals the target, so the chase stays
  // open through the next five balls.
  match_->BattingTeam()->RunsScored = c.runsBefore;
  PlayTo(5);
  switch (c.ending) {
    case Ending::WinningRuns:
      // 150 + 1 = 151 passes the target, and the result must come from BallIncrement itself, with
      // no over close.
      match_->CurrentBallDataStats->runsScored = 1;
      match_->BallIncrement();
      EXPECT_EQ(GUIMenuBlockers::Instance()->currentBlocker, Gate::bm_None)
          << "a chase won on the over's last ball opens no over-end panel";
      break;
    case Ending::OversDone:
      PlayTo(6);
      EXPECT_EQ(match_->WinnerIs, "null") << "undecided until the over closes";
      CloseOver();
      break;
    case Ending::LastWicket:
    case Ending::LastWicketReplaySkipped: {
      ActionReplayManager& replay = *ActionReplayManager::instance();
      replay.isReplaysEnabled = true;
      match_->BattingTeam()->WicketsLost = 9;
      match_->Out(Wicket::Bowled, match_->striker, nullptr);
      EXPECT_EQ(match_->BattingTeam()->WicketsLost, 9) << "counted before the replay";
      if (c.ending == Ending::LastWicket) {
        // Makes the second Out the replayed pass of the same dismissal; the skipped case goes
        // without it and must reach the same result.
        replay.isInReplayMode = true;
        match_->Out(Wicket::Bowled, match_->striker, nullptr);
      }
      // The replay's restore counts the wicket, then the ball is counted.
      match_->BattingTeam()->WicketsLost += 1;
      match_->BallIncrement();
      break;
    }
    case Ending::LastWicketReplaysOff:
      // No wicket is added by hand here, so Out itself must take 9 to 10. Otherwise this sixth
      // ball would leave the result undecided, as in the overs-done case.
      ActionReplayManager::instance()->isReplaysEnabled = false;
      match_->BattingTeam()->WicketsLost = 9;
      match_->Out(Wicket::Bowled, match_->striker, nullptr);
      match_->BallIncrement();
      break;
  }
  EXPECT_EQ(match_->WinnerIs, c.winnerIs);
  const auto expected = c.winner == Winner::Mine     ? match_->myTeam
                        : c.winner == Winner::Theirs ? match_->enemyTeam
                                                     : nullptr;
  EXPECT_EQ(match_->WinningTeam, expected);
  EXPECT_EQ(CutSceneManager::Instance()->currentCutScene, c.cutScene);
  EXPECT_EQ(Player_Stats::MatchesWon(), c.won);
  EXPECT_EQ(Player_Stats::MatchesLost(), c.lost);
  // The count kept under this team's name must move together with the career total.
  EXPECT_EQ(Player_Stats::GetKeyValue<int>(Player_Stats::key_matchesWonWRTTeam, "Pakistan"), c.won);
  EXPECT_EQ(Player_Stats::GetKeyValue<int>(Player_Stats::key_matchesLostWRTTeam, "Pakistan"), c.lost);

  // Checked again (the over's close after an all-out), the result stands and counts once.
  match_->NextOver();
  EXPECT_EQ(match_->WinnerIs, c.winnerIs);
  EXPECT_EQ(Player_Stats::MatchesWon(), c.won);
  EXPECT_EQ(Player_Stats::MatchesLost(), c.lost);
  // Leaving the match clears the target.
  match_->InningIncrement();
  // -1 is the value for "no target", so a later match does not start with this one's.
  EXPECT_EQ(match_->_targetScore, -1.0f);
}

// The scene follows how the winners won, not who they are: the computer's successful chase also
// shows cs_MatchWonBatting. The draw expects no winning team, no scene and neither career count
// changed.
INSTANTIATE_TEST_SUITE_P(
    LimitedOvers, MatchResult,
    ::testing::Values(Case{"TargetPassed", true, 150, Ending::WinningRuns, "bat", Winner::Mine,
                           Scene::cs_MatchWonBatting, 1, 0},
                      Case{"TargetPassedByTheComputer", false, 150, Ending::WinningRuns, "bat",
                           Winner::Theirs, Scene::cs_MatchWonBatting, 0, 1},
                      Case{"OversDoneShort", true, 140, Ending::OversDone, "bowl", Winner::Theirs,
                           Scene::cs_MatchWonBowling, 0, 1},
                      Case{"OversDoneShortWhileTheUserBowls", false, 140, Ending::OversDone, "bowl",
                           Winner::Mine, Scene::cs_MatchWonBowling, 1, 0},
                      Case{"EqualScoresIsDraw", true, 150, Ending::OversDone, "draw", Winner::Nobody,
                           Scene::cs_None, 0, 0},
                      Case{"AllOut", true, 120, Ending::LastWicket, "bowl", Winner::Theirs,
                           Scene::cs_MatchWonBowling, 0, 1},
                      Case{"AllOutReplaySkipped", true, 120, Ending::LastWicketReplaySkipped, "bowl",
                           Winner::Theirs, Scene::cs_MatchWonBowling, 0, 1},
                      Case{"AllOutReplaysOff", false, 120, Ending::LastWicketReplaysOff, "bowl", Winner::Mine,
                           Scene::cs_MatchWonBowling, 1, 0}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Here the user bats first and is all out, so the tenth wicket must end the innings without naming
// a winner. The target and the change of sides come only with InningIncrement.
TEST(FirstInnings, AnAllOutOrTheLastOverDecidesNothingAndTheTargetIsOneMore) {
  MatchScene scene;
  MatchController& match = scene.NewMatch(MatchController::MatchTypes::SinglePlayerQuickMatch, 2);
  scene.Load();
  match.StartNewInnings(true);
  // Set by hand because this test does not go through MatchScene::StartInnings.
  match.striker = match.myTeam->Playing11[0];
  match.bowler = match.enemyTeam->Playing11[10];
  match.BattingTeam()->WicketsLost = 10;
  // The only runs of the innings, so the total and the later target are both 4, and 5 would win.
  match.CurrentBallDataStats->runsScored = 4;
  match.BallIncrement();
  EXPECT_EQ(match.WinnerIs, "null");
  EXPECT_EQ(match._targetScore, -1.0f);
  EXPECT_FALSE(match.SecondInningAboutToStart());
  match.InningIncrement();
  EXPECT_EQ(match._targetScore, 4.0f) << "the chase needs one run more than this";
  EXPECT_TRUE(match.SecondInningAboutToStart());
  EXPECT_EQ(match.myInningType, MatchController::InningType::Bowling);
  EXPECT_EQ(match.CurrentInningNumber, 2);
  EXPECT_EQ(match.TFH_Info, -1);
}

}  // namespace
