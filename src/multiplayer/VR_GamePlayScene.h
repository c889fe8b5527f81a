#pragma once
// Builds the scene "VR_GamePlay": the pitch seen from the bowler's end with the batsman figure the
// VR side names, the pitch-point pointer in front of the camera, and the bowling desk's canvas.
namespace platform {
class Runtime;
}

class VR_GamePlayScene {
 public:
  static constexpr const char* kSceneName = "VR_GamePlay";

  static void Register(platform::Runtime& runtime);
  static void Build(platform::Runtime& runtime);
};
