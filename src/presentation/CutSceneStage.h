#pragma once
// Builds the cut-scenes of the match scene: the manager, one staged group per style (its character
// models, its camera, its animator playing the style's clip with its end events), the overlay with
// the skip control and the black panel of the cuts. The scene is built before the match starts, so
// the opening flight leads to the line-up gate and never to a ball.
namespace platform {
class Runtime;
}
class Controller;
class CutSceneManager;

class CutSceneStage {
 public:
  // The clips of every style, "Animations/CutScenes".
  static constexpr const char* kController = "Animations/CutScenes";
  // Above the field's cameras, so a scene's own view is the one drawn while it plays.
  static constexpr float kCameraDepth = 10.0f;

  static CutSceneManager& Build(platform::Runtime& runtime, Controller& delivery);
};
