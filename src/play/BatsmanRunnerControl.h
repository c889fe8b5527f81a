#pragma once
// One of the two running batsmen. So far only what the scoring reads and resets after a ball.
#include "platform/Component.h"

class BatsmanCharacteristics;
class BattingAnimationKeys;

class BatsmanRunnerControl : public platform::Component {
 public:
  BatsmanCharacteristics* batsmanCharacteristics = nullptr;
  BattingAnimationKeys* shotAnimator = nullptr;
  // Runs completed on this ball.
  int runCount = 0;
  bool triedToTakeRun = false;
  bool CancelledRunout = false;
  bool PlayerRunOut = false;
};
