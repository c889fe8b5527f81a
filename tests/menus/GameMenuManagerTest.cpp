/*
 * Checks which panels each menu state shows, first as a plain table and then in the built menu
 * scene, where presses and steps drive the changes. The scene tests start from an empty data
 * folder, choose a country through the flag strip and read the result from the menu's state and
 * from the objects that are active. Reopening the menu stands for the next start, so whatever must
 * last has to come back from the store. The last group stops at the question about lost saved
 * matches and follows each of its two answers.
 */
#include "menus/GameMenuManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameSaveLoadSystem.h"
#include "data/PF_BackendData.h"
#include "data/PF_Constants.h"
#include "menus/CollisionContollerOfFlags.h"
#include "menus/FlagStrip.h"
#include "menus/MenuFixture.h"
#include "menus/OwnedTeams.h"
#include "menus/PopUpsManager.h"
#include "platform/PersistentFiles.h"
#include "platform/SecurePrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

using State = GameMenuManager::MenuState;
using Panels = GameMenuManager::PanelSet;

// Two kinds of "nothing" are told apart. An empty Panels hides every panel, as for None and
// SettingScreen, while nullopt means that the state leaves the panels as they stand.
TEST(MenuStates, EachStateShowsItsPanelsAndFourLeaveThemAlone) {
  // Takes a pointer to one flag of the set and raises that flag only; the others keep their
  // defaults.
  auto only = [](auto member) {
    Panels panels;
    panels.*member = true;
    return panels;
  };
  Panels teams, players, matchMaking;
  teams.teamsPanel = teams.container = true;
  players.playerPanel = players.playerPanelContent = players.container = true;
  matchMaking.matchMakingScreen = matchMaking.container = true;
  const std::vector<std::pair<State, std::optional<Panels>>> table = {
      {State::None, Panels{}},
      {State::DefaultTeamSelection, only(&Panels::defalutTeamSelectionScreen)},
      {State::OnMainMenuScreen, only(&Panels::homeScreen)},
      {State::OnQuickMatchScreen, std::nullopt},
      {State::OnQuickMultiPlayerScreen, only(&Panels::MultiplayerScreen)},
      {State::OnTeamSelectionScreen, teams},
      {State::OnPlayerSelectionScreen, players},
      {State::MatchMakinScreen, matchMaking},
      {State::SettingScreen, Panels{}},
      {State::ProfileScreen, std::nullopt},
      {State::PlayerStats, only(&Panels::playerStatePanel)},
      {State::TestMatchScreen, std::nullopt},
      {State::PlayerCustomizationScreen, std::nullopt},
  };
  for (const auto& [state, shown] : table) {
    SCOPED_TRACE(static_cast<int>(state));
    EXPECT_EQ(GameMenuManager::PanelsFor(state), shown);
  }
}

class MenuShell : public testing_support::MenuFixture {
 protected:
  static constexpr const char* kChoice = "Canvas/DefaultTeamSelection";
  static constexpr const char* kHome = "Canvas/HomeScreen";
  // The country pick lies below the team choice, and Shown asks for the whole chain of parents, so
  // hiding kChoice hides this one too.
  static constexpr const char* kPick = "Canvas/DefaultTeamSelection/CountryPick";
};

TEST_F(MenuShell, AFreshStoreOpensTheTeamChoiceWhoseTickSavesTheElevenForTheNextStart) {
  OpenMenu();
  EXPECT_EQ(Menu().CurrentMenuState, State::DefaultTeamSelection);
  EXPECT_TRUE(Shown(kChoice));
  EXPECT_FALSE(Shown(kHome));
  EXPECT_FALSE(Shown(std::string(kPick) + "/BackButton")) << "a first choice cannot be left";

  ChooseCountry("Pakistan");
  EXPECT_EQ(Menu().CurrentMenuState, State::OnMainMenuScreen);
  EXPECT_TRUE(Shown(kHome));
  EXPECT_FALSE(Shown(kChoice));
  EXPECT_TRUE(OwnedTeams::IsOwned("Pakistan"));
  EXPECT_EQ(Menu().myTopEleven.size(), 11u);
  EXPECT_EQ(Menu().SelectedTeamName, "Pakistan");

  // The second opening makes no choice. It must reach the home screen with the eleven and the team
  // name that the tick on the first opening left in the store.
  OpenMenu();
  EXPECT_EQ(Menu().CurrentMenuState, State::OnMainMenuScreen);
  EXPECT_TRUE(Shown(kHome));
  // An assertion rather than an expectation, since front() on an empty eleven would be undefined
  // behaviour.
  ASSERT_EQ(Menu().myTopEleven.size(), 11u);
  EXPECT_EQ(Menu().myTopEleven.front()->teamName, "Pakistan");
  EXPECT_EQ(Menu().SelectedTeamName, "Pakistan");
  EXPECT_FALSE(Menu().allPlayerInTeamList.empty());
}

// Each record is one JSON object closed by a star, the last one included. The star at the end must
// not produce a third, empty player, and an eleven of two still counts as a choice already made,
// so the home screen opens.
TEST_F(MenuShell, AStoredElevenOfTwoRecordsGivesTwoPlayers) {
  const auto squad = PF_BackendData::GetSharedInstance()->GetTeamData("India")->GetPlayersList(2);
  std::string stored;
  for (const auto& player : squad)
    stored += "{\"playerName\":\"" + player->playerName + "\",\"playerLevel\":0,\"playerSlotNum\":-1,\"teamName\":\"India\"," +
              "\"DisplayThisName\":\"" + player->playerName + "\"}*";
  // Written before the menu opens, because the stored eleven is read as the menu starts.
  platform::SecurePrefs::SetString(PF_Constants::TOP_ELEVEN_DATA, stored);
  OpenMenu();
  EXPECT_EQ(Menu().myTopEleven.size(), 2u);
  EXPECT_EQ(Menu().CurrentMenuState, State::OnMainMenuScreen);
}

// Each round sets the token first and then builds the menu again, so the buttons are judged on a
// menu that started with that token.
TEST_F(MenuShell, OnlyTheAccountButtonThatFitsTheTokenShows) {
  for (const bool signedIn : {false, true}) {
    SCOPED_TRACE(signedIn);
    PF_BackendData::GetSharedInstance()->Token(signedIn ? "a-token" : "");
    OpenMenu();
    // The button's own flag is read instead of Shown: no country has been chosen here, so the home
    // screen above the button is hidden and Shown would be false for both buttons.
    EXPECT_EQ(Find("Canvas/HomeScreen/Corner/LoginButton")->activeSelf(), !signedIn);
    EXPECT_EQ(Find("Canvas/HomeScreen/Corner/LogoutButton")->activeSelf(), signedIn);
  }
}

TEST_F(MenuShell, StatesWithoutPanelsOfTheirOwnLeaveThemAndSettingsHidesThemAll) {
  OpenMenu();
  ChooseCountry("India");
  for (State state : {State::OnQuickMatchScreen, State::ProfileScreen, State::TestMatchScreen, State::PlayerCustomizationScreen}) {
    SCOPED_TRACE(static_cast<int>(state));
    Menu().BackToMainMenu();
    // No state in the table shows the home screen and the multiplayer screen together. Both still
    // showing after the step therefore proves that no panel set was applied for this state.
    Find("Canvas/MultiplayerScreen")->SetActive(true);
    Menu().CurrentMenuState = state;
    runtime.Step();
    EXPECT_TRUE(Shown(kHome));
    EXPECT_TRUE(Shown("Canvas/MultiplayerScreen"));
  }
  Menu().BackToMainMenu();
  Press("Canvas/HomeScreen/Corner/SettingsButton");
  runtime.Step();
  EXPECT_EQ(Menu().CurrentMenuState, State::SettingScreen);
  EXPECT_TRUE(Shown("Canvas/SettingsScreen"));
  for (const char* panel : {kHome, kChoice, "Canvas/MultiplayerScreen", "Canvas/TeamsContainer", "Canvas/PlayerStatsScreen"})
    EXPECT_FALSE(Shown(panel)) << panel;
  // The state lasts while its screen is open.
  Press("Canvas/SettingsScreen/CloseButton");
  // Closing the settings screen does not name a new state; the menu finds its way back to the main
  // menu by the end of this step.
  runtime.Step();
  EXPECT_EQ(Menu().CurrentMenuState, State::OnMainMenuScreen);
  EXPECT_TRUE(Shown(kHome));
}

TEST_F(MenuShell, TheModeTabsShowOneScreenAndMarkOneButton) {
  OpenMenu();
  ChooseCountry("India");
  MenuModesController& modes = *MenuModesController::GetInstance();
  // Going to 1 and back to 0 makes sure that the screen and the button of the mode just left are
  // put back as well.
  for (int index : {1, 0}) {
    SCOPED_TRACE(index);
    modes.SelectModeScreen(index);
    int shown = 0, marked = 0;
    for (std::size_t i = 0; i < modes.modeScreens.size(); ++i) {
      // The flags are added up as 0 or 1. A button that cannot be pressed is the marked one, and
      // the same index serves both lists, so screens and buttons must be kept in the same order.
      shown += modes.modeScreens[i]->activeSelf();
      marked += !modes.modeBtns[i]->interactable();
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(marked, 1);
    EXPECT_TRUE(modes.modeScreens[index]->activeSelf());
    EXPECT_EQ(modes.currentMode, index);
  }
}

// Brings the menu to the moment of the question: India is the team, two matches are saved, and
// England has been ticked but not yet taken.
class LostSaves : public MenuShell {
 protected:
  void SetUp() override {
    // Must come first, as it sets the data folder and registers the scenes that the rest relies
    // on.
    MenuShell::SetUp();
    OpenMenu();
    ChooseCountry("India");
    for (MatchMode mode : {MatchMode::ODI, MatchMode::TestMatch})
      platform::PersistentFiles::WriteAllText(GameSaveLoadSystem::SavedMatchFileName(mode), "{}");
    Menu().OpenDefaultTeamSelection();
    runtime.Step();
    Press(std::string(kChoice) + "/PlayerPanel/Buttons/CountryButton");
    runtime.Step();
    // Now that a team exists the choice can be left, unlike on a first start.
    EXPECT_TRUE(Shown(std::string(kPick) + "/BackButton"));
    // PickCountry stops at the tick. ChooseCountry would go on to press the eleven's own button,
    // which has to wait behind the question.
    PickCountry("England");
  }
  // One file is enough for true. After "yes" a false therefore proves all three modes empty, while
  // after "no" a true proves only that something was kept.
  static bool AnySave() {
    for (MatchMode mode : {MatchMode::ODI, MatchMode::T20, MatchMode::TestMatch})
      if (platform::PersistentFiles::Exists(GameSaveLoadSystem::SavedMatchFileName(mode))) return true;
    return false;
  }
};

// The choice is parked in saveAction by name, and the selected team stays India until the question
// is answered.
TEST_F(LostSaves, ChangingTheTeamWithSavedMatchesAsksFirstWithTheTeamRowsHidden) {
  EXPECT_EQ(Menu().saveAction, PopUpsManager::kCountrySelectedAction);
  EXPECT_TRUE(Shown("Canvas/PopUps/Parent/SavedGamesLostPanel"));
  EXPECT_FALSE(Shown(kPick));
  EXPECT_EQ(Menu().SelectedTeamName, "India");
}

// The team name changes as soon as the choice resumes, before its eleven is confirmed. An empty
// saveAction shows that the parked choice has been used up and cannot run a second time.
TEST_F(LostSaves, YesDeletesTheSavedMatchesAndResumesTheWaitingChoice) {
  Press("Canvas/PopUps/Parent/SavedGamesLostPanel/YesButton");
  runtime.Step();
  EXPECT_FALSE(AnySave());
  EXPECT_EQ(Menu().SelectedTeamName, "England");
  EXPECT_TRUE(Menu().saveAction.empty());
  EXPECT_FALSE(Shown("Canvas/PopUps/Parent"));
  EXPECT_TRUE(Shown(std::string(kChoice) + "/PlayerPanel")) << "the new team's eleven is offered to confirm";
}

// Clearing saveAction matters here too: a choice left waiting could be resumed by a later,
// unrelated answer.
TEST_F(LostSaves, NoKeepsTheMatchesAndTheTeamAndGivesTheRowsBack) {
  Press("Canvas/PopUps/Parent/SavedGamesLostPanel/NoButton");
  runtime.Step();
  EXPECT_TRUE(AnySave());
  EXPECT_EQ(Menu().SelectedTeamName, "India");
  EXPECT_TRUE(Menu().saveAction.empty());
  EXPECT_TRUE(Shown(kPick));
  EXPECT_FALSE(Shown("Canvas/PopUps/Parent"));
}

}  // namespace
