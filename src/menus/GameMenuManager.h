#pragma once
// The main menu. So far only what the squad widgets and the backend use: the user's eleven and team,
// a lookup in the eleven, and the squad list request.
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

 protected:
  void OnCreate() override { ClaimInstance(); }
};
