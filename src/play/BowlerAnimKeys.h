#pragma once
// The bowling animation's events on a bowler model: the delivery is computed at "DetermineBall"
// and released at "ThrowBallBowler" with the id the first returned. The release starts the
// delivery clock (seconds of game time since the release), which runs until the ball's end resets it.
#include "platform/Component.h"

class BowlerAnimKeys : public platform::Component {
 public:
  float ballDeliveredTimer = 0;
  bool ballDeliveredTimerCheck = false;

  void DetermineBall();
  void ThrowBallBowler();

 protected:
  void OnFrame() override;
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  int ballId_ = 0;
};
