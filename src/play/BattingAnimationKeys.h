#pragma once
// Animation events of a batsman's model. So far only the two fields the scoring reads and clears.
#include "platform/Component.h"

class BattingAnimationKeys : public platform::Component {
 public:
  // A shot's animation is under way; a boundary clears it.
  bool shotStarted = false;
  // Metres the struck ball travelled.
  float ShotDistance = 0;
};
