#pragma once
// Where each shown object of the widget trees lands on a screen of a given size in pixels (origin
// bottom-left, y up), in tree order, which is also the order they are drawn and the reverse of the
// order taps find them. A root object with a Canvas covers the screen. Below it, the canvas's
// layout files place each object (LayoutSheets.h): by its entry's anchor or stretch, else as the
// next item of its parent's stack; then a rect set in code (anchors and offsets); a button's
// "Caption" text fills its button. A button or toggle that is not interactable while its look has a
// selected state is the chosen one: it and its caption take that state, and its parts show at full
// strength, not faded as a disabled one's. Any other object fills its parent and is marked unplaced, so
// the layout check names it. Everything scales with the screen's height against kReferenceHeight.
// Inactive objects and their subtrees are left out.
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/ui/LayoutSheet.h"

namespace platform {
class Runtime;
class SceneObject;
}  // namespace platform

namespace platform::ui {

struct Rect {
  glm::vec2 min{0.0f}, max{0.0f};
  glm::vec2 size() const { return max - min; }
  bool Contains(glm::vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
  }
};

struct PlacedObject {
  SceneObject* object;
  Rect rect;
  LayoutLook look;       // from its entry and style (a caption also from its button's)
  bool placed = true;    // false: nothing placed it, it fills its parent
  bool selected = false;  // the chosen button or toggle, in its look's selected state, or a part of it
};

class WidgetLayout {
 public:
  static constexpr float kReferenceHeight = 720.0f;

  // Every canvas root of the runtime.
  static std::vector<PlacedObject> LayOut(const Runtime& runtime, glm::vec2 screen);
  // One object's rectangle, or nothing when it is not shown on a canvas.
  static std::optional<Rect> RectOf(const Runtime& runtime, std::string_view path, glm::vec2 screen);
};

}  // namespace platform::ui
