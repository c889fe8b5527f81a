#pragma once
// The replay record of one delivery, one instance reused for every ball: what a replay (and the
// other phone) needs to throw the same ball again. The swing, speed and bounce factors are kept as
// well, so a replay rebuilds the very path instead of drawing new ones; `hasFactors` says they were
// recorded for the ball in progress. `fieldData` is the preset last placed on the field.
#include <glm/vec3.hpp>

#include "play/FielderManager.h"

class BallParameters {
 public:
  int sI = 0;
  float speedFill = 0;
  glm::vec3 ballOnPitchPosition{0.0f};
  int fieldingIndex = 0;
  bool ballBounced = false;
  bool isStumpOut = false;
  FielderManager::FieldData fieldData;
  bool hasFactors = false;
  float swingFactor = 0;
  float speedFactor = 0;
  float bounceFactor = 0;
};
