#pragma once
// Builds the "Gameplay" scene: the ground (pitch, creases, stumps on their layer, the boundary
// wall), the delivery's markers (release points, pitch marker, end and stumps points, the wide
// lines and the bowling area), the eight bowler models (each with a fielder of his own, off while
// he bowls), the ball, the struck ball and the thrown ball, the nine fielders (children of
// "FielderManager", on the fielders' layer) and the landing marker "BallDropMarker", the keeper with
// his spots, the match
// scene's components (among them the phase switch "MatchState" and the autoplay dialog's
// "AutoplayManager") and the canvas: the scoreboard screens, the gate panels, the play HUD, the
// autoplay dialog and the banners ("InfoCanvas").
//
// Layout: the pitch runs along z with the bowler's stumps at +kStumpsZ and the keeper's at
// -kStumpsZ; +x is the right-handed striker's off side. Every marker of the delivery lies under
// the "Pitch" object at the origin, so its local and world positions agree.
#include <cstdint>

namespace platform {
class Runtime;
}

class GameplayScene {
 public:
  static constexpr const char* kSceneName = "Gameplay";
  // Physics layers of the match scene.
  static constexpr int kWicketsLayer = 8;
  static constexpr int kBatsmanLayer = 9;
  static constexpr int kGroundLayer = 10;
  static constexpr int kBoundaryLayer = 11;
  static constexpr int kFielderLayer = 12;
  // The struck ball and its look-ahead.
  static constexpr int kBallLayer = 13;
  // Half the distance between the stumps, metres.
  static constexpr float kStumpsZ = 10.06f;
  static constexpr float kBoundaryRadius = 65.0f;
  static constexpr int kFielders = 9;
  // The batsmen: the running creases just behind the popping creases, the lanes either side of
  // the pitch, a right-hander's stance (a left-hander's mirrors it), and how far behind the crease
  // the striker's step back aims (it ends 1.15 short of that, inside his ground).
  static constexpr float kRunningCreaseZ = 9.4f;
  static constexpr float kRunningLaneX = 1.0f;
  static constexpr float kStanceX = -0.3f;
  static constexpr float kGetBackBehindCrease = 0.85f;
  static constexpr float kBatsmanRunSpeed = 6.5f;

  // Registers the scene builder under kSceneName.
  static void Register(platform::Runtime& runtime);
  // Builds the scene's objects into the runtime (what the registered builder does).
  static void Build(platform::Runtime& runtime);
};
