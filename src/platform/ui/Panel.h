#pragma once
// A plain rectangle that groups widgets; its look, if any, is an Image on the same object.
#include "platform/ui/Widget.h"

namespace platform::ui {

class Panel : public Widget {};

}  // namespace platform::ui
