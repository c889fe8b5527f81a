#pragma once
// A development switch: set on its scene object, it clears the plain preference store (and with
// it the encrypted entries inside) when the object starts. Off, it does nothing.
#include "platform/Component.h"

class PF_PushNotificationController : public platform::Component {
 public:
  bool resetPlayerPrefs = false;

 protected:
  void OnStart() override;
};
