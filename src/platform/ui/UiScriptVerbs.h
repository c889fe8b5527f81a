#pragma once
// Script verbs that operate widgets:
//   click PATH — taps the button or toggle at PATH; a refused click ends the script with its reason.
#include "platform/Script.h"

namespace platform::ui {

void AddUiVerbs(Script& script);

}  // namespace platform::ui
