#pragma once
// Stands in for the start-up scene "Splash" until the menus exist: a logo that gives way to a
// "Ready" object after one second of game time.
namespace platform {
class Runtime;
}

void RegisterPlaceholderSplash(platform::Runtime& runtime);
