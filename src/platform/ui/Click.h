#pragma once
// Taps a widget the way a player would: the Button on the object fires its onClick listeners, or
// else its Toggle flips. Refused while the object is inactive in the hierarchy, or the widget is
// disabled or not interactable; a refused click changes nothing.
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class SceneObject;
}

namespace platform::ui {

// The object is looked up in the current runtime (Runtime::Find). False, with a warning naming
// the reason, when refused.
bool Click(std::string_view path);
bool Click(SceneObject& object);

// The same without the warning: the reason the click was refused, or nothing when it went through.
std::optional<std::string> TryClick(std::string_view path);
std::optional<std::string> TryClick(SceneObject& object);

}  // namespace platform::ui
