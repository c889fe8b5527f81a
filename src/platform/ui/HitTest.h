#pragma once
// What a tap at a screen point (pixels, origin bottom-left) does on the widget trees: the topmost
// shown, enabled selectable under it (button, toggle, slider, drop-down, input field) takes it. An
// interactable one acts as a player's tap there: a button clicks, a toggle flips, a slider's value
// jumps to the point along its length, a drop-down moves to its next option (the last wraps to the
// first). One that is not interactable takes the tap and does nothing. Elsewhere the tap is the
// game's, as a touch. A modal's dimmed backdrop covers the screen: below it nothing takes a tap, and
// a tap there is the backdrop's, acting on nothing.
//
// While a screen fade is turning the screen dark, the screen is on its way out: a tap then is taken
// by the fade and acts on nothing, so it never lands on a widget the next screen puts there. A fade
// the stopped clock holds is no way out: the screen waits for the player, and taps act.
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "platform/ui/WidgetLayout.h"

namespace platform {
class Runtime;
}

namespace platform::ui {

class Selectable;

class HitTest {
 public:
  struct Target {
    // nullptr: a modal's backdrop took the tap.
    Selectable* widget;
    Rect rect;
  };

  // The topmost enabled widget at the point, or a dimming modal's backdrop over what lies behind it.
  static std::optional<Target> Find(const std::vector<PlacedObject>& placed, glm::vec2 point);
  // Acts on the target for a tap (or a drag, for a slider) at the point; false when not interactable.
  static bool Operate(const Target& target, glm::vec2 point);
  // Find and Operate on the runtime's trees; false when no widget took the tap. During a fade the
  // fade takes it: true, and nothing acts.
  static bool Tap(const Runtime& runtime, glm::vec2 point, glm::vec2 screen);
  // A screen fade covers the widgets (past its delay) and the clock runs it on.
  static bool Faded();
};

}  // namespace platform::ui
