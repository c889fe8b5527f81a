// The scoreboard: ball chips and score panels through an innings, career cards, the opener
// choice on the team sheet, the computer's bowling plan and field, and the dismissal texts.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "ScoreboardFixture.h"
#include "data/BatsmanData.h"
#include "data/BowlerData.h"
#include "data/Player_Stats.h"
#include "data/TeamFlags.h"
#include "hud/GUIMenuBlockers.h"
#include "match/Controller.h"
#include "match/PerBallData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Click.h"
#include "platform/ui/Image.h"
#include "presentation/CutSceneManager.h"
#include "presentation/CutSceneStage.h"

namespace {

using testing_support::BowlerType;
using testing_support::MakeSide;
using testing_support::ScoreboardFixture;
using Ball = MatchController::BallType;
using Wicket = MatchController::WicketType;
using platform::SceneObject;

// ---- Ball chips and score panels ----

struct InningsBall {
  // Ball kind decides how the runs count: only a legit ball adds to the balls faced and the balls
  // delivered, and runs off a WideBall are kept out of the striker's own score.
  Ball kind;
  int runs;
  // Runs not made off the bat. They join the team total and the bowler's runs given but never the
  // striker's score, and a wide's own run is entered here, so {runs 4, byes 1} gives the chip
  // "5Wd".
  int byes;
  Wicket wicket;
  // A free hit matters with a wicket: the catch in the table scores 2 with freeHit set, and its
  // chip reads plain "2" with the look "Runs", not "2W".
  bool freeHit;
  const char* chip;
  const char* look = "";  // the chip's name, which gives it its look
  // Tells a four that reached the rope from four runs that were run: both chips read "4", but the
  // look is "Four" with the flag and "Runs" without it.
  bool boundary = false;
};

// Scripts an innings ball by ball on top of the fixture. Play reads match->striker and
// match->bowler, so OpenInnings has to run first to set both; a test that skips it would go
// through null or stale players.
class InningsScript : public ScoreboardFixture {
 protected:
  // Counts one ball into the counters as the scoring does, then drives the displays in the
  // per-ball order.
  void Play(const InningsBall& b) {
    // The record describes this ball alone and feeds the chip. The running totals live in the
    // team, batsman and bowler objects updated below, which the panels read, so both have to be
    // filled for the displays to agree.
    auto ball = std::make_shared<PerBallData>();
    ball->ball = b.kind;
    ball->runsScored = b.runs;
    ball->byScore = b.byes;
    ball->wicket = b.wicket;
    ball->isFreeHit = b.freeHit;
    // The flag and the run count must both fit, so a no-ball hit for six still sets isSix; the
    // table expects its chip to look like "Extra" all the same.
    ball->isFour = b.boundary && b.runs == 4;
    ball->isSix = b.boundary && b.runs == 6;
    const auto batting = Batting();
    const bool legal = b.kind == Ball::legit;
    // Neither WicketsLost nor the striker is touched in this helper, so a wicket in the table
    // affects only its chip and the same pair and bowler carry on through the whole script.
    batting->RunsScored += b.runs + b.byes;
    if (!legal) batting->Extras += 1;
    if (legal) batting->BallsFaced += 1;
    CM_BattingStats& s = *match->striker->_currentMatchBattingStats;
    if (legal) s.BallsFaced += 1;
    // This test differs from the one for balls faced: runs off a no-ball belong to the batsman
    // although the ball does not count, while a wide gives him neither runs nor a ball.
    if (b.kind != Ball::WideBall) s.runScored += b.runs;
    CM_BowlingStats& f = *match->bowler->_currentMatchBowlingStats;
    f.runsGiven += b.runs + b.byes;
    if (legal) f.Ballsdelivered += 1;
    // The counters are complete by now. Drawing any earlier would show the score as it stood
    // before this ball.
    board->AssignBallDetails(board->OverDetailsGO, ball);
    board->UpdatePerBallScores();
    board->BattingScorecardUpdateEveryBall();
    board->BowlingScorecardUpdateEveryBall();
  }

  // Opens the batting sheet, taps the first two rows as openers and confirms the computer's bowler.
  void OpenInnings() {
    canvas->Find(ScoreboardScreens::kBatsmanSelection)->SetActive(true);
    StartInnings();
    // Works out the overs budget from the match length before a bowler is chosen; the computer's
    // plan is drawn from these patches.
    board->FindNumberOfOversPatch();
    board->BatsmanSelection();
    platform::ui::Click(*BattingRow(0));
    platform::ui::Click(*BattingRow(1));
    // Confirms by calling the board directly instead of tapping the button. The tap through the
    // button is covered by the OpenerChoice tests.
    board->BatsmanSelected();
    board->BowlerSelection();
    board->BowlerSelected();
  }
};

TEST_F(InningsScript, ChipsShowExtrasWicketsAndFreeHitsExactly) {
  OpenInnings();
  // The chip text is runs plus byes followed by a mark. Wides and no-balls keep Wd or Nb even when
  // a wicket falls, as "0Nb" shows. A legit ball with a wicket gets W, with the number in front
  // only when it is not zero: 1 run and a run-out give "1W", none gives "W", two byes and a
  // stumping give "2W".
  const std::vector<InningsBall> balls = {
      {Ball::WideBall, 0, 1, Wicket::None, false, "1Wd", "Extra"},
      {Ball::noBall, 5, 0, Wicket::None, false, "5Nb", "Extra"},
      {Ball::noBall, 0, 0, Wicket::CatchOut, false, "0Nb", "Extra"},
      {Ball::legit, 2, 0, Wicket::CatchOut, true, "2", "Runs"},
      {Ball::legit, 1, 0, Wicket::RunOut, false, "1W", "Wicket"},
      {Ball::legit, 0, 0, Wicket::RunOut, false, "W", "Wicket"},
      {Ball::legit, 0, 0, Wicket::Bowled, false, "W", "Wicket"},
      {Ball::legit, 4, 0, Wicket::None, false, "4", "Runs"},
      {Ball::WideBall, 4, 1, Wicket::None, false, "5Wd", "Extra"},
      {Ball::legit, 0, 2, Wicket::StumpOut, false, "2W", "Wicket"},
      {Ball::legit, 0, 0, Wicket::None, false, "0", "Dot"},
      {Ball::legit, 4, 0, Wicket::None, false, "4", "Four", true},
      {Ball::legit, 6, 0, Wicket::None, false, "6", "Six", true},
      {Ball::legit, 0, 1, Wicket::None, false, "1", "Extra"},
      {Ball::noBall, 6, 0, Wicket::None, false, "6Nb", "Extra", true},
  };
  for (const auto& b : balls) Play(b);
  SceneObject* strip = board->OverDetailsGO;
  // Child 0 is the template, so ball i sits at child i + 1. The check is fatal because the loop
  // below would otherwise index children that do not exist.
  ASSERT_EQ(strip->childCount(), balls.size() + 1);
  EXPECT_FALSE(strip->GetChild(0)->activeSelf()) << "the template stays hidden";
  for (std::size_t i = 0; i < balls.size(); ++i) {
    EXPECT_EQ(TextOf(strip, {static_cast<int>(i) + 1, 0}), balls[i].chip) << "ball " << i;
    EXPECT_EQ(strip->GetChild(i + 1)->name(), balls[i].look) << "ball " << i;
    EXPECT_TRUE(strip->GetChild(i + 1)->activeSelf());
  }
  // A reset removes the balls' chips but must leave the template, since the next chip is made from
  // it. A default PerBallData then counts as a legit ball without runs or wicket and reads "0".
  board->ResetBallDetails(strip);
  EXPECT_EQ(strip->childCount(), 1u);
  board->AssignBallDetails(strip, std::make_shared<PerBallData>());
  EXPECT_EQ(TextOf(strip, {1, 0}), "0") << "the template still makes chips after a reset";
}

TEST_F(InningsScript, PanelsBeforeTheFirstBallShowNoRatios) {
  OpenInnings();
  // With no ball bowled, every ratio would divide by zero. The panel shows a dash for the
  // projection, the run rate and the strike rate, while plain counts such as "0/0" and the 20.0
  // overs left are still printed.
  board->UpdatePerBallScores();
  board->BattingScorecardUpdateEveryBall();
  SceneObject* panel = board->OverCompleteGO;
  EXPECT_EQ(TextOf(panel, {0, 1, 0, 1}), "0/0");
  EXPECT_EQ(TextOf(panel, {0, 1, 0, 2}), "OVERS: 0.0");
  EXPECT_EQ(TextOf(panel, {0, 1, 0, 3}), "PROJECTED SCORE: -");
  EXPECT_EQ(TextOf(panel, {0, 1, 1, 1}), "20.0");
  EXPECT_EQ(TextOf(panel, {0, 1, 2, 1}), "-");
  EXPECT_EQ(TextOf(panel, {0, 1, 4, 0, 0, 5}), "-");
  EXPECT_EQ(TextOf(board->PlayerOnCrease1, {5}), "-");
  EXPECT_EQ(TextOf(panel, {0, 0, 1, 0}), "RED");
  EXPECT_EQ(TextOf(panel, {0, 0, 2, 0}), "BLUE");
}

TEST_F(InningsScript, ScorecardShowsTheChasingSideBeforeItsFirstBall) {
  OpenInnings();
  // One scoring ball for the first side puts RED and a non-zero score on the card, so the checks
  // after the switch prove that old content was replaced and not merely absent.
  Play({Ball::legit, 4, 0, Wicket::None, false, "4"});
  ASSERT_EQ(TextOf(board->BattingTeamScoreCardGO, {0, 0, 1}), "RED");
  // Both flags must be set before StartInnings, which picks the batting side from them. No ball is
  // played and no per-ball update is called afterwards, so the new heading, flag and zero score
  // have to come from StartInnings itself.
  match->myInningType = MatchController::InningType::Bowling;
  match->lastInnings = true;
  StartInnings();
  SceneObject* card = board->BattingTeamScoreCardGO;
  EXPECT_EQ(TextOf(card, {0, 0, 1}), "BLUE");
  EXPECT_EQ(card->GetChild(0)->GetChild(0)->GetChild(0)->GetComponent<platform::ui::Image>()->sprite(),
            TeamFlags::Square("Blue"));
  EXPECT_EQ(TextOf(card, {0, 2, 0, 1}), "0");
  EXPECT_EQ(TextOf(card, {0, 2, 1, 1}), "0.0(20)");
  EXPECT_EQ(TextOf(card, {0, 2, 1, 2, 0}), "0/0");
}

TEST_F(InningsScript, OverCompleteSlotsAndLiveRates) {
  OpenInnings();
  // One state of the innings and the four texts it must give; firstInnings is the other side's
  // total and counts only when chase is true.
  struct Case {
    int runs, balls;
    bool chase;
    int firstInnings;
    const char *overs, *left, *rate, *target;
  };
  // Overs are written as whole overs and balls: 63 balls are 10.3, leaving 57 of 120, or 9.3. The
  // rate divides by true overs, 80 / 10.5 = 7.62, not by 10.3. The projection is cut down, not
  // rounded: 100 off 45 balls leads to 266.67 and shows 266. A chase shows the other total plus
  // one, so 179 gives TARGET: 180.
  const std::vector<Case> cases = {
      {75, 60, false, 0, "OVERS: 10.0", "10.0", "7.5", "PROJECTED SCORE: 150"},
      {80, 63, false, 0, "OVERS: 10.3", "9.3", "7.62", "PROJECTED SCORE: 152"},
      {100, 45, false, 0, "OVERS: 7.3", "12.3", "13.33", "PROJECTED SCORE: 266"},
      {120, 72, true, 179, "OVERS: 12.0", "8.0", "10", "TARGET: 180"},
  };
  for (const auto& c : cases) {
    Batting()->RunsScored = c.runs;
    Batting()->BallsFaced = c.balls;
    match->lastInnings = c.chase;
    Bowling()->RunsScored = c.firstInnings;
    board->UpdatePerBallScores();
    SceneObject* panel = board->OverCompleteGO;
    EXPECT_EQ(TextOf(panel, {0, 1, 0, 2}), c.overs);
    EXPECT_EQ(TextOf(panel, {0, 1, 1, 1}), c.left);
    EXPECT_EQ(TextOf(panel, {0, 1, 2, 1}), c.rate);
    EXPECT_EQ(TextOf(panel, {0, 1, 0, 3}), c.target);
  }
  // Still the state of the last case: 120 runs off 72 balls. The checks further down that read
  // "12.0(20)" and "120/0" lean on it too, so adding a case at the end of the table changes them
  // all.
  EXPECT_EQ(board->PauseScreen_TeamScoreBatSecond->text(), "120/0 IN 12.0 OVERS (20)");

  // Live figures are printed unrounded, unlike the career cards with their two decimals: 20 off 30
  // balls is 66.66667, and 36 runs in 42 balls, or 7 overs, is 5.142857.
  auto& s = *match->striker->_currentMatchBattingStats;
  s.runScored = 20;
  s.BallsFaced = 30;
  auto& f = *match->bowler->_currentMatchBowlingStats;
  f.runsGiven = 36;
  f.Ballsdelivered = 42;
  board->UpdatePerBallScores();
  board->BattingScorecardUpdateEveryBall();
  board->BowlingScorecardUpdateEveryBall();
  EXPECT_EQ(TextOf(board->OverCompleteGO, {0, 1, 4, 0, 0, 5}), "66.66667");
  // Either crease slot may hold the striker, so the row is found by the name it shows instead of
  // assuming the first slot.
  SceneObject* strikerRow = TextOf(board->PlayerOnCrease1, {0}) == match->striker->DisplayThisName
                                ? board->PlayerOnCrease1
                                : board->PlayerOnCrease2;
  EXPECT_EQ(TextOf(strikerRow, {5}), "66.66667");
  EXPECT_EQ(TextOf(board->Bowler, {2}), "7.0");
  EXPECT_EQ(TextOf(board->Bowler, {6}), "5.142857");
  EXPECT_EQ(TextOf(board->BattingTeamScoreCardGO, {0, 2, 1, 1}), "12.0(20)");
  EXPECT_EQ(TextOf(board->BowlingTeamCard, {3, 1, 1}), "12.0(20)");
  EXPECT_EQ(TextOf(board->BowlingTeamCard, {3, 1, 2, 0}), "120/0");
}

TEST_F(InningsScript, TenthWicketMarksTheSheetAndOpensNoChoice) {
  OpenInnings();
  // Holds on to the dismissed player, because the calls below take him as an argument and the last
  // check compares the pointer. He is in row 0, the first row tapped by OpenInnings.
  const auto out = match->striker;
  out->_currentMatchBattingStats->BowledBy = "FastA";
  // The count has to stand at ten before PlayerGotOut runs, as that is what tells the board that
  // nobody is left to come in. Batsman then stays null instead of pointing at an offered row.
  Batting()->WicketsLost = 10;
  board->PlayerGotOut(out, Wicket::Bowled);
  board->BattingScoreCard_WicketUpdates(out, Wicket::Bowled);
  EXPECT_EQ(TextOf(BattingRow(0), {1}), "(Out)");
  EXPECT_FALSE(BattingRow(0)->GetComponent<platform::ui::Button>()->interactable());
  EXPECT_EQ(board->Batsman, nullptr);
  EXPECT_EQ(TextOf(board->OutPlayerEntry, {1}), "OUT");
  EXPECT_EQ(TextOf(board->OutPlayerEntry, {2}), "b FastA");
  EXPECT_EQ(board->LastWicketPlayer, out);
}

TEST_F(ScoreboardFixture, PercentageOfOversCountsWholeOvers) {
  // 59 balls are nine whole overs and five balls. Only the nine count, so 9 / 20 gives 45 percent,
  // where counting balls would give about 49.2.
  Batting()->BallsFaced = 59;
  EXPECT_FLOAT_EQ(board->PercentageOversCompleted(), 45.0f);
}

// ---- Career cards ----

TEST_F(ScoreboardFixture, CareerCardsRoundAndShowDashes) {
  const auto batsman = match->myTeam->Playing11[0];
  const auto debut = match->myTeam->Playing11[1];
  const auto unbeaten = match->myTeam->Playing11[2];
  // Career values are stored under playerName, whereas the card's heading shows DisplayThisName.
  // Mixing the two up would write figures that the card never finds.
  const auto set = [](const std::shared_ptr<PF_Player>& p, std::string_view key, int v) {
    BatsmanData::SetKeyValue(key, p->playerName, v);
  };
  set(batsman, BatsmanData::key_runsScored, 250);
  set(batsman, BatsmanData::key_noOfTimesDismissed, 6);
  set(batsman, BatsmanData::key_ballsFaced, 300);
  set(batsman, BatsmanData::key_bestScore, 87);
  set(unbeaten, BatsmanData::key_runsScored, 120);
  set(unbeaten, BatsmanData::key_ballsFaced, 100);

  struct Case {
    std::shared_ptr<PF_Player> player;
    std::vector<std::string> rows;
  };
  // Row 2 is the batting average and row 3 the strike rate. 250 runs over 6 dismissals give 41.67,
  // and 250 off 300 balls give 83.33. Without a dismissal the average is the run total itself,
  // 120. Without a ball faced the strike rate is a dash, yet the debutant's average is "0".
  const std::vector<Case> cases = {
      {batsman, {"0", "250", "41.67", "83.33", "0", "0", "0", "87"}},
      {debut, {"0", "0", "0", "-", "0", "0", "0", "0"}},
      {unbeaten, {"0", "120", "120", "120", "0", "0", "0", "0"}},
  };
  for (const auto& c : cases) {
    board->BatsmandStatsCard(c.player);
    EXPECT_EQ(TextOf(board->BatsmanStatsGO, {0, 0, 0}), c.player->DisplayThisName);
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(TextOf(board->BatsmanStatsGO, {0, 1, i, 1}), c.rows[static_cast<std::size_t>(i)])
          << c.player->DisplayThisName << " row " << i;
  }

  const auto wicketless = match->enemyTeam->Playing11[9];
  const auto taker = match->enemyTeam->Playing11[10];
  // Ten overs for 45 runs: the economy is 4.5, but with no wickets the average has no divisor and
  // shows a dash, as do the best figures that were never stored.
  BowlerData::SetKeyValue(BowlerData::key_ballsDelivered, wicketless->playerName, 60);
  BowlerData::SetKeyValue(BowlerData::key_runsGiven, wicketless->playerName, 45);
  // 100 runs for 3 wickets is shown as a whole 33, and 100 runs in 20 overs as 5. The best figures
  // are a stored string and appear on the card exactly as saved.
  BowlerData::SetKeyValue(BowlerData::key_ballsDelivered, taker->playerName, 120);
  BowlerData::SetKeyValue(BowlerData::key_runsGiven, taker->playerName, 100);
  BowlerData::SetKeyValue(BowlerData::key_wickets, taker->playerName, 3);
  BowlerData::SetBestBowlingFigures(BowlerData::key_bestFigures, taker->playerName, "20/2");
  board->BowlerStatsCard(wicketless);
  EXPECT_EQ(TextOf(board->BowlerStatsGO, {0, 1, 2, 1}), "-");
  EXPECT_EQ(TextOf(board->BowlerStatsGO, {0, 1, 3, 1}), "4.5");
  EXPECT_EQ(TextOf(board->BowlerStatsGO, {0, 1, 5, 1}), "-");
  board->BowlerStatsCard(taker);
  EXPECT_EQ(TextOf(board->BowlerStatsGO, {0, 1, 1, 1}), "3");
  EXPECT_EQ(TextOf(board->BowlerStatsGO, {0, 1, 2, 1}), "33");
  EXPECT_EQ(TextOf(board->BowlerStatsGO, {0, 1, 3, 1}), "5");
  EXPECT_EQ(TextOf(board->BowlerStatsGO, {0, 1, 5, 1}), "20/2");
}

TEST_F(ScoreboardFixture, DismissedBatsmanCardFirstBallDuck) {
  const auto p = match->myTeam->Playing11[0];
  // One ball faced is the smallest count for which a strike rate exists, so the card must read 0
  // and not a dash. The name is put in capitals on this card, unlike on the team sheet.
  p->_currentMatchBattingStats->BallsFaced = 1;
  p->_currentMatchBattingStats->WicketType = Wicket::Bowled;
  p->_currentMatchBattingStats->BowledBy = "FastA";
  board->WicketBatsmandStatsCard(p);
  EXPECT_EQ(board->WDBS_playerName->text(), "OPENER1");
  EXPECT_EQ(board->WDBS_runsScored->text(), "0");
  EXPECT_EQ(board->WDBS_ballsFaced->text(), "(1)");
  EXPECT_EQ(board->WDBS_strikeRate->text(), "STRIKE RATE  0");
  EXPECT_EQ(board->WDBS_boundryDetails->text(), "FOURS  0          SIXES  0");
  EXPECT_EQ(board->WDBS_wicketDetails->text(), "b FastA");
}

// ---- Opener choice on the team sheet ----

class OpenerChoice : public ScoreboardFixture {
 protected:
  // The fixture's own set-up comes first, since it provides the canvas, the board and the match
  // used below. Each test of this class then starts with a filled sheet and no opener chosen.
  void SetUp() override {
    ScoreboardFixture::SetUp();
    canvas->Find(ScoreboardScreens::kBatsmanSelection)->SetActive(true);
    StartInnings();
    board->BatsmanSelection();
  }
  std::string Instruction() const { return TextOf(board->BattingTeamCard, {1}); }
  // The button is a sibling of the card under the same panel, found by position. It is visible
  // only while both openers are set.
  SceneObject* Confirm() const { return board->BattingTeamCard->parent()->GetChild(2); }
};

TEST_F(OpenerChoice, TapTakeBackAndConfirm) {
  // Sheet order: pure batsmen, the keeper, all-rounders, bowlers.
  const std::vector<std::string> names = {"Opener1", "Opener2", "Three", "Four",  "Keeper", "AllSpin",
                                          "AllMed",  "Spin",    "Med",   "FastA", "FastB"};
  // The sheet does not simply copy the eleven: Keeper stands before Four in Playing11 but after
  // him here. Rows therefore cannot be used as indexes into Playing11.
  for (int i = 0; i < 11; ++i) EXPECT_EQ(TextOf(BattingRow(i), {0}), names[static_cast<std::size_t>(i)]);
  EXPECT_EQ(Instruction(), "Select Striker");
  EXPECT_FALSE(Confirm()->activeSelf());
  // Child 7 of the panel is shown when the choice is not the user's; the test of the computer's
  // openers expects it active.
  EXPECT_FALSE(board->BattingTeamCard->parent()->GetChild(7)->activeSelf()) << "the user may choose";

  ASSERT_TRUE(platform::ui::Click(*BattingRow(2)));
  EXPECT_EQ(TextOf(BattingRow(2), {1}), "STRIKER");
  EXPECT_EQ(Instruction(), "Select Non-Striker");
  // A second tap on a chosen row takes the choice back. The label, the instruction and
  // match->striker must all return to the start, or the next tap would be taken for the
  // non-striker.
  ASSERT_TRUE(platform::ui::Click(*BattingRow(2)));
  EXPECT_EQ(TextOf(BattingRow(2), {1}), "");
  EXPECT_EQ(Instruction(), "Select Striker");
  EXPECT_EQ(match->striker, nullptr);

  // The lower row is tapped first on purpose: the roles follow the order of the taps, not the
  // order of the rows.
  platform::ui::Click(*BattingRow(3));
  platform::ui::Click(*BattingRow(2));
  EXPECT_EQ(TextOf(BattingRow(3), {1}), "STRIKER");
  EXPECT_EQ(TextOf(BattingRow(2), {1}), "NON-STRIKER");
  EXPECT_EQ(Instruction(), "");
  EXPECT_TRUE(Confirm()->activeSelf());
  platform::ui::Click(*BattingRow(5));
  EXPECT_EQ(TextOf(BattingRow(5), {1}), "") << "a third row changes nothing";
  EXPECT_EQ(match->striker->DisplayThisName, "Four");
  EXPECT_EQ(match->nonStriker->DisplayThisName, "Three");

  // Confirming moves the chosen pair to the top of the sheet in batting order, so Four goes from
  // row 3 to row 0. Row indexes taken before the confirmation are no longer valid after it.
  ASSERT_TRUE(platform::ui::Click(*Confirm()));
  EXPECT_EQ(TextOf(BattingRow(0), {0}), "Four");
  EXPECT_EQ(TextOf(BattingRow(1), {0}), "Three");
  EXPECT_EQ(TextOf(BattingRow(0), {1}), "(Not Out)");
  EXPECT_EQ(TextOf(BattingRow(1), {1}), "(Not Out)");
  EXPECT_EQ(Instruction(), "Select Batsman");
  ASSERT_EQ(Batting()->PlayersBattingOrder.size(), 2u);
  EXPECT_EQ(Batting()->PlayersBattingOrder[0]->DisplayThisName, "Four");
  EXPECT_TRUE(match->striker->_currentMatchBattingStats->isOnCrease);
  EXPECT_TRUE(board->isBatsmanSelected);
  EXPECT_EQ(TextOf(board->BattingScorecardEntriesGO, {0, 0}), "Four");
  EXPECT_EQ(TextOf(board->BattingScorecardEntriesGO, {0, 1}), "NOT OUT");
  EXPECT_EQ(TextOf(board->BattingScorecardEntriesGO, {1, 0}), "Three");
  EXPECT_EQ(BatsmanData::GetKeyValue<int>(BatsmanData::key_inningsPlayed, match->striker->playerName), 1);
  EXPECT_EQ(Player_Stats::InningsPlayed(), 2);
}

TEST_F(OpenerChoice, TakingBackEitherOpenerAsksForTheMissingOne) {
  // First the non-striker is released, then he is chosen again and the striker is released. Each
  // role has to be cleared alone: after the second release Opener2 must still be the non-striker,
  // and the next tap fills the empty striker's place.
  platform::ui::Click(*BattingRow(0));
  platform::ui::Click(*BattingRow(1));
  platform::ui::Click(*BattingRow(1));
  EXPECT_EQ(Instruction(), "Select Non-Striker");
  platform::ui::Click(*BattingRow(1));
  platform::ui::Click(*BattingRow(0));
  EXPECT_EQ(Instruction(), "Select Striker");
  EXPECT_EQ(match->nonStriker->DisplayThisName, "Opener2");
  platform::ui::Click(*BattingRow(4));
  EXPECT_EQ(Instruction(), "") << "with only a non-striker set the tap makes the striker";
  EXPECT_EQ(match->striker->DisplayThisName, "Keeper");
  EXPECT_EQ(TextOf(BattingRow(4), {1}), "STRIKER");
}

TEST_F(OpenerChoice, NewBatsmanAfterAMidOverWicketWalksInAndClosesThePanel) {
  platform::Runtime& rt = runtime();
  // The blocker menu and the cut-scene manager have to exist in the runtime before the
  // confirmation, because confirming a new batsman clears the one and starts a scene on the other.
  auto& blockers = rt.CreateObject("Blockers").AddComponent<GUIMenuBlockers>();
  auto& scenes = CutSceneStage::Build(rt, rt.CreateObject("Delivery").AddComponent<Controller>());
  platform::ui::Click(*BattingRow(0));
  platform::ui::Click(*BattingRow(1));
  platform::ui::Click(*Confirm());
  const auto out = match->striker;
  out->_currentMatchBattingStats->hasDismissed = true;
  Batting()->WicketsLost = 1;
  // Three balls into the over, so the ends have not changed and the new batsman belongs at the
  // striker's end, which is left empty two lines below.
  Batting()->BallsFaced = 3;
  match->PreviousBallDataStats->wicket = Wicket::Bowled;
  match->striker = nullptr;
  board->PlayerGotOut(out, Wicket::Bowled);
  EXPECT_EQ(TextOf(BattingRow(0), {1}), "(Out)");
  // The openers hold rows 0 and 1 after their confirmation, so row 2 is the first free one. It is
  // offered at once, which means a confirmation without any tap is valid too.
  EXPECT_EQ(board->Batsman, BattingRow(2)) << "the first row not yet taken is offered";
  platform::ui::Click(*BattingRow(1));
  EXPECT_EQ(board->Batsman, BattingRow(2)) << "the batsman at the crease cannot be chosen";
  // A tap on a free row replaces the offer. Confirming then moves AllSpin from row 5 up to row 2,
  // the next place in the batting order.
  platform::ui::Click(*BattingRow(5));
  EXPECT_EQ(board->NextBatsmanSelected->DisplayThisName, "AllSpin");
  blockers.currentBlocker = GUIMenuBlockers::BlockerMenus::bm_WicketDown_BatsmanSelect;
  platform::ui::Click(*Confirm());
  EXPECT_EQ(match->striker->DisplayThisName, "AllSpin")
      << "a wicket inside the over: the new man takes strike";
  EXPECT_EQ(TextOf(BattingRow(2), {0}), "AllSpin");
  EXPECT_EQ(TextOf(BattingRow(2), {1}), "(Not Out)");
  EXPECT_EQ(Batting()->PlayersBattingOrder.back()->DisplayThisName, "AllSpin");
  EXPECT_EQ(scenes.currentCutScene, CutSceneManager::CutSceneStyle::cs_BatsmanGoingIn);
  EXPECT_EQ(blockers.currentBlocker, GUIMenuBlockers::BlockerMenus::bm_None);
  EXPECT_TRUE(board->isBatsmanSelected);
}

// The new batsman walks to the end of the one dismissed: a run-out can take the non-striker
// inside an over, and a batsman can be out at the striker's end on an over's last ball.
TEST_F(ScoreboardFixture, TheNewBatsmanTakesTheEndOfTheOneDismissed) {
  struct Case {
    bool nonStrikerOut;
    int ballsFaced;
  };
  canvas->Find(ScoreboardScreens::kBatsmanSelection)->SetActive(true);
  // Three balls is mid-over and six is the end of one. The cases separate the rule from two
  // tempting shortcuts: always giving the newcomer the strike fails the first, and deciding by the
  // over's end fails the second.
  for (const Case c : {Case{true, 3}, Case{false, 6}, Case{false, 3}}) {
    SCOPED_TRACE(std::to_string(c.ballsFaced) + (c.nonStrikerOut ? " balls, non-striker out" : " balls, striker out"));
    StartInnings();
    board->BatsmanSelection();
    platform::ui::Click(*BattingRow(0));
    platform::ui::Click(*BattingRow(1));
    board->BatsmanSelected();
    // Both players are remembered before the wicket, as the striker and non-striker pointers may
    // change in the calls that follow. The survivor is later compared by pointer and must still be
    // at his own end.
    const auto out = c.nonStrikerOut ? match->nonStriker : match->striker;
    const auto stays = c.nonStrikerOut ? match->striker : match->nonStriker;
    Batting()->WicketsLost = 1;
    Batting()->BallsFaced = c.ballsFaced;
    match->PreviousBallDataStats->wicket = Wicket::RunOut;
    board->PlayerGotOut(out, Wicket::RunOut);
    // Nothing is tapped after the wicket, so the confirmation takes the row that PlayerGotOut
    // offered, which holds Three.
    board->BatsmanSelected();
    EXPECT_EQ((c.nonStrikerOut ? match->nonStriker : match->striker)->DisplayThisName, "Three");
    EXPECT_EQ(c.nonStrikerOut ? match->striker : match->nonStriker, stays);
  }
}

TEST_F(ScoreboardFixture, ComputerOpensWithTheFirstTwoRows) {
  match->myInningType = MatchController::InningType::Bowling;
  // A short side with a single pure batsman: the keeper comes next in sheet order and has to
  // supply the second opener. BatsmanSelection alone sets both, without a tap or a confirmation.
  match->enemyTeam = MakeSide("Blue", {{"Solo"},
                                       {"Keeper", true, false, true},
                                       {"Spin", false, true, false, BowlerType::LALS},
                                       {"Med", false, true, false, BowlerType::LAMF}});
  StartInnings();
  board->BatsmanSelection();
  EXPECT_EQ(match->striker->DisplayThisName, "Solo");
  EXPECT_EQ(match->nonStriker->DisplayThisName, "Keeper");
  EXPECT_TRUE(board->BattingTeamCard->parent()->GetChild(7)->activeSelf()) << "the user may not choose";
}

// ---- The computer's bowling plan ----

class BowlingPlan : public ScoreboardFixture {
 protected:
  // The computer bowls `overs` overs of an innings; the names of the bowlers in order.
  std::vector<std::string> Bowl(int overs) {
    // The length must be set before the budget is worked out, and the budget before the first
    // bowler is picked, as both the patches and the cap per bowler follow from totalOvers.
    match->totalOvers = overs;
    StartInnings();
    board->FindNumberOfOversPatch();
    std::vector<std::string> used;
    for (int over = 0; over < overs; ++over) {
      board->BowlerSelection();
      board->BowlerSelected();
      // A plan that finds nobody ends the list early, so the caller's comparison fails on a
      // shorter list instead of the test running into a null bowler.
      if (!match->bowler) return used;
      used.push_back(match->bowler->DisplayThisName);
      // No balls are really bowled, so both counts are moved by hand: the bowler's is what his cap
      // is measured by, and the innings' brings play to the end of an over, where a change of
      // bowler is allowed.
      match->bowler->_currentMatchBowlingStats->Ballsdelivered += 6;
      Batting()->BallsFaced += 6;
    }
    return used;
  }
};

TEST_F(BowlingPlan, TwentyOversAlternatePatchesWithoutConsecutiveOvers) {
  const auto used = Bowl(20);
  EXPECT_EQ(board->OversPerBowler, 4);
  // The patches are 8, 8 and 4 overs. With a cap of four, the two fast bowlers fill the first with
  // four overs each, Med and Spin fill the second, and the two all-rounders share the last with
  // two each.
  const std::vector<std::string> expected = {
      "FastA", "FastB", "FastA", "FastB", "FastA", "FastB", "FastA",  "FastB",   "Med",    "Spin",
      "Med",   "Spin",  "Med",   "Spin",  "Med",   "Spin",  "AllMed", "AllSpin", "AllMed", "AllSpin"};
  EXPECT_EQ(used, expected);
}

TEST_F(BowlingPlan, SpentPlanNeverRepeatsThePreviousOversBowler) {
  // 7 overs: patches 2, 2 and 1 cover five overs; the last two fall back, the seventh over the cap.
  const auto used = Bowl(7);
  // The cap is one over here. AllSpin is the only one of the six still unused after the fifth
  // over; once he has bowled, everybody is at the cap and FastB gets a second over, while AllSpin
  // may not follow himself.
  const std::vector<std::string> expected = {"FastA", "FastB", "Med", "Spin", "AllMed", "AllSpin", "FastB"};
  EXPECT_EQ(used, expected);
  for (std::size_t i = 1; i < used.size(); ++i) EXPECT_NE(used[i], used[i - 1]) << "over " << i + 1;
}

TEST_F(BowlingPlan, TwoBowlersShareAShortInningsOverTheCap) {
  match->enemyTeam = MakeSide("Blue", {{"Bat1"},
                                       {"Bat2"},
                                       {"FastA", false, true, false, BowlerType::RAF},
                                       {"Spin", false, true, false, BowlerType::RAOS}});
  // Five overs give a cap of one, which two bowlers cannot cover. Not bowling consecutive overs
  // outranks the cap, so they alternate and FastA ends with three.
  const auto used = Bowl(5);
  const std::vector<std::string> expected = {"FastA", "Spin", "FastA", "Spin", "FastA"};
  EXPECT_EQ(used, expected);
}

TEST_F(ScoreboardFixture, OversBudgetPerInningsLength) {
  struct Case {
    int overs, perBowler, first, second, third;
  };
  for (const auto& c :
       std::vector<Case>{{20, 4, 8, 8, 4}, {50, 10, 20, 20, 10}, {7, 1, 2, 2, 1}, {5, 1, 2, 2, 1}}) {
    match->totalOvers = c.overs;
    board->FindNumberOfOversPatch();
    EXPECT_EQ(board->OversPerBowler, c.perBowler) << c.overs;
    EXPECT_EQ(board->OversOfFirstPatch, c.first) << c.overs;
    EXPECT_EQ(board->OversOfSecondPatch, c.second) << c.overs;
    EXPECT_EQ(board->OversofThirdPatch, c.third) << c.overs;
  }
  // A fifth of three is below one, yet the cap must not fall to zero or nobody could bowl. The
  // third patch does drop to zero overs, and its percentage must then be 0 too.
  match->totalOvers = 3;
  board->FindNumberOfOversPatch();
  EXPECT_EQ(board->OversPerBowler, 1);
  EXPECT_EQ(board->OversOfFirstPatch, 1);
  EXPECT_EQ(board->OversofThirdPatch, 0);
  EXPECT_EQ(board->PercentageOversofThirdPatch, 0);
}

TEST_F(ScoreboardFixture, BowlerConfirmationKeepsTheCurrentBowlerWithoutAChoice) {
  StartInnings();
  const auto current = Bowling()->BowlersList[2];
  match->bowler = current;
  // An empty player stands for no choice made. The confirmation must not take him as the bowler;
  // at the end of the over it keeps the current one and still reports a bowler as selected.
  board->NextBowlerSelected = std::make_shared<PF_Player>();
  Batting()->BallsFaced = 3;
  board->BowlerSelected();
  EXPECT_FALSE(board->isBowlerSelected) << "no change in the middle of an over";
  Batting()->BallsFaced = 6;
  board->BowlerSelected();
  EXPECT_EQ(match->bowler, current);
  EXPECT_TRUE(board->isBowlerSelected);
}

TEST_F(ScoreboardFixture, BowlerTapRefusesThePreviousBowlerAndTheCap) {
  StartInnings();
  board->FindNumberOfOversPatch();
  platform::SceneObject* row = BowlingRow(3);
  // 24 balls are four overs, exactly the cap, so reaching it is already enough to be refused. The
  // list and the sheet share their order, so index 3 is the bowler in row 3.
  Bowling()->BowlersList[3]->_currentMatchBowlingStats->Ballsdelivered = 24;
  board->SelectBowler(row);
  EXPECT_NE(board->Bowler, row) << "four overs is the cap in twenty";
  // Row 2 is chosen, confirmed and then tapped again, which makes him the previous bowler and the
  // second tap void. The tap on row 4 shows that a refusal does not block a different choice.
  board->SelectBowler(BowlingRow(2));
  board->BowlerSelected();
  board->SelectBowler(BowlingRow(2));
  EXPECT_EQ(board->PreviousBowler, BowlingRow(2));
  board->SelectBowler(BowlingRow(4));
  EXPECT_EQ(board->Bowler, BowlingRow(4));
  EXPECT_EQ(board->NextBowlerSelected->DisplayThisName, "AllMed");
}

// ---- The computer's field ----

TEST(FieldChoice, PresetListByShareOfOvers) {
  using F = MatchData::FieldList;
  struct Case {
    MatchMode mode;
    int balls, overs;
    F list;
  };
  // The lists change on completed overs. In twenty overs, 29 balls are still powerPlay and 30,
  // five full overs, are moderate; 101 balls are moderate and 102, seventeen full overs, are
  // normal. An innings of two overs skips moderate: after its first over it goes straight to
  // normal.
  const std::vector<Case> cases = {
      {MatchMode::T20, 0, 20, F::powerPlay},       {MatchMode::T20, 29, 20, F::powerPlay},
      {MatchMode::T20, 30, 20, F::moderate},       {MatchMode::T20, 96, 20, F::moderate},
      {MatchMode::T20, 101, 20, F::moderate},      {MatchMode::T20, 102, 20, F::normal},
      {MatchMode::ODI, 60, 50, F::powerPlay},      {MatchMode::ODI, 66, 50, F::moderate},
      {MatchMode::T20, 5, 2, F::powerPlay},        {MatchMode::T20, 6, 2, F::normal},
      {MatchMode::TestMatch, 0, 90, F::testMatch},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MatchData::FieldListForAI(c.mode, c.balls, c.overs), c.list) << c.balls << " of " << c.overs;
}

TEST(FieldChoice, EmptyPresetListKeepsTheField) {
  // -1 means no preset was drawn, and a caller has to check for it before using the result as an
  // index. For a list of three the draw must stay within 0 to 2; it is repeated because a single
  // draw could hit the range by luck.
  EXPECT_EQ(MatchData::DrawFieldPreset(0), -1);
  for (int i = 0; i < 50; ++i) {
    const int drawn = MatchData::DrawFieldPreset(3);
    EXPECT_GE(drawn, 0);
    EXPECT_LT(drawn, 3);
  }
}

// ---- Dismissal texts and names ----

TEST_F(ScoreboardFixture, DismissalTextsAndAnElevenWithoutKeeper) {
  const auto batsman = match->myTeam->Playing11[0];
  auto& s = *batsman->_currentMatchBattingStats;
  s.BowledBy = "FastA";
  s.FielderInvolved = "Med";
  struct Case {
    Wicket type;
    const char* text;
  };
  // The fielder is set to Med throughout, yet the stumping names Keeper: that text takes its name
  // from the fielding side's WicketKeeper and ignores FielderInvolved.
  for (const auto& c : std::vector<Case>{{Wicket::Bowled, "b FastA"},
                                         {Wicket::CatchOut, "c Med b FastA"},
                                         {Wicket::RunOut, "run out Med"},
                                         {Wicket::LBW, "lbw b FastA"},
                                         {Wicket::StumpOut, "St. Keeper b FastA"}})
    EXPECT_EQ(board->BatsmanScoreCard_WicketDetail(c.type, batsman), c.text);
  // When fielder and bowler carry the same name, the catch is written as "c & b" with the name
  // once. Without a keeper, the name is left empty and both spaces around it remain, which the
  // exact text below pins down.
  s.FielderInvolved = "FastA";
  EXPECT_EQ(board->BatsmanScoreCard_WicketDetail(Wicket::CatchOut, batsman), "c & b FastA");
  match->enemyTeam->WicketKeeper = nullptr;
  EXPECT_EQ(board->BatsmanScoreCard_WicketDetail(Wicket::StumpOut, batsman), "St.  b FastA");
}

TEST_F(ScoreboardFixture, OtherPlayersDisplayNamesStayPlainText) {
  // Markup, quotes, a line break and a placeholder in one name. Passing it through a formatter or
  // a rich-text parser anywhere on the way would change it.
  const std::string odd = "<b>Big</b> \"Hitter\"\n{0}";
  match->myTeam->Playing11[2]->DisplayThisName = odd;
  canvas->Find(ScoreboardScreens::kBatsmanSelection)->SetActive(true);
  StartInnings();
  board->BatsmanSelection();
  EXPECT_EQ(TextOf(BattingRow(2), {0}), odd);
  // The row is looked up by the very text it shows. If the sheet altered the name on display, this
  // lookup would no longer find its player and the striker would not be set.
  board->FindBatsmanGOFromText(odd);
  EXPECT_EQ(match->striker->DisplayThisName, odd);
  EXPECT_EQ(TextOf(board->BattingScorecardEntriesGO, {2, 0}), odd);
}

TEST_F(ScoreboardFixture, BowlingSheetListsBowlersThenAllRoundersFromTheEnd) {
  StartInnings();
  // Each group is read from the end of the eleven, so FastB, the last man, comes first, and AllMed
  // stands before AllSpin. Row 6 is hidden because only six players can bowl.
  const std::vector<std::string> names = {"FastB", "FastA", "Med", "Spin", "AllMed", "AllSpin"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(TextOf(BowlingRow(i), {0}), names[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(BowlingRow(i)->activeSelf());
  }
  EXPECT_FALSE(BowlingRow(6)->activeSelf());
  EXPECT_EQ(TextOf(BowlingRow(0), {1}), "LEFT ARM FAST");
  EXPECT_EQ(board->totalBowlerTeamHas, 6);
  EXPECT_EQ(Bowling()->BowlersList.size(), 6u);
}

// ---- Five-day rotation, restored sheets, full scorecards ----

TEST_F(ScoreboardFixture, FiveDayBowlersRotateFromTheUsersPick) {
  MenuModesController::matchMode = MatchMode::TestMatch;
  match->myInningType = MatchController::InningType::Bowling;
  StartInnings();
  // Opens one over and returns the row the board proposed. The row is read before the
  // confirmation, while it is still the proposal.
  const auto open = [&] {
    board->BowlerSelection();
    const auto row = static_cast<int>(board->Bowler->siblingIndex());
    board->BowlerSelected();
    return row;
  };
  EXPECT_EQ(open(), 0);
  EXPECT_EQ(open(), 1);
  board->BowlerSelection();
  // The user replaces the proposed row 2 with row 4. The rotation has to go on from the pick, so
  // the next proposal is row 5 and not row 3, and after the sixth bowler it starts again at row 0.
  board->SelectBowler(BowlingRow(4));
  board->BowlerSelected();
  EXPECT_EQ(match->bowler->DisplayThisName, "AllMed");
  EXPECT_EQ(open(), 5);
  EXPECT_EQ(open(), 0) << "the rotation wraps over the six bowlers";
}

TEST_F(ScoreboardFixture, RestoredSheetShowsWhoIsOutAndWhoIsIn) {
  const auto& eleven = Batting()->Playing11;
  const auto four = eleven[4], three = eleven[2], opener = eleven[0];
  // The saved order differs from the team order, so the checks by row show that the sheet follows
  // the save. The remaining eight are appended to make the list complete.
  Batting()->SaveBattingOrderofBattingTeam = {four, three, opener};
  for (const auto& p : eleven)
    if (p != four && p != three && p != opener) Batting()->SaveBattingOrderofBattingTeam.push_back(p);
  auto& out = *four->_currentMatchBattingStats;
  out.hasDismissed = true;
  out.WicketType = Wicket::Bowled;
  out.BowledBy = "FastA";
  out.runScored = 12;
  out.BallsFaced = 10;
  // Both batsmen are at the crease with different figures, so a swap of their rows would show.
  // With the 10 balls of the dismissed man, their 20 and 9 make up the innings' 39.
  for (auto [p, runs, balls] : {std::tuple{three, 30, 20}, std::tuple{opener, 5, 9}}) {
    p->_currentMatchBattingStats->isOnCrease = true;
    p->_currentMatchBattingStats->runScored = runs;
    p->_currentMatchBattingStats->BallsFaced = balls;
  }
  Batting()->WicketsLost = 1;
  Batting()->BallsFaced = 39;
  // A separate object holding the same player, as striker. Filling the sheet must replace it with
  // the eleven's own object; the last check compares pointers, so an equal copy would not pass.
  auto copy = std::make_shared<PF_Player>(*three);
  match->striker = copy;
  match->savedMatchLoaded = true;
  // Three batsmen have come in so far, so this is the next free entry on the card. Filling the
  // sheet starting again from zero would overwrite their rows.
  board->BattingCardEntryPos = 3;
  board->FillPlayerBattingTeam(Batting(), board->BattingTeamCard, board->BattingteamEntriesGO);

  EXPECT_EQ(TextOf(BattingRow(0), {1}), "(Out)");
  EXPECT_FALSE(BattingRow(0)->GetComponent<platform::ui::Button>()->interactable());
  EXPECT_EQ(TextOf(BattingRow(1), {1}), "(Not Out)");
  SceneObject* card = board->BattingScorecardEntriesGO;
  EXPECT_EQ(TextOf(card, {0, 1}), "OUT");
  EXPECT_EQ(TextOf(card, {0, 2}), "b FastA");
  EXPECT_EQ(TextOf(card, {1, 3}), "30");
  EXPECT_EQ(TextOf(card, {1, 4}), "20");
  EXPECT_EQ(TextOf(card, {2, 3}), "5");
  EXPECT_EQ(TextOf(card, {2, 4}), "9");
  EXPECT_EQ(board->PlayerOnCrease1, card->GetChild(1));
  EXPECT_EQ(board->PlayerOnCrease2, card->GetChild(2));
  EXPECT_EQ(TextOf(board->BattingTeamCard, {1}), "Select Batsman");
  EXPECT_EQ(board->BattingCardEntryPos, 3) << "a restored match keeps its entry position";
  EXPECT_EQ(match->striker, three) << "tied back to the eleven's own player";
}

TEST_F(ScoreboardFixture, RestoredInningsWithoutABallStillAsksForTheStriker) {
  Batting()->SaveBattingOrderofBattingTeam = Batting()->Playing11;
  // Loaded, but nobody is in and no ball has been faced. The instruction must depend on that state
  // and not on the loaded flag alone, or the user would be asked for the next batsman before there
  // are openers.
  match->savedMatchLoaded = true;
  board->FillPlayerBattingTeam(Batting(), board->BattingTeamCard, board->BattingteamEntriesGO);
  EXPECT_EQ(TextOf(board->BattingTeamCard, {1}), "Select Striker");
}

class FullCards : public ScoreboardFixture {
 protected:
  void SetUp() override {
    ScoreboardFixture::SetUp();
    // Mode and length are set after the fixture's set-up so that they replace its own values. The
    // cards print the length in brackets, hence "(50)" in the checks below.
    MenuModesController::matchMode = MatchMode::ODI;
    match->totalOvers = 50;
  }
};

TEST_F(FullCards, BowledOutSideListsAllElevenWithFigures) {
  const auto team = match->myTeam;
  team->PlayersBattingOrder = team->Playing11;
  team->RunsScored = 120;
  team->WicketsLost = 10;
  team->BallsFaced = 230;
  for (int i = 0; i < 11; ++i) {
    auto& s = *team->Playing11[static_cast<std::size_t>(i)]->_currentMatchBattingStats;
    // Only the last man is not out. He has the same wicket type and bowler as the others, so "NOT
    // OUT" in his row has to come from hasDismissed.
    s.hasDismissed = i != 10;
    s.WicketType = Wicket::Bowled;
    s.BowledBy = "Med";
    // Each row gets its own figures. Row 0 has no ball faced and must show a dash as strike rate;
    // row 10 has 10 runs off 20 balls, which gives 50. The innings' 230 balls are 38 overs and 2
    // balls.
    s.runScored = i;
    s.BallsFaced = 2 * i;
  }
  board->ShowBattingCard_MatchComplete(true);
  SceneObject* rows = board->BattingScorecardEntriesGO;
  EXPECT_TRUE(board->BattingTeamScoreCardGO->activeSelf());
  EXPECT_FALSE(board->PauseScreenGO->activeSelf());
  EXPECT_EQ(TextOf(board->BattingTeamScoreCardGO, {0, 2, 1, 1}), "38.2(50)");
  EXPECT_EQ(TextOf(board->BattingTeamScoreCardGO, {0, 2, 1, 2, 0}), "120/10");
  EXPECT_EQ(TextOf(board->BattingTeamScoreCardGO, {0, 0, 2}), "");
  EXPECT_EQ(TextOf(rows, {0, 2}), "b Med");
  EXPECT_EQ(TextOf(rows, {0, 5}), "-");
  EXPECT_EQ(TextOf(rows, {10, 1}), "NOT OUT");
  EXPECT_EQ(TextOf(rows, {10, 3}), "10");
  EXPECT_EQ(TextOf(rows, {10, 5}), "50");
  // Closing the card brings the pause screen back; opening it had hidden that screen, so the two
  // are never shown together in this sequence.
  board->ShowBattingCard(false);
  EXPECT_FALSE(board->BattingTeamScoreCardGO->activeSelf());
  EXPECT_TRUE(board->PauseScreenGO->activeSelf());
}

TEST_F(FullCards, ThreeDownShowsFiguresOnlyForThoseWhoCameIn) {
  const auto team = match->myTeam;
  // Only four players are listed, and not in team order. Showing the card has to complete the list
  // behind them without moving them: the first one missing is index 3 of the eleven, Keeper.
  team->PlayersBattingOrder = {team->Playing11[4], team->Playing11[0], team->Playing11[1],
                               team->Playing11[2]};
  team->WicketsLost = 3;
  for (int i : {4, 0, 1})
    team->Playing11[static_cast<std::size_t>(i)]->_currentMatchBattingStats->hasDismissed = true;
  board->ShowBattingCard_MatchComplete(true);
  ASSERT_EQ(team->PlayersBattingOrder.size(), 11u) << "the rest of the eleven follow in team order";
  EXPECT_EQ(team->PlayersBattingOrder[4]->DisplayThisName, "Keeper");
  SceneObject* rows = board->BattingScorecardEntriesGO;
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(TextOf(rows, {i, 0}), team->PlayersBattingOrder[static_cast<std::size_t>(i)]->DisplayThisName);
    // Three wickets mean that five batsmen have been in: three out and two at the crease. Rows 0
    // to 4 therefore show a score, even 0, and the others leave it blank to tell "did not bat"
    // from "made nothing".
    EXPECT_EQ(TextOf(rows, {i, 3}), i < 5 ? "0" : "") << "row " << i;
  }
  EXPECT_EQ(TextOf(rows, {3, 1}), "NOT OUT");
  EXPECT_EQ(TextOf(rows, {4, 1}), "NOT OUT");
  // Taken by value, so the comparison is with the order as it was before the call and would reveal
  // duplicates or a reshuffle.
  const auto order = team->PlayersBattingOrder;
  MatchData::FillRemainingBattingOrder(*team);
  EXPECT_EQ(team->PlayersBattingOrder, order) << "a full order stays as it is";
}

TEST_F(FullCards, BowlingCardListsABowlerWhoNeverBowledByNameAndType) {
  const auto bowling = match->enemyTeam;
  // The second man in the list has no figures at all. He must still get a row, with "0.0" overs,
  // and his zero balls must not upset the card.
  bowling->BowlersList = {bowling->Playing11[10], bowling->Playing11[9]};
  auto& f = *bowling->Playing11[10]->_currentMatchBowlingStats;
  // 45 balls are shown as 7.3 overs but count as 7.5 for the economy, so 30 runs give 4.
  f.Ballsdelivered = 45;
  f.runsGiven = 30;
  f.wicketsScored = 2;
  // The card lists the bowlers of one side, but its total line belongs to the side that batted
  // against them, so these figures are set on the other team.
  match->myTeam->BallsFaced = 230;
  match->myTeam->RunsScored = 120;
  match->myTeam->WicketsLost = 10;
  board->ShowBowlingCard_MatchComplete(false);
  EXPECT_EQ(TextOf(BowlingRow(0), {2}), "7.3");
  EXPECT_EQ(TextOf(BowlingRow(0), {6}), "4");
  EXPECT_EQ(TextOf(BowlingRow(1), {0}), "FastA");
  EXPECT_EQ(TextOf(BowlingRow(1), {1}), "RIGHT ARM FAST");
  EXPECT_EQ(TextOf(BowlingRow(1), {2}), "0.0");
  EXPECT_TRUE(BowlingRow(1)->activeSelf());
  EXPECT_FALSE(BowlingRow(2)->activeSelf());
  EXPECT_EQ(TextOf(board->BowlingTeamCard, {0, 1}), "Blue");
  EXPECT_EQ(TextOf(board->BowlingTeamCard, {3, 1, 1}), "38.2(50)");
  EXPECT_EQ(TextOf(board->BowlingTeamCard, {3, 1, 2, 0}), "120/10");
  SceneObject* panel = board->BowlingTeamCard->parent();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(panel->GetChild(4)->activeSelf());
  EXPECT_TRUE(panel->GetChild(5)->activeSelf());
}

}  // namespace
