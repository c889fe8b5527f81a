/*
 * Holds a clamped scroll position that notifies on change, and a content pointer that is checked
 * against the live object tree on each read.
 */
#include "platform/ui/ScrollView.h"

#include <glm/common.hpp>

#include "platform/Log.h"

namespace platform::ui {
namespace {

// Searches all descendants depth first, not the root itself. The target is compared by address
// only, so a stale pointer is never followed.
bool Contains(const SceneObject& root, const SceneObject* target) {
  for (std::size_t i = 0; i < root.childCount(); ++i) {
    const SceneObject& child = *root.GetChild(i);
    if (&child == target || Contains(child, target)) return true;
  }
  return false;
}

}  // namespace

void ScrollView::SetNormalizedPosition(glm::vec2 position) {
  // NaN has to go before the comparison below: it equals nothing, so every call would count as a
  // change.
  if (RejectsNaN(position.x, "horizontal scroll position") || RejectsNaN(position.y, "vertical scroll position"))
    return;
  const glm::vec2 clamped = glm::clamp(position, glm::vec2(0.0f), glm::vec2(1.0f));
  if (clamped == position_) return;
  position_ = clamped;
  onValueChanged.Invoke(clamped);
}

SceneObject* ScrollView::content() const { return InSubtree(content_) ? content_ : nullptr; }

void ScrollView::SetContent(SceneObject* content) {
  if (content && !InSubtree(content)) {
    Log::Warning("\"{}\": scroll content \"{}\" is not below the view; ignored", object().Path(), content->Path());
    return;
  }
  content_ = content;
}

std::string ScrollView::DescribeState() const { return "scroll=" + Number(position_.x) + "," + Number(position_.y); }

bool ScrollView::InSubtree(const SceneObject* target) const { return target && Contains(object(), target); }

}  // namespace platform::ui
