#pragma once
// The gameplay cameras by what each shows, the index of the switcher's camera list; the match
// names the view it wants by it without reaching the switcher.
#include <cstdint>

enum class CameraStyle : std::int32_t {
  c_PitchCam = 0,
  c_BowlerCam = 1,
  c_ShotCam = 2,
  c_BowlerWalk = 3,
  c_MatchStart = 4,
  c_ShotCamClose = 5,
  c_BowlerSideCam = 6,
  c_BatsmanSideCam = 7,
  c_UmpireSideCam = 8
};
