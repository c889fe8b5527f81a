#include "menus/GameMenuManager.h"

#include <algorithm>

#include "data/GameSaveLoadSystem.h"
#include "data/PF_BackendData.h"
#include "data/PF_Constants.h"
#include "data/PlayerStatsController.h"
#include "data/SavedEleven.h"
#include "economy/LockerRoomController.h"
#include "hud/ScreenParts.h"
#include "menus/MenuModesController.h"
#include "menus/PopUpsManager.h"
#include "menus/OwnedTeams.h"
#include "platform/MethodTable.h"
#include "platform/PersistentFiles.h"
#include "platform/Runtime.h"
#include "platform/PlainPrefs.h"
#include "platform/Screen.h"
#include "platform/SecurePrefs.h"
#include "platform/SceneObject.h"
#include "presentation/PF_SoundManager.h"

namespace {

constexpr int kElevenSize = 11;

bool AnySavedMatch() {
  for (MatchMode mode : {MatchMode::ODI, MatchMode::T20, MatchMode::TestMatch})
    if (platform::PersistentFiles::Exists(GameSaveLoadSystem::SavedMatchFileName(mode))) return true;
  return false;
}

}  // namespace

void GameMenuManager::RegisterMethods(platform::MethodTable& table) const {
  table.Add("CountrySelectedTickClicked", &GameMenuManager::CountrySelectedTickClicked);
  table.Add("InvokeLoadMenu", &GameMenuManager::InvokeLoadMenu);
}

std::optional<GameMenuManager::PanelSet> GameMenuManager::PanelsFor(MenuState state) {
  PanelSet shown;
  switch (state) {
    case MenuState::OnQuickMatchScreen:
    case MenuState::ProfileScreen:
    case MenuState::TestMatchScreen:
    case MenuState::PlayerCustomizationScreen:
      return std::nullopt;
    case MenuState::None:
    case MenuState::SettingScreen:
      break;
    case MenuState::DefaultTeamSelection:
      shown.defalutTeamSelectionScreen = true;
      break;
    case MenuState::OnMainMenuScreen:
      shown.homeScreen = true;
      break;
    case MenuState::OnQuickMultiPlayerScreen:
      shown.MultiplayerScreen = true;
      break;
    case MenuState::OnTeamSelectionScreen:
      shown.teamsPanel = shown.container = true;
      break;
    case MenuState::OnPlayerSelectionScreen:
      shown.playerPanel = shown.playerPanelContent = shown.container = true;
      break;
    case MenuState::MatchMakinScreen:
      shown.matchMakingScreen = shown.container = true;
      break;
    case MenuState::PlayerStats:
      shown.playerStatePanel = true;
      break;
  }
  return shown;
}

std::shared_ptr<PF_Player> GameMenuManager::GetPlayerByName(std::string_view name) const {
  for (const auto& player : myTopEleven)
    if (player && player->playerName == name) return player;
  return nullptr;
}

void GameMenuManager::ShowSquadAllPlayers(platform::ui::Button*) {}

void GameMenuManager::OnFrame() {
  if (CurrentMenuState == MenuState::SettingScreen &&
      std::none_of(settingScreens.begin(), settingScreens.end(), [](const platform::SceneObject* screen) {
        return screen && screen->activeInHierarchy();
      }))
    BackToMainMenu();
  OnMenuStateChanged();
}

void GameMenuManager::OpenSettingScreen(platform::SceneObject& screen) {
  CurrentMenuState = MenuState::SettingScreen;
  OnMenuStateChanged();
  screen.SetActive(true);
}

void GameMenuManager::OnStart() {
  runtime().SetTimeScale(1);
  if (LockerRoomController* locker = LockerRoomController::GetInstance())
    if (static_cast<std::size_t>(DefaultStadium) < locker->stadiums.size())
      locker->stadiums[static_cast<std::size_t>(DefaultStadium)].bought = true;
  ShowAccountButtons();
  RestoreScreen();
  RestoreSavedEleven();
  OnMenuStateChanged();
}

// A match may lower the resolution and the frame rate; the menu puts back the start-up's.
void GameMenuManager::RestoreScreen() {
  platform::Screen& screen = platform::Screen::Get();
  const int width = platform::PlainPrefs::GetInt("DefaultScreenWidth");
  const int height = platform::PlainPrefs::GetInt("DefaultScreenHeight");
  if (width > 0 && height > 0) screen.SetResolution(width, height, true);
  if (screen.targetFrameRate() > 0) screen.SetTargetFrameRate(platform::Screen::kPlatformDefaultFrameRate);
}

void GameMenuManager::ShowAccountButtons() {
  PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  const bool signedIn = roster && !roster->Token().empty();
  ScreenParts::Show(loginBtn, !signedIn);
  ScreenParts::Show(logOutBtn, signedIn);
}

// The eleven's team is its players' team: the saved eleven carries no other record of it.
void GameMenuManager::RestoreSavedEleven() {
  PlayerList restored = SavedEleven::Restore();
  if (restored.empty()) {
    CurrentMenuState = MenuState::DefaultTeamSelection;
    return;
  }
  myTopEleven = std::move(restored);
  SelectedTeamName = myTopEleven.front()->teamName;
  if (PF_BackendData* roster = PF_BackendData::GetSharedInstance())
    if (auto squad = roster->GetTeamData(SelectedTeamName)) allPlayerInTeamList = squad->allPlayersList;
  CurrentMenuState = MenuState::OnMainMenuScreen;
}

void GameMenuManager::SaveTeamChoice(const PF_Team& team) {
  OwnedTeams::MarkOwned(team.teamName);
  SavedEleven::Store(team.GetPlayersList(kElevenSize));
}

bool GameMenuManager::ConfirmDefaultTeam(const std::string& teamName) {
  PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  const auto squad = roster ? roster->GetTeamData(teamName) : nullptr;
  if (!squad) return false;
  SaveTeamChoice(*squad);
  SelectedTeamName = teamName;
  allPlayerInTeamList = squad->allPlayersList;
  myTopEleven = SavedEleven::Restore();
  BackToMainMenu();
  return true;
}

void GameMenuManager::BackToMainMenu() {
  PreviousState = MenuState::None;
  CurrentMenuState = MenuState::OnMainMenuScreen;
  OnMenuStateChanged();
}

void GameMenuManager::ShowPlayerStats() {
  if (defalutTeamSelectionScreen && defalutTeamSelectionScreen->activeInHierarchy())
    PreviousState = MenuState::DefaultTeamSelection;
  CurrentMenuState = MenuState::PlayerStats;
  // Shown at once: the panel's first showing is what creates the statistics screen.
  OnMenuStateChanged();
  if (PlayerStatsController* stats = PlayerStatsController::GetInstance()) stats->ShowPlayerStats();
}

void GameMenuManager::OnMenuStateChanged() {
  const std::optional<PanelSet> shown = PanelsFor(CurrentMenuState);
  if (!shown) return;
  ScreenParts::Show(homeScreen, shown->homeScreen);
  ScreenParts::Show(MultiplayerScreen, shown->MultiplayerScreen);
  ScreenParts::Show(teamsPanel, shown->teamsPanel);
  if (teamsPanel) ScreenParts::Show(teamsPanel->parent(), shown->container);
  ScreenParts::Show(playerPanel, shown->playerPanel);
  ScreenParts::Show(playerPanelContent, shown->playerPanelContent);
  ScreenParts::Show(matchMakingScreen, shown->matchMakingScreen);
  ScreenParts::Show(defalutTeamSelectionScreen, shown->defalutTeamSelectionScreen);
  ScreenParts::Show(playerStatePanel, shown->playerStatePanel);
}

void GameMenuManager::DisableAllMultiplayerButtons() {
  for (platform::SceneObject* button : allMultiplayerButtons) ScreenParts::Show(button, true);
}

void GameMenuManager::EnableAllMultiplayerButtons() {
  for (platform::SceneObject* button : allMultiplayerButtons) ScreenParts::Show(button, false);
}

void GameMenuManager::_ButtonClick(bool isSpecialClick) {
  using Clip = PF_SoundManager::SoundClips;
  if (PF_SoundManager* sound = PF_SoundManager::GetInstance())
    sound->PlaySoundEffect(isSpecialClick ? Clip::k_ButtonClickSpecial : Clip::k_ButtonClickNormal, 1);
}

void GameMenuManager::Clicking(platform::ui::Button& button, bool isSpecialClick) {
  button.onClick.AddListener([isSpecialClick] { _ButtonClick(isSpecialClick); });
}

void GameMenuManager::LoadScene(const std::string& sceneName) { runtime().LoadScene(sceneName); }

void GameMenuManager::OpenDefaultTeamSelection() {
  PreviousState = MenuState::OnMainMenuScreen;
  CurrentMenuState = MenuState::DefaultTeamSelection;
  ScreenParts::Show(defaultTeamButtonPanel, true);
  ChooseDefaultTeam(SelectedTeamName);
  OnMenuStateChanged();
}

void GameMenuManager::ChooseDefaultTeam(const std::string& teamName) {
  chosenTeamName = teamName;
  ScreenParts::Write(chosenTeamText, teamName.empty() ? "Pick your country" : "Your team: " + teamName);
  if (countrySelectedTick) countrySelectedTick->SetInteractable(!teamName.empty());
  ScreenParts::Show(teamChoiceBackButton, PreviousState == MenuState::OnMainMenuScreen);
}

void GameMenuManager::CountrySelectedTickClicked() {
  if (chosenTeamName.empty()) return;
  const bool changing = chosenTeamName != SelectedTeamName &&
                        platform::SecurePrefs::HasKey(PF_Constants::TOP_ELEVEN_DATA) && AnySavedMatch();
  PopUpsManager* popUps = PopUpsManager::Instance();
  if (changing && popUps) {
    saveAction = PopUpsManager::kCountrySelectedAction;
    popUps->OpenSavedGamesLostPopupMenu();
    return;
  }
  ConfirmDefaultTeam(chosenTeamName);
}
