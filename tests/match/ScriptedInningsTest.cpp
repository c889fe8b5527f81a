// One two-over innings of a twenty-over quick match, played through the controller's own
// operations the way the ball, the fielders and the delivery controller call them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/BatsmanData.h"
#include "data/BowlerData.h"
#include "data/FeilderData.h"
#include "data/Player_Stats.h"
#include "match/StartedMatch.h"
#include "platform/SecurePrefs.h"

namespace {

using testing_support::StartedMatch;
using BallType = MatchController::BallType;
using Wicket = MatchController::WicketType;
using Strip = std::vector<std::string>;
using Commentary = PF_SoundManager::CommentarySequenceTypes;
using Scene = CutSceneManager::CutSceneStyle;
using Gate = GUIMenuBlockers::BlockerMenus;

// Plays deliveries one after another against a started match and checks what the controller keeps
// from them: score, strip, strike, bowling and batting figures, and stored career keys. A delivery
// is first described through calls such as SetWideBall, ScoredFour or Out, and then ended by
// EndBall or Runs, after which its record is read as PreviousBallDataStats. CloseOver has to come
// between overs, because the summary stops the clock and raises a gate. Everything accumulates
// within a test, so adding or changing one delivery shifts the expected numbers after it.
class ScriptedInnings : public StartedMatch {
 protected:
  ScriptedInnings() : StartedMatch(2) {}
  // The base class has to build the match first, since match_ is null until its SetUp has run. The
  // two line-ups are fetched afterwards, and their entries can be compared directly with striker,
  // nonStriker and bowler.
  void SetUp() override {
    StartedMatch::SetUp();
    MatchStateManager::Instance()->ChangeMatchState(MatchStateManager::MatchState::MatchFirstBall);
    mine_ = match_->myTeam->Playing11;
    theirs_ = match_->enemyTeam->Playing11;
  }

  void EndBall() { scene_.EndBall(*match_); }
  // Passes the runs taken between the wickets on to the end of the ball. Boundaries don't use it:
  // ScoredFour and ScoredSix report those before a plain EndBall.
  void Runs(int runs) { scene_.EndBall(*match_, runs); }
  // Closing the over summary: the gate lifts and the over closes.
  bool CloseOver() {
    // Undoes by hand what the end of an over set up, a raised gate and a time scale of 0, before
    // asking for the next over. NextOver answers true only where the two overs are used up; after
    // the first over it answers false.
    GUIMenuBlockers::Instance()->currentBlocker = Gate::bm_None;
    scene_.runtime.SetTimeScale(1);
    return match_->NextOver();
  }
  Commentary LastCommentary() const { return PF_SoundManager::GetInstance()->currentCommentarySequenceType; }

  PlayerList mine_, theirs_;
};

TEST_F(ScriptedInnings, TwoOversThroughTheControllersOwnOperations) {
  CurrentMatchTeam& team = *match_->myTeam;
  // A and B open the batting, while C and D wait to come in. The test puts each of them at the
  // crease itself after a wicket, by assigning striker or nonStriker.
  const auto A = mine_[0], B = mine_[1], C = mine_[2], D = mine_[3];
  const auto X = match_->bowler;
  auto& figures = *X->_currentMatchBowlingStats;

  // Over 1.
  Runs(0);  // dot
  EXPECT_EQ(match_->striker, A);
  Runs(1);  // single: strike changes
  EXPECT_EQ(match_->striker, B);
  match_->ScoredFour();
  EXPECT_EQ(LastCommentary(), Commentary::c_Runs_Four);
  EXPECT_EQ(Controller::Instance()->ballState, Controller::BallState::bs_Boundary);
  EndBall();
  // The fraction shows that the distance is cut to whole metres and not rounded: 87.6 reads 87m
  // here and is stored as 87 in the longest-six key.
  scene_.StrikerRunner().shotAnimator->ShotDistance = 87.6f;
  match_->ScoredSix();
  EXPECT_EQ(GUIManager::Instance()->SixDistText->text(), "87m");
  EndBall();
  EXPECT_EQ(match_->striker, B);
  // 0 + 1 + 4 + 6 = 11 from four legal balls.
  EXPECT_EQ(team.RunsScored, 11);

  match_->SetWideBall(true);  // wide, and they run one
  Runs(1);
  EXPECT_EQ(match_->striker, A) << "one run off a wide changes the strike";
  // The wide itself and the run taken on it are both extras, so the side goes from 11 to 13 while
  // overBalls stays at 4.
  EXPECT_EQ(team.Extras, 2);
  EXPECT_EQ(match_->overBalls, 4);
  EXPECT_EQ(LastCommentary(), Commentary::c_WideBall);
  EXPECT_EQ(match_->overStats, (Strip{"0", "1", "4", "6"})) << "an extra adds no strip entry";

  match_->SetNoBall(true);  // a no-ball hit for four
  // The order matters here: the no-ball is already set when the wide is reported, and the later
  // report must not replace it.
  match_->SetWideBall(true);
  match_->ScoredFour();
  EndBall();
  EXPECT_EQ(match_->PreviousBallDataStats->ball, BallType::noBall)
      << "a no-ball reported wide stays a no-ball";
  EXPECT_TRUE(match_->NextBallFreeHit);
  // 13 before the ball, plus 1 for the no-ball and 4 for the hit, makes 18. The running score goes
  // from 13 to 17, so from here on the two totals differ.
  EXPECT_EQ(team.RunsScored, 18);
  EXPECT_EQ(match_->matchScore(), 17) << "a no-ball four adds only 4 to the running score";

  match_->Out(Wicket::Bowled, A, nullptr);  // bowled on the free hit: commentary only
  EXPECT_EQ(LastCommentary(), Commentary::c_Wicket_Freehit);
  // The record of the ball still being played must stay without a wicket; otherwise ending the
  // ball would count a dismissal.
  EXPECT_EQ(match_->CurrentBallDataStats->wicket, Wicket::None);
  Runs(0);
  EXPECT_TRUE(match_->PreviousBallDataStats->isFreeHit);
  EXPECT_FALSE(match_->NextBallFreeHit);
  EXPECT_EQ(team.WicketsLost, 0);

  Runs(1);  // a single off the sixth ball keeps the strike
  // The single sends A to the other end and the change of over brings him back, so two swaps
  // cancel out.
  EXPECT_EQ(match_->striker, A);
  EXPECT_EQ(match_->overStats, (Strip{"0", "1", "4", "6", "4", "1"}))
      << "the no-ball's four stands in for the free hit's entry";
  EXPECT_EQ(MatchController::OverStripOf(match_->PerBallFullOverData), match_->overStats)
      << "the over's balls write the strip again as it was played";
  EXPECT_EQ(team.BallsFaced, 6);
  EXPECT_EQ(GUIMenuBlockers::Instance()->currentBlocker, Gate::bm_OverComplete_MatchStats);
  EXPECT_EQ(GUIManager::Instance()->oversText->text(), "1.0 (2)") << "the over's last ball is counted on the display";
  EXPECT_EQ(GUIMenuBlockers::Instance()->overEndFlow, GUIMenuBlockers::OverEndFlow::isBatting_Normal);
  EXPECT_EQ(scene_.runtime.timeScale(), 0.0f);
  EXPECT_TRUE(match_->overBallData.empty());
  ASSERT_EQ(match_->allOversBallData2D.size(), 1u);
  // Six legal balls plus the wide and the no-ball make eight records, although the strip shows six
  // entries.
  EXPECT_EQ(match_->allOversBallData2D[0].size(), 8u);
  EXPECT_FALSE(CloseOver());
  EXPECT_EQ(match_->overs, 1);
  EXPECT_FALSE(match_->NextOver()) << "no ball bowled since";
  EXPECT_EQ(match_->overs, 1);

  // Over 2: a catch.
  FielderManager& field = *FielderManager::Instance();
  // The catch scene is placed where the active fielder stands, so the fielder is moved to a spot
  // that can be recognised before Out is called.
  field.currentActiveFielder = field.fielders[4];
  field.fielders[4]->object().SetPosition({12, 0, 30});
  match_->Out(Wicket::CatchOut, A, theirs_[3]);
  EXPECT_EQ(LastCommentary(), Commentary::c_Out_Catch);
  EXPECT_EQ(CutSceneManager::Instance()->currentCutScene, Scene::cs_Catchout);
  EXPECT_EQ(CutSceneManager::Instance()->cutScenes[8]->object().parent()->position(), glm::vec3(12, 0, 30));
  EXPECT_EQ(Controller::Instance()->BatsmanCelebrating, A);
  EndBall();
  EXPECT_EQ(team.WicketsLost, 1);
  EXPECT_EQ(A->_currentMatchBattingStats->FielderInvolved, theirs_[3]->DisplayThisName);
  EXPECT_EQ(A->_currentMatchBattingStats->BowledBy, X->DisplayThisName);
  EXPECT_EQ(GUIMenuBlockers::Instance()->currentBlocker, Gate::bm_None);
  match_->striker = C;  // the new batsman

  // A run-out of the non-striker off a no-ball, one run completed.
  match_->SetNoBall(true);
  BatsmanRunnerControl& runner = scene_.StrikerRunner();
  // Sets the runner up as it would be in mid-run: one run completed, another tried, and the
  // partner at index 1 flagged as run out. Ending the ball must clear both the count and the flag,
  // or they would leak into the next delivery.
  runner.runCount = 1;
  runner.triedToTakeRun = true;
  scene_.Pair().strinkerNonStriker[1]->PlayerRunOut = true;
  match_->Out(Wicket::RunOut, B, theirs_[5]);
  EXPECT_EQ(CutSceneManager::Instance()->currentCutScene, Scene::cs_RunOut);
  EXPECT_FALSE(Controller::Instance()->wicketManager->object().activeSelf()) << "the stumps are hidden";
  EndBall();
  EXPECT_EQ(team.WicketsLost, 2);
  // 19 after the first over, nothing from the catch, then 1 for the no-ball and 1 for the
  // completed run, makes 21.
  EXPECT_EQ(team.RunsScored, 21);
  EXPECT_EQ(match_->striker, C) << "one run completed: the run-out leaves the strike";
  EXPECT_TRUE(match_->NextBallFreeHit) << "a run-out off a no-ball still gives a free hit";
  EXPECT_EQ(runner.runCount, 0);
  EXPECT_FALSE(scene_.Pair().strinkerNonStriker[1]->PlayerRunOut);
  EXPECT_EQ(B->_currentMatchBattingStats->WicketType, Wicket::RunOut);
  EXPECT_EQ(B->_currentMatchBattingStats->FielderInvolved, theirs_[5]->DisplayThisName);

  // Its signals: the free hit at once, then out once the free hit is done.
  const auto signals = scene_.UmpireStates(6);
  // Both signals must exist before they are indexed, hence the assertion that stops the test. Each
  // entry pairs a state name with the time at which it was entered.
  ASSERT_EQ(signals.size(), 2u);
  EXPECT_EQ(signals[0].first, "us_FreeHit");
  EXPECT_LT(signals[0].second, 0.05);
  EXPECT_EQ(signals[1].first, "us_Out");
  EXPECT_NEAR(signals[1].second, 4.66, 0.05);
  // D takes the place of B, who was run out at the non-striker's end. C keeps the strike for the
  // free hit.
  match_->nonStriker = D;

  Runs(0);  // the free hit
  EXPECT_TRUE(match_->PreviousBallDataStats->isFreeHit);
  EXPECT_FALSE(match_->NextBallFreeHit);
  Runs(0);
  // The bye is written straight into the current record and the ball is ended with no runs off the
  // bat. It still changes the strike from C to D and adds one to the side's total and extras.
  match_->CurrentBallDataStats->byScore = 1;  // a bye
  Runs(0);
  EXPECT_EQ(match_->striker, D);
  EXPECT_EQ(scene_.UmpireStates(1).at(0).first, "us_ByeScore");
  Runs(0);
  Runs(2);  // the last ball of the innings: two runs, and the over changes the strike
  EXPECT_EQ(match_->striker, C);
  EXPECT_EQ(match_->nonStriker, D);
  // Seven deliveries give six entries: the catch, the run-out no-ball together with its free hit,
  // a dot, the bye shown as 0, another dot, and the two.
  EXPECT_EQ(match_->overStats, (Strip{"W", "W", "0", "0", "0", "2"}));
  // The first over's eight balls stay in the list until its summary is closed by its button.
  const MatchController::BallList secondOver(match_->PerBallFullOverData.begin() + 8, match_->PerBallFullOverData.end());
  EXPECT_EQ(MatchController::OverStripOf(secondOver), match_->overStats)
      << "a run-out on a no-ball takes the free hit's entry";
  EXPECT_EQ(GUIMenuBlockers::Instance()->currentBlocker, Gate::bm_OverComplete_MatchStats);
  EXPECT_TRUE(CloseOver()) << "the overs are done";
  EXPECT_EQ(GUIMenuBlockers::Instance()->currentBlocker, Gate::bm_InningComplete_MatchStats);
  EXPECT_EQ(CameraManager::Instance()->currentCameraStyle, CameraManager::CameraStyle::c_MatchStart);
  EXPECT_EQ(match_->WinnerIs, "null");

  // The side.
  EXPECT_EQ(team.RunsScored, 24);
  EXPECT_EQ(team.WicketsLost, 2);
  EXPECT_EQ(team.BallsFaced, 12);
  // Two from the wide with its run, one for each of the two no-balls, and one bye.
  EXPECT_EQ(team.Extras, 5);
  // 17 after the no-ball four and 18 after the over's last single; the second over then adds only
  // its final two. The catch, the run-out ball and the bye leave it unchanged.
  EXPECT_EQ(match_->matchScore(), 20) << "the running score leaves out wicket balls and byes";
  EXPECT_EQ(match_->matchBalls(), 12);
  EXPECT_EQ(match_->enemyTeam->RunsScored, 0);
  // 24 runs from 12 balls, which is two overs, gives 12 an over.
  EXPECT_FLOAT_EQ(match_->_currentRunRate, 12.0f);

  // The bowler's figures.
  EXPECT_EQ(figures.runsGiven, 23);
  EXPECT_EQ(figures.Ballsdelivered, 12);
  EXPECT_EQ(figures.wicketsScored, 1) << "a run-out is not the bowler's";
  EXPECT_EQ(figures.noBallsBowled, 2);
  EXPECT_EQ(figures.wideBallsBowled, 2);
  EXPECT_EQ(figures.FoursHit, 2);
  EXPECT_EQ(figures.SixesHit, 1);
  EXPECT_EQ(figures.numOfDotBalls, 1);

  // The batsmen.
  EXPECT_EQ(A->_currentMatchBattingStats->runScored, 6);
  // The dot, the single, the no-ball four, the free hit, the last ball of the over and the catch
  // make six. A no-ball counts as faced, but the wide he was not on strike for does not.
  EXPECT_EQ(A->_currentMatchBattingStats->BallsFaced, 6);
  EXPECT_TRUE(A->_currentMatchBattingStats->hasDismissed);
  EXPECT_EQ(B->_currentMatchBattingStats->runScored, 10);
  EXPECT_EQ(C->_currentMatchBattingStats->BallsFaced, 4);
  EXPECT_EQ(D->_currentMatchBattingStats->runScored, 2);

  // Career keys of both sides, under the mode's prefix.
  const auto stored = [](const std::string& key) { return platform::SecurePrefs::GetInt(key, -1); };
  EXPECT_EQ(stored("T20_ballsfaced" + A->playerName), 5) << "the dismissal ball is no career ball";
  EXPECT_EQ(stored("T20_runsScored" + A->playerName), 6);
  EXPECT_EQ(stored("T20_ballsfaced" + C->playerName), 4);
  EXPECT_EQ(stored("T20_nooftimesdismissed" + B->playerName), 1);
  // Twelve legal balls less the catch, in line with the striker's career count, which also leaves
  // the dismissal ball out.
  EXPECT_EQ(stored("T20_ballsDelivered" + X->playerName), 11);
  EXPECT_EQ(stored("T20_RunsGiven" + X->playerName), 16);
  EXPECT_EQ(stored("T20_extrasGiven" + X->playerName), 4);
  EXPECT_EQ(stored("T20_wicketsScored" + X->playerName), 1);
  EXPECT_EQ(stored("T20_catches" + theirs_[3]->playerName), 1);
  EXPECT_EQ(stored("T20_RunOutsExecuted" + theirs_[5]->playerName), 1);
  // The innings had 15 deliveries, 24 runs and 5 extras. This key and the next two differ from
  // those by what the run-out no-ball brought: one ball, two runs and one extra.
  EXPECT_EQ(stored("T20_ballsPlayed"), 14);
  EXPECT_EQ(stored("T20_runsScored"), 22);
  EXPECT_EQ(stored("T20_allTimeExtrasScored"), 4);
  EXPECT_EQ(stored("T20_wicketsLost"), 2);
  EXPECT_EQ(stored("T20_longestSixHit"), 87);
  EXPECT_EQ(platform::SecurePrefs::GetString("T20_highestRunsScoredWRTTeamPakistan", ""), "24/2");
}

TEST_F(ScriptedInnings, CareerKeysOfBothSidesTakeTheModesPrefix) {
  const auto A = mine_[0], B = mine_[1];
  const auto X = match_->bowler;
  Runs(1);              // A
  match_->ScoredSix();  // B
  EndBall();
  match_->SetWideBall(true);
  Runs(0);
  match_->SetNoBall(true);
  Runs(2);  // B off a no-ball
  Runs(0);  // the free hit
  match_->Out(Wicket::CatchOut, B, theirs_[3]);
  EndBall();

  const auto stored = [](const std::string& key) { return platform::SecurePrefs::GetInt(key, -1); };
  // Batting side, per player.
  EXPECT_EQ(stored("T20_ballsfaced" + A->playerName), 1);
  EXPECT_EQ(stored("T20_runsScored" + A->playerName), 1);
  // The six, the no-ball and the free hit make the three; the wide is not a ball faced.
  EXPECT_EQ(stored("T20_ballsfaced" + B->playerName), 3) << "the catch counts no career ball";
  // Six from the hit and two off the no-ball. The no-ball's own run goes to the extras and not to
  // B.
  EXPECT_EQ(stored("T20_runsScored" + B->playerName), 8);
  EXPECT_EQ(stored("T20_allTimeSixesHit" + B->playerName), 1);
  EXPECT_EQ(stored("T20_nooftimesdismissed" + B->playerName), 1);
  EXPECT_EQ(stored("T20_bestscore" + B->playerName), 8);
  EXPECT_EQ(stored("T20_matchesPlayed" + A->playerName), 1);
  // Bowling side, per player.
  EXPECT_EQ(stored("T20_ballsDelivered" + X->playerName), 3);
  // The single and the six make this 7, whereas the match figure in the best-figures key below is
  // 11, which also holds the wide's 1 and the no-ball's 3.
  EXPECT_EQ(stored("T20_RunsGiven" + X->playerName), 7);
  EXPECT_EQ(stored("T20_extrasGiven" + X->playerName), 2);
  EXPECT_EQ(stored("T20_wicketsScored" + X->playerName), 1);
  EXPECT_EQ(platform::SecurePrefs::GetString("T20_bestFigures" + X->playerName, ""), "11/1");
  EXPECT_EQ(stored("T20_catches" + theirs_[3]->playerName), 1);
  EXPECT_EQ(stored("T20_matchesPlayed" + X->playerName), 1);
  // The user's side bats: user totals, and the side's highest total under its name.
  EXPECT_EQ(stored("T20_ballsPlayed"), 6);
  EXPECT_EQ(stored("T20_runsScored"), 11);
  EXPECT_EQ(stored("T20_allTimeExtrasScored"), 2);
  EXPECT_EQ(stored("T20_allTimeSixesHit"), 1);
  EXPECT_EQ(stored("T20_wicketsLost"), 1);
  EXPECT_EQ(stored("T20_highestRunsScored"), 8);
  EXPECT_EQ(stored("T20_matchesPlayed"), 1);
  EXPECT_EQ(stored("T20_matchesPlayedWRTTeamPakistan"), 1);
  // The side already stood at 11 before the catch, so the record was stored with no wicket down,
  // and 11/1 must not replace it.
  EXPECT_EQ(platform::SecurePrefs::GetString("T20_highestRunsScoredWRTTeamPakistan", ""), "11/0")
      << "the same total with a wicket more is no record";
  // User bowling totals are the other side's.
  EXPECT_EQ(stored("T20_WicketsScored"), -1);
  EXPECT_EQ(stored("T20_ballsDelivered"), -1);
  // Nothing under another mode's prefix.
  EXPECT_EQ(stored("None_ballsfaced" + A->playerName), -1);
  EXPECT_EQ(stored("_ballsfaced" + A->playerName), -1);
}

TEST_F(ScriptedInnings, MilestonesCountOncePerInningsAndFiftyReplacesThirty) {
  const auto A = mine_[0];
  // Thirteen balls are needed for the fifty, one more than the fixture's two overs hold, so the
  // innings is lengthened.
  match_->totalOvers = 20;
  match_->nonStriker = A;  // A keeps the strike through the over change
  const auto fours = [this](int count) {
    for (int i = 0; i < count; ++i) {
      match_->ScoredFour();
      EndBall();
      // The sixth legal ball raises the over summary, which must be closed before the next four
      // can be played.
      if (match_->overBalls == 6) CloseOver();
    }
  };
  // Seven fours make 28, just short of the mark; the eighth makes 32 and passes 30 without ever
  // landing on it.
  fours(7);
  EXPECT_EQ(match_->TFH_Info, -1);
  fours(1);
  EXPECT_EQ(match_->TFH_Info, 30);
  EXPECT_TRUE(A->_currentMatchBattingStats->hasScoredThirty);
  EXPECT_EQ(BatsmanData::GetKeyValue<int>(BatsmanData::key_thirtiesScored, A->playerName), 1);
  EXPECT_EQ(Player_Stats::Thirties(), 1);
  // Twelve fours make 48, so the innings stays between the two marks and the thirty must not be
  // counted again. The next four makes 52.
  fours(4);
  EXPECT_EQ(BatsmanData::GetKeyValue<int>(BatsmanData::key_thirtiesScored, A->playerName), 1)
      << "counted once";
  fours(1);
  EXPECT_EQ(match_->TFH_Info, 50);
  EXPECT_TRUE(A->_currentMatchBattingStats->hasScoredFifty);
  // The same innings moves from one count to the other: the thirty is taken back as the fifty is
  // added, for the player and for the user.
  EXPECT_EQ(BatsmanData::GetKeyValue<int>(BatsmanData::key_thirtiesScored, A->playerName), 0);
  EXPECT_EQ(BatsmanData::GetKeyValue<int>(BatsmanData::key_fiftiesScored, A->playerName), 1);
  EXPECT_EQ(Player_Stats::Thirties(), 0);
  EXPECT_EQ(Player_Stats::Fifties(), 1);
  // The leading 13 is the number of balls the fifty took, followed by the player and his side.
  EXPECT_EQ(Player_Stats::GetFastetMileStone(Player_Stats::key_fastest50),
            "13+" + A->playerName + "+Pakistan");
  EXPECT_EQ(Controller::Instance()->BatsmanCelebrating, A);
}

TEST_F(ScriptedInnings, AFirstWideLeavesAFiniteRunRate) {
  match_->SetWideBall(true);
  Runs(0);
  EXPECT_EQ(match_->myTeam->RunsScored, 1);
  // A wide is no ball faced, so the rate would divide 1 run by 0 balls. It is expected to be 0
  // until a legal ball has been bowled.
  EXPECT_EQ(match_->myTeam->BallsFaced, 0);
  EXPECT_TRUE(std::isfinite(match_->_currentRunRate));
  EXPECT_EQ(match_->_currentRunRate, 0.0f);
  Runs(2);
  // 3 runs from 1 ball, times 6 balls an over, is 18.
  EXPECT_FLOAT_EQ(match_->_currentRunRate, 18.0f);
}

}  // namespace
