#pragma once
// The banner canvas. So far the umpire-signal logo, which the banner code will draw, and clearing
// the canvas at once, which holds the centre banners back for two seconds of game time.
#include "match/UmpireManager.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"

namespace platform {
class SceneObject;
}

class InfoCanvasManager : public platform::Component, public platform::SingleInstance<InfoCanvasManager> {
 public:
  static InfoCanvasManager* Instance() { return Get(); }

  platform::SceneObject* InfoCanvas = nullptr;
  // Centre banners are not shown while set.
  bool skipped = false;

  // Shows the signal's logo (for out, the dismissal's) for `OffTime` seconds.
  void AssignAndActiveInfoLogo(UmpireManager::UmpireSignal Um_Signal, float OffTime);
  void SetitOffNow();
  void SkipFalse() { skipped = false; }

 protected:
  void OnCreate() override { ClaimInstance(); }
  void RegisterMethods(platform::MethodTable& table) const override;
};
