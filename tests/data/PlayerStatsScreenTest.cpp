/*
 * Drives the statistics screen as a user would: the tests store counters, load the menu scene,
 * press buttons by object path and read back the texts and states on show. Figures are kept per
 * match mode, so the static matchMode at the time of a write decides under which tab the figure
 * appears. Counters and team ownership are stored before Open, which loads the scene afresh and
 * opens the screen on them. The reading helpers then turn tables into rows of text, so an
 * expectation can be compared with what is displayed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/BatsmanData.h"
#include "data/BowlerData.h"
#include "data/DataTemplates.h"
#include "data/PF_BackendData.h"
#include "data/PF_Team.h"
#include "data/PlayerStatsController.h"
#include "data/Player_Stats.h"
#include "data/StatsScreenReading.h"
#include "economy/LockerRoomController.h"
#include "menus/GameMenuManager.h"
#include "menus/MenuModesController.h"
#include "menus/MenuScene.h"
#include "menus/OwnedTeams.h"
#include "platform/DataFolder.h"
#include "platform/PrefsStore.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/TempFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Click.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetLayout.h"

namespace {

using namespace testing_support;
using Rows = std::vector<std::vector<std::string>>;
using State = GameMenuManager::MenuState;

// Gives each test the real assets, a data folder of its own and ODI as the mode, so counters
// stored before Open belong to ODI unless the test switches matchMode first. Open may be called
// more than once in a test; it loads the scene again each time.
class StatsScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Resources::SetRoot(CRICKET_ASSETS_DIR);
    platform::DataFolder::SetPath(temp_.Path());
    DataTemplates::Register(runtime);
    MenuScene::Register(runtime);
    MenuModesController::matchMode = MatchMode::ODI;
  }
  void TearDown() override {
    MenuModesController::matchMode = MatchMode::None;
    // Runs before the members are destroyed, so the store is closed while its temporary folder
    // still exists. Without it, the next test could meet a store still open on this test's data.
    platform::PrefsStore::Instance().Close();
  }

  // The menu scene with `squad` as the user's squad, then the statistics opened from its home screen
  // (the user's team chosen before, so the menu opens there).
  void Open(PlayerList squad = {}) {
    GameMenuManager::SaveTeamChoice(*PF_BackendData::GetSharedInstance()->GetTeamData("India"));
    runtime.LoadScene(MenuScene::kSceneName);
    runtime.Step();
    runtime.Step();
    // Set once the scene has started and before the press, so the screen opens on exactly this
    // squad. With the default argument the list is empty and the screen has no players to show.
    Menu().allPlayerInTeamList = std::move(squad);
    Press(kHome);
  }
  static void Press(const std::string& path) {
    // A failed press is recorded without ending the test, so later checks still run and their
    // failures may stem from this one.
    if (!platform::ui::Click(path)) ADD_FAILURE() << "could not press " << path;
  }
  static GameMenuManager& Menu() { return *GameMenuManager::instance(); }
  static PlayerList Squad(const char* team, std::size_t players) {
    const PlayerList& all = PF_BackendData::GetSharedInstance()->GetTeamData(team)->allPlayersList;
    // The count is capped at the team's size, so asking for too many gives the whole team instead
    // of running past the list's end.
    return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(players, all.size()))};
  }
  static platform::ui::Button& ButtonAt(const std::string& path) {
    return *StatsObject(path).GetComponent<platform::ui::Button>();
  }
  // Stores under the current matchMode. Just played, won and lost are written; the table works out
  // the remaining matches and the win rate from them.
  static void SetTeam(std::string_view team, int played, int won, int lost, bool multiplayer = false) {
    Player_Stats::SetKeyValue(multiplayer ? "_multiplayerMatchesPlayedWRTTeam" : "_matchesPlayedWRTTeam", team, played);
    Player_Stats::SetKeyValue(multiplayer ? "_multiplayerMatchesWonWRTTeam" : "_matchesWonWRTTeam", team, won);
    Player_Stats::SetKeyValue(multiplayer ? "_multiplayerMatchesLostWRTTeam" : "_matchesLostWRTTeam", team, lost);
  }

  static inline const std::string kHome = "Canvas/HomeScreen/PlayerStatsButton";
  static inline const std::string kTabs = kStatsScreen + "/ModeTabs/";
  static inline const std::string kMatchTabs = kStatsScreen + "/Panels/MatchesPanel/Tabs/";
  static inline const std::string kSummary = kStatsScreen + "/Panels/PlayersPanel/Summary/";

  // Declared before the runtime and therefore destroyed after it, so the folder outlasts the scene
  // objects.
  testing_support::TempFolder temp_;
  platform::Runtime runtime{platform::RuntimeOptions{1}};
};

TEST_F(StatsScreen, OpensInOneDayModeOnTheSinglePlayerTabWithTheSquadShown) {
  // Starts from another mode, so the ODI found after opening must have been set by the screen
  // itself.
  MenuModesController::matchMode = MatchMode::T20;
  Open(Squad("India", 3));
  EXPECT_EQ(MenuModesController::matchMode, MatchMode::ODI);
  EXPECT_EQ(Menu().CurrentMenuState, State::PlayerStats);
  EXPECT_TRUE(Shown(kStatsScreen));
  EXPECT_FALSE(Shown("Canvas/HomeScreen"));
  for (const char* tab : {"ODI", "T20", "TestMatch"}) {
    SCOPED_TRACE(tab);
    const bool chosen = std::string(tab) == "ODI";
    EXPECT_EQ(ButtonAt(kTabs + tab).interactable(), !chosen);
    const platform::Color label = StatsObject(kTabs + tab + "/Caption").GetComponent<platform::ui::Text>()->color();
    const platform::Color modeLabel{46, 46, 46, 255};
    EXPECT_EQ(label, chosen ? platform::Color::White() : modeLabel);
  }
  EXPECT_FALSE(ButtonAt(kMatchTabs + "SinglePlayer").interactable());
  EXPECT_TRUE(ButtonAt(kMatchTabs + "Multiplayer").interactable());
  // The Matches panel is still closed here, so neither table is on screen; the parent's own switch
  // tells which one would appear once the panel opens.
  EXPECT_TRUE(StatsObject(kSinglePlayerRows).parent()->activeSelf());
  EXPECT_FALSE(StatsObject(kMultiplayerRows).parent()->activeSelf());
  // The squad's category, with the locker room's model lowered, batless and showing off.
  EXPECT_TRUE(Shown(kStatsScreen + "/Panels/PlayersPanel"));
  EXPECT_FALSE(Shown(kStatsScreen + "/Panels/CareerPanel"));
  EXPECT_FALSE(Shown(kStatsScreen + "/Panels/MatchesPanel"));
  const LockerRoomController::ModelRequest& models = LockerRoomController::GetInstance()->models;
  EXPECT_TRUE(models.shown && models.lowered && models.batHidden);
  // The number of requests is open-ended; it matters just that at least one was made on opening.
  EXPECT_GE(models.showcaseAnimations, 1);
  EXPECT_EQ(RowTexts(kSquadRows).size(), 3u);
  // Leaving the Players category must take the model away again, or it would stand in front of the
  // career tables.
  Press(kStatsScreen + "/Categories/Career");
  EXPECT_FALSE(LockerRoomController::GetInstance()->models.shown);
  EXPECT_TRUE(Shown(kStatsScreen + "/Panels/CareerPanel"));
}

// The chosen mode tab, category and player, each held not interactable, read as selected: drawn in
// a fill of their own at full strength, while the others share the pressable look.
TEST_F(StatsScreen, TheChosenTabsAndPlayerLookSelectedNotDisabled) {
  Open(Squad("India", 3));
  // One layout is taken after opening and serves all the lookups below, so nothing may be pressed
  // between here and the last comparison.
  const std::vector<platform::ui::PlacedObject> placed = platform::ui::WidgetLayout::LayOut(runtime, {1280, 720});
  const auto look = [&](const std::string& path) {
    const platform::SceneObject* object = runtime.Find(path);
    for (const auto& p : placed)
      if (p.object == object) return p;
    ADD_FAILURE() << path << " is not laid out";
    return platform::ui::PlacedObject{};
  };
  // Each row names the entry chosen on opening first, then two that are not: the ODI tab, the
  // Players category and the first squad row are the ones expected to read as selected.
  const std::vector<std::vector<std::string>> rows = {
      {kTabs + "ODI", kTabs + "T20", kTabs + "TestMatch"},
      {kStatsScreen + "/Categories/Players", kStatsScreen + "/Categories/Career", kStatsScreen + "/Categories/Matches"},
      {kSquadRows + "/Row0", kSquadRows + "/Row1", kSquadRows + "/Row2"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row[0]);
    const platform::ui::PlacedObject chosen = look(row[0]), open = look(row[1]), other = look(row[2]);
    EXPECT_TRUE(chosen.selected);
    EXPECT_FALSE(open.selected || other.selected);
    // Both fills are dereferenced next, so a missing one has to end the test here.
    ASSERT_TRUE(chosen.look.background && open.look.background);
    EXPECT_NE(*chosen.look.background, *open.look.background);
    EXPECT_EQ(open.look.background, other.look.background);
  }
}

TEST_F(StatsScreen, MatchTablesHoldOneRowPerOwnedTeamInTheConfiguredOrder) {
  // Marked in an order that differs from the expected rows, which shows that the table does not
  // follow the order in which teams became owned.
  for (const char* team : {"Pakistan", "India", "Australia"}) OwnedTeams::MarkOwned(team);
  SetTeam("India", 3, 2, 0);
  SetTeam("Pakistan", 4, 1, 3);
  SetTeam("England", 9, 9, 0);  // not owned: no row
  SetTeam("India", 2, 1, 1, true);
  SetTeam("Pakistan", -1, 0, 0, true);
  Open();
  // After the name come played, won, lost, the rest and the win rate. India has 3 - 2 - 0 = 1 left
  // over, and 2 of 3 is 66.67 percent, cut to 66 and not rounded up. Australia is owned but has no
  // counters, and still gets a row of zeros.
  EXPECT_EQ(RowTexts(kSinglePlayerRows), (Rows{{"Australia", "0", "0", "0", "0", "0%"},
                                               {"India", "3", "2", "0", "1", "66%"},
                                               {"Pakistan", "4", "1", "3", "0", "25%"}}));
  // Nothing played (or a count below it) gives no net and no win rate.
  EXPECT_EQ(RowTexts(kMultiplayerRows), (Rows{{"Australia", "0", "0", "0", "0", "0%"},
                                              {"India", "2", "1", "1", "0", "50%"},
                                              {"Pakistan", "-1", "0", "0", "0", "0%"}}));
  // The header stays first.
  EXPECT_EQ(StatsObject(kSinglePlayerRows).GetChild(0)->name(), "Header");
}

TEST_F(StatsScreen, EachModeTabShowsItsModesFiguresAndLeavesTheModeSet) {
  OwnedTeams::MarkOwned("India");
  struct Case {
    const char* tab;
    MatchMode mode;
    int played;
    bool multiplayerOffered;
  };
  // The screen opens on ODI with that tab not interactable, so T20 is pressed first and ODI has
  // become pressable again by its turn. The played counts differ, so a tab showing another mode's
  // figures is caught.
  const std::vector<Case> cases = {{"T20", MatchMode::T20, 5, false},
                                   {"TestMatch", MatchMode::TestMatch, 2, false},
                                   {"ODI", MatchMode::ODI, 7, true}};
  for (const Case& c : cases) {
    // The mode has to be switched before the write, since SetTeam takes no mode of its own.
    MenuModesController::matchMode = c.mode;
    SetTeam("India", c.played, 1, 0);
  }
  Open();
  Press(kStatsScreen + "/Categories/Matches");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    Press(kTabs + c.tab);
    EXPECT_EQ(MenuModesController::matchMode, c.mode);
    EXPECT_FALSE(ButtonAt(kTabs + c.tab).interactable());
    ASSERT_EQ(RowTexts(kSinglePlayerRows).size(), 1u);
    EXPECT_EQ(RowTexts(kSinglePlayerRows)[0][1], std::to_string(c.played));
    EXPECT_EQ(Shown(kMatchTabs + "Multiplayer/Caption"), c.multiplayerOffered);
    EXPECT_EQ(Shown(kMatchTabs + "Multiplayer/Picture"), c.multiplayerOffered);
    // Pressed in all three modes. Where multiplayer is not offered, its caption and picture are
    // hidden but the press still goes through, and it must leave the single-player table on show.
    Press(kMatchTabs + "Multiplayer");
    EXPECT_EQ(Shown(kMultiplayerRows), c.multiplayerOffered);
    EXPECT_NE(Shown(kSinglePlayerRows), c.multiplayerOffered);
    if (c.multiplayerOffered) Press(kMatchTabs + "SinglePlayer");
  }
  Press(kTabs + std::string("T20"));
  // The state is changed directly instead of through a button; the screen notices on the next step
  // and closes. T20, the last tab pressed, then stays the mode for the rest of the menu.
  Menu().CurrentMenuState = State::OnMainMenuScreen;
  runtime.Step();
  EXPECT_FALSE(Shown(kStatsScreen));
  EXPECT_EQ(MenuModesController::matchMode, MatchMode::T20);
}

TEST_F(StatsScreen, ThePlayersSummaryFollowsHisCareerFigures) {
  struct Case {
    int runs, balls, outs, given, delivered, wickets;
    std::vector<std::string> shown;  // strike rate, batting average, bowling average, economy
  };
  // A zero divisor gives a dash. The strike rate keeps up to two decimals, 10 runs off 3 balls
  // being 333.33, and the others are cut to whole numbers: 45 runs for 2 dismissals is 22.5, shown
  // as 22. Economy counts single balls, not completed overs: 23 runs off 11 balls is 23 * 6 / 11 =
  // 12.5, shown as 12, where one full over would have given 23.
  const std::vector<Case> cases = {
      {45, 30, 2, 101, 37, 0, {"150", "22", "-", "16"}},
      {0, 0, 0, 0, 0, 0, {"-", "-", "-", "-"}},
      {10, 3, 0, 23, 11, 3, {"333.33", "-", "7", "12"}},
      // 29.996 rounds to 30.00 before it is cut.
      {7499, 250, 250, 60, 12, 7, {"2999.6", "30", "8", "30"}},
  };
  const PlayerList squad = Squad("India", 1);
  const std::string name = squad[0]->playerName;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.runs);
    BatsmanData::SetKeyValue(BatsmanData::key_runsScored, name, c.runs);
    BatsmanData::SetKeyValue(BatsmanData::key_ballsFaced, name, c.balls);
    BatsmanData::SetKeyValue(BatsmanData::key_noOfTimesDismissed, name, c.outs);
    BowlerData::SetKeyValue(BowlerData::key_runsGiven, name, c.given);
    BowlerData::SetKeyValue(BowlerData::key_ballsDelivered, name, c.delivered);
    BowlerData::SetKeyValue(BowlerData::key_wickets, name, c.wickets);
    // Opened again for each case, after the six figures are stored, so the summary is worked out
    // from the new numbers and not left from the case before.
    Open(squad);
    std::vector<std::string> shown;
    for (const char* line : {"StrikeRate", "BattingAverage", "BowlingAverage", "Economy"})
      shown.push_back(TextOf(StatsObject(kSummary + line + "/Value")));
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(CellValue(kPlayerCareer, "Runs Scored"), std::to_string(c.runs));
    EXPECT_EQ(CellValue(kPlayerCareer, "Runs Given"), std::to_string(c.given));
  }
}

TEST_F(StatsScreen, ReopenedWithAnEmptySquadItListsNoOneAndShowsNoFigures) {
  const PlayerList squad = Squad("India", 1);
  BatsmanData::SetKeyValue(BatsmanData::key_runsScored, squad[0]->playerName, 45);
  BatsmanData::SetKeyValue(BatsmanData::key_ballsFaced, squad[0]->playerName, 30);
  Open(squad);
  // Confirms that figures were on show first; otherwise the dash at the end could mean that
  // nothing had ever been filled in.
  EXPECT_EQ(TextOf(StatsObject(kSummary + "StrikeRate/Value")), "150");
  Menu().allPlayerInTeamList.clear();
  // Shows the screen again in the same scene, so the rows and figures of the first opening are
  // still there and have to be cleared.
  PlayerStatsController::GetInstance()->ShowPlayerStats();
  EXPECT_TRUE(RowTexts(kSquadRows).empty());
  EXPECT_TRUE(RowTexts(kPlayerCareer, 0).empty());
  EXPECT_EQ(TextOf(StatsObject(kSummary + "StrikeRate/Value")), "-");
}

TEST_F(StatsScreen, TheSquadIsSortedByMatchesPlayedKeepingTheMenusOrderForEqualCounts) {
  const PlayerList squad = Squad("India", 4);
  const std::vector<int> played = {1, 3, 1, 0};
  for (std::size_t i = 0; i < squad.size(); ++i)
    BatsmanData::SetKeyValue(BatsmanData::key_matchesPlayed, squad[i]->playerName, played[i]);
  Open(squad);
  // The counts 1, 3, 1, 0 put the second player first. The first and third tie on 1 and keep their
  // order, which needs a stable sort, and the player without matches comes last.
  const PlayerList expected = {squad[1], squad[0], squad[2], squad[3]};
  // The menu's own list is the one reordered.
  EXPECT_EQ(Menu().allPlayerInTeamList, expected);
  const Rows rows = RowTexts(kSquadRows);
  ASSERT_EQ(rows.size(), 4u);
  for (std::size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(rows[i], (std::vector<std::string>{expected[i]->DisplayThisName, expected[i]->playerName}));
}

TEST_F(StatsScreen, ARowPressedShowsThatPlayerAndStaysSelectedAcrossModes) {
  const PlayerList squad = Squad("India", 3);
  BatsmanData::SetKeyValue(BatsmanData::key_runsScored, squad[2]->playerName, 88);
  // The mode is switched for one write and then put back: the same player has 88 runs in ODI and
  // 12 in T20, so the figure shown later tells which mode was read.
  MenuModesController::matchMode = MatchMode::T20;
  BatsmanData::SetKeyValue(BatsmanData::key_runsScored, squad[2]->playerName, 12);
  MenuModesController::matchMode = MatchMode::ODI;
  Open(squad);
  // The first player is selected on opening and has no stored runs, which reads as 0 and not as a
  // dash.
  EXPECT_EQ(CellValue(kPlayerCareer, "Runs Scored"), "0");
  Press(kSquadRows + "/Row2");
  ASSERT_EQ(RowTexts(kSquadRows).size(), 3u);
  // Child 0 is the header, so player i sits at child i + 1.
  const auto row = [](std::size_t i) { return StatsObject(kSquadRows).GetChild(i + 1); };
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(row(i)->GetComponent<platform::ui::Button>()->interactable(), i != 2);
    EXPECT_EQ(row(i)->GetChild(0)->GetComponent<platform::ui::Text>()->color(),
              i == 2 ? platform::Color::White() : platform::Color::Black());
  }
  EXPECT_EQ(CellValue(kPlayerCareer, "Runs Scored"), "88");
  // One row per career key: the table must have been emptied before it was filled for the new
  // player, or the first player's rows would still be counted.
  EXPECT_EQ(RowTexts(kPlayerCareer, 0).size(), Player_Stats::playerCareerStats.size());
  Press(kTabs + "T20");
  // The selection outlives the change of mode: 12 is the third player's T20 figure, while falling
  // back to the first player would show 0.
  EXPECT_EQ(CellValue(kPlayerCareer, "Runs Scored"), "12");
  EXPECT_EQ(RowTexts(kPlayerCareer, 0).size(), Player_Stats::playerCareerStats.size());
}

// Records are strings and counters ints; each is read as written, never shown as a mismatch's 0.
TEST_F(StatsScreen, RecordsShowTheFormTheirWritersStore) {
  const PlayerList squad = Squad("India", 1);
  const std::string name = squad[0]->playerName;
  // This record is one text joining balls, player and team with plus signs, and the ball count is
  // also stored apart as an int. The table shows the bare 18, without the names.
  Player_Stats::SetFastetMileStone(Player_Stats::key_fastest30, "18+" + name + "+India");
  Player_Stats::SetFastetMileStoneBalls(Player_Stats::key_fastest30_Balls, 18);
  Player_Stats::SetBestBowlingFigures(Player_Stats::key_bestBowllingFigures, "23/4");
  Player_Stats::SetKeyValue(Player_Stats::key_bestBattingFigures, 77);
  Player_Stats::SetKeyValue(Player_Stats::key_longestSixHit, 96);
  BowlerData::SetBestBowlingFigures(BowlerData::key_bestFigures, name, "12/3");
  BatsmanData::SetKeyValue(BatsmanData::key_bestScore, name, 64);
  Open(squad);
  struct Case {
    std::string table, label, shown;
  };
  const std::string batting = kCareerTables + "/Batting", bowling = kCareerTables + "/Bowling";
  const std::vector<Case> cases = {
      {batting, "Fastest Thirty", "18"},     {batting, "Fastest Fifty", "-"},
      {batting, "Fastest Century", "-"},     {batting, "Best Batting Figures", "77"},
      {batting, "Longest Six Hit", "96"},    {bowling, "Best Bowling Figures", "23/4"},
      {kPlayerCareer, "Best Figures", "12/3"}, {kPlayerCareer, "Bestscore", "64"},
  };
  for (const Case& c : cases) EXPECT_EQ(CellValue(c.table, c.label), c.shown) << c.label;
  // A fresh install's records show as none.
  MenuModesController::matchMode = MatchMode::T20;
  // The writes above were made under ODI, so T20 has no records yet and answers like an untouched
  // store. The controller is asked directly, without changing the open screen.
  EXPECT_EQ(PlayerStatsController::UserCareerText(Player_Stats::key_bestBowllingFigures), "-");
  EXPECT_EQ(PlayerStatsController::PlayerCareerText(BowlerData::key_bestFigures, name), "-");
  EXPECT_EQ(PlayerStatsController::UserCareerText(Player_Stats::key_fastest100), "-");
}

TEST_F(StatsScreen, TeamTotalsAddUpTheOwnedTeams) {
  for (const char* team : {"India", "Pakistan"}) OwnedTeams::MarkOwned(team);
  SetTeam("India", 3, 2, 0);
  SetTeam("Pakistan", 4, 1, 3);
  // England is not marked owned, so neither its 10 matches nor its 300 runs may enter the totals.
  SetTeam("England", 10, 5, 5);
  SetTeam("India", 2, 1, 1, true);
  SetTeam("Pakistan", 1, 0, 1, true);
  Player_Stats::SetHighestRunsWRTTeam(Player_Stats::key_highestRunsScoredWRTTeam, "India", "150/4");
  Player_Stats::SetHighestRunsWRTTeam(Player_Stats::key_highestRunsScoredWRTTeam, "Pakistan", "120/9");
  Player_Stats::SetHighestRunsWRTTeam(Player_Stats::key_highestRunsScoredWRTTeam, "England", "300/1");
  Open();
  // Each line is a sum over India and Pakistan: 3 + 4 = 7 played, 2 + 1 = 3 won and 0 + 3 = 3
  // lost. The highest scores are added as well, by the runs before the slash: 150 + 120 = 270. The
  // multiplayer score was never stored and counts as 0.
  EXPECT_EQ(RowTexts(kCareerTables + "/Teams", 0),
            (Rows{{"Matches Played W R T Team", "7"},
                  {"Matches Won W R T Team", "3"},
                  {"Matches Lost W R T Team", "3"},
                  {"Highest Runs Scored W R T Team", "270"},
                  {"Multiplayer Matches Played W R T Team", "3"},
                  {"Multiplayer Matches Won W R T Team", "1"},
                  {"Multiplayer Matches Lost W R T Team", "2"},
                  {"Multiplayer Highest Runs Scored W R T Team", "0"}}));
}

TEST_F(StatsScreen, CareerButtonsShowOneTableAtATime) {
  Open();
  Press(kStatsScreen + "/Categories/Career");
  EXPECT_EQ(RowTexts(kCareerTables + "/Batting", 0).size(), Player_Stats::careerInBatting.size());
  EXPECT_EQ(RowTexts(kCareerTables + "/Bowling", 0).size(), Player_Stats::careerInBowling.size());
  EXPECT_EQ(RowTexts(kCareerTables + "/Fielding", 0).size(), Player_Stats::careerInFielding.size());
  // The career tables have two sets of buttons, BoxButtons and Buttons. Pressing one of either set
  // must update both, which the loop checks by expecting Fielding to be held in each.
  Press(kStatsScreen + "/Panels/CareerPanel/BoxButtons/Fielding");
  const std::vector<std::string> tables = {"Batting", "Bowling", "Fielding", "Teams"};
  for (const std::string& table : tables) {
    SCOPED_TRACE(table);
    const bool chosen = table == "Fielding";
    EXPECT_EQ(Shown(kCareerTables + "/" + table), chosen);
    EXPECT_EQ(ButtonAt(kStatsScreen + "/Panels/CareerPanel/Buttons/" + table).interactable(), !chosen);
    EXPECT_EQ(ButtonAt(kStatsScreen + "/Panels/CareerPanel/BoxButtons/" + table).interactable(), !chosen);
    const auto* picture = StatsObject(kStatsScreen + "/Panels/CareerPanel/Pictures/" + table)
                              .GetComponent<platform::ui::Image>();
    // The chosen table's picture is fully opaque and the other three are drawn at about half
    // strength.
    EXPECT_EQ(picture->color().a, chosen ? 255 : 128);
  }
}

TEST(PlayerStatsController, RemoveUnderScoreSpellsTheKeyAsWords) {
  // The leading underscore goes, the first letter is raised and a space is put before each later
  // capital. Without inner capitals the key stays one word, as in Nooftimesdismissed, and a run of
  // capitals falls apart into letters, which is how WRT becomes W R T in the team totals. A lone
  // underscore and an empty key both give an empty text.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"_matchesPlayed", "Matches Played"}, {"_RunsGiven", "Runs Given"},
      {"_nooftimesdismissed", "Nooftimesdismissed"}, {"_WicketsScored", "Wickets Scored"},
      {"_x", "X"}, {"_", ""}, {"", ""}};
  for (const auto& [key, words] : cases) EXPECT_EQ(PlayerStatsController::RemoveUnderScore(key), words) << key;
}

}  // namespace
