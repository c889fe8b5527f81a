/*
 * Lays the widget trees out at each given screen size and collects what a player could not read,
 * see or tap as fault texts. Run first takes over the faults of the root canvases' layout files,
 * then hands each layout to Checker::Screen, which walks the objects in drawing order and compares
 * each with those before it. Faults that read the same are kept once, so a text carries the screen
 * size only where the finding depends on it.
 */
#include "platform/ui/LayoutCheck.h"

#include <algorithm>
#include <fmt/format.h>

#include "platform/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Typeface.h"
#include "platform/ui/WidgetLayout.h"

namespace platform::ui {
namespace {

constexpr float kSlack = 0.5f;  // pixels of rounding a fit or an edge may be off by

// A colour from the layout replaces the widget's own, even when it is the transparent one; any
// alpha above 0 counts as showing.
bool Opaque(const std::optional<Color>& look, Color own) { return look.value_or(own).a > 0; }

// One enabled widget that shows is enough, and a layout background shows even without one. Text
// needs both content and a colour that is not clear, while a control counts whatever its colours
// are.
bool Visible(const PlacedObject& placed) {
  if (placed.look.background && placed.look.background->a > 0) return true;
  for (const Widget* widget : placed.object->GetComponents<Widget>()) {
    if (!widget->enabled()) continue;
    if (const auto* text = dynamic_cast<const Text*>(widget)) {
      if (!text->text().empty() && Opaque(placed.look.colour, text->color())) return true;
    } else if (const auto* image = dynamic_cast<const Image*>(widget)) {
      if (Opaque(placed.look.colour, image->color())) return true;
    } else if (dynamic_cast<const Selectable*>(widget)) {
      return true;
    }
  }
  return false;
}

// Only the tap targets that must not crowd each other count here; sliders, drop-downs and input
// fields are left out of the size and overlap checks.
bool IsButton(const SceneObject& object) {
  for (const Selectable* widget : object.GetComponents<Selectable>())
    if (widget->enabled() && (dynamic_cast<const Button*>(widget) || dynamic_cast<const Toggle*>(widget))) return true;
  return false;
}

// A text with something to say, or a control that takes a tap.
bool Readable(const SceneObject& object) {
  if (const Text* text = object.GetComponent<Text>(); text && text->enabled() && !text->text().empty()) return true;
  const auto controls = object.GetComponents<Selectable>();
  return std::any_of(controls.begin(), controls.end(), [](const Selectable* control) { return control->enabled(); });
}

// An object without a widget, or a widget without a canvas, counts as not on an overlay.
bool OnOverlay(const SceneObject& object) {
  const Widget* widget = object.GetComponent<Widget>();
  const Canvas* canvas = widget ? widget->canvas() : nullptr;
  return canvas && canvas->overlay();
}

// Both axes must share more than kSlack, so neighbours whose edges meet or cross by 0.2 pixels
// through rounding do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
  const glm::vec2 low = glm::max(a.min, b.min), high = glm::min(a.max, b.max);
  return high.x - low.x > kSlack && high.y - low.y > kSlack;
}

// Holds references only: the typeface and the report must outlive it. One checker serves all
// screens, so Add can drop repeats across them.
class Checker {
 public:
  Checker(const Typeface& typeface, LayoutCheck::Report& report) : typeface_(typeface), report_(report) {}

  void Screen(const std::vector<PlacedObject>& placed, glm::vec2 screen, bool first) {
    // Pixels per layout unit, taken from the height alone; the screen's width does not change it.
    const float scale = screen.y / WidgetLayout::kReferenceHeight;
    const std::string at = fmt::format("at {}x{}", screen.x, screen.y);
    std::vector<const PlacedObject*> buttons, beneath;
    for (const PlacedObject& object : placed) {
      if (!object.object->GetComponent<Widget>() || !Visible(object)) continue;
      // The same widgets come back for each screen size, so only the first pass counts them.
      if (first) ++report_.widgets;
      const std::string path = object.object->Path();
      if (!object.placed) Add(path, "no layout entry places it");
      const Rect& r = object.rect;
      // What a modal dims behind it can be neither tapped nor read, so nothing over it matters.
      if (object.look.dim.value_or(false)) {
        // Done before the modal's own checks, so its buttons are compared with each other but not
        // with those it dims.
        buttons.clear();
        beneath.clear();
      }
      Cover(object, path, at, beneath);
      if (r.min.x < -kSlack || r.min.y < -kSlack || r.max.x > screen.x + kSlack || r.max.y > screen.y + kSlack)
        Add(path, fmt::format("lies partly off screen {}", at));
      if (const Text* text = object.object->GetComponent<Text>(); text && text->enabled() && !text->text().empty())
        CheckText(path, *text, object, scale, at);
      if (IsButton(*object.object)) {
        // Back in layout units, so the minimum does not depend on the resolution: at scale 2, a
        // button 100 pixels wide measures 50.
        const glm::vec2 side = r.size() / scale;
        if (std::min(side.x, side.y) < LayoutCheck::kMinButtonSide - 0.01f)
          Add(path, fmt::format("button is {:.0f}x{:.0f}, under {:.0f} on a side", side.x, side.y, LayoutCheck::kMinButtonSide));
        // Compared with earlier buttons before it joins the list, so a pair is reported once and a
        // button never meets itself.
        for (const PlacedObject* other : buttons)
          if (Overlap(other->rect, r)) Add(path, fmt::format("overlaps the button {} {}", other->object->Path(), at));
        buttons.push_back(&object);
      }
    }
  }

  void Add(const std::string& path, std::string what) {
    std::string fault = path + ": " + std::move(what);
    // A linear search keeps the faults in the order they were found, which a set would lose.
    if (std::find(report_.faults.begin(), report_.faults.end(), fault) == report_.faults.end())
      report_.faults.push_back(std::move(fault));
  }

 private:
  // An overlay's widget hides the texts and controls drawn before it (each named once, under the
  // overlay's outermost widget); what is drawn after it lies over it.
  void Cover(const PlacedObject& object, const std::string& path, const std::string& at,
             std::vector<const PlacedObject*>& beneath) {
    if (!OnOverlay(*object.object)) {
      if (Readable(*object.object)) beneath.push_back(&object);
      return;
    }
    // Dropping a covered object from the list is what keeps later widgets of the overlay from
    // reporting it again on this screen.
    std::erase_if(beneath, [&](const PlacedObject* under) {
      if (!Overlap(under->rect, object.rect)) return false;
      Add(under->object->Path(), fmt::format("lies under {} {}", path, at));
      return true;
    });
  }

  void CheckText(const std::string& path, const Text& text, const PlacedObject& object, float scale, const std::string& at) {
    // The minimum applies to the unscaled font size, while measuring uses the scaled one to match
    // the box in pixels: size 20 at scale 1.5 is measured at 30.
    const float font = object.look.font.value_or(static_cast<float>(text.fontSize()));
    if (font < LayoutCheck::kMinTextPixels) Add(path, fmt::format("text is {} px, under {}", font, LayoutCheck::kMinTextPixels));
    const glm::vec2 need = typeface_.Measure(text.text(), font * scale, object.look.bold.value_or(false));
    const glm::vec2 box = object.rect.size();
    // An ellipsis excuses text that is too wide, but text that is too tall is still a fault.
    const bool wide = need.x > box.x + kSlack && !object.look.ellipsis.value_or(false);
    if (wide || need.y > box.y + kSlack)
      Add(path, fmt::format("text \"{}\" needs {:.0f}x{:.0f}, its box is {:.0f}x{:.0f} {}", text.text(), need.x, need.y,
                            box.x, box.y, at));
  }

  const Typeface& typeface_;
  LayoutCheck::Report& report_;
};

}  // namespace

// With no screens the report holds just the layout file faults and a widget count of 0. Asking a
// canvas for its layout may load the files at that moment, as Canvas reads them on first use.
LayoutCheck::Report LayoutCheck::Run(const Runtime& runtime, const Typeface& typeface, std::span<const glm::vec2> screens) {
  Report report;
  Checker checker(typeface, report);
  for (const auto& root : runtime.roots())
    if (const Canvas* canvas = root->IsDestroyed() ? nullptr : root->GetComponent<Canvas>())
      for (const std::string& fault : canvas->layout().faults()) checker.Add("layout file " + canvas->layout().folder(), fault);
  bool first = true;
  for (const glm::vec2 screen : screens) {
    checker.Screen(WidgetLayout::LayOut(runtime, screen), screen, first);
    first = false;
  }
  return report;
}

}  // namespace platform::ui
