/*
 * Starts the main menu and keeps its large panels in step with one screen state. Start-up restores
 * the saved eleven or opens the team choice, applies the resulting state and then hands the eleven
 * to the network controller. Screen changes set CurrentMenuState; PanelsFor turns it into a set of
 * panels and OnMenuStateChanged applies that set, again on every frame. A panel switched directly
 * is therefore overruled a frame later, unless the current state leaves the panels alone. Delayed
 * steps are requested by name, using the names RegisterMethods binds.
 */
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
#include "multiplayer/PF_NetworkController.h"
#include "platform/Log.h"
#include "platform/MethodTable.h"
#include "platform/PersistentFiles.h"
#include "platform/Runtime.h"
#include "platform/PlainPrefs.h"
#include "platform/Screen.h"
#include "platform/SecurePrefs.h"
#include "platform/SceneObject.h"
#include "presentation/PF_SoundManager.h"

// The strings are what Invoke calls use, so renaming one here means renaming it there too.
// "OnPlayerDeSeletedNew" is bound to DeselectWaitingRow because the method of that name needs a
// row argument, which a call by name does not carry; the row comes from tempDeselectedRowGO
// instead.
void GameMenuManager::RegisterMethods(platform::MethodTable& table) const {
  table.Add("CountrySelectedTickClicked", &GameMenuManager::CountrySelectedTickClicked);
  table.Add("FillTheSelectedTeam", &GameMenuManager::FillTheSelectedTeam);
  table.Add("AttahchSkillsToPlayer", &GameMenuManager::AttahchSkillsToPlayer);
  table.Add("AddPlayersInCustomizationScreen", &GameMenuManager::AddPlayersInCustomizationScreen);
  table.Add("BestElevenCaller", &GameMenuManager::BestElevenCaller);
  table.Add("BestElevenButtonClick", &GameMenuManager::BestElevenButtonClick);
  table.Add("ClearSelectedTeam", &GameMenuManager::ClearSelectedTeam);
  table.Add("OnPlayerDeSeletedNew", &GameMenuManager::DeselectWaitingRow);
  table.Add("UpdateSelectedElevenLists", &GameMenuManager::UpdateSelectedElevenLists);
  table.Add("UpdateSquadActiveLists", &GameMenuManager::UpdateSquadActiveLists);
  table.Add("editsignactiveAfterward", &GameMenuManager::editsignactiveAfterward);
  table.Add("SelectPlayertoCustomizeAgain", &GameMenuManager::SelectPlayertoCustomizeAgain);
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
    // These two give an empty set, not nullopt: every large panel is hidden, whereas the states
    // above leave whatever is showing.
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
    // The container goes with each panel that lives inside it; without the flag the panel would be
    // active under a hidden parent and stay invisible.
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

// Compares playerName exactly, letter case included, and not the display name a user may have
// changed. Empty slots are skipped.
std::shared_ptr<PF_Player> GameMenuManager::GetPlayerByName(std::string_view name) const {
  for (const auto& player : myTopEleven)
    if (player && player->playerName == name) return player;
  return nullptr;
}

void GameMenuManager::OnFrame() {
  // Closing a settings screen needs no call to the menu, since its absence is noticed here. An
  // empty settingScreens list, or an open screen that is not in it, also counts as none open and
  // brings the home screen back on the next frame.
  if (CurrentMenuState == MenuState::SettingScreen &&
      std::none_of(settingScreens.begin(), settingScreens.end(), [](const platform::SceneObject* screen) {
        return screen && screen->activeInHierarchy();
      }))
    BackToMainMenu();
  OnMenuStateChanged();
  LayOutSquadRows();
  ScreenParts::Show(countryPickBack, !SelectedTeamName.empty());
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
  // The eleven is restored before the state is applied, because restoring is what selects the home
  // screen, and before FillTeamData, which takes the restored players.
  RestoreScreen();
  RestoreSavedEleven();
  OnMenuStateChanged();
  if (PF_NetworkController* network = PF_NetworkController::Instance()) {
    network->ReturnToMenu();
    network->FillTeamData(myTopEleven);
  }
  PlayGameWithFriendLink();
}

// A match may lower the resolution and the frame rate; the menu puts back the start-up's.
void GameMenuManager::RestoreScreen() {
  platform::Screen& screen = platform::Screen::Get();
  const int width = platform::PlainPrefs::GetInt("DefaultScreenWidth");
  const int height = platform::PlainPrefs::GetInt("DefaultScreenHeight");
  // Both sizes must be positive, so a missing or zero preference leaves the current resolution as
  // it is.
  if (width > 0 && height > 0) screen.SetResolution(width, height, true);
  if (screen.targetFrameRate() > 0) screen.SetTargetFrameRate(platform::Screen::kPlatformDefaultFrameRate);
}

void GameMenuManager::ShowAccountButtons() {
  PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  // No roster data counts as signed out, so exactly one of the two buttons is asked to show.
  const bool signedIn = roster && !roster->Token().empty();
  ScreenParts::Show(loginBtn, !signedIn);
  ScreenParts::Show(logOutBtn, signedIn);
}

// The eleven's team is its players' team: the saved eleven carries no other record of it, and a
// record of another team (a damaged store) is left out rather than mixing two squads.
void GameMenuManager::RestoreSavedEleven() {
  countCaptain = countPlayers = countBowler = countBatsmen = countAllRounder = countWicketKeeper = 0;
  PlayerList restored = SavedEleven::Restore();
  if (restored.empty()) {
    TeamSelectionPanel(1);
    ScreenParts::Show(def_TeamButtonPanel, true);
    ScreenParts::Show(def_PlayerPanel, false);
    ScreenParts::Show(TeamSelectedDoneGO, false);
    return;
  }
  myTopEleven.clear();
  // Copied before the loop, which moves the players out of the list. The first player sets the
  // team: with teams A, A, B, A the third is dropped and the other three keep their order. The
  // first always matches himself, so myTopEleven is not empty when its front is read below.
  const std::string team = restored.front()->teamName;
  for (auto& player : restored) {
    if (player->teamName != team) {
      platform::Log::Warning("saved eleven: \"{}\" is not of the eleven's team and is left out", player->playerName);
      continue;
    }
    myTopEleven.push_back(std::move(player));
  }
  SelectedTeamName = myTopEleven.front()->teamName;
  if (PF_BackendData* roster = PF_BackendData::GetSharedInstance())
    if (auto squad = roster->GetTeamData(SelectedTeamName)) allPlayerInTeamList = squad->allPlayersList;
  CurrentMenuState = MenuState::OnMainMenuScreen;
  // The steps are staggered so that the eleven's lists are filled at 0.3 s, before the skills are
  // attached at 0.4 s and the customisation entries are added at 1 s.
  Invoke("FillTheSelectedTeam", 0.3);
  Invoke("AttahchSkillsToPlayer", 0.4);
  Invoke("AddPlayersInCustomizationScreen", 1);
}

void GameMenuManager::BackToMainMenu() {
  PreviousState = MenuState::None;
  CurrentMenuState = MenuState::OnMainMenuScreen;
  OnMenuStateChanged();
}

void GameMenuManager::ShowPlayerStats() {
  // Read before the state changes, as applying PlayerStats hides this very panel. When the panel
  // is not visible, PreviousState keeps its earlier value.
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
  // The container is reached only through teamsPanel, so without that panel it is left untouched.
  // For OnPlayerSelectionScreen the teams panel is hidden while its parent is shown, for the
  // player panel's sake.
  if (teamsPanel) ScreenParts::Show(teamsPanel->parent(), shown->container);
  ScreenParts::Show(playerPanel, shown->playerPanel);
  ScreenParts::Show(playerPanelContent, shown->playerPanelContent);
  ScreenParts::Show(matchMakingScreen, shown->matchMakingScreen);
  ScreenParts::Show(defalutTeamSelectionScreen, shown->defalutTeamSelectionScreen);
  ScreenParts::Show(playerStatePanel, shown->playerStatePanel);
}

void GameMenuManager::_ButtonClick(bool isSpecialClick) {
  using Clip = PF_SoundManager::SoundClips;
  if (PF_SoundManager* sound = PF_SoundManager::GetInstance())
    sound->PlaySoundEffect(isSpecialClick ? Clip::k_ButtonClickSpecial : Clip::k_ButtonClickNormal, 1);
}

void GameMenuManager::Clicking(platform::ui::Button& button, bool isSpecialClick) {
  // The listener captures only the flag, by value, and not the menu, so it holds no pointer that
  // could outlive this object. Each call adds another listener, so set a button up once.
  button.onClick.AddListener([isSpecialClick] { _ButtonClick(isSpecialClick); });
}

void GameMenuManager::LoadScene(const std::string& sceneName) { runtime().LoadScene(sceneName); }
