#pragma once
// The small widgets the match scene's screens are built from in code: a panel node, a text, an
// image, a button with its caption, and wiring a click. Each new object is the parent's last child,
// so builders lay out the child order the screens are addressed by.
#include <functional>
#include <string>

namespace platform {
class SceneObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace platform

class ScreenParts {
 public:
  using Object = platform::SceneObject;

  // A child with a panel, shown or hidden.
  static Object& Node(Object& parent, std::string name, bool active = true);
  static platform::ui::Text& Label(Object& parent, std::string name, std::string text = {});
  static platform::ui::Image& Picture(Object& parent, std::string name);
  // An image with a button; its caption is the text of child 0 "Caption".
  static platform::ui::Button& Press(Object& parent, std::string name, std::string caption);
  // Adds the action to the button on the object; nothing for a missing object or button.
  static void OnClick(Object* object, std::function<void()> action);
  // Shows or hides a widget, writes a text; nothing for one the screen does not have.
  static void Show(Object* object, bool shown);
  // The same for a widget (a text, an image, a button): its object.
  template <class Widget>
  static void ShowWidget(Widget* widget, bool shown) {
    if (widget) Show(&widget->object(), shown);
  }
  static void Write(platform::ui::Text* text, std::string value);
};
