#pragma once
// The wicket-keeper. So far only showing and hiding his model (this component's object).
#include "platform/Component.h"
#include "platform/SingleInstance.h"

class WicketKeeperControl : public platform::Component, public platform::SingleInstance<WicketKeeperControl> {
 public:
  static WicketKeeperControl* Instance() { return Get(); }

  void EnableKeeper();
  void DisableKeeper();

 protected:
  void OnCreate() override { ClaimInstance(); }
};
