#pragma once
// The settings screen and owner of the stored settings. So far only the crowd switch, read by
// the match flow before it asks for crowd effects.
#include "platform/Component.h"

class SettingController : public platform::Component {
 public:
  // True when crowd sound is switched off: the encrypted "Crowd" is not 1 (default 1).
  static bool GetCrowdOnOffStatus();
};
