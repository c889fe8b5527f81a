#pragma once
// Sends a user who opened a link without a team to choose one first: when a link waits and the
// main menu has no saved eleven, the redirection panel is shown. It looks once, at its start, after
// the menu's own start has restored the saved eleven.
#include "platform/Component.h"

namespace platform {
class SceneObject;
}

class AutoLinkRedirectPanel : public platform::Component {
 public:
  platform::SceneObject* redirectionPanel = nullptr;

 protected:
  void OnStart() override;
};
