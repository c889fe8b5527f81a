#pragma once
// Signature (stable, called by the "MenuScene" builder):
//   static PlayerStatsController& PlayerStatsScreen::Build(platform::SceneObject& canvas);
//
// Builds the statistics screen in code below a canvas, hidden: the mode tabs (0 one-day, 1
// twenty-over, 2 five-day), the category buttons (0 career, 1 players, 2 matches) with their
// panels, the career tables with their four buttons, the squad list with the selected player's
// career and summary, the single-player and multiplayer match tables, and the row templates.
// Adds the screen's component (`PlayerStatsController`) on the screen's root "PlayerStatsScreen",
// wires every object it reaches into its fields and every button to its action, and returns it.
// The component is created, and fills the screen, the first time the screen is shown.

class PlayerStatsController;
namespace platform {
class SceneObject;
}

class PlayerStatsScreen {
 public:
  static PlayerStatsController& Build(platform::SceneObject& canvas);

  static constexpr const char* kScreen = "PlayerStatsScreen";
  static constexpr const char* kMatchRowTemplate = "PlayerStats/MatchRow";
  static constexpr const char* kPlayerRowTemplate = "PlayerStats/PlayerRow";
  static constexpr const char* kCareerCellTemplate = "PlayerStats/CareerCell";
  // The role icons of the squad rows.
  static constexpr const char* kBatIcon = "Icons/Bat";
  static constexpr const char* kBallIcon = "Icons/Ball";
  static constexpr const char* kAllRounderIcon = "Icons/AllRounder";
};
