// The match controller's life, set-up and new-match reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/BatsmanData.h"
#include "data/GameSaveLoadSystem.h"
#include "data/Player_Stats.h"
#include "data/RosterFixture.h"
#include "match/StartedMatch.h"
#include "match/TestMatchPerday.h"
#include "match/UtilityMethods.h"
#include "platform/DebugLog.h"
#include "platform/Log.h"

namespace {

using testing_support::MatchScene;
using testing_support::StartedMatch;
using Types = MatchController::MatchTypes;

// The controller is followed by its address, and by an over count and a side set before the loads.
// The same address with both values intact means the old object lived on rather than a new one
// being made from the template.
TEST(MatchControllerLife, OneControllerFromItsTemplateSurvivesSceneLoads) {
  MatchScene scene;
  MatchController* first = MatchController::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(MatchController::Instance(), first);
  first->totalOvers = 20;
  first->SetDefaultTeams();
  const auto side = first->myTeam;

  scene.Load();
  scene.Load();
  EXPECT_EQ(MatchController::Instance(), first);
  EXPECT_FALSE(first->IsDestroyed());
  EXPECT_TRUE(first->object().keptAcrossLoads());
  EXPECT_EQ(first->totalOvers, 20);
  EXPECT_EQ(first->myTeam, side);
  EXPECT_NE(Controller::Instance(), nullptr) << "the scene's own components are rebuilt";

  // A second copy of the template gives way to the first.
  scene.runtime.Build([&] { scene.runtime.Instantiate("PF_MatchManager"); });
  // The new copy gets a frame to run before the check, so the check sees the outcome of two
  // controllers having met.
  scene.runtime.Step();
  EXPECT_EQ(MatchController::Instance(), first);
}

// The runtime is bare: no templates are registered on it, so the controller cannot be built on
// demand. Callers get null, with an error that names the template.
TEST(MatchControllerLife, WithoutItsTemplateThereIsNoControllerAndAnError) {
  platform::Runtime runtime;
  platform::LogCapture capture;
  EXPECT_EQ(MatchController::Instance(), nullptr);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "PF_MatchManager"));
}

TEST(MatchControllerSetUp, SidesTakeTheirNameShortNameAndLastKeeper) {
  MatchScene scene;
  MatchController& match = *MatchController::Instance();
  const auto player = [](const std::string& name, bool keeper) {
    auto p = std::make_shared<PF_Player>();
    p->playerName = name;
    p->shortTeamName = "RED";
    p->isWicketKeeper = keeper;
    return p;
  };
  // Keepers sit at indexes 1 and 3, so the result tells the last keeper from the first.
  const PlayerList two = {player("a", false), player("k1", true), player("b", false), player("k2", true)};
  match.SelectMyTeam("Red", two);
  EXPECT_EQ(match.myTeam->TeamName, "Red");
  // SelectMyTeam is given only the full name; the short one can come only from the players' own
  // shortTeamName.
  EXPECT_EQ(match.myTeam->TeamShortName, "RED");
  EXPECT_EQ(match.myTeam->Playing11, two);
  EXPECT_EQ(match.myTeam->WicketKeeper, two[3]) << "the later of two keepers";
  // A side without a keeper is accepted, and its WicketKeeper is null rather than some other
  // player, so readers of it have to allow for null.
  match.SelectEnemyTeam("Blue", {player("c", false)});
  EXPECT_EQ(match.enemyTeam->WicketKeeper, nullptr);

  platform::LogCapture capture;
  const auto kept = match.myTeam;
  match.SelectMyTeam("Empty", {});
  EXPECT_EQ(match.myTeam, kept) << "no players: the side stays";
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "at least one player"));

  // Before the innings type is chosen both accessors answer the enemy side, so they name two
  // different teams only once it is Batting or Bowling.
  match.myInningType = MatchController::InningType::None;
  EXPECT_EQ(match.BattingTeam(), match.enemyTeam);
  EXPECT_EQ(match.BowlingTeam(), match.enemyTeam);
  match.myInningType = MatchController::InningType::Bowling;
  EXPECT_EQ(match.BattingTeam(), match.enemyTeam);
  EXPECT_EQ(match.BowlingTeam(), match.myTeam);
}

TEST(MatchControllerSetUp, DefaultSidesComeFromTheRosterAndKeepAChosenSide) {
  MatchScene scene;
  MatchController& match = *MatchController::Instance();
  match.SetDefaultTeams();
  ASSERT_NE(match.myTeam, nullptr);
  EXPECT_EQ(match.myTeam->TeamName, "Pakistan");
  EXPECT_EQ(match.myTeam->Playing11.size(), 11u);
  EXPECT_EQ(match.enemyTeam->TeamName, "India");
  EXPECT_EQ(match.myTeam->Playing11[0]->teamName, "Pakistan");

  match.SelectMyTeam("England",
                     PF_BackendData::GetSharedInstance()->GetTeamData("England")->GetPlayersList(11));
  // Only the enemy side is cleared, so the second call has one side to fill and one to leave:
  // England stays, and India comes from the defaults.
  match.enemyTeam = nullptr;
  match.SetDefaultTeams();
  EXPECT_EQ(match.myTeam->TeamName, "England");
  EXPECT_EQ(match.enemyTeam->TeamName, "India");
}

// A roster without the default sides: they are skipped, and so is the strength dump of the teams it lacks.
TEST(MatchControllerSetUp, TeamsTheRosterLacksAreSkipped) {
  // The whole roster is one player of India. That leaves the default "Pakistan" with no team to
  // find, while India can still be chosen with a list of one, although a full side has eleven.
  testing_support::RosterFixture roster(testing_support::TeamsTable(
      {{{"Player Name", "Ann Bee"}, {"Team Name", "India"}, {"Short TName", "IND"}}}));
  MatchTemplates::Register(roster.runtime);
  roster.Roster();
  // The capture has to be open before the controller first runs, because the strength dump is
  // written in the step below and its lines are checked at the end.
  platform::LogCapture capture;
  MatchController& match = *MatchController::Instance();
  roster.runtime.Step();  // the first start writes the strength dump
  match.SetDefaultTeams();
  EXPECT_EQ(match.myTeam, nullptr);
  ASSERT_NE(match.enemyTeam, nullptr);
  EXPECT_EQ(match.enemyTeam->TeamName, "India");
  EXPECT_EQ(match.enemyTeam->Playing11.size(), 1u);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "\"Pakistan\" is not in the roster"));
  EXPECT_TRUE(testing_support::DebugLogged(capture, "Scotland is not in the roster"));
  EXPECT_TRUE(testing_support::DebugLogged(capture, "team strength: India"));
  match.ResetCurrentMatchStats();  // one side missing: the reset skips it
  EXPECT_EQ(match.enemyTeam->RunsScored, 0);
}

class NewMatchReset : public StartedMatch {
 protected:
  NewMatchReset() : StartedMatch(2) {}
};

// Each value is first moved away from its fresh state, so that a check after the reset cannot pass
// merely because the field was never touched.
TEST_F(NewMatchReset, StartsTheNextMatchClean) {
  MatchController& match = *match_;
  const auto batsman = match.striker;
  // A ball is bowled here by filling in the current record and then calling BallIncrement. Three
  // of them give the previous-ball records something to hold before the reset.
  for (int runs : {4, 1, 0}) {
    match.CurrentBallDataStats->runsScored = runs;
    match.BallIncrement();
  }
  // The match's last ball a no-ball, after a dismissal; the innings was bought by autoplay.
  match.PreviousBallDataStats->wicket = MatchController::WicketType::Bowled;
  // The no-ball is marked before the increment that counts it, since that increment is what grants
  // the free hit.
  match.SetNoBall(true);
  match.BallIncrement();
  // An assertion, because without a pending free hit the later check that it is gone would prove
  // nothing.
  ASSERT_TRUE(match.NextBallFreeHit);
  // The list of overs is filled by hand: three fair balls and a no-ball do not complete an over.
  match.AllOversData.push_back(match.PerBallFullOverData);
  match.OverData = match.PerBallFullOverData;
  match.CurrentInningNumber = 2;
  match.myTeam->RunsScored_I1 = 77;
  match.lastInnings = true;
  match._targetScore = 99;
  match.WinnerIs = "bat";
  match.WinningTeam = match.myTeam;
  match.isMatchComplete = true;
  match.TFH_Info = 50;
  match.ForcefullyStopAutoplay = true;
  match.UpdateTheDay();
  // Kept for comparing identity later: the reset gives the player a new figures object instead of
  // zeroing the old one, so a pointer taken before a reset still shows the last match.
  const auto oldFigures = batsman->_currentMatchBattingStats;

  match.ResetCurrentMatchStats();

  EXPECT_EQ(match.overBalls, 0);
  EXPECT_EQ(match.overs, 0);
  EXPECT_FALSE(match.lastInnings);
  EXPECT_EQ(match.WinningTeam, nullptr);
  // No winner is the text "null", not an empty string, so code that asks whether there is one has
  // to compare with that text.
  EXPECT_EQ(match.WinnerIs, "null");
  EXPECT_FALSE(match.isMatchComplete);
  EXPECT_FALSE(match.ForcefullyStopAutoplay);
  EXPECT_EQ(match.TFH_Info, -1);
  // An unset target is -1, not 0, as is TFH_Info above.
  EXPECT_EQ(match._targetScore, -1.0f);
  EXPECT_EQ(match._currentRunRate, 0.0f);
  EXPECT_TRUE(match.PerBallFullOverData.empty());
  EXPECT_EQ(match.CurrentBallDataStats->ball, MatchController::BallType::legit);
  EXPECT_EQ(match.CurrentBallDataStats->runsScored, 0);
  EXPECT_FALSE(match.NextBallFreeHit) << "the next match's first ball is no free hit";
  EXPECT_TRUE(match.AllOversData.empty());
  EXPECT_TRUE(match.OverData.empty());
  EXPECT_TRUE(match.overStats.empty()) << "the over strip of the last match's unfinished over";
  // The history is refilled with blank legal balls rather than set to null, so code that looks
  // back from the first ball can read all three records.
  for (const auto& before : {match.PreviousBallDataStats, match.SecondPreviousBallDataStats,
                             match.ThirdPreviousBallDataStats}) {
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->wicket, MatchController::WicketType::None) << "the last match's balls are no history";
    EXPECT_EQ(before->ball, MatchController::BallType::legit);
  }
  EXPECT_EQ(match.CurrentInningNumber, 1);
  EXPECT_EQ(match.matchScore(), 0);
  EXPECT_EQ(match.matchWickets(), 0);
  EXPECT_EQ(match.matchBalls(), 0);
  EXPECT_EQ(match.currentDay, match.day1);
  EXPECT_EQ(match.currentDay->Name, "Day 1");
  EXPECT_EQ(match.CurrentInning, MatchController::InningNumber::FirstInning);
  EXPECT_EQ(match.FirstInningsTeam, nullptr);

  // The reset clears the figures and the batting order but keeps the chosen eleven, so the same
  // sides can play again without being selected anew.
  for (const auto& side : {match.myTeam, match.enemyTeam}) {
    EXPECT_EQ(side->RunsScored, 0);
    EXPECT_EQ(side->WicketsLost, 0);
    EXPECT_EQ(side->BallsFaced, 0);
    EXPECT_EQ(side->Extras, 0);
    EXPECT_EQ(side->InningNum, 1);
    EXPECT_TRUE(side->PlayersBattingOrder.empty());
    EXPECT_EQ(side->Playing11.size(), 11u);
  }
  EXPECT_EQ(match.myTeam->RunsScored_I1, 77) << "first-innings totals are left";
  EXPECT_NE(batsman->_currentMatchBattingStats, oldFigures);
  EXPECT_EQ(batsman->_currentMatchBattingStats->runScored, 0);
  ASSERT_NE(batsman->_currentMatchBowlingStats_I1, nullptr);
  EXPECT_EQ(match.bowler->_currentMatchBowlingStats->runsGiven, 0);

  // Counted twice now: the set-up's reset and this one.
  for (const auto& side : {match.myTeam, match.enemyTeam})
    for (const auto& player : side->Playing11)
      EXPECT_EQ(BatsmanData::GetKeyValue<int>(BatsmanData::key_matchesPlayed, player->playerName), 2)
          << player->playerName;
  EXPECT_EQ(Player_Stats::MatchesPlayed(), 2);
  EXPECT_EQ(Player_Stats::GetKeyValue<int>(Player_Stats::key_matchesPlayedWRTTeam, "Pakistan"), 2);

  // The new match's first ball, bowled fair, is an ordinary ball.
  MatchScene::StartInnings(match, true);
  // No SetNoBall this time. Had the old free hit leaked through the reset, this ball's record
  // would carry it, and the strip would hold more than its single "0".
  match.BallIncrement();
  EXPECT_FALSE(match.PreviousBallDataStats->isFreeHit);
  EXPECT_EQ(match.overStats, std::vector<std::string>{"0"});
}

TEST_F(NewMatchReset, EachMatchKindCountsItsOwnMatchesPlayed) {
  struct Case {
    Types type;
    int quick, multiplayer;
  };
  // The expected numbers are running totals, not the change per case. The set-up has already
  // counted one quick match, so None adds nothing (1, 0), the two multiplayer kinds share one
  // counter (1, then 2), and the last case raises quick to 2.
  const std::vector<Case> cases = {{Types::None, 1, 0},
                                   {Types::MultiplayerRandomMatch, 1, 1},
                                   {Types::ChallangeAFriend, 1, 2},
                                   {Types::SinglePlayerQuickMatch, 2, 2}};
  for (const Case& c : cases) {
    match_->_currentMatchType = c.type;
    // The reset alone counts a match as played; no ball needs to be bowled. An extra call to it
    // would therefore inflate the player's statistics.
    match_->ResetCurrentMatchStats();
    EXPECT_EQ(Player_Stats::MatchesPlayed(), c.quick) << static_cast<int>(c.type);
    EXPECT_EQ(Player_Stats::MultiplayerMatchesPlayed(), c.multiplayer) << static_cast<int>(c.type);
    EXPECT_EQ(Player_Stats::GetKeyValue<int>(Player_Stats::key_multiplayerMatchesPlayedWRTTeam, "Pakistan"),
              c.multiplayer);
  }
}

TEST(MatchStates, TheFirstBallShowsTheFieldThatTheOpeningGatesHid) {
  MatchScene scene;
  scene.Load();  // a new match: the phase switch hides the field on its first frame
  const FielderManager& field = *FielderManager::Instance();
  const UmpireManager& umpires = *UmpireManager::GetSharedInstance();
  EXPECT_FALSE(field.fielders[0]->object().activeSelf());
  EXPECT_FALSE(WicketKeeperControl::Instance()->object().activeSelf());
  EXPECT_FALSE(scene.Pair().strinkerNonStriker[1]->object().activeSelf());
  EXPECT_FALSE(umpires.UmpireAnimator->object().activeSelf());
  EXPECT_FALSE(Controller::Instance()->bowlerGameObjects[3]->activeSelf());
  // A cut-scene is left running so that the change to the first ball has one to end, besides
  // showing the field.
  CutSceneManager::Instance()->EnableCutScene(CutSceneManager::CutSceneStyle::cs_Toss);

  MatchStateManager::Instance()->ChangeMatchState(MatchStateManager::MatchState::MatchFirstBall);
  EXPECT_TRUE(field.fielders[8]->object().activeSelf());
  EXPECT_TRUE(WicketKeeperControl::Instance()->object().activeSelf());
  EXPECT_TRUE(scene.Pair().strinkerNonStriker[0]->object().activeSelf());
  EXPECT_TRUE(umpires.LegUmpireAnimator->object().activeSelf());
  EXPECT_EQ(CutSceneManager::Instance()->currentCutScene, CutSceneManager::CutSceneStyle::cs_None);
  EXPECT_FALSE(CutSceneManager::Instance()->cutScenes[1]->object().activeSelf());

  // A restored match keeps its field on the first frame: taken up mid-over, it goes on from its
  // first ball's state rather than through the opening gates.
  MatchController& match = scene.NewMatch(Types::SinglePlayerQuickMatch, 20);
  MatchScene::StartInnings(match, true);
  for (int ball = 0; ball < 3; ++ball) match.BallIncrement();
  ASSERT_TRUE(GameSaveLoadSystem::SaveGame());
  // Set before the load, because the choice between the opening gates and the first ball's state
  // is already made on the new scene's first frame.
  match.savedMatchLoaded = true;
  scene.Load();
  EXPECT_TRUE(FielderManager::Instance()->fielders[0]->object().activeSelf());
  EXPECT_EQ(MatchStateManager::Instance()->matchState, MatchStateManager::MatchState::MatchFirstBall);
}

TEST(DrinksBreak, ComesOnceInItsWindowAndNeverInATwoOverMatch) {
  MatchScene scene;
  MatchController& match = scene.NewMatch(Types::SinglePlayerQuickMatch, 20);
  // Makes myTeam the batting side, so that the ball counts set on it below are those of the
  // innings in play.
  match.myInningType = MatchController::InningType::Batting;
  std::vector<int> shown;
  for (int balls = 0; balls <= 120; ++balls) {
    match.myTeam->BallsFaced = balls;
    if (UtilityMethods::ShowDrinksBreak()) shown.push_back(balls);
  }
  // The window is the sixth over, from 30 balls bowled up to 35. The answer is yes on all six
  // calls in a row, so asking does not use the break up.
  EXPECT_EQ(shown, (std::vector<int>{30, 31, 32, 33, 34, 35}));
  match.totalOvers = 2;
  // Twelve balls are the full two overs, as far as legal balls can take such an innings.
  match.myTeam->BallsFaced = 12;
  EXPECT_FALSE(UtilityMethods::ShowDrinksBreak());
}

}  // namespace
