#pragma once
// Registers the game's templates and scenes (the start-up scene "Splash", the menu and the match)
// with a runtime, as the executable starts.
namespace platform {
class Runtime;
}

void RegisterGameScenes(platform::Runtime& runtime);
