#pragma once
// Builds the play HUD's parent under a canvas that already holds the scoreboard's screens
// (ScoreboardScreens::Build): "HUD" = gameplayMenuParent, hidden until a ball is played. It takes
// over the scoreboard's match buttons ("HUD/MatchButtons/AutoplayButton", whose click opens the
// autoplay screen through AutoplayManager::Instance()), and holds the display's over strip
// ("OverBalls" = OverBallsDetailGO, child 0 a hidden ball chip the strip copies), then the score,
// target and player panels (ScorePanels), the meters (HudMeters) and the in-match controls
// (ControlsHud).
// The components are passed in because inside Runtime::Build their single instances are not yet
// claimed.
namespace platform {
class SceneObject;
}
class GUIManager;
class GUIMenuBlockers;

class PlayHud {
 public:
  static constexpr const char* kHud = "HUD";

  static void Build(platform::SceneObject& canvas, GUIMenuBlockers& gates, GUIManager& display);
};
