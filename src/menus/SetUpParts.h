#pragma once
// What the quick-match and test-match set-ups share: the teams on offer, the line-up lists, a
// row of choice buttons with its chosen one, the stadiums the user owns and their labels, the fee
// line, the loading overlay, the change of team, and the fee paid before the match is handed over.
#include <cstddef>
#include <string>
#include <vector>

#include "data/MatchTypes.h"
#include "match/MatchController.h"
#include "match/Stadium.h"
#include "menus/GameMenuManager.h"
#include "menus/PopUpsManager.h"
#include "menus/QuickMatchOfflineController.h"

namespace platform {
class Component;
class SceneObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace platform

class SetUpParts {
 public:
  using Object = platform::SceneObject;
  using Buttons = std::vector<platform::ui::Button*>;

  static constexpr std::size_t kListRows = 11;
  // The loading overlay's share when the match scene's load begins.
  static constexpr float kLoadingShare = 0.6f;

  static std::string UpperCase(std::string text);
  // The first game configuration's teams, in display order.
  static std::vector<std::string> AvailableTeams();
  // `preferred` unless it is the user's own team; then the first other team on offer.
  static std::string FirstOpponent(const std::string& own, const std::string& preferred);
  // The "Selected" mark of the entry whose caption names the team; nullptr for none.
  static Object* SelectorMark(const std::vector<Object*>& entries, const std::string& teamName);
  // Writes the players' names into the container's rows ("Row0" ...), hiding the rows left over.
  static void ListPlayers(Object* container, const PlayerList& players);
  // Every button of the row takes presses but the chosen one, which shows as chosen.
  static void MarkChosen(const Buttons& buttons, std::size_t chosen);
  static void MarkChosen(const Buttons& buttons, int chosen) { MarkChosen(buttons, static_cast<std::size_t>(chosen)); }
  // The position of the value, or past the end.
  static std::size_t IndexOf(const std::vector<int>& values, int value);
  // Whether the locker room has sold the user the stadium; false without a locker room.
  static bool StadiumBought(int stadium);
  static void MarkStadiumBought(int stadium);
  // "EdenGardens" as "EDEN GARDENS".
  static std::string StadiumLabel(Stadium stadium);
  static std::string DayTimeLabel(DayTime dayTime);
  static std::string FeeLine(int fee, int balls);
  static void ShowLoading(Object* screen, platform::ui::Text* text, platform::ui::Image* slider);
  // A team's name and its round flag ("Flags/" + name), both shown.
  static void ShowTeam(platform::ui::Text* name, platform::ui::Image* flag, const std::string& team);
  // The menu's default team choice, opened from a set-up screen.
  static void ChangeTeam(GameMenuManager::MenuState from);
  // Charges the fee, closes the confirmation, shows the loading overlay, asks the backend for the team's match record
  // and has the screen's "LoadNextScene" run after the hand-over's delay.
  struct Loading {
    Object* screen = nullptr;
    platform::ui::Text* text = nullptr;
    platform::ui::Image* slider = nullptr;
  };
  // The confirmation of a set-up's choices, its picture the chosen stadium tile's.
  struct Confirmation {
    std::string heading;
    const std::vector<QuickMatchOfflineController::StadiumUIBlockIVew>* tiles = nullptr;
    Stadium stadium = Stadium::QBW;
    int overs = 0;
    std::string difficulty;
    std::string pitch;
    DayTime dayTime = DayTime::Day;
    int fee = 0;
  };
  static void OpenConfirmation(const Confirmation& confirmation);
  // The confirmation gives way to the dialog that the fee is more than the user holds.
  static void RefuseFee();
  static void PayAndStart(platform::Component& screen, int fee, const Loading& loading);
};
