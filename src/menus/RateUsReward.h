#pragma once
// Carried by the rating panel's reward dialog: the first time the dialog shows in a scene it pays
// the rating's reward into the wallet and saves the stores.
#include "platform/Component.h"

class RateUsReward : public platform::Component {
 public:
  static constexpr int kRewardBalls = 300;

 protected:
  void OnStart() override;
};
