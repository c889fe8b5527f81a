/*
 * Checks how a single-player match is set up, from the choice of opponent and ground to the
 * payment of the fee and the hand-over to MatchController. The first half calls static rules
 * directly with tables of values: the line-up order, the next step of "play", star fills, carousel
 * steps and the stadium pager. The second half presses the same rules through the menu scene,
 * opened with India as the user's team. There the confirmation writes the match, the next press
 * checks the wallet, and the Gameplay scene follows after a short delay.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/CM_BattingStats.h"
#include "data/CurrentMatchTeam.h"
#include "data/PF_BackendData.h"
#include "data/PF_Player.h"
#include "economy/CurrencyManager.h"
#include "match/MatchController.h"
#include "menus/GameMenuManager.h"
#include "menus/MatchHandOver.h"
#include "menus/MenuFixture.h"
#include "menus/QuickMatchOfflineController.h"
#include "menus/StadiumSelectionManager.h"
#include "menus/TestMatchScreenController.h"

namespace {

using Quick = QuickMatchOfflineController;
using Step = Quick::PlayStep;

// Only the name and the roles are set, which is all that the line-up order is judged on here; the
// rest comes from the player's slot.
std::shared_ptr<PF_Player> Player(const char* name, bool batsman, bool bowler, bool keeper) {
  auto player = std::make_shared<PF_Player>();
  player->playerName = name;
  player->isBatsman = batsman;
  player->isBowler = bowler;
  player->isWicketKeeper = keeper;
  return player;
}

// Every entry is dereferenced, so the list may hold no empty slot. LineUpOrder drops them, which
// is why its result can be passed in.
std::vector<std::string> Names(const PlayerList& players) {
  std::vector<std::string> names;
  for (const auto& player : players) names.push_back(player->playerName);
  return names;
}

// In the mixed eleven allA stands between batA and batB, yet both batsmen come first and the two
// all-rounders follow the keeper. Within each group the slot order is kept, so an eleven that is
// already ordered comes out unchanged.
TEST(LineUpOrder, BatsmenThenKeepersThenAllRoundersThenBowlersEachInSlotOrder) {
  struct Case {
    const char* what;
    PlayerList slots;
    std::vector<std::string> expected;
  };
  const auto bowlerA = Player("bowlerA", false, true, false);
  const auto batA = Player("batA", true, false, false);
  const auto keeper = Player("keeper", true, false, true);
  const auto allA = Player("allA", true, true, false);
  const auto batB = Player("batB", true, false, false);
  const auto allB = Player("allB", true, true, false);
  const auto bowlerB = Player("bowlerB", false, true, false);
  const auto keeperAll = Player("keeperAll", true, true, true);
  const auto nobody = Player("nobody", false, false, false);
  // Empty slots are skipped without leaving a gap, whereas a player of no role keeps a place at
  // the end.
  const std::vector<Case> cases = {
      {"a mixed eleven", {bowlerA, batA, keeper, allA, batB, allB, bowlerB},
       {"batA", "batB", "keeper", "allA", "allB", "bowlerA", "bowlerB"}},
      {"an ordered eleven stays as it is", {batA, batB, keeper, allA, allB, bowlerA, bowlerB},
       {"batA", "batB", "keeper", "allA", "allB", "bowlerA", "bowlerB"}},
      // A keeper who bats and bowls is listed once, as a keeper.
      {"a keeper who is an all-rounder too", {allA, keeperAll, batA}, {"batA", "keeperAll", "allA"}},
      {"empty slots", {nullptr, bowlerA, nullptr, batA}, {"batA", "bowlerA"}},
      {"a player of no role goes last", {nobody, bowlerA, batA}, {"batA", "bowlerA", "nobody"}},
      {"no players", {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Names(GameMenuManager::LineUpOrder(c.slots)), c.expected) << c.what;
}

// The state holds whether the test match is showing, whether the stadium page and the confirmation
// are open, then the balls owned and the fee. Having exactly the fee is enough: 50 of 50 starts
// the match and 49 refuses it.
TEST(QuickMatchPlay, ThreePressesOpenTheStadiumPageThenTheConfirmationThenPayIfTheWalletCan) {
  struct Case {
    const char* what;
    Quick::PlayState state;
    Step expected;
  };
  const std::vector<Case> cases = {
      {"the main page", {false, false, false, 500, 50}, Step::OpenStadiumPage},
      {"the stadium page", {false, true, false, 500, 50}, Step::OpenConfirmation},
      {"the confirmation, enough balls", {false, true, true, 500, 50}, Step::StartMatch},
      {"the confirmation, exactly the fee", {false, true, true, 50, 50}, Step::StartMatch},
      {"the confirmation, a ball short", {false, true, true, 49, 50}, Step::RefuseFee},
      {"a short wallet is only asked at the confirmation", {false, false, false, 0, 50}, Step::OpenStadiumPage},
      {"the test match showing", {true, true, true, 0, 300}, Step::TestMatchPlays},
  };
  // The wallet counts only once the confirmation is open, so 0 balls still open the stadium page.
  // A showing test match goes before everything else, even with 0 balls against a fee of 300.
  for (const Case& c : cases) EXPECT_EQ(Quick::NextPlayStep(c.state), c.expected) << c.what;
}

// A strength of 70 fills three stars and leaves 10/20, half a star, for the fourth. An exact
// multiple adds no further star, so 60 shows three and 0 none, and 130 is held at five whole
// stars.
TEST(TestMatchStars, EachTwentyOfStrengthIsAStarAndTheRestAPartStar) {
  struct Case {
    float strength;
    std::array<float, 5> fills;
  };
  const std::vector<Case> cases = {
      {0, {0, 0, 0, 0, 0}},        {10, {0.5f, 0, 0, 0, 0}}, {60, {1, 1, 1, 0, 0}},
      {70, {1, 1, 1, 0.5f, 0, }},  {100, {1, 1, 1, 1, 1}},   {130, {1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    const auto fills = TestMatchScreenController::StarFills(c.strength);
    for (std::size_t i = 0; i < fills.size(); ++i) EXPECT_FLOAT_EQ(fills[i], c.fills[i]) << c.strength << " star " << i;
  }
}

// The first shade belongs to the first strength and the second to the second, so swapping the
// larger side swaps the shades. A tie gives Equal twice and favours neither side.
TEST(TestMatchStrengths, TheLargerAndTheSmallerAreShadedApartAndEqualsAlike) {
  using Shade = TestMatchScreenController::Shade;
  EXPECT_EQ(TestMatchScreenController::Compare(70, 60), (std::array{Shade::Larger, Shade::Smaller}));
  EXPECT_EQ(TestMatchScreenController::Compare(59, 60), (std::array{Shade::Smaller, Shade::Larger}));
  EXPECT_EQ(TestMatchScreenController::Compare(60, 60), (std::array{Shade::Equal, Shade::Equal}));
}

// Stepping forward from England with India as the user's own team wraps from 2 to 0, finds India
// there and goes on to 1. Stepping back from Australia passes over India at 0 and wraps to 2. The
// step's sign is kept while passing over, so a skip never turns back.
TEST(TestMatchCarousel, StepsWrapAtBothEndsAndPassOverTheUsersTeam) {
  const std::vector<std::string> teams{"India", "Australia", "England"};
  struct Case {
    std::size_t from;
    int step;
    const char* own;
    std::size_t expected;
  };
  const std::vector<Case> cases = {
      {0, +1, "England", 1}, {1, +1, "England", 0}, {0, -1, "England", 1},
      {0, +1, "Australia", 2}, {2, -1, "Australia", 0}, {2, +1, "India", 1}, {1, -1, "India", 2},
  };
  // When the list holds only the user's own team the search must still end, and it returns the
  // index it started from.
  for (const Case& c : cases)
    EXPECT_EQ(TestMatchScreenController::StepOpponent(c.from, c.step, teams, c.own), c.expected)
        << c.from << " " << c.step << " " << c.own;
  // With only his own team there is nowhere to go.
  EXPECT_EQ(TestMatchScreenController::StepOpponent(0, +1, {"India"}, "India"), 0u);
}

// Groups count from 1 and hold five buttons each, so group 2 shows buttons 5 to 9. Fourteen
// buttons leave four for group 3, which ends at 13. The left arrow is dead in the first group and
// the right one in the last.
TEST(StadiumPager, AGroupShowsItsFiveButtonsAndOnlyTheArrowsThatLeadSomewhere) {
  struct Case {
    int group;
    bool left, right;
    std::size_t first, last;
  };
  const std::vector<Case> cases = {{1, false, true, 0, 4}, {2, true, true, 5, 9}, {3, true, false, 10, 13}};
  for (const Case& c : cases) {
    const auto view = StadiumSelectionManager::ViewOf(c.group, 3, 14);
    EXPECT_EQ(view.leftInteractable, c.left) << c.group;
    EXPECT_EQ(view.rightInteractable, c.right) << c.group;
    for (std::size_t i = 0; i < view.shown.size(); ++i)
      EXPECT_EQ(view.shown[i], i >= c.first && i <= c.last) << "group " << c.group << " button " << i;
  }
  // A single group is first and last at once, so it has no way to the right either.
  EXPECT_FALSE(StadiumSelectionManager::ViewOf(1, 1, 5).rightInteractable);
}

// Starts each test on the home screen with India as the user's team, and gathers the presses that
// lead through either match panel.
class MatchSetUps : public testing_support::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    OpenMenuAs("India");
  }
  // Sets the wallet directly, so that a test can stand exactly on a fee or one ball below it.
  static void Balls(int balls) { CurrencyManager::GetInstance()->myWallet.SetBalls(balls); }
  static int Balls() { return CurrencyManager::GetInstance()->myWallet.GetBalls(); }
  void OpenQuickMatch(const char* button) {
    Press(std::string("Canvas/HomeScreen/ModeScreens/OfflineModes/") + button);
    runtime.Step();
  }
  // The quick match's three presses of "play".
  void PlayQuickMatch() {
    // The first press opens the stadium page and the second the confirmation. The third goes to
    // the confirmation's own button, as the fee is settled there. If the confirmation is missing,
    // the assertion leaves this helper only and the calling test goes on.
    Press("Canvas/QuickMatchPanel/PlayButton");
    Press("Canvas/QuickMatchPanel/PlayButton");
    ASSERT_TRUE(Shown(kConfirmation));
    Press(std::string(kConfirmation) + "/PlayButton");
  }
  // The test match has its own two pages but ends in the same confirmation pop-up, so one path
  // serves both kinds of match.
  void PlayTestMatch() {
    Press("Canvas/TestMatchPanel/TeamPage/NextPageButton");
    Press("Canvas/TestMatchPanel/SettingsPage/PlayButton");
    ASSERT_TRUE(Shown(kConfirmation));
    Press(std::string(kConfirmation) + "/PlayButton");
  }
  static constexpr const char* kConfirmation = "Canvas/PopUps/Parent/MatchInfoPanel";
  static constexpr const char* kRefused = "Canvas/PopUps/Parent/NotEnoughBallsToPlayPanel";
};

// Each fee is tried one ball short and exactly met. A refusal leaves the wallet as it was, and an
// exact payment empties it to 0 without being refused.
TEST_F(MatchSetUps, TheFeeIsRefusedWhenTheWalletIsShortAndPaidWhenItIsNot) {
  struct Case {
    const char* button;
    int balls;
    bool refused;
    int left;
  };
  // Twenty overs of two overs cost 50 and a five-day match 300.
  const std::vector<Case> cases = {
      {"TwentyButton", 49, true, 49}, {"TwentyButton", 50, false, 0},
      {"TestMatchButton", 299, true, 299}, {"TestMatchButton", 300, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.balls));
    // The menu is built again for each case, since the one before ended either with the refusal
    // open or in the Gameplay scene.
    OpenMenu();
    Balls(c.balls);
    OpenQuickMatch(c.button);
    if (std::string(c.button) == "TestMatchButton") PlayTestMatch();
    else PlayQuickMatch();
    EXPECT_EQ(Shown(kRefused), c.refused);
    EXPECT_FALSE(Shown(kConfirmation));
    EXPECT_EQ(Balls(), c.left);
    // One second is longer than the delay between payment and loading, so a refused match that is
    // still in MenuScene has really not been started.
    runtime.RunFor(1);
    EXPECT_EQ(runtime.sceneName(), c.refused ? "MenuScene" : "Gameplay");
  }
}

// The two runs put the load between 0.4 and 0.6 seconds after the payment, with the loading sign
// showing from the moment of the press.
TEST_F(MatchSetUps, TheMatchIsLoadedHalfASecondAfterTheFeeIsPaid) {
  Balls(500);
  OpenQuickMatch("TwentyButton");
  PlayQuickMatch();
  EXPECT_TRUE(Shown("Canvas/QuickMatchPanel/Loading"));
  runtime.RunFor(0.4);
  EXPECT_EQ(runtime.sceneName(), "MenuScene");
  runtime.RunFor(0.2);
  EXPECT_EQ(runtime.sceneName(), "Gameplay");
}

// Every choice is moved to a known option, so that each field checked below can be traced to a
// press: the over option gives 10, the others Hard, Green and Night. The stadium is left alone and
// must arrive as the menu's default.
TEST_F(MatchSetUps, TheConfirmationWritesEveryChoiceIntoTheMatchWithBothElevensInLineUpOrder) {
  OpenQuickMatch("OneDayButton");
  Press("Canvas/QuickMatchPanel/MainPage/Opponents/Row0/Team_Pakistan");
  Press("Canvas/QuickMatchPanel/MainPage/Choices/OversOneDay/Options/Option2");
  Press("Canvas/QuickMatchPanel/MainPage/Choices/Difficulty/Options/Option2");
  Press("Canvas/QuickMatchPanel/MainPage/Choices/Pitch/Options/Option2");
  Press("Canvas/QuickMatchPanel/MainPage/Choices/DayTime/Options/Option1");
  // Counters from an earlier match are not carried into this one.
  for (const auto& player : Menu().myTopEleven) player->_currentMatchBattingStats->runScored = 7;
  // Two presses are enough, because the choices are written when the confirmation opens and not
  // when the fee is paid.
  Press("Canvas/QuickMatchPanel/PlayButton");
  Press("Canvas/QuickMatchPanel/PlayButton");
  const MatchController& match = *MatchController::Instance();
  EXPECT_EQ(match._currentMatchType, MatchTypes::SinglePlayerQuickMatch);
  EXPECT_FALSE(match.isFakeMultiplayer);
  EXPECT_EQ(MenuModesController::matchMode, MatchMode::ODI);
  EXPECT_EQ(match.totalOvers, 10);
  EXPECT_EQ(match.matchDifficulty, MatchDifficulty::Hard);
  EXPECT_EQ(match.matchPitchCondition, PitchCondition::Green);
  EXPECT_EQ(match.matchDayTime, DayTime::Night);
  EXPECT_EQ(match.matchStadium, Menu().DefaultStadium);
  ASSERT_TRUE(match.myTeam && match.enemyTeam);
  EXPECT_EQ(match.myTeam->TeamName, "India");
  EXPECT_EQ(match.enemyTeam->TeamName, "Pakistan");
  // The expected names are worked out with LineUpOrder itself, so this checks that the hand-over
  // applies the order; what the order is gets tested on its own above.
  EXPECT_EQ(Names(match.myTeam->Playing11), Names(GameMenuManager::LineUpOrder(Menu().myTopEleven)));
  EXPECT_EQ(Names(match.enemyTeam->Playing11),
            Names(GameMenuManager::LineUpOrder(MatchHandOver::DefaultSlots("Pakistan"))));
  // The 7 runs set before the presses must be back at 0 for each player, or the new match would
  // begin with old scores.
  for (const auto& player : match.myTeam->Playing11) EXPECT_EQ(player->_currentMatchBattingStats->runScored, 0);
  // The opponent's eleven is its batting orders 0 to 10 only.
  ASSERT_EQ(match.enemyTeam->Playing11.size(), 11u);
  for (const auto& player : match.enemyTeam->Playing11) EXPECT_LE(player->battingOrder, 10);
  // The fee waits for the third press.
  EXPECT_TRUE(Shown(kConfirmation));
  EXPECT_EQ(runtime.sceneName(), "MenuScene");
}

TEST_F(MatchSetUps, TheUsersOwnTeamIsNeverAnOpponent) {
  OpenQuickMatch("TwentyButton");
  EXPECT_FALSE(Shown("Canvas/QuickMatchPanel/MainPage/Opponents/Row0/Team_India"));
  EXPECT_TRUE(Shown("Canvas/QuickMatchPanel/MainPage/Opponents/Row0/Team_Australia"));
  Press("Canvas/QuickMatchPanel/BackButton");
  // India stands first among the teams: the carousel opens on the next and never comes back to it.
  OpenQuickMatch("TestMatchButton");
  auto& test = *TestMatchScreenController::GetInstance();
  // The team is checked before each press, so step 0 covers the opponent the carousel opens on.
  // Twenty presses forward and twenty back cover both directions of skipping.
  for (int step = 0; step < 40; ++step) {
    // Asserted because front() is read next and needs at least one player.
    ASSERT_FALSE(test.enemyTeam.empty());
    EXPECT_NE(test.enemyTeam.front()->teamName, "India") << "step " << step;
    Press(step < 20 ? "Canvas/TestMatchPanel/TeamPage/TheirSide/NextButton"
                    : "Canvas/TestMatchPanel/TeamPage/TheirSide/PreviousButton");
  }
}

// A locked ground is tried in both match panels, which answer differently: one ignores the press,
// the other shows the ground but takes away its play button.
TEST_F(MatchSetUps, ALockedStadiumCannotBeChosen) {
  OpenQuickMatch("TwentyButton");
  auto& quick = *Quick::GetInstance();
  ASSERT_EQ(quick.StadiumSelected, Menu().DefaultStadium);
  Press("Canvas/QuickMatchPanel/PlayButton");
  // Sydney is not among the grounds a new player owns.
  Press("Canvas/QuickMatchPanel/StadiumPage/Tiles/Row0/Stadium2");
  // Press fails the test when a click is not taken, so the locked tile does accept the click; it
  // is the selection that must not move.
  EXPECT_EQ(quick.StadiumSelected, Menu().DefaultStadium);
  // The chosen ground's own button cannot be pressed, which is how the current choice is marked.
  // The buttons are indexed by the stadium's value.
  EXPECT_FALSE(quick.StadiumButtons[static_cast<std::size_t>(Menu().DefaultStadium)]->interactable());
  // Two steps back, one for the stadium page and one for the panel, lead to the home screen where
  // the next mode button is.
  Press("Canvas/QuickMatchPanel/BackButton");
  Press("Canvas/QuickMatchPanel/BackButton");
  // On the test match's pager the locked stadium shows picked, but cannot be played.
  OpenQuickMatch("TestMatchButton");
  auto& test = *TestMatchScreenController::GetInstance();
  Press("Canvas/TestMatchPanel/TeamPage/NextPageButton");
  Press("Canvas/TestMatchPanel/SettingsPage/Stadiums/Buttons/Stadium2");
  EXPECT_FALSE(Shown("Canvas/TestMatchPanel/SettingsPage/PlayButton"));
  // Looking at a locked ground does not change StadiumSelected, so the last playable choice
  // remains the one a match would use.
  EXPECT_EQ(test.StadiumSelected, Menu().DefaultStadium);
  Press("Canvas/TestMatchPanel/SettingsPage/Stadiums/Buttons/Stadium3");
  EXPECT_TRUE(Shown("Canvas/TestMatchPanel/SettingsPage/PlayButton"));
}

// Looks at the buttons on both sides of each group's edge: 0 and 5, then 4, 5, 9 and 10, and
// finally 13, the last of all.
TEST_F(MatchSetUps, TheTestMatchPagerStepsThroughItsGroups) {
  OpenQuickMatch("TestMatchButton");
  Press("Canvas/TestMatchPanel/TeamPage/NextPageButton");
  runtime.Step();
  const std::string buttons = "Canvas/TestMatchPanel/SettingsPage/Stadiums/Buttons/Stadium";
  EXPECT_TRUE(Shown(buttons + "0"));
  EXPECT_FALSE(Shown(buttons + "5"));
  Press("Canvas/TestMatchPanel/SettingsPage/Stadiums/RightButton");
  EXPECT_FALSE(Shown(buttons + "4"));
  EXPECT_TRUE(Shown(buttons + "5"));
  EXPECT_TRUE(Shown(buttons + "9"));
  EXPECT_FALSE(Shown(buttons + "10"));
  Press("Canvas/TestMatchPanel/SettingsPage/Stadiums/RightButton");
  EXPECT_TRUE(Shown(buttons + "13"));
  // The right arrow must refuse the click in the last group. TryClick reports that refusal as a
  // value, where Press would record a failure, and the group has to stay at 3.
  EXPECT_TRUE(platform::ui::TryClick("Canvas/TestMatchPanel/SettingsPage/Stadiums/RightButton").has_value());
  EXPECT_EQ(StadiumSelectionManager::instance()->activeGroup, 3);
}

}  // namespace

namespace {

// The match is given 7 overs and ODI beforehand, both different from the 20 overs and T20 in the
// choices, so even a partly written hand-over would show. The refusal must therefore come before
// the first field is set.
TEST_F(MatchSetUps, AHandOverWithAnEmptySideWritesNothing) {
  MatchController& match = *MatchController::Instance();
  match.totalOvers = 7;
  MenuModesController::matchMode = MatchMode::ODI;
  MatchHandOver::Choices choices;
  choices.mode = MatchMode::T20;
  choices.myTeamName = "India";
  choices.myTeam = Menu().myTopEleven;
  choices.enemyTeamName = "Nowhere";
  // No team has this name, so its default slots are empty, which is the side that makes Write
  // return false.
  choices.enemyTeam = MatchHandOver::DefaultSlots("Nowhere");
  choices.overs = 20;
  EXPECT_TRUE(choices.enemyTeam.empty());
  EXPECT_FALSE(MatchHandOver::Write(choices));
  EXPECT_EQ(match.totalOvers, 7);
  EXPECT_EQ(MenuModesController::matchMode, MatchMode::ODI);
}

}  // namespace
