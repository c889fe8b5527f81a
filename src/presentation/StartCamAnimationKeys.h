#pragma once
// The event at the end of the opening camera flight: while the delivery controller still lets the
// flight start the first ball, it does so once, from the bowler's camera.
#include "platform/Component.h"

class StartCamAnimationKeys : public platform::Component {
 public:
  void SwitchCam();

 protected:
  void RegisterMethods(platform::MethodTable& table) const override;
};
