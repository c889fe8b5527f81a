#pragma once
// Builds the "MenuScene" scene: the main menu's component (`GameMenuManager`), the locker room
// (`LockerRoomController`) and the canvas with the home screen ("HomeScreen", whose
// "PlayerStatsButton" opens the statistics) and the statistics screen. The menu's other screens
// join the canvas as they are built.
namespace platform {
class Runtime;
}

class MenuScene {
 public:
  static constexpr const char* kSceneName = "MenuScene";

  // Registers the scene builder under kSceneName.
  static void Register(platform::Runtime& runtime);
  // Builds the scene's objects into the runtime (what the registered builder does).
  static void Build(platform::Runtime& runtime);
};
