#pragma once
// Builds the replay's pieces of the match scene: the replay panel with its banner and skip button,
// the replay camera (drawn over every other view) with its look-at target, the stadium's replay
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
  // Over every other view, the cut-scene a replayed dismissal starts included: while a replay
  // runs, its camera is the one drawn.
  static constexpr float kCameraDepth = 20.0f;

  static void Build(platform::Runtime& runtime, Controller& delivery);
};
