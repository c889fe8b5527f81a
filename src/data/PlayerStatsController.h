#pragma once
// The main menu's statistics screen: for the match mode of its mode tabs, the user's match record
// per owned team (single-player and multiplayer tables), the career tables (batting, bowling,
// fielding, team totals) and, for each player of the user's squad, his career values with strike
// rate, averages and economy. It only reads the career store. Choosing a mode tab writes the
// menus' match mode and leaves it set after the screen closes, so later career keys take that
// mode's prefix. Every value is read with the type its writer stores: counters as whole numbers,
// best figures as "runs/wickets", fastest milestones as the balls they took ("-" while none).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/PF_Player.h"
#include "menus/MatchMode.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"

namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

class PlayerStatsController : public platform::Component, public platform::SingleInstance<PlayerStatsController> {
 public:
  using Object = platform::SceneObject;

  // A match-table tab: selected, its picture and text are cyan and it takes no tap.
  struct MatchStatsSelectionButton {
    platform::ui::Image* img = nullptr;
    platform::ui::Text* txt = nullptr;
    platform::ui::Button* btn = nullptr;
  };
  // A squad row: child 0 the shown name, child 1 the roster name its career keys use, child 3
  // the role icon.
  struct PlayerCell {
    Object* cell = nullptr;
    platform::ui::Text* playerName = nullptr;
    int cellIndex = 0;
    platform::ui::Text* nameForPreference = nullptr;
  };
  // A label (child 0) and its value (child 1).
  struct CareerCell {
    Object* cell = nullptr;
    platform::ui::Text* key = nullptr;
    platform::ui::Text* value = nullptr;
  };

  static PlayerStatsController* GetInstance() { return Get(); }

  // Match tables: tab 0 single player, tab 1 multiplayer; one scroll view per tab. The row
  // parents keep their first child, the header.
  std::vector<MatchStatsSelectionButton> matchStatSelectionBtns;
  std::vector<Object*> matchScrollViews;
  Object* matchRowCell = nullptr;
  Object* matchRowParentForSinglePlayer = nullptr;
  Object* matchRowParentForMultiPlayer = nullptr;

  // Squad list; the parent keeps its first child. The icons are sprite paths.
  Object* playerCell = nullptr;
  Object* playerCellParent = nullptr;
  std::vector<PlayerCell> playerCellList;
  std::string batImage, ballImage, allRounderImage;
  // The menu's own squad list, which the sort reorders; nullptr until the list is populated.
  PlayerList* SortedListPerMatchPlayed = nullptr;
  int currentSelectedPlayerIndex = 0;

  // The selected player's career.
  Object* playerCareerCell = nullptr;
  Object* playerCareerCellParent = nullptr;
  std::vector<CareerCell> careerCellList;
  platform::ui::Text* strikeRateTxt = nullptr;
  platform::ui::Text* batAvgTxt = nullptr;
  platform::ui::Text* bowlAvgTxt = nullptr;
  platform::ui::Text* economyTxt = nullptr;

  // Categories and their panels, same order; category 1 is the squad. Mode tabs: label child 0.
  std::vector<platform::ui::Button*> selectionBtns;
  std::vector<Object*> statsPanel;
  std::vector<platform::ui::Button*> modesBtns;

  // Career tables: parents 0 batting, 1 bowling, 2 fielding, 3 team totals, with their buttons,
  // box buttons and pictures in the same order.
  Object* careerCell = nullptr;
  std::vector<Object*> careerCellParent;
  std::vector<platform::ui::Button*> careerStatsBtns;
  std::vector<platform::ui::Button*> careerStatsBoxBtns;
  std::vector<platform::ui::Image*> careerStatsImg;
  std::map<int, std::vector<std::string_view>> careerStatsTable;

  // Opens the screen from the main menu: one-day mode, single-player tab, the squad with its
  // first player selected.
  void ShowPlayerStats();
  // The mode tabs: `mode` becomes the menus' match mode and the tables are rebuilt for it.
  void SetMode(MatchMode mode);
  void SelectModeBtn(int btn);
  void StartPlayerStats();
  // The refill once the account's profile has arrived.
  void PlayerStatsUpdate();
  // The multiplayer tab (1) is hidden and refused in the twenty-over and five-day modes.
  void SelectMatchStats(int index);
  void ShowStats(int category);
  void ShowCareerStats(int index);
  void ShowThisPlayerStats(int index);
  void PopulateStats();
  void FillCareerStats();
  void FillPlayerCareerStats(const std::string& playerName);
  void PopulateMatchStateSinglePlayerAndMultiplayer();
  void ClearMatchStatsUpdate();

  // By career matches played, most first; a stable bubble sort, so equal players keep their order.
  static void SortTheList(PlayerList& players);
  // "_matchesPlayed" gives "Matches Played".
  static std::string RemoveUnderScore(std::string_view key);
  // A user career value (or a per-player one) under the current mode, as the screen shows it.
  static std::string UserCareerText(std::string_view key);
  static std::string PlayerCareerText(std::string_view key, std::string_view playerName);

 protected:
  void OnCreate() override { ClaimInstance(); }
  void OnEnable() override;

 private:
  CareerCell AddCareerCell(const Object* source, Object& parent, std::string_view key, std::string value);
  void ClearChildren(Object* parent, std::size_t keep);
  void AddMatchRow(Object* parent, const std::string& team, int played, int won, int lost);
  void FillSummaryTexts(const std::string& playerName);
};
