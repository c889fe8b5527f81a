#pragma once
// The live batsman's skill values. So far only the player the model carries.
#include <memory>

#include "data/PF_Player.h"
#include "platform/Component.h"

class BatsmanCharacteristics : public platform::Component {
 public:
  std::shared_ptr<PF_Player> batsmanPlayerData;
};
