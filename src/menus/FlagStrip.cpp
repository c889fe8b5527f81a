/*
 * Scrolls a row of flags so that one sits in the centre. offset_ is the position now shown,
 * counted in entries, and target_ the one it eases to; each frame reads the pointer, eases unless
 * a drag is on, and then places the entries. Place also tells entries when they become or stop
 * being the centre one, so flags are picked in passing during a drag or an easing too.
 */
#include "menus/FlagStrip.h"

#include <algorithm>
#include <cmath>

#include "menus/CollisionContollerOfFlags.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Panel.h"
#include "platform/ui/WidgetLayout.h"

namespace {

// Share of the remaining way covered per second of easing.
constexpr float kEaseRate = 12.0f;

}  // namespace

std::size_t FlagStrip::CentreIndex(std::size_t count, float offset) {
  if (count == 0) return 0;
  const float nearest = std::round(std::clamp(offset, 0.0f, static_cast<float>(count - 1)));
  return static_cast<std::size_t>(nearest);
}

float FlagStrip::EaseToward(float offset, float target, float seconds) {
  // A frame of 1/60 s covers 0.2 of the way; the cap at 1 stops a long frame from overshooting the
  // target.
  const float share = std::min(1.0f, kEaseRate * std::max(0.0f, seconds));
  const float next = offset + (target - offset) * share;
  // Each frame covers only a share of the way left, so the last bit is closed at once.
  return std::abs(target - next) < 0.002f ? target : next;
}

void FlagStrip::CentreOn(std::size_t index, bool atOnce) {
  if (elements.empty()) return;
  target_ = static_cast<float>(std::min(index, elements.size() - 1));
  if (atOnce) {
    offset_ = target_;
    Place();
  }
}

void FlagStrip::Step(int by) {
  // Counts from target_, not offset_, so quick steps add up while the strip still moves.
  const auto index = static_cast<long>(CentreIndex(elements.size(), target_)) + by;
  CentreOn(static_cast<std::size_t>(std::max(0L, index)), false);
}

void FlagStrip::OnFrame() {
  FollowPointer();
  // Unscaled time keeps the strip moving when game time is slowed or stopped.
  if (!dragging_) offset_ = EaseToward(offset_, target_, runtime().unscaledDeltaTime());
  Place();
}

std::optional<std::size_t> FlagStrip::EntryAt(float screenX) const {
  const platform::Input& input = platform::Input::Get();
  const glm::vec2 screen(static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight()));
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (!elements[i]->object().activeSelf()) continue;
    const auto rect = platform::ui::WidgetLayout::RectOf(runtime(), elements[i]->object().Path(), screen);
    if (rect && screenX >= rect->min.x && screenX < rect->max.x) return i;
  }
  return std::nullopt;
}

// A press on the strip starts a drag; moving past a few pixels drags the entries with the pointer,
// and the release lets them ease to the nearest entry, or, for a press that stayed put, to the
// flag pressed.
void FlagStrip::FollowPointer() {
  const platform::Input& input = platform::Input::Get();
  if (input.touchCount() == 0 || elements.empty()) return;
  const platform::Touch touch = input.touch(0);
  const glm::vec2 screen(static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight()));
  const float pixelsPerSlot = kSlotWidth * screen.y / platform::ui::WidgetLayout::kReferenceHeight;
  if (touch.phase == platform::TouchPhase::Began) {
    const auto rect = platform::ui::WidgetLayout::RectOf(runtime(), object().Path(), screen);
    if (!rect || !rect->Contains(touch.position)) return;
    dragging_ = true;
    dragged_ = false;
    pressX_ = touch.position.x;
    pressOffset_ = offset_;
    return;
  }
  if (!dragging_) return;
  const float moved = touch.position.x - pressX_;
  // Stays set until the next press, so moving back to the start does not make it a tap.
  if (std::abs(moved) > kTapPixels) dragged_ = true;
  // Measured from the press, not from the last frame. A pull of one slot to the right from offset
  // 2 gives 1.
  if (dragged_)
    offset_ = std::clamp(pressOffset_ - moved / pixelsPerSlot, 0.0f, static_cast<float>(elements.size() - 1));
  if (touch.phase != platform::TouchPhase::Ended) return;
  dragging_ = false;
  if (dragged_) {
    CentreOn(CentreIndex(elements.size(), offset_), false);
  } else if (const auto pressed = EntryAt(touch.position.x)) {
    CentreOn(*pressed, false);
  }
}

void FlagStrip::Place() {
  const std::size_t centre = CentreIndex(elements.size(), offset_);
  if (centred_ != centre && !elements.empty()) {
    // The this-> is needed, as the local index hides the member of the same name.
    const std::string area = this->centre ? this->centre->name() : std::string();
    // The old entry leaves before the new one enters, so its hiding of the menu's panel part
    // cannot follow the new pick.
    if (centred_ && *centred_ < elements.size()) elements[*centred_]->OnTriggerExit2D(area);
    centred_ = centre;
    elements[centre]->OnTriggerEnter2D(area);
  }
  for (std::size_t i = 0; i < elements.size(); ++i) {
    CollisionContollerOfFlags& entry = *elements[i];
    const float slots = static_cast<float>(i) - offset_;
    entry.object().SetActive(std::abs(slots) < kShownSlots);
    auto* panel = entry.object().GetComponent<platform::ui::Panel>();
    if (!panel) continue;
    panel->SetAnchoredPosition({slots * kSlotWidth, 0.0f});
    // The scale is read after the enter and exit calls, so a new size shows in the same frame.
    panel->SetSize(glm::vec2(kEntryWidth, kEntryHeight) * entry.scale);
  }
  // The picked entry is drawn last, over its neighbours.
  if (centred_ && elements[*centred_]->sortingOrder == CollisionContollerOfFlags::kFrontOrder)
    elements[*centred_]->object().SetAsLastSibling();
}
