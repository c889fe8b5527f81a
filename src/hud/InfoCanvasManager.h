#pragma once
// The banner canvas. So far the umpire-signal logo, which the banner code will draw, the
// right-side milestone banner, and clearing the canvas at once, which holds the centre banners
// back for two seconds of game time.
//
// The right-side banner shows thirty, fifty or hundred (the first flag set) with its commentary
// for `OffTime` seconds of game time, then gives the canvas back to the centre banner. It shows
// even while the centre banners are held back, never during autoplay and never once the match is
// complete.
#include <string>

#include "match/UmpireManager.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/SingleInstance.h"

namespace platform {
class SceneObject;
namespace ui {
class Image;
}
}  // namespace platform

class InfoCanvasManager : public platform::Component, public platform::SingleInstance<InfoCanvasManager> {
 public:
  static InfoCanvasManager* Instance() { return Get(); }

  platform::SceneObject* InfoCanvas = nullptr;
  // The centre banner's picture; the right-side banner's picture and its shadow.
  platform::ui::Image* MainImage = nullptr;
  platform::ui::Image* RightMainImage = nullptr;
  platform::ui::Image* RightShadowImage = nullptr;
  // Milestone pictures.
  std::string Thirty, Fifty, Hundred;
  // Centre banners are not shown while set.
  bool skipped = false;

  // Shows the signal's logo (for out, the dismissal's) for `OffTime` seconds.
  void AssignAndActiveInfoLogo(UmpireManager::UmpireSignal Um_Signal, float OffTime);
  void AssignAndActiveRightInfoLogo(bool isthirty, bool isFifty, bool isHundred, float OffTime);
  void SetitOffNow();
  void SkipFalse() { skipped = false; }

 protected:
  void OnCreate() override { ClaimInstance(); }
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  platform::Routine SetRightSideItOff(float waitTime);
};
