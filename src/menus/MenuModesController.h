#pragma once
// The menus' mode buttons. So far only the current match mode, which the set-up screens and the
// statistics screen write and everything else reads on each use; None until a mode is chosen.
#include "menus/MatchMode.h"
#include "platform/Component.h"

class MenuModesController : public platform::Component {
 public:
  static inline MatchMode matchMode = MatchMode::None;
};
