/*
 * Turns a scripted tap into a button's listeners or a toggle's flip. TryClick holds all the rules
 * and returns the reason for a refusal; the Click overloads only log that reason and turn it into
 * a bool.
 */
#include "platform/ui/Click.h"

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace platform::ui {
namespace {

// Why a tap on the widget would be refused, or nothing.
std::optional<std::string> Refusal(const Selectable& widget, const char* kind) {
  // A widget that is both disabled and not interactable reports only that it is disabled.
  if (!widget.enabled()) return std::string(kind) + " is disabled";
  if (!widget.interactable()) return std::string(kind) + " is not interactable";
  return std::nullopt;
}

void Warn(std::string_view path, const std::string& reason) { Log::Warning("click {}: {}", path, reason); }

}  // namespace

std::optional<std::string> TryClick(SceneObject& object) {
  if (object.IsDestroyed()) return "object is destroyed";
  if (!object.activeInHierarchy()) return "object is inactive";
  // A button decides alone: if it refuses, the toggle on the same object is not tried.
  if (Button* button = object.GetComponent<Button>()) {
    if (auto reason = Refusal(*button, "button")) return reason;
    // A listener may destroy the object, so neither it nor the button is touched after this call.
    // A button without listeners still counts as clicked.
    button->onClick.Invoke();
    return std::nullopt;
  }
  if (Toggle* toggle = object.GetComponent<Toggle>()) {
    if (auto reason = Refusal(*toggle, "toggle")) return reason;
    toggle->SetIsOn(!toggle->isOn());
    return std::nullopt;
  }
  return "no button or toggle";
}

std::optional<std::string> TryClick(std::string_view path) {
  SceneObject* object = Runtime::Current().Find(path);
  if (!object) return "no such object";
  return TryClick(*object);
}

bool Click(std::string_view path) {
  const auto reason = TryClick(path);
  if (reason) Warn(path, *reason);
  return !reason;
}

// A refused click ran no listener, so the object is still there to name.
bool Click(SceneObject& object) {
  const auto reason = TryClick(object);
  if (reason) Warn(object.Path(), *reason);
  return !reason;
}

}  // namespace platform::ui
