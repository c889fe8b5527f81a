#pragma once
// Signature (called once by the "Gameplay" scene builder, after the HUD and the autoplay screen):
//   static void PauseControls::Build(platform::SceneObject& canvas, GUIManager& display, MatchData& board);
//
// Builds the match's whole-match controls in code and wires them into the display: the HUD's
// pause button; the pause screen's resume, home and settings buttons; the settings screen; the
// loading screen; the pop-up hub (consent, save-and-quit and after-game reward dialogs, with a
// PopUpsManager); and the watch-video offer of the autoplay screen's not-enough-coins panel.
class GUIManager;
class MatchData;
namespace platform {
class SceneObject;
}

class PauseControls {
 public:
  static void Build(platform::SceneObject& canvas, GUIManager& display, MatchData& board);

  static constexpr const char* kPauseButton = "PauseButton";
  static constexpr const char* kSettingsScreen = "SettingsScreen";
  static constexpr const char* kLoadingScreen = "LoadingScreen";
  static constexpr const char* kPopUps = "PopUps";
};
