#pragma once
// The stadium's replay points: bowler views (0-1) and dolly views (2-3), one ground point per shot
// quadrant, and two run-out views.
#include <array>

namespace platform {
class SceneObject;
}

struct StadiumReplayCameraPoints {
  std::array<platform::SceneObject*, 4> bowlerCams{};
  std::array<platform::SceneObject*, 4> groundStaticCams{};
  std::array<platform::SceneObject*, 2> runOutCams{};
};
