#pragma once
// Developer builds only: releasing the S key saves the match, as the display's save request does.
// The scene adds it only when platform::kDeveloperBuild holds.
#include "platform/Component.h"

class DeveloperSaveKey : public platform::Component {
 protected:
  void OnFrame() override;
};
