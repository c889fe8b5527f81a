#pragma once
// Lays out the display's in-match controls under the play HUD and wires their presses:
// "BattingControls" (batsmanUIPanel, hidden) with the shot toggles "LoftToggle", "AdvanceToggle"
// and "DefenceToggle" (each with its "Background", hidden while on), "FirstBallHint"
// (Batting_SP_FirstBlocker); "RunnerControls" (runnerPanel, hidden) with the run button's halo
// "RunPrompt" (runPrompt, hidden), "TakeRun", "CancelRun" and
// the run progress "StrikerSlider" and "NonStrikerSlider" (each with its "Handle"); "BackToCrease";
// "SideSwitchLeft" and "SideSwitchRight" (Controller::BowlerSwitchSide), among the bowling
// controls' delivery buttons ("BowlerUI/Directions", laid out first by HudMeters); "TapToContinue";
// "FieldWindowSmall", whose press opens the field setter "FieldSetter" (hidden: "FieldTypeName",
// "FieldSetterOKBtn", "FieldSetterNextBtn", "FieldSetterPreviousBtn", "LeftBattingSide",
// "RightBattingSide", "AvailableFrame/FieldAvailableAfter"); "SkipWalk"; "SpinFast" with "SpinB"
// and "FastB"; "QuickToss" with "UserChooses" ("BatButton", "BowlButton"), "ComputerChose"
// ("BowlButton", "BatButton") and "TossButton".
namespace platform {
class SceneObject;
}
class GUIManager;

class ControlsHud {
 public:
  static void Build(platform::SceneObject& hud, GUIManager& display);
};
