#pragma once
// Stands in for the start-up scene "Splash" until the menus exist: it loads the roster and prints
// the teams with their strengths, and its logo gives way to a "Ready" object after one second.
namespace platform {
class Runtime;
}

void RegisterPlaceholderSplash(platform::Runtime& runtime);
