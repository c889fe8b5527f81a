#pragma once
// Builds the start-up scene "Splash": the start-up component with its sound source and clip, the
// deep-link manager (kept across scenes), and the canvas with the splash screen ("SplashScreen": the game's title and a loading line).
namespace platform {
class Runtime;
}

class SplashScene {
 public:
  static constexpr const char* kSceneName = "Splash";

  static void Register(platform::Runtime& runtime);
  static void Build(platform::Runtime& runtime);
};
