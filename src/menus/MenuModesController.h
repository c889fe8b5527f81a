#pragma once
// The menus' mode buttons. So far only the current match mode, which the set-up screens and the
// statistics screen write and everything else reads on each use; None until a mode is chosen.
#include "menus/MatchMode.h"
#include "platform/Component.h"

class MenuModesController : public platform::Component {
 public:
  static inline MatchMode matchMode = MatchMode::None;
  static bool LimitedOvers() { return matchMode == MatchMode::ODI || matchMode == MatchMode::T20; }
  static bool FiveDayMatch() { return matchMode == MatchMode::TestMatch; }
};
