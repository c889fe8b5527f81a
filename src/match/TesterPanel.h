#pragma once
// Builds the developer tuning panel: the "TesterUI" object and its panel "Canvas/TesterMenu"
// (hidden), with a drop-down per choice named after its TesterUI field, a slider per tuning value
// named after its preference key with its value field "Field" as a child, and the buttons
// "ApplyButton", "CancelButton" and "ResetButton"; and the open button "HUD/TestConfButton"
// (GUIManager::testConfButton). The match scene builds it in developer builds only, after the
// play HUD.
namespace platform {
class SceneObject;
}
class GUIManager;

class TesterPanel {
 public:
  static void Build(platform::SceneObject& canvas, GUIManager& display);
};
