#pragma once
// One of the two running batsmen. So far only what the scoring reads and resets after a ball,
// and the frame the shot data is stored in.
#include "platform/Component.h"

class BatsmanCharacteristics;
class BattingAnimationKeys;

class BatsmanRunnerControl : public platform::Component {
 public:
  BatsmanCharacteristics* batsmanCharacteristics = nullptr;
  BattingAnimationKeys* shotAnimator = nullptr;
  // The batsman's carrier object: bat positions of the shot data are in its local frame.
  platform::SceneObject* immediateParent = nullptr;
  // Runs completed on this ball.
  int runCount = 0;
  bool triedToTakeRun = false;
  bool CancelledRunout = false;
  bool PlayerRunOut = false;
};
