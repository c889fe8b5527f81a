#pragma once
// The stadium's replay views as authored: four bowler points (two bowler views, two dolly views),
// four ground points (one per shot quadrant), two run-out points, in metres on the field, and the
// settings of each view.
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/CameraProperties.h"

struct ReplayCameraData {
  std::vector<glm::vec3> bowlerCams;
  std::vector<glm::vec3> groundStaticCams;
  std::vector<glm::vec3> runOutCams;
  CameraProperties bowlerCamProperties;
  CameraProperties dollyBowlerCamProperties;
  CameraProperties ballAfterHitCam;
  float runout_fov = 35;
  float zoom_speed = 1;

  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("bowlerCams", self.bowlerCams);
    f("groundStaticCams", self.groundStaticCams);
    f("runOutCams", self.runOutCams);
    f("bowlerCamProperties", self.bowlerCamProperties);
    f("dollyBowlerCamProperties", self.dollyBowlerCamProperties);
    f("ballAfterHitCam", self.ballAfterHitCam);
    f("runout_fov", self.runout_fov);
    f("zoom_speed", self.zoom_speed);
  }

  // The data of `text`, or nothing with the reason in `error` (malformed, or not 4, 4 and 2 points).
  static std::optional<ReplayCameraData> Read(std::string_view text, std::string& error);
};
