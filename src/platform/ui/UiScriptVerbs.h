#pragma once
// Script verbs that operate widgets:
//   click PATH — taps the button or toggle at PATH; a refused click ends the script with its reason.
//   click-if-shown PATH — the same when PATH is shown, nothing when it is absent or hidden (a
//     panel that a run may or may not reach).
//   layout-check — checks the screen as it is now at 1280x720 and 1920x1080 (LayoutCheck.h),
//     writing "layout-check: PATH: fault" for each fault, or "layout-check: ok (N widgets)";
//     any fault ends the script as failed. Needs no display.
#include <ostream>

#include "platform/Script.h"

namespace platform::ui {

void AddUiVerbs(Script& script, std::ostream& out);

}  // namespace platform::ui
