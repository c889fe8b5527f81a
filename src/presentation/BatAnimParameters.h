#pragma once
// The replay record of the shot of one ball: the chosen version and how it was played, so a
// replay plays the very same stroke. Versions and strokes travel as their JSON text.
#include <glm/vec3.hpp>
#include <string>

struct BatAnimParameters {
  int shotFrame = 0;
  bool hitSuccess = false;
  std::string bsi;
  float timeDiff = 0;
  float animSpeed = 1;
  bool advance = false;
  glm::vec3 batsmanPos{0.0f};
  std::string bs;
  float timing = 0;
  bool shotPlayed = false;
  bool shotInputGiven = false;
  float ballDeliveredTimerVal = 0;

  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("shotFrame", self.shotFrame);
    f("hitSuccess", self.hitSuccess);
    f("bsi", self.bsi);
    f("timeDiff", self.timeDiff);
    f("animSpeed", self.animSpeed);
    f("advance", self.advance);
    f("batsmanPos", self.batsmanPos);
    f("bs", self.bs);
    f("timing", self.timing);
    f("shotPlayed", self.shotPlayed);
    f("shotInputGiven", self.shotInputGiven);
    f("ballDeliveredTimerVal", self.ballDeliveredTimerVal);
  }
};
