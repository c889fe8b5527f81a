#pragma once
// The auto-connect landing panel's component: its back button gives up the received link and
// returns to the main menu, connecting to the multiplayer service if it is not connected. While
// shown it names the room being joined.
#include "platform/Component.h"

namespace platform::ui {
class Text;
}

class DeepLinkSettings : public platform::Component {
 public:
  // The first one created.
  static inline DeepLinkSettings* _instance = nullptr;

  // "Room " and the link's room code.
  platform::ui::Text* roomText = nullptr;

  void BackToMainMenuFromLoading();

 protected:
  void OnCreate() override {
    if (!_instance) _instance = this;
  }
  void OnEnable() override;
  void OnDestroy() override {
    if (_instance == this) _instance = nullptr;
  }
};
