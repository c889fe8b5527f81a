#pragma once
// Script verbs that operate widgets:
//   click PATH — taps the button or toggle at PATH; a refused click ends the script with its reason.
//   click-if-shown PATH — the same when PATH is shown, nothing when it is absent or hidden (a
//     panel that a run may or may not reach).
#include "platform/Script.h"

namespace platform::ui {

void AddUiVerbs(Script& script);

}  // namespace platform::ui
