#pragma once
// Animation events of a batsman's model. So far the two fields the scoring reads and clears, and
// taking the struck ball out of play.
#include "platform/Component.h"

class BattingAnimationKeys : public platform::Component {
 public:
  // A shot's animation is under way; a boundary clears it.
  bool shotStarted = false;
  // Metres the struck ball travelled.
  float ShotDistance = 0;

  // Stops the struck ball and switches it off (the scene keeps one, shown through its parent).
  void BallsDestroy();
};
