#pragma once
// The root of a widget tree: a screen's panels and widgets are objects below it.
#include "platform/ui/Widget.h"

namespace platform::ui {

class Canvas : public Widget {};

}  // namespace platform::ui
