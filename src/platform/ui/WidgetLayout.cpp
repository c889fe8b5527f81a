/*
 * Turns each active canvas root into a flat list of placed objects. A Walk goes down the tree
 * depth first, parent before children, handing each child its parent's box. Boxes count y down, as
 * the layout files do, and are flipped to y up only when an object is written to the list.
 */
#include "platform/ui/WidgetLayout.h"

#include <array>

#include "platform/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Widget.h"

namespace platform::ui {
namespace {

// A rectangle y down from the top-left, as layout files count.
struct Box {
  glm::vec2 min{0.0f}, max{0.0f};
  glm::vec2 size() const { return max - min; }
};

// The point of a rectangle each anchor names, as fractions of its size (y down).
glm::vec2 AnchorPoint(LayoutAnchor anchor) {
  static constexpr std::array<glm::vec2, 9> kPoints{{{0, 0}, {0.5f, 0}, {1, 0}, {0, 0.5f}, {0.5f, 0.5f},
                                                     {1, 0.5f}, {0, 1}, {0.5f, 1}, {1, 1}}};
  // The enumerator's value is the index, so this table and the enum must keep the same order.
  return kPoints[static_cast<std::size_t>(anchor)];
}

// The entry must have an anchor, and also a size unless the anchor is Stretch.
Box Anchored(const LayoutEntry& entry, const Box& parent, float scale) {
  if (*entry.anchor == LayoutAnchor::Stretch)
    return {parent.min + glm::vec2(entry.margins.x, entry.margins.y) * scale,
            parent.max - glm::vec2(entry.margins.z, entry.margins.w) * scale};
  const glm::vec2 at = AnchorPoint(*entry.anchor);
  const glm::vec2 size = *entry.size * scale;
  // One fraction picks both the parent's point and the box's own point that meets it. In a
  // 1280x720 parent at scale 1, anchor (1, 1), size 200x50 and offset (-10, -10) give (1070, 660)
  // to (1270, 710).
  const glm::vec2 min = parent.min + parent.size() * at + entry.offset * scale - size * at;
  return {min, min + size};
}

// The widget that places the object by code: the first one with a rect.
const Widget* CodeRect(const SceneObject& object) {
  for (const Widget* widget : object.GetComponents<Widget>())
    if (widget->hasRect()) return widget;
  return nullptr;
}

// The code's rect model counts y up from the parent's lower-left corner.
Box FromCode(const Widget& widget, const Box& parent, float scale) {
  const glm::vec2 size = parent.size();
  const glm::vec2 lower(parent.min.x, parent.max.y);
  const glm::vec2 min = size * widget.anchorMin() + widget.offsetMin() * scale;
  const glm::vec2 max = size * widget.anchorMax() + widget.offsetMax() * scale;
  // The flip swaps the y ends: in a 1280x720 parent at scale 1, a default widget moved to (0, 100)
  // spans y 410 to 510 upwards, so 210 to 310 downwards.
  return {lower + glm::vec2(min.x, -max.y), lower + glm::vec2(max.x, -min.y)};
}

// Places a stack's items one after the other.
class StackCursor {
 public:
  StackCursor(const LayoutStack& stack, const Box& parent, float scale)
      : stack_(stack), scale_(scale),
        inner_{parent.min + glm::vec2(stack.padding.x, stack.padding.y) * scale,
               parent.max - glm::vec2(stack.padding.z, stack.padding.w) * scale},
        at_(inner_.min) {}

  Box Next(const std::optional<glm::vec2>& own) {
    const glm::vec2 item = own.value_or(stack_.item);
    // A negative extent fills the padded box on that axis: item (-1, 40) in a box 300 wide is
    // 300x40 at scale 1.
    const glm::vec2 size(item.x < 0 ? inner_.size().x : item.x * scale_, item.y < 0 ? inner_.size().y : item.y * scale_);
    const Box box{at_, at_ + size};
    if (stack_.down) at_.y += size.y + stack_.spacing * scale_;
    else at_.x += size.x + stack_.spacing * scale_;
    return box;
  }

 private:
  const LayoutStack& stack_;
  float scale_;
  Box inner_;
  // Must stay declared after inner_, from which it is initialised.
  glm::vec2 at_;
};

// A button or toggle that does not take taps now.
bool Refused(const SceneObject& object) {
  for (const Selectable* selectable : object.GetComponents<Selectable>())
    if (selectable->enabled() && !selectable->interactable()) return true;
  return false;
}

class Walk {
 public:
  Walk(const LayoutSheets& sheets, glm::vec2 screen, std::vector<PlacedObject>& out)
      : sheets_(sheets), scale_(screen.y / WidgetLayout::kReferenceHeight), height_(screen.y), out_(out) {}

  void Root(SceneObject& root, glm::vec2 screen) {
    // The empty path matches the root itself. Its entry can give a look and a stack, but the
    // root's box is the whole screen regardless.
    const LayoutEntry* entry = sheets_.Match({});
    Place(root, {glm::vec2(0.0f), screen}, entry, entry ? entry->look : LayoutLook{}, true);
  }

 private:
  // `chosen`: the object is in the chosen button, which shows it at full strength too; a caption
  // there takes the selected text keys its button handed it.
  void Place(SceneObject& object, const Box& box, const LayoutEntry* entry, LayoutLook look, bool placed,
             bool chosen = false) {
    const bool selected = chosen || (look.selected && Refused(object));
    if (selected && look.selected) {
      // This copy keeps the keys alive even if Overlay replaces look.selected, their owner.
      const std::shared_ptr<const LayoutLook> keys = look.selected;
      look.Overlay(*keys);
    }
    out_.push_back({&object, {{box.min.x, height_ - box.max.y}, {box.max.x, height_ - box.min.y}}, std::move(look), placed,
                    selected});
    // An index, not a reference: placing children appends to out_, which may move its elements.
    const std::size_t self = out_.size() - 1;
    std::optional<StackCursor> stack;
    if (entry && entry->stack) stack.emplace(*entry->stack, box, scale_);
    const bool selectable = object.GetComponent<Selectable>() != nullptr;
    for (std::size_t i = 0; i < object.childCount(); ++i) {
      SceneObject& child = *object.GetChild(i);
      // Skipped before the stack is asked for a box, so an inactive child leaves no gap.
      if (!child.activeSelf()) continue;
      path_.push_back(child.name());
      const LayoutEntry* own = sheets_.Match(path_);
      const bool caption = selectable && child.name() == "Caption";
      // Read from the list because `look` was moved there, with any selected state already
      // applied, so the caption follows it.
      LayoutLook childLook = caption ? out_[self].look.TextKeys() : LayoutLook{};
      if (own) childLook.Overlay(own->look);
      const bool chosen = selectable && out_[self].selected;
      // The first source that applies wins, and Next runs only in the stack's branch, so an
      // anchored child takes no room in the stack.
      if (own && own->anchor) Place(child, Anchored(*own, box, scale_), own, std::move(childLook), true, chosen);
      else if (stack) Place(child, stack->Next(own ? own->size : std::nullopt), own, std::move(childLook), true, chosen);
      else if (const Widget* code = CodeRect(child)) Place(child, FromCode(*code, box, scale_), own, std::move(childLook), true, chosen);
      else Place(child, box, own, std::move(childLook), caption, chosen);
      path_.pop_back();
    }
  }

  const LayoutSheets& sheets_;
  float scale_, height_;
  std::vector<PlacedObject>& out_;
  // Names from below the root down to the current child, pushed and popped around each one; views,
  // so the names must stay unchanged during the walk.
  std::vector<std::string_view> path_;
};

}  // namespace

std::vector<PlacedObject> WidgetLayout::LayOut(const Runtime& runtime, glm::vec2 screen) {
  std::vector<PlacedObject> placed;
  for (const auto& root : runtime.roots()) {
    if (!root->activeSelf() || root->IsDestroyed()) continue;
    if (const Canvas* canvas = root->GetComponent<Canvas>()) Walk(canvas->layout(), screen, placed).Root(*root, screen);
  }
  return placed;
}

// Each call lays out all the canvases again, so for many objects one LayOut is cheaper.
std::optional<Rect> WidgetLayout::RectOf(const Runtime& runtime, std::string_view path, glm::vec2 screen) {
  const SceneObject* target = runtime.Find(path);
  if (!target) return std::nullopt;
  for (const PlacedObject& placed : LayOut(runtime, screen))
    if (placed.object == target) return placed.rect;
  return std::nullopt;
}

}  // namespace platform::ui
