#pragma once
// The autoplay loading screen's rotating-ball animation: its event starts the bought autoplay,
// the whole innings or a block as the heads-up display recorded.
#include "platform/Component.h"

class RotateBallAnimKeys : public platform::Component {
 public:
  // The loading screen's clips.
  static constexpr const char* kClips = "Animations/AutoplayLoading";

  void CallTheFunc();

 protected:
  void RegisterMethods(platform::MethodTable& table) const override;
};
