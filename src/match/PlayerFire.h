#pragma once
// A test aid holding a shot's strength and the colour of the next one; nothing reads them.
#include "platform/Color.h"
#include "platform/Component.h"

class PlayerFire : public platform::Component {
 public:
  float fireStrength = 500;
  platform::Color nextColor = platform::Color::Red();
};
