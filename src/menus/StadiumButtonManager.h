#pragma once
// One button of the stadium pager: its stadium, and a lock shown while the user does not own it.
#include "platform/Component.h"

namespace platform {
class SceneObject;
}

class StadiumButtonManager : public platform::Component {
 public:
  int stadiumIndex = 0;
  platform::SceneObject* lockedImageObj = nullptr;

  // Picks its stadium on the pager.
  void OnClick();

 protected:
  void OnEnable() override;
};
