#pragma once
// The replay banner's events. The banner plays once as the intro and once as the outro; its switch
// event brings the replay camera in on the intro (the skip button follows 1.5 s later) and hands
// over to the restore on the outro; its end hides the banner, and after the outro the replay panel.
#include "platform/Component.h"

class ReplayAnimationKeys : public platform::Component {
 public:
  static constexpr double kSkipButtonDelay = 1.5;

  // Between the intro's and the outro's switch events.
  bool isreplayStart = false;

  void SwitchReplayCams();
  void TurnOffBGGO();
  void turnSkipButtonOn();

 protected:
  void RegisterMethods(platform::MethodTable& table) const override;
};
