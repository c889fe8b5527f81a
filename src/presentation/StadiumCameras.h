#pragma once
// The shot camera points of one stadium: a high point for most shots, a high point either side
// for straight shots, and ground points by the shot's quadrant (at least four).
#include <string>
#include <vector>

namespace platform {
class SceneObject;
}

struct StadiumCameras {
  std::string stadiumName = "QBW";
  platform::SceneObject* straightCam = nullptr;
  platform::SceneObject* leftCam = nullptr;
  platform::SceneObject* rightCam = nullptr;
  std::vector<platform::SceneObject*> groundStaticCams;
};
