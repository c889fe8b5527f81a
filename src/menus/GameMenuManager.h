#pragma once
// The main menu of "MenuScene": the user's eleven and team, the screen state that decides which of
// the large panels show (forced every frame), the multiplayer-button covers, the click sounds and
// the start that restores the saved eleven or opens the default team choice.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/PF_Player.h"
#include "data/PF_Team.h"
#include "match/Stadium.h"
#include "menus/MatchMode.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class GameMenuManager : public platform::Component, public platform::SingleInstance<GameMenuManager> {
 public:
  // The live main menu, or nullptr outside the menu scene.
  static GameMenuManager* instance() { return Get(); }
  static GameMenuManager* GetSharedInstance() { return Get(); }

  enum class MenuState : std::int32_t {
    None = 0,
    DefaultTeamSelection = 1,
    OnMainMenuScreen = 2,
    OnQuickMatchScreen = 3,
    OnQuickMultiPlayerScreen = 4,
    OnTeamSelectionScreen = 5,
    OnPlayerSelectionScreen = 6,
    MatchMakinScreen = 7,
    SettingScreen = 8,
    ProfileScreen = 9,
    PlayerStats = 10,
    TestMatchScreen = 11,
    PlayerCustomizationScreen = 12
  };

  // Which of the large panels a state shows; nothing for the states that leave them as they are.
  struct PanelSet {
    bool homeScreen = false;
    bool MultiplayerScreen = false;
    bool teamsPanel = false;
    bool container = false;
    bool playerPanel = false;
    bool playerPanelContent = false;
    bool matchMakingScreen = false;
    bool defalutTeamSelectionScreen = false;
    bool playerStatePanel = false;
    friend bool operator==(const PanelSet&, const PanelSet&) = default;
  };
  static std::optional<PanelSet> PanelsFor(MenuState state);

  // The eleven that the rest of the game reads and that is saved.
  PlayerList myTopEleven;
  // The user's team, whose eleven that is.
  std::string SelectedTeamName;
  // The squad of SelectedTeamName as the lists show it.
  PlayerList allPlayerInTeamList;
  MenuState CurrentMenuState = MenuState::None;
  // Where the open screen was opened from, for its back button.
  MenuState PreviousState = MenuState::None;
  // The editor action waiting for a confirmation dialog.
  std::string saveAction;

  platform::SceneObject* homeScreen = nullptr;
  platform::SceneObject* MultiplayerScreen = nullptr;
  // Its parent is the container of the team and player panels.
  platform::SceneObject* teamsPanel = nullptr;
  platform::SceneObject* playerPanel = nullptr;
  platform::SceneObject* playerPanelContent = nullptr;
  platform::SceneObject* matchMakingScreen = nullptr;
  platform::SceneObject* defalutTeamSelectionScreen = nullptr;
  platform::SceneObject* playerStatePanel = nullptr;
  // The default team choice's row panel, which the lost-data dialogs hide meanwhile.
  platform::SceneObject* defaultTeamButtonPanel = nullptr;
  // Shown while the multiplayer service is not connected.
  std::vector<platform::SceneObject*> allMultiplayerButtons;
  platform::SceneObject* loginBtn = nullptr;
  platform::SceneObject* logOutBtn = nullptr;
  // The screens the SettingScreen state stands for (settings, rating, information): the state
  // lasts while one of them is open, and the home screen returns when the last one closes.
  std::vector<platform::SceneObject*> settingScreens;
  // Opens one of them in place of the menu's panels.
  void OpenSettingScreen(platform::SceneObject& screen);

  // The first player of the eleven with this roster name, or nullptr.
  std::shared_ptr<PF_Player> GetPlayerByName(std::string_view name) const;
  // Shows the whole squad for the squad button given; the squad screens come with the editor.
  void ShowSquadAllPlayers(platform::ui::Button* button);
  // The main menu's statistics entry: the statistics panel opens on the one-day figures.
  void ShowPlayerStats();
  // Forces the panels to the current state's set; some states leave them as they are.
  void OnMenuStateChanged();
  // Stores a team as the user's choice: owned, its first eleven saved as the eleven.
  static void SaveTeamChoice(const PF_Team& team);
  // Makes a roster team the user's (SaveTeamChoice, its squad listed, the eleven restored), then
  // the home screen. False for a team the roster does not have.
  bool ConfirmDefaultTeam(const std::string& teamName);
  // A screen's back button: the home screen, nothing remembered.
  void BackToMainMenu();

  // The default team choice: opened from the home screen it can go back there; a row press
  // picks its team and the tick confirms it. Changing the team of a stored eleven while saved
  // matches exist asks first (they would be lost), the tick waiting as `saveAction`.
  void OpenDefaultTeamSelection();
  void ChooseDefaultTeam(const std::string& teamName);
  void CountrySelectedTickClicked();
  // The team a row press picked, until the tick confirms it.
  std::string chosenTeamName;
  platform::ui::Text* chosenTeamText = nullptr;
  platform::ui::Button* countrySelectedTick = nullptr;
  platform::SceneObject* teamChoiceBackButton = nullptr;

  // ---- Mode buttons, saved-match resume and logout (GameMenuManagerModes.cpp) ----
  // The stadium every player owns.
  Stadium DefaultStadium = Stadium::EdenGardens;
  // The limited-overs mode the quick-match set-up was opened for.
  MatchMode tempMatchMode = MatchMode::None;
  platform::SceneObject* QuickMatch_OflinePanel = nullptr;
  platform::SceneObject* TestMatchPanel = nullptr;
  // Encrypted keys a logout keeps: of the strings only the four tutorial switches are read back.
  std::vector<std::string> preferencesToRetainOnReset_string{"BowlingTutOnce", "BattingTutOnce", "BowlingTutorial",
                                                             "BattingTutorial"};
  // A bought removal of ads survives the logout.
  std::vector<std::string> preferencesToRetainOnReset_int{"RemoveAds"};

  // An eleven as the match takes it: pure batsmen, wicket-keepers, all-rounders, pure bowlers,
  // each group in slot order; each player once (a keeper who also bats and bowls is a keeper),
  // one who fits no group last, and empty slots left out.
  static PlayerList LineUpOrder(const PlayerList& slots);
  // The one-day or twenty-over button: the quick-match set-up, offering that mode's saved match.
  void QuickOfflineMatch(MatchMode matchMode);
  // The five-day button: the test-match set-up, offering the saved five-day match.
  void TestMatchClick();
  // Takes up the current mode's saved match: its menu data read, the match told, the showing
  // set-up's loading screen shown and "Gameplay" loaded. False (nothing loaded) when the file
  // cannot be taken up.
  static bool LoadSavedGameplay();
  // Resets the stored preferences but the kept few, signs out and reloads the menu.
  void LogOutUser();
  void InvokeLoadMenu();
  static constexpr double kLogoutReloadSeconds = 0.2;

  void DisableAllMultiplayerButtons();
  void EnableAllMultiplayerButtons();
  // The special click or the normal one, at full volume, through the sound service.
  static void _ButtonClick(bool isSpecialClick);
  // Makes a menu button click when pressed.
  static void Clicking(platform::ui::Button& button, bool isSpecialClick = false);
  void LoadScene(const std::string& sceneName);

 protected:
  void OnCreate() override { ClaimInstance(); }
  void OnStart() override;
  void OnFrame() override;
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  void ShowAccountButtons();
  void RestoreScreen();
  void RestoreSavedEleven();
};
