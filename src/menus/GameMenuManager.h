#pragma once
// The main menu of "MenuScene": the user's eleven and team, the screen state that decides which of
// the large panels show (forced every frame), the multiplayer-button covers, the click sounds, the
// start that restores the saved eleven or opens the default team choice, and the playing-eleven
// editor: the country pick, the squad lists, the eleven and its rules, its storage, the players'
// own names and the statistics screens it opens.
#include <cstdint>
#include <functional>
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
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class CollisionContollerOfFlags;
class PlayerCharacteristics;
class TopElevenPlayerDataController;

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
  // The online buttons' covers, shown while the multiplayer service is not connected.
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
  // The all-players tab of the squad lists.
  void ShowSquadAllPlayers(platform::ui::Button* tab);
  // The main menu's statistics entry: the statistics panel opens on the one-day figures.
  void ShowPlayerStats();
  // Forces the panels to the current state's set; some states leave them as they are.
  void OnMenuStateChanged();
  // A screen's back button: the home screen, nothing remembered.
  void BackToMainMenu();

  // ---- The playing-eleven editor (GameMenuManagerEleven.cpp, ...Selection.cpp, ...Customization.cpp) ----
  // One button of the team grid.
  struct TeamSelectionUIData {
    std::string Name;
    platform::ui::Button* Button = nullptr;
    platform::ui::Text* TeamName = nullptr;
    platform::ui::Text* TeamStrength = nullptr;
  };
  // The roles of an eleven, a player counting once per role flag he has.
  struct ElevenCounts {
    int bowlers = 0;
    int batsmen = 0;
    int keepers = 0;
    int captains = 0;
  };
  static constexpr int kElevenSize = 11;

  // The message of the first rule a finished eleven breaks, or nullptr when it keeps them all.
  static const char* BrokenTeamRule(const ElevenCounts& counts);
  // The team's default eleven: each squad member with a batting order 0 to 10 at that place (the
  // later of two with one order wins), empty places left out.
  static PlayerList BestElevenByBattingOrder(const PlayerList& squad);
  // Why a new name for `renamed` is refused ("" empty, "taken" another player's name in any letter
  // case), or nullptr when it may be given.
  static const char* RenameRefusal(const PlayerList& eleven, const PF_Player& renamed, std::string_view name);

  // The parts of a list row found by name (the others through its PlayerEntryReferences).
  static constexpr const char* kRoleIconPart = "RoleIcon";
  static constexpr const char* kStrengthPart = "Strength";
  static constexpr const char* kStrengthBarPart = "StrengthBar";
  static constexpr const char* kEditMarkPart = "EditMark";
  // The name a list row shows (its name part), matched against players' DisplayThisName.
  static std::string RowName(const platform::SceneObject& row);

  std::vector<TeamSelectionUIData> AllTeamButtons;
  // The flag entries of the country pick's strip, in the available teams' order.
  std::vector<CollisionContollerOfFlags*> flagEntries;
  // Back from the country pick to the squad, offered once a team is loaded.
  platform::SceneObject* countryPickBack = nullptr;
  // The country last picked, until its confirmation.
  std::string pickedCountry;
  // The eleven's star entries of the locker room, refreshed with the eleven.
  TopElevenPlayerDataController* lockerElevenEntries = nullptr;
  std::string temp_SelectedTeam;
  platform::ui::Text* SelectedCountryText = nullptr;
  platform::SceneObject* CountryHighlightorGO = nullptr;
  platform::ui::Image* selectedFlagImage = nullptr;
  platform::ui::Image* selectedFlagImageOnMainMenu = nullptr;
  platform::ui::Text* selectedTeamText = nullptr;
  platform::ui::Text* selectedTeamTextOnMainMenu = nullptr;
  // The country pick panel (its third child the confirmation) and the squad panel.
  platform::SceneObject* def_TeamButtonPanel = nullptr;
  platform::SceneObject* def_PlayerPanel = nullptr;
  platform::SceneObject* TeamSelectedDoneGO = nullptr;
  // The five squad panels and their row parents (child 0 the row template), in the order
  // batsmen, bowlers, all-rounders, keepers, all players.
  platform::SceneObject* Panel_SquadBatsmen = nullptr;
  platform::SceneObject* Panel_SquadBowlers = nullptr;
  platform::SceneObject* Panel_SquadAllrounders = nullptr;
  platform::SceneObject* Panel_SquadWicketKeepers = nullptr;
  platform::SceneObject* Panel_SquadAllPlayers = nullptr;
  platform::SceneObject* List_SquadBatsmen = nullptr;
  platform::SceneObject* List_SquadBowlers = nullptr;
  platform::SceneObject* List_SquadAllrounders = nullptr;
  platform::SceneObject* List_SquadWicketKeepers = nullptr;
  platform::SceneObject* List_SquadAllPlayers = nullptr;
  platform::ui::Button* SelectedButton_TS = nullptr;
  // The eleven in the order of picking.
  PlayerList myTopElevenData;
  platform::SceneObject* parentOfListOfActiveChilds = nullptr;
  std::vector<platform::SceneObject*> listOfActiveChilds;
  // Role icons (sprite paths).
  std::string LogoBatsman = "Icons/LogoBatsman";
  std::string LogoBowler = "Icons/LogoBowler";
  std::string LogoAllRounder = "Icons/LogoAllRounder";
  std::string LogoWKeeper = "Icons/LogoWicketKeeper";
  // Shown exactly while the eleven is complete.
  platform::SceneObject* bestElevenSelectedBtn = nullptr;
  platform::SceneObject* EditTeamBtn = nullptr;
  platform::SceneObject* upgradeTeamBtn = nullptr;
  int changeState = 0;
  bool CheckForTeamConstraints = false;
  // The reduced edition: skill cards are not consulted.
  bool isBriskVersion = true;
  int countCaptain = 0, countPlayers = 0, countBowler = 0, countBatsmen = 0, countAllRounder = 0, countWicketKeeper = 0;
  // The eleven's rows (child 0 the template) and the visible ones.
  platform::SceneObject* def_MyTopElevenDataRoot = nullptr;
  platform::SceneObject* parentOfSelectedEleven = nullptr;
  std::vector<platform::SceneObject*> listOfSelectedElevenChilds;
  platform::ui::Text* playerCounterTxt = nullptr;
  platform::ui::Text* playerListStrengthPercentageTxt = nullptr;
  platform::ui::Slider* playerListStrengthPercentageSlider = nullptr;
  // The roles the eleven holds, as the editor shows them beside it.
  platform::ui::Text* roleCountsTxt = nullptr;
  // The eleven row whose removal waits for the lost-data dialogs.
  platform::SceneObject* tempDeselectedRowGO = nullptr;
  // A player of the eleven was given a name of the user's own.
  bool CustomizedPlayerInTeam = false;
  bool allowToEditTeam = false;

  // Team choice and squad lists.
  void TeamSelectionPanel(int changestate);
  void SetUpTeamPanel(std::vector<std::string>& allTeams);
  void SetUpDefTeamPanel(const std::vector<std::string>& allTeams);
  void Def_TeamStrength();
  void Def_TeamBtnClick(const platform::SceneObject& button);
  void SelectCountry(platform::ui::Text& text);
  void SelectCountry(const std::string& name);
  void CountrySelectedTickClicked();
  void SelectDefTeam(const std::string& team);
  void FillForTheFirstTime();
  void FillTheSelectedTeam();
  void SquadFillingInMenu(const PlayerList& squad);
  void ShowSquadBatsman(platform::ui::Button* tab);
  void ShowSquadBowlers(platform::ui::Button* tab);
  void ShowSquadAllrounders(platform::ui::Button* tab);
  void ShowSquadWicketKeepers(platform::ui::Button* tab);
  void UpdateSquadActiveLists();
  void BackToAllTeams();
  void BackToMenuFromPlayerSelectionScreen();
  void MultiPlayerSeleted();
  int GetPlayerIndexByName(std::string_view name) const;
  // The home screen's change button: the country pick, the chosen team at the centre.
  void OpenDefaultTeamSelection();

  // Selection, rules, best eleven and the saved eleven.
  void OnPlayerSeletedNew(platform::SceneObject& row);
  void AddPlayerToTopElevenListNew(const std::shared_ptr<PF_Player>& player);
  void OnPlayerDeSeletedNew(platform::SceneObject& row);
  void Deselect(platform::SceneObject& row, const std::shared_ptr<PF_Player>& player);
  void Def_TeamSelectionDone();
  // The locker room's skill cards bound to the confirmed eleven: each card held by a player of it
  // is applied to him again, and each card learns its holder's place in the eleven.
  void AttahchSkillsToPlayer();
  void SetPlayerIndexesToSkill();
  void Def_TeamSelectionAndUpgradeDone();
  void BestElevenButtonClick();
  void BestElevenCaller();
  void SetBestEleven();
  void ClearSelectedTeam();
  void ResetSelectedTeam();
  void TopElevenValuesSetter();
  void UpdateSelectedElevenLists();
  // In a squad list, the first row whose name part shows the player's name and whose shown state
  // differs from `value` is shown (true) or hidden (false).
  void EntryToggleActivation(platform::SceneObject* list, const PF_Player& player, bool value);
  // Stores a team as the user's choice: owned, its first eleven saved as the eleven.
  static void SaveTeamChoice(const PF_Team& team);
  // Makes a roster team the user's with its best eleven confirmed, then the home screen. False
  // for a team the roster does not have.
  bool ConfirmDefaultTeam(const std::string& teamName);

  // ---- Customisation and statistics (GameMenuManagerCustomization.cpp) ----
  platform::SceneObject* PlayerCustomizationScreen_GO = nullptr;
  platform::SceneObject* customizationPerPlayerParent = nullptr;
  std::vector<platform::SceneObject*> CustomizationEntries;
  platform::ui::Image* CustomizePlayerScreenSelectedCountryImg = nullptr;
  platform::ui::Text* CustomizePlayerScreenSelectedCountryText = nullptr;
  platform::ui::Text* playerCustomizeNameText = nullptr;
  platform::SceneObject* CustomizeplayerNamePopUp = nullptr;
  platform::SceneObject* NameAlreadyExistPopup = nullptr;
  platform::SceneObject* PleaseEnterNamePopup = nullptr;
  platform::ui::InputField* PlayerCustomizedNameInputField = nullptr;
  std::shared_ptr<PF_Player> CurrentPlayerUnderCustomization;
  int PlayerEntryToBeCusomized = 0;
  platform::SceneObject* PlayerCustomizationCam = nullptr;
  PlayerCharacteristics* playerTobeDisplayed = nullptr;

  void PlayerCustomizationScreenActive();
  void SelectPlayerToCustomize(platform::SceneObject& entry);
  void editsignactiveAfterward();
  void OpenCustomizeplayerNamePopUpScreen();
  void SaveCustomizedPlayerDetails();
  void DiscardCustomizedPlayerDetails();
  void SelectPlayertoCustomizeAgain();
  void PlayerCustomizationDone();
  void UpdatePlaying11AfterCustomization();
  void AddPlayersInCustomizationScreen();
  static void UpdateActiveSquadChildsOutlook(const std::vector<platform::SceneObject*>& entries);
  void UpdateSelectedElevenOutLook();
  void BackScreenFromPlayerStats();

  // The team statistics (GameMenuManagerStatistics.cpp): the team choice, a team with its players,
  // a player's figures.
  platform::SceneObject* teamStatsScreen = nullptr;
  platform::SceneObject* playerStatsTeamPanel = nullptr;
  platform::SceneObject* PlayerSelectionTeamPanel = nullptr;
  std::vector<platform::ui::Button*> statsTeamButtons;
  platform::ui::Text* statsHeadingTxt = nullptr;
  // The team whose players the statistics list.
  std::string statsTeamName;
  // The table's rows, each a "Label" and a "Value".
  std::vector<platform::SceneObject*> PlayerStatList;
  platform::SceneObject* PlayerForStatsPanelContent = nullptr;
  void ShowTeamStatsTeamSeletcion();
  void ShowTeamStats(const platform::ui::Text& team);
  void PlayerSelectedForStats(const platform::ui::Text& name);
  void BackFromPlayerStats();
  void BackToMaineMenu();
  // Places the shown rows (from child 1) of a list in two columns of pressable rows.
  static void LayOutInTwoColumns(platform::SceneObject* list);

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

  // ---- Online modes and room entry (GameMenuManagerOnline.cpp) ----
  // Gold balls a quick online match and a challenge need.
  int QuickMultiplayerMatchFee = 100;
  int ChallengeMultiplayerMatchFee = 200;
  platform::SceneObject* QuickMatch_MultiplayerPanel = nullptr;
  platform::SceneObject* ChallengeMatch_MultiplayerPanel = nullptr;
  platform::SceneObject* VRMatch_MultiplayerPanel = nullptr;
  // Shown while a received challenge link is being joined.
  platform::SceneObject* deepLinkAutoConnectPanel = nullptr;
  // The older room entry's buttons, hidden at start.
  platform::SceneObject* createRoomButton = nullptr;
  platform::SceneObject* JoinRandomButton = nullptr;
  platform::SceneObject* createMatchButton = nullptr;
  platform::SceneObject* joinMatchbutton = nullptr;
  // The quick online screen, or the dialog that the fee is more than the user holds.
  void QuickMultiplayerMatch();
  void ChallangeMultiplayerMatch();
  void VRMultiplayerMatch();
  void HideMultiplayerPanels();
  // The entry from a received challenge link, then the connection if there is none.
  void PlayGameWithFriendLink();
  void CreateMatch();
  void JoinMatch();
  void EnableCreateRoomButton();
  // The eleven of the team (of batting order 0 to 10), or the current one without a team name,
  // listed and stored as the saved eleven.
  void SelectTeam(const std::string& team = {});
  // Publish the eleven as the room player's "TopElevenData"; they join or create no room.
  void CreateRoom();
  void JoinRoom();
  void JoinOrCreateRoom();
  void OnRoomCreated();
  void OpenMatchMaking();
  // The eleven as "*"-ended JSON records under the room player's "TopElevenData".
  void PublishTopEleven();

  // Shows the covers over the online buttons, which then take no press, or hides them.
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
  // The squad tabs' common step: the list shown, the pressed tab chosen.
  void ShowSquadList(platform::SceneObject* panel, platform::ui::Button* tab);
  std::vector<platform::SceneObject*> SquadLists() const;
  std::vector<platform::SceneObject*> SquadPanels() const;
  // A squad row for the player under the list's template, showing the strength and icon given.
  platform::SceneObject* AddSquadRow(platform::SceneObject* list, const PF_Player& player, float strength,
                                     const std::string& icon);
  // The last squad member showing this name.
  std::shared_ptr<PF_Player> SquadMemberNamed(std::string_view name, bool last) const;
  void CountRoles(const PF_Player& player, int by);
  void ShowCompleteButtons(bool shown);
  // An entry of the eleven or the customisation: name, captain text, role text and icon.
  void FillElevenEntry(platform::SceneObject& entry, const PF_Player& player) const;
  // A row of the eleven for the player, with its role text and icon.
  platform::SceneObject* AddElevenRow(const PF_Player& player);
  // Whether an editor change would lose a saved match, a customised name or both: the dialog
  // opens with `action` waiting and true comes back; false when nothing would be lost.
  bool AskBeforeLosing(const char* action, bool rememberAction);
  // Puts a skill card's confirmation dialog's continue button on `action`.
  static void ContinueWith(platform::SceneObject* dialog, std::function<void()> action);
  bool AnyPlayerHoldsSkill() const;
  void FinishConfirmation();
  // Places the shown rows of the squad lists in two columns.
  void LayOutSquadRows();
  // The removal that waited behind the lost-data dialogs (tempDeselectedRowGO), once agreed.
  void DeselectWaitingRow();
};
