#pragma once
// Put on a screen that carries a banner: the banner shows while the screen is enabled, and the
// standard and adaptive banners hide when it is disabled, whatever showed them.
#include "platform/Component.h"

class BannerAdDisplayer : public platform::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};
