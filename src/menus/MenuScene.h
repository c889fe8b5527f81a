#pragma once
// Builds the "MenuScene" scene: the main menu's component (`GameMenuManager`) with its mode tabs,
// the menu's sounds, the player maker, the locker room, the wallet (`CurrencyManager`), and the
// canvas with the home screen and its wallet bar, the default team choice, the statistics screen,
// the panels of the screens later work fills, the settings, rating, information and quit screens
// and the pop-up hub.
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
  // MenuSceneSettings.cpp
  static void BuildSettings(Object& canvas, Object& audio, GameMenuManager& menu);
  // MenuSceneDialogs.cpp
  static void BuildPopUps(Object& canvas);
  static void BuildRating(Object& canvas, GameMenuManager& menu);
  static void BuildInformation(Object& canvas, GameMenuManager& menu);
  static void BuildQuit(Object& canvas);
  // MenuSceneTopBar.cpp: the wallet's top bar ("TopBar", the screen's newest child) with its reward
  // flights; placed by the scene's _root layout wherever a screen carries it.
  static void BuildTopBar(Object& screen);
};
