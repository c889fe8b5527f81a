// The playing-eleven editor in the menu scene as a player drives it: the strip, the squad lists
// and the eleven, the rules' messages, the stored eleven, the lost-data dialogs and renaming.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/BatsmanData.h"
#include "data/BowlerData.h"
#include "data/FeilderData.h"
#include "data/GameSaveLoadSystem.h"
#include "data/PF_Constants.h"
#include "data/PlayerEntryReferences.h"
#include "data/Player_Stats.h"
#include "data/TeamStrength.h"
#include "menus/CollisionContollerOfFlags.h"
#include "menus/FlagStrip.h"
#include "menus/MenuFixture.h"
#include "menus/TeamStrengthIndicator.h"
#include "platform/Log.h"
#include "platform/PersistentFiles.h"
#include "platform/SecurePrefs.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetLayout.h"

namespace {

using Object = platform::SceneObject;

// Opens the menu for each test and works it through scene paths, as a player would through the
// widgets. Rows are named after the player, so the helpers find one by name wherever it stands in
// its list, and the tests then compare the widgets with the menu's own eleven and counters.
class Editor : public testing_support::MenuFixture {
 protected:
  static constexpr const char* kPick = "Canvas/DefaultTeamSelection/CountryPick";
  static constexpr const char* kPanel = "Canvas/DefaultTeamSelection/PlayerPanel";
  static constexpr const char* kError = "Canvas/PopUps/Parent/ErrorPanel";

  void SetUp() override {
    MenuFixture::SetUp();
    OpenMenu();
  }
  FlagStrip& Strip() { return *Find(std::string(kPick) + "/Strip")->GetComponent<FlagStrip>(); }
  // The index is also the strip's offset when that flag is centred. An unknown team fails the test
  // but still returns 0, so the caller can carry on with an index.
  std::size_t FlagIndex(const std::string& team) {
    for (std::size_t i = 0; i < Strip().elements.size(); ++i)
      if (Strip().elements[i]->childFlagTxt->text() == team) return i;
    ADD_FAILURE() << team;
    return 0;
  }
  // A player has a row of his own in each squad list that holds him, so the list is part of the
  // path; "Bowlers" names the one behind the bowlers' tab.
  std::string SquadRow(const std::string& player, const char* list = "AllPlayers") const {
    return std::string(kPanel) + "/Squad/" + list + "/Content/Row_" + player;
  }
  std::string ElevenRow(const std::string& player) const { return std::string(kPanel) + "/Eleven/Rows/Row_" + player; }
  std::string Text(const std::string& path) const { return Find(path)->GetComponent<platform::ui::Text>()->text(); }
  void Done() {
    Press(std::string(kPanel) + "/Buttons/DoneButton");
    runtime.Step();
  }
  // India's best eleven with two bowlers swapped for two batsmen: four bowlers.
  void FourBowlers() {
    // The two must go out before the others come in, because a full eleven refuses another pick.
    // The team goes from 11 to 9 and back to 11, while the bowlers fall from six to four.
    for (const char* out : {"Arnav Ghanekar", "Vivaan Tamhane"}) Press(ElevenRow(out));
    for (const char* in : {"Ayaan Moghe", "Omkar Dandekar"}) Press(SquadRow(in));
  }
};

TEST_F(Editor, AConfirmedCountryGetsItsBestElevenByBattingOrder) {
  PickCountry("India");
  ASSERT_EQ(Menu().myTopEleven.size(), 11u);
  // The batting order counts from zero, so in the best eleven it equals the player's index.
  for (std::size_t i = 0; i < 11; ++i) EXPECT_EQ(Menu().myTopEleven[i]->battingOrder, static_cast<int>(i));
  EXPECT_EQ(Text(std::string(kPanel) + "/Eleven/Counter"), "Playing 11/11");
  EXPECT_TRUE(Shown(std::string(kPanel) + "/Buttons/DoneButton"));
  EXPECT_FALSE(Shown(kPick));
  // The label drops the fraction of the strength, so the expected value is cut to an int rather
  // than rounded.
  const int strength = static_cast<int>(TeamStrength::teamCombinedStrength(Menu().myTopEleven));
  EXPECT_EQ(Text(std::string(kPanel) + "/Eleven/StrengthText"), std::to_string(strength) + "%");
}

TEST_F(Editor, ATwelfthPickIsRefusedWithItsMessage) {
  PickCountry("India");
  Press(SquadRow("Ayaan Moghe"));
  EXPECT_TRUE(Shown(kError));
  EXPECT_EQ(Text(std::string(kError) + "/Message"),
            "Your team is complete,\n Please deselect a player from your team to select this player.");
  EXPECT_EQ(Text(std::string(kError) + "/Heading"), "SORRY!");
  EXPECT_EQ(Menu().myTopEleven.size(), 11u);
  EXPECT_TRUE(Shown(SquadRow("Ayaan Moghe")));
}

TEST_F(Editor, APickedPlayerLeavesEveryListAndARemovedOneComesBackAtOnce) {
  PickCountry("India");
  Press(ElevenRow("Arnav Ghanekar"));
  EXPECT_EQ(Menu().myTopEleven.size(), 10u);
  // The best eleven has six bowlers, so taking one out leaves five, still enough for the bowler
  // rule. The Done button is hidden for the count of ten alone.
  EXPECT_EQ(Menu().countBowler, 5);
  EXPECT_FALSE(Shown(std::string(kPanel) + "/Buttons/DoneButton")) << "an eleven of ten cannot be confirmed";
  // A removed player's row is gone from the eleven, whereas the squad lists keep the row of a
  // picked player and switch it off.
  EXPECT_FALSE(Find(ElevenRow("Arnav Ghanekar")));
  Press(std::string(kPanel) + "/Tabs/BowlersTab");
  EXPECT_TRUE(Shown(SquadRow("Arnav Ghanekar", "Bowlers")));
  Press(SquadRow("Arnav Ghanekar", "Bowlers"));
  EXPECT_EQ(Menu().myTopEleven.size(), 11u);
  Press(std::string(kPanel) + "/Tabs/AllTab");
  EXPECT_FALSE(Shown(SquadRow("Arnav Ghanekar"))) << "picked from one list, he cannot be picked again from another";
  // activeSelf reads the row's own switch, so this holds even if the list around it were hidden.
  EXPECT_FALSE(Find(SquadRow("Arnav Ghanekar"))->activeSelf());
}

TEST_F(Editor, APlayerWithASkillCardLeavesOnlyOnceTheUserAgrees) {
  PickCountry("India");
  // Giving the first player a card slot is what makes his removal ask first.
  Menu().myTopEleven.front()->_playerAttributes.slotNumber = 2;
  // Read before the press, since the press itself lowers the counter. Until the user answers, the
  // counter is one behind the eleven, which still has 11 players.
  const int batsmen = Menu().countBatsmen;
  Press(ElevenRow("Aarav Kelkar"));
  EXPECT_TRUE(Shown("Canvas/PopUps/Parent/PlayerChangingPanel"));
  EXPECT_EQ(Menu().myTopEleven.size(), 11u);
  EXPECT_EQ(Menu().countBatsmen, batsmen - 1) << "the counters go down at once";
  Press("Canvas/PopUps/Parent/PlayerChangingPanel/YesButton");
  EXPECT_EQ(Menu().myTopEleven.size(), 10u);
  EXPECT_FALSE(Find(ElevenRow("Aarav Kelkar")));
  EXPECT_FALSE(Shown("Canvas/PopUps/Parent"));
}

TEST_F(Editor, ABrokenRuleIsShownAndNothingIsStored) {
  PickCountry("India");
  FourBowlers();
  // With the team at full size, the bowler rule is what stops the confirmation below.
  ASSERT_EQ(Menu().myTopEleven.size(), 11u);
  Done();
  EXPECT_EQ(Text(std::string(kError) + "/Message"), "You need atleast 5 bowlers to complete the team.");
  // Picking a country stores nothing by itself, so the key would exist here only if the refused
  // confirmation had written it.
  EXPECT_FALSE(platform::SecurePrefs::HasKey(PF_Constants::TOP_ELEVEN_DATA));
  EXPECT_TRUE(Shown(kPanel));
}

TEST_F(Editor, TheConfirmedElevenIsStoredAsStarredRecordsAndReopensAfterARestart) {
  PickCountry("India");
  FourBowlers();
  // A batsman makes way for a bowler, which brings the bowlers from four back to five. The result
  // differs from the best eleven, so the reopened team can be told from one picked afresh.
  Press(ElevenRow("Omkar Dandekar"));
  Press(SquadRow("Pranav Joglekar"));
  Done();
  EXPECT_EQ(Menu().CurrentMenuState, GameMenuManager::MenuState::OnMainMenuScreen);
  const std::string stored = platform::SecurePrefs::GetString(PF_Constants::TOP_ELEVEN_DATA);
  // Eleven stars with one at the very end mean that the star closes each record and does not
  // merely stand between two.
  EXPECT_EQ(std::count(stored.begin(), stored.end(), '*'), 11);
  EXPECT_EQ(stored.back(), '*');
  // Fixes the exact text of the first record, its key names and their order included; a change to
  // any of them fails here.
  EXPECT_EQ(stored.find("{\"playerName\":\"Aarav Kelkar\",\"playerLevel\":0,\"playerSlotNum\":-1,\"teamName\":\"India\","
                        "\"DisplayThisName\":\"A. Kelkar\"}*"),
            0u)
      << stored;

  // Opening the menu again stands for the restart: the team has to come back from the stored text.
  OpenMenu();
  runtime.RunFor(0.5);
  ASSERT_EQ(Menu().myTopEleven.size(), 11u);
  // The bowler picked last is still last, so the stored order is kept on reading.
  EXPECT_EQ(Menu().myTopEleven.back()->playerName, "Pranav Joglekar");
  EXPECT_EQ(Menu().countBowler, 5);
  EXPECT_TRUE(Find(ElevenRow("Pranav Joglekar")));
  EXPECT_FALSE(Find(SquadRow("Pranav Joglekar"))->activeSelf());
}

TEST_F(Editor, AnUnreadablePieceOfTheStoredElevenIsSkippedAndTheTeamKept) {
  PickCountry("India");
  Done();
  std::string stored = platform::SecurePrefs::GetString(PF_Constants::TOP_ELEVEN_DATA);
  // Cuts out the text between the first star and the second and puts broken JSON in its place.
  // Both stars stay, so the damage is limited to one record and ten remain readable.
  const auto second = stored.find('*') + 1;
  stored.replace(second, stored.find('*', second) - second, "{\"playerName\":");
  platform::SecurePrefs::SetString(PF_Constants::TOP_ELEVEN_DATA, stored);
  // The capture has to exist before the menu opens, because the warning is logged while the stored
  // eleven is read.
  platform::LogCapture log;
  OpenMenu();
  runtime.RunFor(0.5);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "damaged record"));
  EXPECT_EQ(Menu().myTopEleven.size(), 10u);
  EXPECT_EQ(Menu().SelectedTeamName, "India");
  EXPECT_EQ(Menu().CurrentMenuState, GameMenuManager::MenuState::OnMainMenuScreen);
  EXPECT_EQ(platform::SecurePrefs::GetString(PF_Constants::TOP_ELEVEN_DATA), stored) << "left as it was until a confirmation";
}

TEST_F(Editor, TheStripCentresTheChosenTeamAndFillsItsBars) {
  PickCountry("Pakistan");
  Done();
  Menu().OpenDefaultTeamSelection();
  Press(std::string(kPanel) + "/Buttons/CountryButton");
  runtime.Step();
  const CollisionContollerOfFlags& centred = *Strip().elements[FlagIndex("Pakistan")];
  // The offset is counted in flags, and the strip must come to rest exactly on one, hence no
  // tolerance.
  EXPECT_EQ(Strip().offset(), static_cast<float>(FlagIndex("Pakistan")));
  EXPECT_TRUE(centred.selectedImg->activeSelf());
  EXPECT_EQ(centred.scale, CollisionContollerOfFlags::kPickedScale);
  EXPECT_EQ(Text(std::string(kPick) + "/Picked/BoldName"), "Pakistan");
  TeamStrengthIndicator& bars = *TeamStrengthIndicator::GetInstance();
  const float batting = TeamStrength::GetTeamBattingStrength("Pakistan");
  EXPECT_EQ(bars.battingPercentageTxt->text(), std::to_string(static_cast<int>(batting)) + "%");
  // One fill is returned for each star. A star with a fill of zero is switched off, so its fill
  // amount is not compared.
  const std::vector<float> fills = TeamStrengthIndicator::StarFills(batting, bars.battingObjects.size());
  for (std::size_t i = 0; i < fills.size(); ++i) {
    EXPECT_EQ(bars.battingObjects[i]->object().activeSelf(), fills[i] > 0) << i;
    if (fills[i] > 0) {
      EXPECT_FLOAT_EQ(bars.battingObjects[i]->fillAmount(), fills[i]) << i;
    }
  }

  // Stepping right: the next flag takes the centre and Pakistan's leaves it.
  Press(std::string(kPick) + "/NextButton");
  // Half a second lets the strip finish its move before the centre is read.
  runtime.RunFor(0.5);
  EXPECT_EQ(Menu().pickedCountry, Strip().elements[FlagIndex("Pakistan") + 1]->childFlagTxt->text());
  EXPECT_FALSE(centred.selectedImg->activeSelf());
  EXPECT_EQ(centred.scale, 1.0f);
}

TEST_F(Editor, AFlagPressedOrTheStripDraggedWithThePointerComesToTheCentre) {
  platform::Input& input = runtime.GetSystem<platform::Input>();
  // The same size is given to the input and to the layout query, so the computed middle of the
  // flag is where the pointer lands.
  input.SetScreenSize(1280, 720);
  const glm::vec2 screen(1280, 720);
  const std::size_t right = FlagIndex(Menu().pickedCountry) + 1;
  const auto rect = platform::ui::WidgetLayout::RectOf(runtime, Strip().elements[right]->object().Path(), screen);
  ASSERT_TRUE(rect);
  const glm::vec2 flag = (rect->min + rect->max) / 2.0f;
  input.PressPointer(flag);
  // A frame runs between press and release so that the two are handled as separate steps.
  runtime.Step();
  input.ReleasePointer(flag);
  runtime.RunFor(0.5);
  EXPECT_EQ(Strip().offset(), static_cast<float>(right));

  // Dragged two slots to the left: the strip follows the pointer, then rests two flags on.
  const float slot = FlagStrip::kSlotWidth;
  // The drag starts where the flag stood before it was centred; what counts is the distance moved,
  // not which flag lies under the pointer.
  input.PressPointer(flag);
  runtime.Step();
  for (int step = 1; step <= 10; ++step) {
    // Each frame moves the pointer a fifth of a slot, ten of them making two slots. Moving left
    // brings later flags in, so the offset grows from right to right + 2.
    input.MovePointer(flag - glm::vec2(2 * slot * static_cast<float>(step) / 10, 0));
    runtime.Step();
  }
  input.ReleasePointer(flag - glm::vec2(2 * slot, 0));
  runtime.RunFor(0.5);
  EXPECT_EQ(Strip().offset(), static_cast<float>(right + 2));
}

TEST_F(Editor, OnlyTheCentreAreaMovesAFlag) {
  // The last flag starts unselected and at normal size, so a change can only come from the trigger
  // calls. An area of another name is ignored both on entering and on leaving.
  CollisionContollerOfFlags& flag = *Strip().elements.back();
  flag.OnTriggerEnter2D("SomethingElse");
  EXPECT_FALSE(flag.selectedImg->activeSelf());
  EXPECT_EQ(flag.scale, 1.0f);
  flag.OnTriggerEnter2D("RectangleFlagCentre");
  EXPECT_TRUE(flag.selectedImg->activeSelf());
  flag.OnTriggerExit2D("SomethingElse");
  EXPECT_TRUE(flag.selectedImg->activeSelf());
}

// Starts each test on the customisation screen with India's eleven already confirmed, reached from
// the team panel as a player would reach it. The tests rename through the pop-up and then look at
// what the new name affects.
class Renaming : public Editor {
 protected:
  static constexpr const char* kScreen = "Canvas/PlayerCustomizationScreen";
  void SetUp() override {
    Editor::SetUp();
    PickCountry("India");
    Done();
    Menu().OpenDefaultTeamSelection();
    Press(std::string(kPanel) + "/Buttons/CustomizeButton");
    runtime.Step();
  }
  // Entries count from one for the players: child 1 is myTopEleven[0], child 2 is myTopEleven[1].
  // An entry of 0 would index before the first player.
  void Rename(std::size_t entry, const std::string& name) {
    // The chosen entry takes no press.
    Object& chosen = *Find(kScreen)->Find("Entries")->GetChild(entry);
    if (chosen.GetComponent<platform::ui::Button>()->interactable()) Press(chosen.Path());
    runtime.Step();
    // The right player must be chosen before the name is typed, or the rename would land on
    // someone else.
    EXPECT_EQ(Menu().CurrentPlayerUnderCustomization, Menu().myTopEleven[entry - 1]);
    Press(std::string(kScreen) + "/Chosen/RenameButton");
    Find(std::string(kScreen) + "/NamePopUp/Input")->GetComponent<platform::ui::InputField>()->SetText(name);
    Press(std::string(kScreen) + "/NamePopUp/SaveButton");
    runtime.RunFor(0.2);
  }
};

TEST_F(Renaming, AnotherPlayersNameInAnyCaseIsRefusedAndOnesOwnAccepted) {
  ASSERT_TRUE(Shown(kScreen));
  // This is the first player's display name in lower case, tried on the second player. A refusal
  // leaves both the name and the customised flag as they were.
  Rename(2, "a. kelkar");
  EXPECT_TRUE(Shown(std::string(kScreen) + "/NameTakenPopUp"));
  EXPECT_EQ(Menu().myTopEleven[1]->DisplayThisName, "V. Bhatkhande");
  EXPECT_FALSE(Menu().CustomizedPlayerInTeam);
  Press(std::string(kScreen) + "/NameTakenPopUp/OkButton");
  Rename(2, "");
  EXPECT_TRUE(Shown(std::string(kScreen) + "/EnterNamePopUp"));
  Press(std::string(kScreen) + "/EnterNamePopUp/OkButton");
  // The player's own name in other capitals is not taken as a clash. It is stored as typed and
  // counts as a customisation.
  Rename(2, "v. BHATKHANDE");
  EXPECT_EQ(Menu().myTopEleven[1]->DisplayThisName, "v. BHATKHANDE");
  EXPECT_EQ(Menu().myTopEleven[1]->playerUserDefinedDisplayName, "v. BHATKHANDE");
  EXPECT_TRUE(Menu().CustomizedPlayerInTeam);
}

TEST_F(Renaming, ARenamedPlayerShowsEverywhereAndAChangeOfTheElevenAsksFirst) {
  Rename(1, "Zed Captain");
  Press(std::string(kScreen) + "/DoneButton");
  runtime.Step();
  // The row is still found under the original name: renaming changes the text shown, not the name
  // that identifies the player.
  EXPECT_EQ(Text(ElevenRow("Aarav Kelkar") + "/Name"), "Zed Captain");
  // The player removed here is not the renamed one, yet the question comes all the same, since it
  // guards any customised player in the team.
  Press(ElevenRow("Vihaan Bhatkhande"));
  EXPECT_TRUE(Shown("Canvas/PopUps/Parent/CustomPlayersLostPanel"));
  EXPECT_EQ(Menu().myTopEleven.size(), 11u);
  Press("Canvas/PopUps/Parent/CustomPlayersLostPanel/YesButton");
  runtime.Step();
  EXPECT_EQ(Menu().myTopEleven.size(), 10u) << "the removal that waited goes ahead";
}

TEST_F(Renaming, AChangeOfCountryWithARenamedPlayerAndASavedMatchWarnsOfBoth) {
  Rename(1, "Zed Captain");
  Press(std::string(kScreen) + "/DoneButton");
  // An empty object is enough, as the warning needs a saved match file to be there and not a
  // playable match in it.
  platform::PersistentFiles::WriteAllText(GameSaveLoadSystem::SavedMatchFileName(MatchMode::T20), "{}");
  Press(std::string(kPanel) + "/Buttons/CountryButton");
  PickCountry("England");
  EXPECT_TRUE(Shown("Canvas/PopUps/Parent/CustomPlayersAndSavedGamesLostPanel"));
  // The change of country waits for the answer. Agreeing then switches the team and deletes the
  // saved match.
  EXPECT_EQ(Menu().SelectedTeamName, "India");
  Press("Canvas/PopUps/Parent/CustomPlayersAndSavedGamesLostPanel/YesButton");
  runtime.RunFor(0.6);
  EXPECT_EQ(Menu().SelectedTeamName, "England");
  EXPECT_FALSE(platform::PersistentFiles::Exists(GameSaveLoadSystem::SavedMatchFileName(MatchMode::T20)));
  EXPECT_EQ(Menu().myTopEleven.front()->teamName, "England");
}

TEST_F(Renaming, EntriesAlternateWhiteAndSeeThrough) {
  const auto& entries = Menu().CustomizationEntries;
  ASSERT_EQ(entries.size(), 11u);
  // Even entries are white with black text, odd ones clear with white text, so the text stands out
  // from its background in both.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto* refs = entries[i]->GetComponent<PlayerEntryReferences>();
    EXPECT_EQ(refs->parentImage->color(), i % 2 == 0 ? platform::Color::White() : platform::Color::Clear()) << i;
    EXPECT_EQ(refs->Type->color(), i % 2 == 0 ? platform::Color::Black() : platform::Color::White()) << i;
  }
  const auto* captain = entries[2]->GetComponent<PlayerEntryReferences>();
  // The captain's mark is added to the display name in the same text.
  EXPECT_EQ(captain->isCaptain->text(), "I. Ranade (c)");
  EXPECT_EQ(captain->name->color(), (platform::Color{80, 0, 255, 255}));
}

}  // namespace

namespace {

// Reads the statistics tables by row number, for a team first and then for one of its players.
class TeamStatistics : public Editor {
 protected:
  static constexpr const char* kStats = "Canvas/TeamStatsScreen";
  std::string Row(std::size_t i, const char* part) const {
    return Text(std::string(kStats) + "/TeamView/Table/Content/Stat" + std::to_string(i) + "/" + part);
  }
};

TEST_F(TeamStatistics, ATeamShowsItsStoredFiguresAndAPlayerHisGroupsOfKeys) {
  // The mode is set before any figure is written, so that writing and showing happen under the
  // same one.
  MenuModesController::matchMode = MatchMode::ODI;
  Player_Stats::SetKeyValue<int>(std::string("_matchesWonWRTTeam") + "Ireland", 4);
  BatsmanData::SetKeyValue<int>("_runsScored", "Cathal Brannigan", 77);
  FeilderData::SetKeyValue<int>("_catches", "Cathal Brannigan", 3);
  // India is the chosen team while the figures belong to Ireland, which shows that the screen
  // follows the team picked on it and not the player's own.
  PickCountry("India");
  Press(std::string(kPanel) + "/Buttons/StatsButton");
  ASSERT_TRUE(Shown(std::string(kStats) + "/TeamChoice"));
  platform::SceneObject* ireland = nullptr;
  // The button is found by its caption, so the test does not depend on the order of the teams.
  for (platform::ui::Button* button : Menu().statsTeamButtons)
    if (button->object().Find("Caption")->GetComponent<platform::ui::Text>()->text() == "Ireland") ireland = &button->object();
  ASSERT_TRUE(ireland);
  Press(ireland->Path());
  EXPECT_TRUE(Shown(std::string(kStats) + "/TeamView"));
  EXPECT_EQ(Text(std::string(kStats) + "/TeamView/Heading"), "Ireland");
  EXPECT_EQ(Row(1, "Value"), "4");
  // Rows count from zero, so seven keys fill Stat0 to Stat6 and Stat7 is the first one to spare.
  EXPECT_FALSE(Shown(std::string(kStats) + "/TeamView/Table/Content/Stat7")) << "seven team keys";

  const std::string player = std::string(kStats) + "/TeamView/Players/Row_Cathal Brannigan";
  ASSERT_TRUE(Find(player)) << "the team's players are listed";
  Press(player);
  // The headings are placed from the key counts, so they move along when keys are added, but the 7
  // is tied to the place of the runs key. From BOWLING at batting + 1 to FIELDING at batting +
  // bowling + 3 there is one row more than the heading and its keys take up.
  const std::size_t runs = 7, batting = BatsmanData::allKeys.size(), bowling = BowlerData::allKeys.size();
  EXPECT_EQ(Row(runs, "Value"), "77");
  EXPECT_EQ(Row(batting + 1, "Label"), "BOWLING");
  EXPECT_EQ(Row(batting + bowling + 3, "Label"), "FIELDING");
  EXPECT_EQ(Row(batting + bowling + 4, "Value"), "3");
}

}  // namespace

// On a fresh start the strip opens with a flag at its centre, and the bars show that team at once.
TEST_F(Editor, TheFirstCentredCountryShowsItsStrength) {
  // One frame is enough, and no country is pressed or confirmed before the checks.
  runtime.Step();
  const std::string picked = Menu().pickedCountry;
  ASSERT_FALSE(picked.empty());
  EXPECT_EQ(Text(std::string(kPick) + "/Strength/Rows/Batting/Percent"),
            std::to_string(static_cast<int>(TeamStrength::GetTeamBattingStrength(picked))) + "%");
  // The check above would also pass if both sides were zero, so this one makes sure that a real
  // strength is shown.
  EXPECT_NE(Text(std::string(kPick) + "/Strength/Rows/Batting/Percent"), "0%");
}
