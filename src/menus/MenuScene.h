#pragma once
// Builds the "MenuScene" scene: the main menu's component (`GameMenuManager`) with its mode tabs,
// the menu's sounds, the player maker, the locker room, the wallet (`CurrencyManager`), and the
// canvas with the home screen and its wallet bar, the country pick and the eleven editor, the
// statistics screens, the set-ups, the locker room with its skill cards, the settings, rating,
// information and quit screens, the daily bonus calendar with the local notifications' planner,
// the account screen and the pop-up hub.
namespace platform {
class Runtime;
class SceneObject;
}  // namespace platform

class GameMenuManager;
class LockerRoomController;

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
  // A screen with its heading and a back button to the home screen, and nothing yet inside.
  static Object& BuildPanel(Object& canvas, const char* name, const char* heading, GameMenuManager& menu);
  static void BuildPanels(Object& canvas, GameMenuManager& menu);
  // MenuSceneEleven.cpp: the country pick, the eleven editor, the team grid, the customisation.
  static void BuildEleven(Object& canvas, GameMenuManager& menu);
  // MenuSceneSetups.cpp: the mode buttons, the quick-match and test-match set-ups and their
  // confirmation dialog; after the pop-up hub.
  static void BuildSetups(Object& canvas, GameMenuManager& menu);
  // MenuSceneOnline.cpp: the network controller, the online buttons with their covers, the quick
  // online match's search, the challenge screen and the VR match panel; after the set-ups.
  static void BuildOnline(Object& canvas, GameMenuManager& menu);
  // MenuSceneSettings.cpp
  static void BuildSettings(Object& canvas, Object& audio, GameMenuManager& menu);
  // MenuSceneSkills.cpp: the locker room's skill cards, the home screen's skill bar and team strength.
  static void BuildSkills(Object& lockerRoomPanel, Object& home);
  // MenuSceneAccount.cpp: the sign-up and login screen, under the pop-up hub.
  static void BuildAccount(Object& canvas, GameMenuManager& menu);
  // MenuSceneDialogs.cpp
  static void BuildPopUps(Object& canvas);
  static void BuildRating(Object& canvas, GameMenuManager& menu);
  static void BuildInformation(Object& canvas, GameMenuManager& menu);
  static void BuildQuit(Object& canvas);
  // The free balls, the free packages and the rewarded-video ladder (MenuSceneAds.cpp).
  static void BuildAds(Object& canvas, GameMenuManager& menu);
  // MenuSceneTopBar.cpp: the wallet's top bar ("TopBar", the screen's newest child) with its reward
  // flights; placed by the scene's _root layout wherever a screen carries it.
  static void BuildTopBar(Object& screen);
  // MenuSceneDailyBonus.cpp
  static void BuildDailyBonus(Object& canvas, GameMenuManager& menu);
  // MenuSceneLocker.cpp: the locker room's catalogues and cards, and the hub's item dialog.
  static void BuildLocker(Object& canvas, GameMenuManager& menu, LockerRoomController& locker);
  // MenuSceneLeaderboard.cpp: the backend leaderboard and its home-screen button.
  static void BuildLeaderboard(Object& canvas, GameMenuManager& menu);
  // MenuSceneLinks.cpp: the landing panels of a received link.
  static void BuildLinkPanels(Object& canvas, GameMenuManager& menu);
};
