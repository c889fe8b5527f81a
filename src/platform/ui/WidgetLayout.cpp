#include "platform/ui/WidgetLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"

namespace platform::ui {
namespace {

// The widget that places the object: the first one with a rect, else the first one.
const Widget* PlacingWidget(const SceneObject& object) {
  const auto widgets = object.GetComponents<Widget>();
  for (const Widget* widget : widgets)
    if (widget->hasRect()) return widget;
  return widgets.empty() ? nullptr : widgets.front();
}

Rect Anchored(const Widget& widget, const Rect& parent, float scale) {
  const glm::vec2 size = parent.size();
  return {parent.min + size * widget.anchorMin() + widget.offsetMin() * scale,
          parent.min + size * widget.anchorMax() + widget.offsetMax() * scale};
}

// Cell `index` of `count` in a grid over the rectangle, row by row from the top-left, inset a
// little so neighbours stay apart.
Rect Cell(const Rect& area, std::size_t index, std::size_t count) {
  const auto columns = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(count))));
  const std::size_t rows = (count + columns - 1) / columns;
  const glm::vec2 cell(area.size().x / static_cast<float>(columns), area.size().y / static_cast<float>(rows));
  const auto column = static_cast<float>(index % columns), row = static_cast<float>(index / columns);
  const glm::vec2 min(area.min.x + cell.x * column, area.max.y - cell.y * (row + 1.0f));
  const glm::vec2 inset = glm::min(glm::vec2(4.0f), cell * 0.05f);
  return {min + inset, min + cell - inset};
}

void Place(SceneObject& object, const Rect& rect, float scale, std::vector<PlacedObject>& out) {
  out.push_back({&object, rect});
  std::vector<SceneObject*> flowing;
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    SceneObject* child = object.GetChild(i);
    if (!child->activeSelf()) continue;
    const Widget* widget = PlacingWidget(*child);
    if (!widget || !widget->hasRect()) flowing.push_back(child);
  }
  std::size_t flowIndex = 0;
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    SceneObject* child = object.GetChild(i);
    if (!child->activeSelf()) continue;
    const Widget* widget = PlacingWidget(*child);
    if (widget && widget->hasRect())
      Place(*child, Anchored(*widget, rect, scale), scale, out);
    else
      Place(*child, Cell(rect, flowIndex++, flowing.size()), scale, out);
  }
}

}  // namespace

std::vector<PlacedObject> WidgetLayout::LayOut(const Runtime& runtime, glm::vec2 screen) {
  std::vector<PlacedObject> placed;
  const float scale = screen.y / kReferenceHeight;
  for (const auto& root : runtime.roots())
    if (root->activeSelf() && !root->IsDestroyed() && root->GetComponent<Canvas>())
      Place(*root, Rect{glm::vec2(0.0f), screen}, scale, placed);
  return placed;
}

std::optional<Rect> WidgetLayout::RectOf(const Runtime& runtime, std::string_view path, glm::vec2 screen) {
  const SceneObject* target = runtime.Find(path);
  if (!target) return std::nullopt;
  for (const PlacedObject& placed : LayOut(runtime, screen))
    if (placed.object == target) return placed.rect;
  return std::nullopt;
}

}  // namespace platform::ui
