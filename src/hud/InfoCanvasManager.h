#pragma once
// The banner canvas. So far only the umpire-signal logo, which the banner code will draw.
#include "match/UmpireManager.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"

class InfoCanvasManager : public platform::Component, public platform::SingleInstance<InfoCanvasManager> {
 public:
  static InfoCanvasManager* Instance() { return Get(); }

  // Shows the signal's logo (for out, the dismissal's) for `OffTime` seconds.
  void AssignAndActiveInfoLogo(UmpireManager::UmpireSignal Um_Signal, float OffTime);

 protected:
  void OnCreate() override { ClaimInstance(); }
};
