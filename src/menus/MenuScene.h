#pragma once
// Builds the "MenuScene" scene: the main menu's component (`GameMenuManager`) with its mode tabs,
// the menu's sounds, the player maker, the locker room, and the canvas with the home screen, the
// default team choice, the statistics screen, the quick-match and test-match set-ups, the panels of
// the screens later work fills, the settings, rating, information and quit screens and the pop-up hub.
namespace platform {
class Runtime;
class SceneObject;
}  // namespace platform

class GameMenuManager;

class MenuScene {
 public:
  static constexpr const char* kSceneName = "MenuScene";

  // Registers the scene builder under kSceneName.
  static void Register(platform::Runtime& runtime);
  // Builds the scene's objects into the runtime (what the registered builder does).
  static void Build(platform::Runtime& runtime);

 private:
  using Object = platform::SceneObject;
  static void BuildHome(Object& canvas, GameMenuManager& menu);
  static void BuildTeamChoice(Object& canvas, GameMenuManager& menu);
  // A screen with its heading and a back button to the home screen, and nothing yet inside.
  static Object& BuildPanel(Object& canvas, const char* name, const char* heading, GameMenuManager& menu);
  static void BuildPanels(Object& canvas, GameMenuManager& menu);
  // MenuSceneSetups.cpp: the mode buttons, the quick-match and test-match set-ups and their
  // confirmation dialog; after the pop-up hub.
  static void BuildSetups(Object& canvas, GameMenuManager& menu);
  // MenuSceneSettings.cpp
  static void BuildSettings(Object& canvas, Object& audio, GameMenuManager& menu);
  // MenuSceneDialogs.cpp
  static void BuildPopUps(Object& canvas);
  static void BuildRating(Object& canvas, GameMenuManager& menu);
  static void BuildInformation(Object& canvas, GameMenuManager& menu);
  static void BuildQuit(Object& canvas);
};
