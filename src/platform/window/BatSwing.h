#pragma once
// The bat's grip through a stroke's clip, in the batsman's frame: up from the stance into the
// backlift, through the stroke's recorded samples (one a frame at its rate from its first sampled
// frame), on into the follow-through and back to the stance by the clip's end.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/window/FigurePose.h"

namespace platform::window {

class BatSwing {
 public:
  struct Samples {
    std::vector<glm::vec3> hands;
    std::vector<glm::quat> blades;
    int firstFrame = 0;
    int framesPerSecond = 30;
  };

  static FigurePose::Grip At(const Samples& samples, float clipTime, float clipLength);
  static FigurePose::Grip Stance();
};

}  // namespace platform::window
