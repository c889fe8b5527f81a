#include "platform/ui/HitTest.h"

#include <algorithm>

#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/render/ScreenFade.h"
#include "platform/ui/Click.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"

namespace platform::ui {

std::optional<HitTest::Target> HitTest::Find(const std::vector<PlacedObject>& placed, glm::vec2 point) {
  for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
    if (it->rect.Contains(point))
      for (Selectable* widget : it->object->GetComponents<Selectable>())
        if (widget->enabled()) return Target{widget, it->rect};
    // A modal dims the whole screen behind it: nothing there takes the tap.
    if (it->look.dim.value_or(false)) return std::nullopt;
  }
  return std::nullopt;
}

bool HitTest::Operate(const Target& target, glm::vec2 point) {
  Selectable& widget = *target.widget;
  if (!widget.interactable() || !widget.object().activeInHierarchy()) return false;
  if (auto* slider = dynamic_cast<Slider*>(&widget)) {
    // The last pixel column inside the slider is its top: a tap there reaches the maximum.
    const float span = target.rect.size().x - 1;
    const float along = span > 0 ? std::clamp((point.x - target.rect.min.x) / span, 0.0f, 1.0f) : 0.0f;
    slider->SetValue(slider->minValue() + (slider->maxValue() - slider->minValue()) * along);
    return true;
  }
  if (auto* dropdown = dynamic_cast<Dropdown*>(&widget)) {
    const auto count = static_cast<int>(dropdown->options().size());
    if (count > 0) dropdown->SetValue((dropdown->value() + 1) % count);
    return true;
  }
  // Buttons and toggles go the way of a scripted click; an input field only takes the focus.
  TryClick(widget.object());
  return true;
}

// A fade held by a stopped clock (a pause, a gate) is no transition: the screen waits for the player.
bool HitTest::Faded() {
  const ScreenFade* fade = ScreenFade::Current();
  return fade && fade->alpha() > 0 && Runtime::Exists() && Runtime::Current().timeScale() > 0;
}

bool HitTest::Tap(const Runtime& runtime, glm::vec2 point, glm::vec2 screen) {
  if (Faded()) return true;
  const auto target = Find(WidgetLayout::LayOut(runtime, screen), point);
  if (!target) return false;
  Operate(*target, point);
  return true;
}

}  // namespace platform::ui
