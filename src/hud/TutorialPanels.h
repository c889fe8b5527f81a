#pragma once
// Builds the in-match tutorial: the "GameplayTutorial" object with its animator, the overlays
// under "Canvas/Tutorial" (one per GameplayTutorial::TutorialMenus value, named after it, hidden;
// the timing overlay holds "TimingSlider" with its "Handle" and "TimingText"; "TutInfo" is the
// batting overlays' information panel) and the switches under the play HUD,
// "HUD/TutorialSwitches" = GUIManager::GameplayTutorialGO with "Heading", "BattingSwitch" and
// "BowlingSwitch" (each with "OnText" and "OffText"), hidden until a role's tutorial is asked for.
// Needs the play HUD to be built first.
namespace platform {
class SceneObject;
}
class GUIManager;

class TutorialPanels {
 public:
  static void Build(platform::SceneObject& canvas, GUIManager& display);
};
