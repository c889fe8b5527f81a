#pragma once
// Animation events of the keeper's model: the throw taken, the stumping check after he takes a
// delivery and the stumps broken after he takes a throw. The keeper judges them.
#include "platform/Component.h"

class WicketKeeperAnimKeys : public platform::Component {
 public:
  void ThrowReceived();
  void PreStumpsCheck() {}
  void StumpsCheck();
  void PreWicketsHit() {}
  void WicketsHit();

 protected:
  void RegisterMethods(platform::MethodTable& table) const override;
};
