#pragma once
// Builds the match scene's cameras into the switcher: the nine gameplay cameras, the transition
// camera, the overlay camera, the shot view's follow camera and the shot camera points of every
// stadium. Placements are metres on the "Gameplay" field: y up, the pitch along z, the bowler's
// end at +z, the striker at the -z crease.
//
// Depths: the shot view's follow camera -1 (under any other live view), the gameplay cameras 0,
// the transition camera 1, the overlay 2 (drawn over the others).
namespace platform {
class Runtime;
}
class CameraManager;

class CameraRig {
 public:
  static constexpr float kFollowCameraDepth = -1;
  static constexpr float kGameplayDepth = 0;
  static constexpr float kTransitionDepth = 1;
  static constexpr float kOverlayDepth = 2;
  // The one layer the overlay draws over the live view; nothing of the match stands on it yet, so
  // the view seen is the live camera's, the shot view's follow camera included.
  static constexpr int kOverlayLayer = 30;

  // Builds the rig, wires it into `manager` (and its object) and leaves the pitch camera live,
  // the style the switcher starts with.
  static void Build(platform::Runtime& runtime, CameraManager& manager);
};
