#pragma once
// The parts of one team-list row, which the main menu's squad and eleven screens fill and
// restyle; no behaviour of its own.
#include "platform/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class PlayerEntryReferences : public platform::Component {
 public:
  platform::ui::Image* parentImage = nullptr;
  // The player's role.
  platform::ui::Text* Type = nullptr;
  // The captain mark.
  platform::ui::Text* isCaptain = nullptr;
  platform::ui::Text* name = nullptr;
  // The bowler mark; rows may have none.
  platform::ui::Text* Bowl = nullptr;
};
