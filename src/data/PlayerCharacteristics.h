#pragma once
// The appearance of a player model. So far only the player it shows; the dressing itself (skin,
// hair, face, kit) is drawn by the window and has no state here.
#include <memory>

#include "data/PF_Player.h"
#include "platform/Component.h"

class PlayerCharacteristics : public platform::Component {
 public:
  std::shared_ptr<PF_Player> player;
  // Dresses the model as that player and records him.
  void SetAllPlayerCharacteristics(const std::shared_ptr<PF_Player>& shown) { player = shown; }
};
