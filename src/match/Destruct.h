#pragma once
// A test aid: whatever touches this object has its parent object destroyed, unless it is tagged
// "PathBall" (the markers of a ball's drawn path).
#include "platform/Component.h"

class Destruct : public platform::Component {
 public:
  static constexpr const char* kSparedTag = "PathBall";

 protected:
  void OnContactEnter(const platform::Contact& contact) override;
};
