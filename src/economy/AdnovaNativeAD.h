#pragma once
// A panel of the menu filled with one native ad of the main network: a placeholder panel shows
// until the ad arrives, and the real one is filled on the frame after it loaded (once per ad). A
// failed load leaves the placeholder; no retry is made.
#include <optional>

#include "platform/AdService.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"

namespace platform {
class SceneObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace platform

class AdnovaNativeAD : public platform::Component, public platform::SingleInstance<AdnovaNativeAD> {
 public:
  static AdnovaNativeAD* Instance() { return Get(); }

  std::optional<platform::AdService::HouseAd> adNative;
  bool nativeLoaded = false;
  platform::SceneObject* adNativePanel = nullptr;
  platform::SceneObject* fakeNativePanel = nullptr;
  platform::ui::Image *adIcon = nullptr, *adChoices = nullptr, *BodyImage = nullptr;
  platform::ui::Text *adHeadline = nullptr, *adCallToAction = nullptr, *adAdvertiser = nullptr;

  void RequestNativeAd();
  // The publisher's page in the store, from the panel's button.
  void OurMoreGamesInNative();

 protected:
  void OnCreate() override;
  void OnStart() override { RequestNativeAd(); }
  void OnFrame() override;

 private:
  void Fill(const platform::AdService::HouseAd& ad);
};
