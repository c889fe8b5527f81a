// The end of a limited-overs and of a five-day match on the result screens: texts, rewards and
// their doubling, the report of the end, and the two multiplayer interruptions.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ScoreboardFixture.h"
#include "data/CareerStore.h"
#include "data/Player_Stats.h"
#include "economy/AdsManagerQW.h"
#include "economy/AdsPackagesController.h"
#include "economy/AdsStandIn.h"
#include "economy/CurrencyManager.h"
#include "platform/AdService.h"
#include "platform/AnalyticsService.h"
#include "platform/Random.h"
#include "platform/ui/Image.h"

namespace {

using testing_support::ScoreboardFixture;

// Gives each test a match with player figures already entered but no result. A test sets the
// winner and the totals it needs, calls a match-end method on the board, then compares the screen
// objects with the wallet's change since SetUp.
class MatchComplete : public ScoreboardFixture {
 protected:
  // The base SetUp comes first because the lines after it use the runtime, the match and its
  // teams. The ads are loaded here so that a match end has one to show.
  void SetUp() override {
    ScoreboardFixture::SetUp();
    testing_support::LoadAds(runtime());
    wallet = &CurrencyManager::GetInstance()->myWallet;
    // Taken before any match end, so Credited() measures what the test itself earned, whatever the
    // wallet held at the start.
    startBalls = wallet->GetBalls();
    // Red batted last: two of its batsmen faced balls, two of Blue's bowlers bowled at them.
    for (int i : {0, 1}) {
      // Gives Red's player 0 30 runs off 20 balls and player 1 40 off 21. Blue's player 10 gets 24
      // balls for 12 runs and no wicket, player 9 gets 25 balls for 12 runs and one wicket. The
      // second of each pair is the better one, so a screen that kept list order instead of ranking
      // would show the wrong first row.
      Bat(*match->myTeam, i, 30 + 10 * i, 20 + i);
      Bowl(*match->enemyTeam, 10 - i, 24 + i, 12, i);
    }
    Bat(*match->enemyTeam, 0, 80, 60);
    Bowl(*match->myTeam, 10, 30, 20, 2);
  }

  // Enters a batsman's figures and adds him to the batting order. The side's own totals are
  // untouched, so RunsScored and WicketsLost need setting separately and need not equal the sum of
  // the players' runs.
  static void Bat(CurrentMatchTeam& side, int i, int runs, int balls) {
    auto& p = side.Playing11[static_cast<std::size_t>(i)];
    p->_currentMatchBattingStats->runScored = runs;
    p->_currentMatchBattingStats->BallsFaced = balls;
    side.PlayersBattingOrder.push_back(p);
  }
  // Enters a bowler's figures and appends him to both bowling lists, which keeps the two in step.
  // `balls` counts deliveries, not overs.
  static void Bowl(CurrentMatchTeam& side, int i, int balls, int runs, int wickets) {
    auto& p = side.Playing11[static_cast<std::size_t>(i)];
    p->_currentMatchBowlingStats->Ballsdelivered = balls;
    p->_currentMatchBowlingStats->runsGiven = runs;
    p->_currentMatchBowlingStats->wicketsScored = wickets;
    side.BowlersList.push_back(p);
    side.PlayerBowlingOrder.push_back(p);
  }

  // Looks a text up by its path below the limited-overs result panel. A missing object or text
  // component yields a marker naming the path, so a failed comparison shows which path was wrong
  // instead of dereferencing null. Hidden texts are read as well, so visibility needs ScreenShown.
  std::string ScreenText(const std::string& path) const {
    const platform::SceneObject* o = board->MatchCompleteGO->Find(path);
    const auto* text = o ? o->GetComponent<platform::ui::Text>() : nullptr;
    return text ? text->text() : "<no text at " + path + ">";
  }
  // Reads the object's own flag and ignores hidden parents. A path that finds nothing also counts
  // as not shown.
  bool ScreenShown(const std::string& path) const {
    const platform::SceneObject* o = board->MatchCompleteGO->Find(path);
    return o && o->activeSelf();
  }
  // The placement the match end asked for, when a full-screen ad covers the result.
  std::string ShownPlacement() {
    // adsDebug is consulted only while an ad is showing, so text left from an earlier ad cannot
    // pass for a current one.
    const bool shown = runtime().GetSystem<platform::AdService>().isShowing();
    return shown ? AdsManagerQW::Instance()->adsDebug : "nothing shown";
  }
  // The net change in gold balls since SetUp; repeated calls give the running total, not the
  // amount since the last call.
  int Credited() { return wallet->GetBalls() - startBalls; }

  Currency* wallet = nullptr;
  int startBalls = 0;
};

// One way a match can end and what the screens must then show. `credited` is the wallet's gain
// before the doubling video, and the doubled fields are totals after it, not additions. With both
// win flags false the match is tied, and heading and resultLine are not compared.
struct Ending {
  const char* name;
  const char* winnerIs;
  bool userWins, opponentWins;
  int redRuns, redWickets, blueRuns;
  const char* heading;
  const char* resultLine;
  const char* goldShown;
  const char* trophiesShown;
  int credited;
  const char* interstitial;
  const char* doubledGold;
  const char* doubledTrophies;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// messages instead of the struct's raw bytes.
void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }

// The result lines follow from the totals: 151 for 3 against 150 leaves 10 - 3 = 7 wickets, and
// 149 against 150 is a loss by 1 run. The tie pays 75, between the win's 100 and the loss's 50,
// and shares the loss's ad placement.
constexpr Ending kEndings[] = {
    {"win by wickets", "bat", true, false, 151, 3, 150, "VICTORY!", "RED WON BY 7 WICKETS", "100", "3", 100, "GameWin",
     "200", "6"},
    {"loss by one run", "bowl", false, true, 149, 4, 150, "YOU LOST!", "BLUE WON BY 1 RUN", "50", "1", 50, "GameLose",
     "100", "2"},
    {"tie", "draw", false, false, 150, 6, 150, "", "", "75", "2", 75, "GameLose", "150", "4"},
};

class MatchCompleteEnding : public MatchComplete, public ::testing::WithParamInterface<Ending> {};

// Checks the first reward before the doubling, since the later figures are measured from the same
// starting balance.
TEST_P(MatchCompleteEnding, TheResultScreenShowsTheOutcomeAndCreditsItsGoldBalls) {
  const Ending& e = GetParam();
  match->WinnerIs = e.winnerIs;
  // A tie leaves WinningTeam null, so the match end has to cope without a winner.
  match->WinningTeam = e.userWins ? match->myTeam : e.opponentWins ? match->enemyTeam : nullptr;
  match->myTeam->RunsScored = e.redRuns;
  match->myTeam->WicketsLost = e.redWickets;
  // 117 balls are 19 full overs (114 balls) and 3 more, which the score line below shows as 19.3.
  match->myTeam->BallsFaced = 117;
  match->enemyTeam->RunsScored = e.blueRuns;
  board->MatchCompleteUpdates();

  EXPECT_TRUE(match->isMatchComplete);
  const bool decided = e.userWins || e.opponentWins;
  // Heading and drawn label exclude each other: exactly one of them is shown for any ending.
  EXPECT_EQ(ScreenShown("Content/Body/ResultHeader/Heading"), decided);
  EXPECT_EQ(ScreenShown("Content/Body/ResultHeader/DrawnLabel"), !decided);
  if (decided) {
    EXPECT_EQ(ScreenText("Content/Body/ResultHeader/Heading"), e.heading);
    EXPECT_EQ(ScreenText("Content/Body/ResultHeader/ResultLine"), e.resultLine);
  }
  EXPECT_EQ(ScreenText("Content/Body/Rewards/GoldBalls/Value"), e.goldShown);
  EXPECT_EQ(ScreenText("Content/Body/Rewards/Trophies/Value"), e.trophiesShown);
  EXPECT_EQ(Credited(), e.credited);
  EXPECT_EQ(ShownPlacement(), std::string(e.interstitial) + ": Clipnet");
  EXPECT_TRUE(runtime().GetSystem<platform::AdService>().bannerShown());
  // The sides, the team lines and the best players of each innings.
  EXPECT_EQ(ScreenText("Content/TitleBar/MySide/Name"), "RED");
  EXPECT_EQ(ScreenText("Content/Body/MyInnings/TeamLine/ScoreLine"),
            std::to_string(e.redRuns) + "/" + std::to_string(e.redWickets) + " IN 19.3 OVERS.");
  // Row0 holds the second batsman, whose 40 runs beat the opener's 30.
  EXPECT_EQ(ScreenText("Content/Body/MyInnings/BatsmanRows/Row0/Name"), "OPENER2");
  EXPECT_EQ(ScreenText("Content/Body/MyInnings/BatsmanRows/Row0/Balls"), "(21)");
  // Figures read runs/wickets, so the bowler with one wicket ranks above the one with none for the
  // same 12 runs. His 25 balls are four overs and one ball, shown as 4.1.
  EXPECT_EQ(ScreenText("Content/Body/MyInnings/BowlerRows/Row0/Figures"), "12/1");
  EXPECT_EQ(ScreenText("Content/Body/MyInnings/BowlerRows/Row0/Balls"), "(4.1)");
  EXPECT_FALSE(ScreenShown("Content/Body/TheirInnings/BatsmanRows/Row1")) << "one batsman faced a ball";
  EXPECT_TRUE(ScreenShown("Content/Body/TheirInnings/BowlerRows/Row0"));

  // The doubling video: the screens show the doubled amounts, and the wallet holds them.
  ASSERT_TRUE(testing_support::WatchAd(runtime())) << "the result's interstitial closes first";
  // The request is made only after the interstitial has been watched to its end; the second
  // WatchAd then plays the video that earns the doubling.
  AdsPackagesController::adsPackageController()->WatchAdToDoubleTheReward();
  ASSERT_TRUE(testing_support::WatchAd(runtime()));
  EXPECT_EQ(ScreenText("Content/Body/Rewards/GoldBalls/Value"), e.doubledGold);
  EXPECT_EQ(ScreenText("Content/Body/Rewards/Trophies/Value"), e.doubledTrophies);
  EXPECT_EQ(board->GoldballsText_MCS->text(), e.doubledGold);
  // Compares the total since SetUp: for a win, 100 at the match end plus 100 from the video makes
  // 200. Paying the doubled amount on top would give 300 and fail.
  EXPECT_EQ(Credited(), std::stoi(e.doubledGold)) << "the wallet gets what the screen shows";
  EXPECT_FALSE(board->doubleRewardBtn->activeSelf());
  EXPECT_FALSE(board->DoubleRewardBtn_MCS->activeSelf());
  // The earlier video's reward has been paid by now, so another reward call must leave the balance
  // alone.
  AdsManagerQW::Instance()->SetReward();
  EXPECT_EQ(Credited(), std::stoi(e.doubledGold)) << "a reward without a video pays nothing";
}

INSTANTIATE_TEST_SUITE_P(Endings, MatchCompleteEnding, ::testing::ValuesIn(kEndings),
                         [](const ::testing::TestParamInfo<Ending>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so "win by wickets" becomes "win_by_wickets".
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name;
                         });

// How many shown texts of the result panel, the panel itself taken as open, read `value`.
std::size_t ShownTexts(const platform::SceneObject& object, const std::string& value) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    const platform::SceneObject& child = *object.GetChild(i);
    // Skipping a hidden child skips its whole subtree, because nothing below it can be seen even
    // if its own flag is on.
    if (!child.activeSelf()) continue;
    const auto* text = child.GetComponent<platform::ui::Text>();
    // The match adds 0 or 1 for the child itself, and the recursion adds its descendants. Whole
    // texts are compared, so "100" does not match inside a longer string.
    n += (text && text->text() == value) + ShownTexts(child, value);
  }
  return n;
}

// Counts over the whole summary panel, so a fact drawn by two overlapping layouts would give 2 and
// fail.
TEST_F(MatchComplete, TheResultPanelShowsEachFactOnceOverItsBackground) {
  match->WinnerIs = "bat";
  match->WinningTeam = match->myTeam;
  match->myTeam->RunsScored = 151;
  match->myTeam->WicketsLost = 3;
  match->enemyTeam->RunsScored = 150;
  board->MatchCompleteUpdates();
  board->MatchCompleteBG_SingleDay->SetActive(true);
  const platform::SceneObject& panel = *board->MatchCompleteSummaryGO;
  for (const char* fact : {"VICTORY!", "RED WON BY 7 WICKETS", "100", "DOUBLE REWARD", "MAN OF THE MATCH"})
    EXPECT_EQ(ShownTexts(panel, fact), 1u) << fact;
  // Siblings are drawn in index order, so a background with a higher index would cover the
  // heading.
  EXPECT_LT(board->MatchCompleteBG_SingleDay->siblingIndex(), board->VicOrLoss->object().siblingIndex())
      << "the background is drawn first";
  EXPECT_LT(board->MatchCompleteBG_TestMatch->siblingIndex(), board->VicOrLoss->object().siblingIndex());
}

TEST_F(MatchComplete, TheEndIsReportedOnceAndTheManOfTheMatchComesFromTheGameStream) {
  match->WinnerIs = "bat";
  match->WinningTeam = match->myTeam;
  // Peeks at the next draw and then puts the generator back, so the match end draws the same
  // number. This holds as long as the man-of-the-match choice is the first draw
  // MatchCompleteUpdates makes from this stream, with the same range.
  platform::Random::Seed(11);
  const platform::Random::State before = platform::Random::Snapshot();
  const int r = platform::Random::Range(0, 10);
  platform::Random::Restore(before);
  board->MatchCompleteUpdates();
  // Draws 0 to 4 pick the leading batsman and higher ones the leading bowler. The lists are read
  // after the update, once the ranking has been filled.
  const auto& expected = r <= 4 ? match->myTeam->_TopThreeBatsmen[0] : match->myTeam->_TopThreeBowlers[0];
  ASSERT_TRUE(expected);
  EXPECT_EQ(board->ManofTheMatch_player, expected);
  EXPECT_EQ(ScreenText("Content/Body/ManOfTheMatch/Name"), expected->DisplayThisName + " (Red)");
  // Calling the update again must refill the screen without paying or reporting a second time.
  board->MatchCompleteUpdates();
  EXPECT_EQ(Credited(), 100) << "filled twice, credited once";
  const auto& events = runtime().GetSystem<platform::AnalyticsService>().events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "MatchEnded");
  ASSERT_EQ(events[0].parameters.size(), 6u);
  EXPECT_EQ(events[0].parameters[4], (std::pair<std::string, std::string>{"SelectedTeam", "Red"}));
}

// With both teams called Red, a comparison by name could not tell winner from loser. The win
// heading and the 100 balls must therefore come from the user's side and role; 150 against 149
// gives the margin of 1.
TEST_F(MatchComplete, SidesOfOneNameFollowTheUsersRole) {
  match->enemyTeam->TeamName = "Red";
  match->myInningType = MatchController::InningType::Bowling;  // Blue's copy bats last
  match->WinnerIs = "bowl";
  match->WinningTeam = match->myTeam;
  match->myTeam->RunsScored = 150;
  match->enemyTeam->RunsScored = 149;
  board->MatchCompleteUpdates();
  EXPECT_EQ(ScreenText("Content/Body/ResultHeader/Heading"), "VICTORY!");
  EXPECT_EQ(ScreenText("Content/Body/ResultHeader/ResultLine"), "RED WON BY 1 RUNS");
  EXPECT_EQ(Credited(), 100);
}

// The departure settles the screen first. The lost connection that follows still fills in its own
// team name and counts a loss, but must not replace the win screen.
TEST_F(MatchComplete, OpponentLeavingThenLostConnectionKeepsTheWinScreenAndCountsBoth) {
  board->PauseScreenGO->SetActive(true);
  board->MP_OtherPlayerLeftMatch();
  EXPECT_FALSE(board->PauseScreenGO->activeSelf());
  EXPECT_TRUE(board->ForfeitScreen_GO->activeSelf());
  EXPECT_EQ(board->ForfeitScreen_WinDetails->text(), "Team Red wins!");
  EXPECT_EQ(board->ForfeitScreen_TeamFlag->sprite(), "RectangularFlags/Red");
  EXPECT_EQ(board->GoldBallsText->text(), "100");
  EXPECT_EQ(Credited(), 100);

  board->MP_MyInternetDisconnected();
  EXPECT_TRUE(board->ForfeitScreen_GO->activeSelf());
  EXPECT_FALSE(board->MyInternetDisconnected_GO->activeSelf());
  EXPECT_EQ(board->MyInternetDisconnected_TeamName->text(), "Red");
  EXPECT_EQ(Player_Stats::MultiplayerMatchesWon(), 1);
  EXPECT_EQ(Player_Stats::MultiplayerMatchesLost(), 1);
  // The per-team counters are kept under a key built from the team name, apart from the overall
  // totals, so both sets are checked.
  EXPECT_EQ(CareerStore::Get<int>(Player_Stats::StatsKey(Player_Stats::key_multiplayerMatchesWonWRTTeam, "Red")), 1);
  EXPECT_EQ(CareerStore::Get<int>(Player_Stats::StatsKey(Player_Stats::key_multiplayerMatchesLostWRTTeam, "Red")), 1);

  // Called directly, without playing a video: 100 balls become 200 and the trophy text goes to 6.
  board->DoubleTheRewardOtherplayerLeft();
  EXPECT_EQ(board->GoldBallsText->text(), "200");
  EXPECT_EQ(board->TrophiesText->text(), "6");
  EXPECT_EQ(Credited(), 200);
  EXPECT_FALSE(board->doubleRewardBtn2->activeSelf());
}

// The screen's +100 gold balls and +3 trophies reach the wallet once, however often the other
// phone's departure is heard, and the doubling video brings each up to twice as much.
TEST_F(MatchComplete, TheOpponentLeavingCreditsItsBallsAndTrophiesOnce) {
  // The fixture records only the starting gold balls, so the trophies need their own baseline
  // here.
  const int startTrophies = wallet->GetTrophies();
  board->MP_OtherPlayerLeftMatch();
  board->MP_OtherPlayerLeftMatch();
  EXPECT_EQ(Credited(), 100);
  EXPECT_EQ(wallet->GetTrophies() - startTrophies, 3);
  EXPECT_EQ(board->TrophiesText->text(), "3");
  board->DoubleTheRewardOtherplayerLeft();
  // The repeat must change nothing: the balls stay at 200 and the trophies at 6, rather than
  // doubling again.
  board->DoubleTheRewardOtherplayerLeft();
  EXPECT_EQ(Credited(), 200);
  EXPECT_EQ(wallet->GetTrophies() - startTrophies, 6);
}

// Two innings are entered and the match ends as a draw in the second, so the cards of the first
// two innings are shown and the third stays hidden.
TEST_F(MatchComplete, AFiveDayMatchDrawnInTheSecondInningsShowsTwoCardsAndCountsNothing) {
  // The mode is static and must be set before MatchCompleteUpdates, which then opens the five-day
  // panel instead of the limited-overs one.
  MenuModesController::matchMode = MatchMode::TestMatch;
  match->CurrentInning = MatchController::InningNumber::SecondInning;
  match->FirstInningsTeam = match->enemyTeam;
  match->SecondInningsTeam = match->myTeam;
  match->enemyTeam->RunsScored = 300;
  match->enemyTeam->WicketsLost = 10;
  // The declared flag adds the "(dec)" suffix to the score, even with ten wickets down.
  match->enemyTeam->Inn1Declare = true;
  match->myTeam->RunsScored = 120;
  match->myTeam->WicketsLost = 2;
  match->WinnerIs = "draw";
  match->WinningTeam = nullptr;
  board->MatchCompleteUpdates();

  EXPECT_TRUE(board->TestMatchCompleteGO->activeSelf());
  EXPECT_FALSE(board->MatchCompleteGO->activeSelf());
  EXPECT_EQ(ShownTexts(*board->MatchCompleteSummaryGO, "RED"), 1u) << "the sides are named once";
  EXPECT_TRUE(board->FirstInningGO_TMC->activeSelf());
  EXPECT_TRUE(board->SecondInningGO_TMC->activeSelf());
  EXPECT_FALSE(board->ThirdInningGO_TMC->activeSelf());
  EXPECT_EQ(board->FirstInningGO_TMC->Find("Side/Score")->GetComponent<platform::ui::Text>()->text(), "300/10 (dec)");
  EXPECT_EQ(board->SecondInningGO_TMC->Find("Side/Name")->GetComponent<platform::ui::Text>()->text(), "Red");
  EXPECT_TRUE(board->MatchDrawnText_TMC->activeSelf());
  EXPECT_FALSE(board->Vic_Lose_Heading_TMC->object().activeSelf());
  EXPECT_FALSE(board->vic_Lose_Summary_TMC->object().activeSelf());
  EXPECT_FALSE(board->WinningTeamFlag_TMC->object().activeSelf());
  // A draw without a winning team must still name a man of the match, and the name must not be
  // empty.
  EXPECT_TRUE(board->ManofTheMatch_player && !board->ManofTheMatch_player->playerName.empty());
  EXPECT_TRUE(board->fir_InningBattingButton_MyTeam->activeSelf());
  EXPECT_FALSE(board->sec_InningBattingButton_MyTeam->activeSelf());
  EXPECT_EQ(Player_Stats::MatchesWon() + Player_Stats::MatchesLost(), 0);
  EXPECT_EQ(Credited(), 0) << "a five-day match credits no gold balls";
  // Checks the parent of each amount, because hiding the group also removes whatever stands beside
  // the number.
  for (const platform::ui::Text* amount : {board->GoldballsText_MCS, board->GoldTrophiesText_MCS})
    EXPECT_FALSE(amount->object().parent()->activeSelf()) << "so its summary shows no reward";
  EXPECT_FALSE(board->DoubleRewardBtn_MCS->activeSelf()) << "so no video is offered to double them";
  // A drawn five-day match uses the same placement as a loss, like the tie in the table above.
  EXPECT_EQ(ShownPlacement(), "GameLose: Clipnet");
}

}  // namespace
