#pragma once
// Script verbs of the drawn game, in a window or headless:
//   screenshot FILE   draws the game now and writes it as PNG (a headless run draws off-screen;
//                     where no OpenGL context can be had the script fails with the reason)
//   rect PATH         writes "PATH X Y WIDTH HEIGHT": where the object is on the screen in
//                     pixels, from the top-left corner as in a screenshot
//   project X Y Z     writes "X Y Z SX SY": where that world point shows through the camera drawn
//                     last, in the same pixels, or "X Y Z unseen"
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace platform {
class Script;
}

namespace platform::window {

// The reason it failed, or nothing.
using TakeScreenshot = std::function<std::optional<std::string>(const std::string& path)>;

void AddWindowVerbs(Script& script, std::ostream& out, TakeScreenshot take);

}  // namespace platform::window
