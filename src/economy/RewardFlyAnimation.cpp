/*
 * Flies a group of icons along straight lines to one end point. Enabling resets the clock and
 * works out both ends from the layout once; each frame then advances the clock and places the
 * icons by Flight, which depends on its arguments alone. A target that moves during the flight is
 * not followed.
 */
#include "economy/RewardFlyAnimation.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/WidgetLayout.h"

namespace {

using platform::ui::Rect;
using platform::ui::WidgetLayout;

// A point of the laid-out screen (pixels, y up) in reference pixels from `parent`'s lower left.
glm::vec2 Local(glm::vec2 point, const Rect& parent, float scale) {
  return (point - parent.min) / scale;
}

}  // namespace

RewardFlyAnimation::Point RewardFlyAnimation::Flight(int index, int count, float seconds, glm::vec2 start,
                                                     glm::vec2 end) {
  // Four icons start on a circle at 0, 90, 180 and 270 degrees; max keeps a count of 0 from
  // dividing by zero.
  const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(std::max(count, 1));
  const glm::vec2 from = start + (count > 1 ? kSpread * glm::vec2(std::cos(angle), std::sin(angle)) : glm::vec2(0.0f));
  // Icon 2 leaves at 0.2 s and lands at 1.0 s. At 0.6 s its progress is 0.5, eased to 0.25 of the
  // way.
  const float progress = std::clamp((seconds - kStagger * static_cast<float>(index)) / kFlight, 0.0f, 1.0f);
  // Slow to leave, quick to arrive, as if drawn in by the bar.
  const float eased = progress * progress;
  return {from + (end - from) * eased, progress < 1.0f};
}

void RewardFlyAnimation::OnEnable() {
  seconds_ = 0;
  const glm::vec2 screen(static_cast<float>(platform::Input::ScreenWidth()),
                         static_cast<float>(platform::Input::ScreenHeight()));
  const float scale = screen.y / WidgetLayout::kReferenceHeight;
  const auto parent = WidgetLayout::RectOf(runtime(), object().Path(), screen);
  const auto goal = target ? WidgetLayout::RectOf(runtime(), target->Path(), screen) : std::nullopt;
  if (parent && scale > 0) {
    start_ = Local(screen * 0.5f, *parent, scale) + startOffset;
    // Without a target the icons close in on their own starting centre.
    end_ = goal ? Local((goal->min + goal->max) * 0.5f, *parent, scale) : start_;
  }
  Place();
}

void RewardFlyAnimation::OnFrame() {
  seconds_ += runtime().deltaTime();
  Place();
}

void RewardFlyAnimation::Place() {
  const int count = static_cast<int>(icons.size());
  for (int i = 0; i < count; ++i) {
    platform::ui::Image* icon = icons[static_cast<std::size_t>(i)];
    const Point point = Flight(i, count, seconds_, start_, end_);
    // Zero anchors measure the position from the parent's lower left, as Local does.
    icon->SetAnchorMin(glm::vec2(0.0f));
    icon->SetAnchorMax(glm::vec2(0.0f));
    icon->SetAnchoredPosition(point.at);
    icon->object().SetActive(point.flying);
  }
}
