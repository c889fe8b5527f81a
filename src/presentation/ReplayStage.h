#pragma once
// Builds the replay's pieces of the match scene: the replay panel with its banner and skip button,
// the replay camera (drawn over the field's cameras) with its look-at target, the stadium's replay
// points from "Replay/ReplayCameras", and the switcher, all wired into the replay coordinator.
namespace platform {
class Runtime;
}
class ActionReplayManager;
class Controller;

class ReplayStage {
 public:
  static constexpr const char* kCameraData = "Replay/ReplayCameras";
  static constexpr const char* kBannerClips = "Animations/ReplayBanner";
  // Over the gameplay and transition cameras, under the cut-scenes' own views.
  static constexpr float kCameraDepth = 5.0f;

  static void Build(platform::Runtime& runtime, Controller& delivery);
};
