#pragma once
// The main menu. So far only what the squad widgets, the backend and the statistics screen use: the
// user's eleven, team and squad, a lookup in the eleven, the squad list request and the screen
// states with the panels they show.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/PF_Player.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"
#include "platform/ui/Button.h"

class GameMenuManager : public platform::Component, public platform::SingleInstance<GameMenuManager> {
 public:
  // The live main menu, or nullptr outside the menu scene.
  static GameMenuManager* instance() { return Get(); }

  // The eleven that the rest of the game reads and that is saved.
  PlayerList myTopEleven;
  // The user's team, whose eleven that is.
  std::string SelectedTeamName;

  // The first player of the eleven with this roster name, or nullptr.
  std::shared_ptr<PF_Player> GetPlayerByName(std::string_view name) const;
  // Shows the whole squad for the squad button given; the squad screens come with the menu.
  void ShowSquadAllPlayers(platform::ui::Button* button);

  // ---- Screen states and the statistics screen ----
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
  MenuState CurrentMenuState = MenuState::None;
  // Where the open screen was opened from, for its back button.
  MenuState PreviousState = MenuState::None;
  // The squad of SelectedTeamName as the lists show it.
  PlayerList allPlayerInTeamList;
  platform::SceneObject* homeScreen = nullptr;
  platform::SceneObject* defalutTeamSelectionScreen = nullptr;
  platform::SceneObject* playerStatePanel = nullptr;

  // The main menu's statistics entry: the statistics panel opens on the one-day figures.
  void ShowPlayerStats();
  // Forces the panels to the current state's set; some states leave them as they are.
  void OnMenuStateChanged();

 protected:
  void OnCreate() override { ClaimInstance(); }
  // Until the saved eleven is restored here, the menu opens on its home screen.
  void OnStart() override;
  void OnFrame() override { OnMenuStateChanged(); }
};
